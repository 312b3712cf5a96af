/*
 * Plays the particle system of a pooled node and, with `m_autoDestroy` set, puts the node away
 * when playback ends. `Play` starts the routine that waits for this, so `OnSpawn` calls it even
 * for a system that is already playing by itself. `OnDespawn` stops the system.
 */
#include "BubbleShooterFramework/Pools/ParticleEffectPoolable.h"

#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Data/Fields.h"
#include "engine/Particles/ParticleSystem.h"

namespace Vektal {

void ParticleEffectPoolable::Describe(Fields<ParticleEffectPoolable>& fields) {
    fields.Base<BasePoolable>();
    fields.Add("m_autoDestroy", &ParticleEffectPoolable::m_autoDestroy);
    fields.Add("m_poolOnDestroy", &ParticleEffectPoolable::m_poolOnDestroy);
}

ParticleSystem* ParticleEffectPoolable::GetParticleSystem() {
    // Kept after the first successful search. A search that finds nothing is repeated on the next
    // call.
    if (!m_particleSystem) {
        m_particleSystem = GetComponentInChildren<ParticleSystem>(true);
    }
    return m_particleSystem;
}

void ParticleEffectPoolable::Play(bool withChildren) {
    if (ParticleSystem* particles = GetParticleSystem()) {
        particles->Play(withChildren);
    }
    if (m_autoDestroy) {
        StartRoutine(PutAwayWhenFinished());
    }
}

void ParticleEffectPoolable::OnSpawn() {
    // A system that plays by itself has just begun afresh, with its node's activation.
    if (const ParticleSystem* particles = GetParticleSystem(); particles != nullptr && particles->IsPlaying(false)) {
        Play();
    }
}

void ParticleEffectPoolable::OnDespawn() {
    if (ParticleSystem* particles = GetParticleSystem()) {
        particles->Stop();
    }
}

Routine ParticleEffectPoolable::PutAwayWhenFinished() {
    // With no system, or one that is not playing, there is nothing to wait for and the node is put
    // away directly.
    co_await While([this] { return m_particleSystem && m_particleSystem->IsPlaying(); });
    if (m_poolOnDestroy) {
        PoolManager::PoolObject(GetNode());
    } else {
        Destroy(GetNode());
    }
}

} // namespace Vektal
