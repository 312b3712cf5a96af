#pragma once

#include "Blimks/Village/Placemat/IPlacematNpcViewModel.h"
#include "BubbleShooterFramework/Views/BaseView.h"

namespace Vektal {

/// A developer's overlay on an item's view: each frame it copies the state of the view's item into its own fields,
/// where an inspector can read them. It changes nothing.
class PlacematNpcViewModelDebug : public Component {
public:
    using ItemView = BaseView<IPlacematNpcViewModel>;

    static void Describe(Fields<PlacematNpcViewModelDebug>& fields);

    void Awake() override { m_view = GetComponentInParent<ItemView>(); }
    void Update() override;

    std::string m_npcTypeId;
    std::string m_uniqueNpcId;
    bool m_pickUpAndStorageAllowed = false;
    bool m_blockedFromDropped = false;
    bool m_npcFinishedStorageAnimation = false;
    bool m_isWalking = false;
    Vec2 m_direction{0};
    double m_earliestWalkTime = 0;
    /// The game time when it was copied.
    double m_timeTime = 0;
    /// Whether the item stands still.
    bool m_shouldWave = false;
    Vec2 m_placematPosition{0};
    bool m_isPickedUp = false;
    bool m_triggerDestroy = false;

private:
    Ref<ItemView> m_view;
};

} // namespace Vektal
