#pragma once

#include "BubbleShooterFramework/Pools/BasePoolable.h"

namespace Vektal {

class ParticleSystem;

/// A pooled particle effect, which can put itself away when it has played.
class ParticleEffectPoolable : public BasePoolable {
public:
    static void Describe(Fields<ParticleEffectPoolable>& fields);

    /// The first at or below its node.
    [[nodiscard]] ParticleSystem* GetParticleSystem();
    void Play(bool withChildren = true);

    void OnSpawn() override;
    void OnDespawn() override;

private:
    Routine PutAwayWhenFinished();

    bool m_autoDestroy = false;
    bool m_poolOnDestroy = false;
    Ref<ParticleSystem> m_particleSystem;
};

} // namespace Vektal
