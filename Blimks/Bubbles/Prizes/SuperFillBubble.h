#pragma once

#include "BubbleShooterFramework/Bubbles/OverlayBubble.h"

namespace Vektal {

/// Lies on a bubble and shares its colour. When it pops it adds its amount to the super meter; a negative one drains.
class SuperFillBubble : public OverlayBubble {
public:
    static constexpr int DefaultFillAmount = 2;

    static void Describe(Fields<SuperFillBubble>& fields);

    void OnSpawn() override;
    void OnTurnStart() override;
    void Load(const PropertyBag& bag) override;
    PropertyBag GetSaveData() override;
    [[nodiscard]] BubbleColorMask GetBubbleColorMask() const override;
    void SetBubbleColorMask(BubbleColorMask colors) override;
    [[nodiscard]] Prefab PopEffectPrefab() const override;

    [[nodiscard]] int FillAmount() const { return m_fillAmount; }
    /// 0 counts as 1.
    void SetFillAmount(int amount);
    void UpdateArt();
    void UpdateArtColor();

private:
    void OnAffectedBubblePopped(IBubble* /*bubble*/) { Pop(); }

    Prefab m_artPrefabPositive;
    Prefab m_artPrefabNegative;
    Prefab m_popEffectPositive;
    Prefab m_popEffectNegative;
    /// For a pop that cannot feed the meter.
    Prefab m_popEffectDropped;
    AudioClip m_popSfxPositive;
    AudioClip m_popSfxNegative;
    int m_fillAmount = DefaultFillAmount;
};

} // namespace Vektal
