#pragma once

#include "BubbleShooterFramework/Bubbles/SuperMeter.h"
#include "engine/Core/OrderedMap.h"
#include "engine/Render/Sprite.h"

namespace Vektal {

class Image;
class ImageFillMeter;
class ParticleSystem;

/// The flask that shows how full the super is, in the look of the level's super type. It is a button too.
class BlimksSuperMeterHud : public SuperMeterHud {
public:
    static void Describe(Fields<BlimksSuperMeterHud>& fields);
    /// Exactly one of the six colours.
    [[nodiscard]] static bool IsValidSuperColor(BubbleColorMask color);

    void Awake() override;
    void LateUpdate() override;

    void Begin();
    void Finish() const;
    void Click();

    /// From 0 to 1.
    [[nodiscard]] float SuperValue() const { return m_superValue; }
    void SetSuperValue(float value);
    [[nodiscard]] BubbleColorMask GetColor() const override { return m_color; }
    /// Also puts on the look, which goes by the super's type and not by this colour.
    void SetColor(BubbleColorMask color) override;
    [[nodiscard]] bool IsLocked() const { return m_isLocked; }
    void SetIsLocked(bool isLocked);
    void EnableOrDisableFullEffect(bool enable) override;
    /// Shows that the meter fills faster than usual.
    void ActivateExtraSuperFill() const;

    [[nodiscard]] Node* MeterOrbLocationTransform() const override;
    [[nodiscard]] Node* TooltipPosition() const { return m_tooltipPosition; }

    int requiredLevelToBeatToUnlock = 0;
    /// Not while it is locked, nor while the input `SUPER` is.
    Event<> Clicked;

private:
    struct Look {
        static void Describe(Fields<Look>& fields);

        Color orb;
        Color potionTop;
        Sprite icon;
    };

    Ref<ImageFillMeter> m_fillMeter;
    Ref<ParticleSystem> m_fullEffect;
    Ref<Image> m_meterOrbImage;
    Ref<Image> m_meterPotionTopImage;
    Ref<Image> m_meterIconImage;
    /// By super type.
    OrderedMap<std::string, Look> m_looks;
    Ref<Node> m_lockedArt;
    Ref<Node> m_unlockedArt;
    Ref<Node> m_plusIcon;
    Ref<Animator> m_extraSuperAnimator;
    Ref<Node> m_tooltipPosition;

    BubbleColorMask m_color = BubbleColorMask::colorless;
    float m_superValue = 0;
    bool m_isLocked = false;
};

} // namespace Vektal
