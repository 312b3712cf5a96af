#pragma once

#include "engine/Core/Component.h"
#include "model/Hub/ChestTables.h"

namespace Vektal {

class Button;

/// The shop's button that pays a chest for a video, once each time that its page is made.
class FreeCoins : public Component {
public:
    static void Describe(Fields<FreeCoins>& fields);

    void Awake() override;

private:
    void OnClicked();
    void ProvideReward();
    void SetOnOffer(bool onOffer);

    Ref<Button> m_purchaseButton;
    Ref<ChestPlacementData> m_placement;
    /// Shown in its place.
    Ref<Node> m_noAdsStore;
    /// On the shop's tab; a level has none.
    Ref<Node> m_notificationBadge;
};

} // namespace Vektal
