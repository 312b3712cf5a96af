#include "Blimks/Bubbles/BlimkGenericPopEffectPoolable.h"

#include "BubbleShooterFramework/Effects/ParticleTarget.h"
#include "engine/Data/Fields.h"
#include "engine/Particles/ParticleSystem.h"

namespace Vektal {

void BlimkGenericPopEffectPoolable::Describe(Fields<BlimkGenericPopEffectPoolable>& fields) {
    fields.Base<ParticleEffectPoolable>();
    fields.Add("m_particleTarget", &BlimkGenericPopEffectPoolable::m_particleTarget);
}

void BlimkGenericPopEffectPoolable::OnSpawn() {
    ParticleEffectPoolable::OnSpawn();
    // Until it is given a target there is nothing to fly to.
    m_particleTarget->GetNode()->SetActive(false);
    m_particleTarget->ParticleReachedTarget.Add(this, &BlimkGenericPopEffectPoolable::ReachedTarget);
}

void BlimkGenericPopEffectPoolable::OnDespawn() {
    ParticleEffectPoolable::OnDespawn();
    m_particleTarget->SetEnabled(false);
    m_particleTarget->ParticleReachedTarget.Remove(this, &BlimkGenericPopEffectPoolable::ReachedTarget);
    ReachedTarget();
}

void BlimkGenericPopEffectPoolable::InitTarget(Node* target) {
    m_hasTarget = target != nullptr;
    // How long the flight lasts decides whether the pop counts before the next shot, so it is drawn from the level's
    // own stream in the order of the pops, and not from whatever the looks have drawn since the game started.
    RandomSource seeds(m_hasTarget ? Random::Timed().NextBits() : 0);
    for (ParticleSystem* system : GetNode()->GetComponentsInChildren<ParticleSystem>(true)) {
        system->SetOwnRandom(m_hasTarget ? std::optional(seeds.NextBits()) : std::nullopt);
    }
    m_particleTarget->GetNode()->SetActive(m_hasTarget);
    m_particleTarget->SetEnabled(true);
    m_particleTarget->SetTargetAlt(target);
}

void BlimkGenericPopEffectPoolable::ReachedTarget() {
    if (std::exchange(m_hasTarget, false)) {
        EffectReachedTarget.Invoke();
    }
}

} // namespace Vektal
