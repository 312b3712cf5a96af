#pragma once

#include "engine/Core/Node.h"
#include "engine/Core/OrderedMap.h"
#include "model/Rewards/BoosterType.h"

namespace Vektal {

class BoosterButton;

/// The bar of in-level boosters. It keeps their stocks and locks current; what a tap does is up to the HUD.
class InGameBoosterHud : public Component {
public:
    static void Describe(Fields<InGameBoosterHud>& fields);

    void OnEnable() override;
    void Start() override { CheckForFreeBoosterBanners(); }
    void Update() override;
    void OnDisable() override;

    void Setup() const;
    /// Does nothing while that booster's input is locked.
    void Request(BoosterType type);
    void Highlight(std::optional<BoosterType> loaded) const;
    void CheckForFreeBoosterBanners() const;
    /// Null if the bar has none for it.
    [[nodiscard]] BoosterButton* GetButton(BoosterType type) const;

    /// With the place for a tooltip.
    Event<BoosterType, Node*> BoosterRequested;

private:
    OrderedMap<BoosterType, Ref<BoosterButton>> m_buttons;
};

} // namespace Vektal
