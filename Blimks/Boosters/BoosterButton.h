#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Button;
class Text;
class ToolTipBase;

/// One booster in a bar of the HUD: its stock or a plus sign, its lock, and a highlight while it is active.
/// The bar sets it up each time it is shown.
class BoosterButton : public Component {
public:
    static void Describe(Fields<BoosterButton>& fields);
    /// Names the level to beat, over any locked button. The tooltip shown, or null without one.
    static ToolTipBase* ShowLockedTooltip(int requiredLevel, const Node& over);

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool IsLocked() const { return m_isLocked; }
    void SetIsLocked(bool isLocked);
    [[nodiscard]] int Quantity() const { return m_quantity; }
    void SetQuantity(int quantity);
    /// The level that the locked tooltip names.
    [[nodiscard]] int RequiredLevelToBeatToUnlock() const { return m_requiredLevelToBeatToUnlock; }
    void SetRequiredLevelToBeatToUnlock(int level) { m_requiredLevelToBeatToUnlock = level; }

    [[nodiscard]] bool IsBoosterActive() const { return m_boosterActiveHighlight->IsActiveSelf(); }
    /// While the highlight's parent is hidden, switching it on waits for that to show.
    void SetIsBoosterActive(bool isActive);
    /// For a tutorial: once the highlight is on it stays on, and taps are ignored, until the button is enabled anew.
    void EnforceActive() { m_enforcedActive = true; }
    /// Where its tooltips open.
    [[nodiscard]] Node* TooltipAnchor() const {
        return m_lockedTooltipPosition ? m_lockedTooltipPosition.Get() : GetNode();
    }
    /// The bars say when a video would pay for this booster. The button has no banner to show for that.
    void ToggleFreeBanner(bool /*enabled*/) {}

    /// Not while it is locked or enforced, nor while the input `BOOST` is locked.
    Event<> Clicked;

private:
    void HandleButtonClick();
    void UpdateQuantityPlus() const;
    Routine HighlightWhenShown();
    [[nodiscard]] bool IsHeldActive() const { return m_enforcedActive && IsBoosterActive(); }

    Ref<Button> m_button;
    Ref<Text> m_quantityText;
    Ref<Node> m_buyMorePlus;
    Ref<Node> m_quantityBackground;
    Ref<Node> m_boosterActiveHighlight;
    Ref<Node> m_lockedArt;
    Ref<Node> m_unlockedArt;
    Ref<Node> m_lockedTooltipPosition;

    int m_requiredLevelToBeatToUnlock = 0;
    int m_quantity = 0;
    bool m_isLocked = false;
    bool m_enforcedActive = false;
    RoutineHandle m_pendingHighlight;
};

} // namespace Vektal
