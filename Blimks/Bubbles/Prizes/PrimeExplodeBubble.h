#pragma once

#include "BubbleShooterFramework/SpecialBubbles/BombBubble.h"

namespace Vektal {

/// A bomb that is armed every other turn. Armed, it pops everything within two cells; unarmed, only itself.
class PrimeExplodeBubble : public BlastBubble, public IHandleTurnStart, public IHandleTurnEnd {
public:
    static void Describe(Fields<PrimeExplodeBubble>& fields);

    void OnSpawn() override;
    void OnTurnStart() override { SetPrimed(m_primed); }
    void OnTurnEnd() override;
    void Activate() override;
    PropertyMapping KeyAndPropertyNameMapping() override;

    [[nodiscard]] bool IsPrimed() const { return m_primed; }
    void SetPrimed(bool primed);

private:
    Routine PopAnimationSequence() override;

    Prefab m_explosionEffectPrefab;
    AudioClip m_explodeSfx;
    AudioClip m_armSfx;
    float m_aoeExplodeDelay = 0.2f;
    bool m_primed = false;
};

} // namespace Vektal
