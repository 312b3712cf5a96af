#pragma once

#include "BubbleShooterFramework/Bubbles/SuperMeter.h"
#include "model/Rewards/BoosterType.h"

namespace Vektal {

class BlimksBubbleShooter;
class ProgressBar;

/// A bare super meter and booster bar, for trying them without the HUD's stocks, locks and offers.
class SandboxControls : public SuperMeterHud {
public:
    static void Describe(Fields<SandboxControls>& fields);

    void Update() override;
    [[nodiscard]] BubbleColorMask GetColor() const override { return m_color; }
    void SetColor(BubbleColorMask color) override { m_color = color; }
    [[nodiscard]] Node* MeterOrbLocationTransform() const override { return m_orb; }

private:
    /// Fills the meter first.
    void UseSuper();
    void ToggleBooster(BoosterType type);

    Ref<Node> m_orb;
    Ref<ProgressBar> m_bar;
    Ref<BlimksBubbleShooter> m_shooter;
    BubbleColorMask m_color = BubbleColorMask::colorless;
};

} // namespace Vektal
