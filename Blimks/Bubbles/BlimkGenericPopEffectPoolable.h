#pragma once

#include "BubbleShooterFramework/Bubbles/SuperMeter.h"
#include "BubbleShooterFramework/Pools/ParticleEffectPoolable.h"

namespace Vektal {

class ParticleTarget2;

/// A pop effect with a part that flies to a target, and is left out without one. Whoever gave a target hears of the
/// arrival exactly once, at the latest when the effect goes back to the pool.
class BlimkGenericPopEffectPoolable : public ParticleEffectPoolable, public IPopEffectPoolable {
public:
    static void Describe(Fields<BlimkGenericPopEffectPoolable>& fields);

    void OnSpawn() override;
    void OnDespawn() override;
    void InitTarget(Node* target) override;
    [[nodiscard]] bool HasTarget() const { return m_hasTarget; }

private:
    void ReachedTarget();

    Ref<ParticleTarget2> m_particleTarget;
    bool m_hasTarget = false;
};

} // namespace Vektal
