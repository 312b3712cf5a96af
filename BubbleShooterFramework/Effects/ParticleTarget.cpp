/*
 * Pulls live particles toward a target node in each LateUpdate, by a share of the remaining way
 * that grows exponentially with age, and raises an event on the first arrival. EaseIn gives the
 * share, Approach applies it, and FireCallback keeps the event to one per arming. The pooled
 * variant picks its target in Init, which also restarts the clock for its child systems and arms
 * the event again, so each reuse has to go through Init.
 */
#include "BubbleShooterFramework/Effects/ParticleTarget.h"

#include "engine/Core/Scenes.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/Camera.h"

namespace Vektal {
namespace {

constexpr float ArrivalDistance = 0.01f;
/// How many times the pull doubles during the ease.
constexpr float Doublings = 10;

} // namespace

void ParticleSteering::Describe(Fields<ParticleSteering>& fields) {
    fields.Add("targetTransform", &ParticleSteering::m_targetTransform);
    fields.Add("onReached", &ParticleSteering::ParticleReachedTarget);
}

void ParticleSteering::FireCallback() {
    // The flag goes up before the handlers run, so a handler that ends up here again does not
    // raise the event twice. Without handlers it stays down, and a later arrival can still be
    // reported.
    if (!m_firedCallback && ParticleReachedTarget.HasHandlers()) {
        m_firedCallback = true;
        ParticleReachedTarget.Invoke();
        OnCallbackFired();
    }
}

float ParticleSteering::EaseIn(float elapsed, float duration) {
    // With a duration of 2, the share is 2^-10, about 0.001, at the start, 2^-5, about 0.03, after
    // 1 second, and 1 from 2 seconds on. The test for a duration of 0 or less also keeps the
    // division from running.
    return elapsed >= duration || duration <= 0 ? 1 : std::exp2(Doublings * (elapsed / duration - 1));
}

bool ParticleSteering::Approach(Vec2& position, Vec2 target, float share) {
    position += share * (target - position);
    return glm::distance(position, target) <= ArrivalDistance;
}

void ParticleSteering::SteerParticles(float stretch) {
    auto* system = GetComponent<ParticleSystem>();
    if (system == nullptr || !m_targetTransform) {
        return;
    }
    const Vec2 inWorld = m_targetTransform->Position();
    // Particle positions are relative to the node unless the system simulates in world space, so
    // the target has to be in the same space as they are.
    const Vec2 target = system->UsesWorldSpace() ? inWorld : GetNode()->WorldToLocal(inWorld);
    bool arrived = false;
    for (Particle& particle : system->Particles()) {
        // A particle is never seen at the very end of its life, so its last frame stands for that.
        const float age = particle.remainingLifetime <= Time::Delta() ? particle.startLifetime : particle.Age();
        // With a lifetime of 2 and a stretch of 0.5, the ease is complete at age 1, and the
        // particle sits on the target from then on.
        arrived |= Approach(particle.position, target, EaseIn(age, particle.startLifetime * stretch));
    }
    // The event waits until the loop is done, so no handler runs while the particles are being
    // walked.
    if (arrived) {
        FireCallback();
    }
}

void ParticleTarget2::Describe(Fields<ParticleTarget2>& fields) {
    fields.Base<ParticleSteering>();
    fields.Add("heroName", &ParticleTarget2::m_heroName);
    fields.Add("m_targetAlt", &ParticleTarget2::m_targetAlt);
    fields.Add("childParticleSystems", &ParticleTarget2::m_childParticleSystems);
    fields.Add("lifeOffSet", &ParticleTarget2::m_lifeOffSet);
}

void ParticleTarget2::Init() {
    // A hero name wins over the alternative target, even when Init is reached through
    // SetTargetAlt.
    SetTarget(m_heroName.empty() ? m_targetAlt.Get() : Scenes::Find(m_heroName));
    m_startTime = Time::Now();
    for (const Ref<ParticleSystem>& child : m_childParticleSystems) {
        child->GetNode()->SetLocalPosition(Vec2(0));
    }
    Rearm();
}

void ParticleTarget2::SetTargetAlt(Node* target) {
    m_targetAlt = target;
    Init();
}

void ParticleTarget2::LateUpdate() {
    if (Target() == nullptr || IsAboveOrBelowScreen(*Target())) {
        // Dropping the target ends the steering until Init or SetTarget supplies another, even if
        // the old one comes back into view.
        SetTarget(nullptr);
        return;
    }
    const Vec2 target = Target()->Position();
    SteerParticles(m_lifeOffSet);
    for (const Ref<ParticleSystem>& child : m_childParticleSystems) {
        // While the child's start delay is still running, elapsed is negative, which makes the
        // pull weaker still.
        const auto elapsed = static_cast<float>(Time::Now() - m_startTime) - child->StartDelay();
        Vec2 position = child->GetNode()->Position();
        const bool arrived = Approach(position, target, EaseIn(elapsed, m_lifeOffSet));
        child->GetNode()->SetPosition(position);
        if (arrived) {
            FireCallback();
        }
    }
}

bool ParticleTarget2::IsAboveOrBelowScreen(const Node& target) {
    if (const Camera* camera = Camera::Main(); !m_screenInWorld && camera != nullptr) {
        m_screenInWorld = camera->WorldRect();
    }
    const float y = target.Position().y;
    return m_screenInWorld && (y > m_screenInWorld->max.y || y < m_screenInWorld->min.y);
}

} // namespace Vektal
