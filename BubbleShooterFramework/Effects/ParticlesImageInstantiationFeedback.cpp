/*
 * Obtains a particle system according to the mode, places it and plays it whenever the feedback is
 * played. CustomInitialization has to run first, because it fills the cache or the pool from which
 * ChooseParticleSystem later picks; only on-demand mode without recycling makes its instance at
 * play time. Each new or pooled instance goes through PositionParticleSystem, and the play itself
 * then sets the final position. The system played last is remembered so that stop and reset can
 * reach it. Feedbacks share one switch that silences them all and, if they ask for it, pools keyed
 * by prefab.
 */
#include "BubbleShooterFramework/Effects/ParticlesImageInstantiationFeedback.h"

#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Util/Random.h"

namespace Vektal {
namespace {

// Common to all feedbacks of this class. Two feedbacks that share pools and use the same prefab
// find the same pool node here.
struct Shared {
    bool authorized = true;
    std::unordered_map<Prefab, Ref<Node>> pools;
};
PerRun<Shared> shared;

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
    // The list must not be empty, as there would be no valid index; both callers check that first.
    return choices[Random::Cosmetic().Index(choices.size())];
}

// Accepts null because an empty prefab yields no system, and because nothing may have been played
// yet.
void Stop(ParticleSystem* system) {
    if (system != nullptr) {
        system->Stop();
    }
}

} // namespace

void ParticlesImageInstantiationFeedback::Describe(Fields<ParticlesImageInstantiationFeedback>& fields) {
    using Self = ParticlesImageInstantiationFeedback;
    fields.Base<Feedback>();
    fields.Add("Mode", &Self::m_mode);
    fields.Add("CachedRecycle", &Self::m_cachedRecycle);
    fields.Add("ObjectPoolSize", &Self::m_objectPoolSize);
    fields.Add("MutualizePools", &Self::m_mutualizePools);
    fields.Add("ParentTransform", &Self::m_parentTransform);
    fields.Add("ParticlesPrefab", &Self::m_particlesPrefab);
    fields.Add("RandomParticlePrefabs", &Self::m_randomParticlePrefabs);
    fields.Add("ForceSetActiveOnPlay", &Self::m_forceSetActiveOnPlay);
    fields.Add("StopOnReset", &Self::m_stopOnReset);
    fields.Add("PositionMode", &Self::m_positionMode);
    fields.Add("InstantiateParticlesPosition", &Self::m_instantiateParticlesPosition);
    fields.Add("TargetWorldPosition", &Self::m_targetWorldPosition);
    fields.Add("Offset", &Self::m_offset);
    fields.Add("NestParticles", &Self::m_nestParticles);
    fields.Add("ApplyRotation", &Self::m_applyRotation);
    fields.Add("ApplyScale", &Self::m_applyScale);
}

void ParticlesImageInstantiationFeedback::SetFeedbackTypeAuthorized(bool authorized) {
    shared->authorized = authorized;
}

void ParticlesImageInstantiationFeedback::CustomInitialization(Node* /*owner*/) {
    if (!IsActive()) {
        return;
    }
    // On-demand mode with recycling counts as cached, so its instances are made here too. Without
    // recycling there is nothing to prepare.
    if (ShouldCache()) {
        CacheParticleSystems();
    } else if (m_mode == Modes::Pool && !m_objectPooler) {
        CreatePool();
    }
}

void ParticlesImageInstantiationFeedback::CustomPlayFeedback(Vec2 position, float /*intensity*/) {
    if (!MayAct()) {
        return;
    }
    // The previous random pick may still be running, and this play may choose a different one, so
    // all of them are stopped first.
    StopRandomSystems();
    m_instantiatedParticleSystem = ChooseParticleSystem();
    if (ParticleSystem* system = m_instantiatedParticleSystem) {
        // A pooled instance may have been switched off since its last use, so pool mode activates
        // it whatever the setting says.
        if (m_forceSetActiveOnPlay || m_mode == Modes::Pool) {
            system->GetNode()->SetActive(true);
        }
        system->Stop();
        // Cached instances were placed when they were made, and the anchor may have moved since.
        // This is also the one place where the caller's position is known, which Script mode
        // needs.
        system->GetNode()->SetPosition(GetPosition(position));
        system->Play();
    }
}

void ParticlesImageInstantiationFeedback::CustomStopFeedback(Vec2 /*position*/, float /*intensity*/) {
    if (MayAct()) {
        Stop(m_instantiatedParticleSystem);
        StopRandomSystems();
    }
}

void ParticlesImageInstantiationFeedback::CustomReset() {
    // A reset during the cooldown leaves the running particles alone.
    if (!MayAct() || InCooldown()) {
        return;
    }
    // The setting guards only the system played last; the cached random ones are stopped on every
    // reset that gets this far.
    if (m_stopOnReset) {
        Stop(m_instantiatedParticleSystem);
    }
    StopRandomSystems();
}

bool ParticlesImageInstantiationFeedback::MayAct() const {
    return IsActive() && shared->authorized;
}

bool ParticlesImageInstantiationFeedback::ShouldCache() const {
    return m_mode == Modes::Cached || (m_mode == Modes::OnDemand && m_cachedRecycle);
}

void ParticlesImageInstantiationFeedback::CacheParticleSystems() {
    m_instantiatedRandomParticleSystems.clear();
    for (const Prefab prefab : m_randomParticlePrefabs) {
        m_instantiatedRandomParticleSystems.emplace_back(InstantiateParticleSystem(prefab, NestParent()));
    }
    // The single prefab is used only when there are no random ones, so a filled random list hides
    // it.
    if (m_randomParticlePrefabs.empty()) {
        m_instantiatedParticleSystem = InstantiateParticleSystem(m_particlesPrefab, NestParent());
    }
}

void ParticlesImageInstantiationFeedback::CreatePool() {
    // The lookup adds an empty entry for a prefab not seen before. That entry fails the test, and
    // the end of this method fills it in.
    if (m_mutualizePools && shared->pools[m_particlesPrefab]) {
        m_objectPooler = shared->pools[m_particlesPrefab];
        return;
    }
    // The feedback that gets here first settles the parent and size of a shared pool; later ones
    // take it as it is, whatever their own settings.
    m_objectPooler =
        Node::Create(Owner()->Name() + "_ObjectPooler", m_parentTransform ? m_parentTransform.Get() : Owner());
    for (int made = 0; made < m_objectPoolSize; ++made) {
        InstantiateParticleSystem(m_particlesPrefab, m_objectPooler);
    }
    if (m_mutualizePools) {
        shared->pools[m_particlesPrefab] = m_objectPooler;
    }
}

ParticleSystem* ParticlesImageInstantiationFeedback::ChooseParticleSystem() {
    // A pool holds instances of the single prefab, so the random prefabs play no part in this
    // mode.
    if (m_mode == Modes::Pool) {
        return TakeFromPool();
    }
    if (ShouldCache()) {
        return m_instantiatedRandomParticleSystems.empty() ? m_instantiatedParticleSystem
                                                           : AnyOf(m_instantiatedRandomParticleSystems);
    }
    return InstantiateParticleSystem(
        m_randomParticlePrefabs.empty() ? m_particlesPrefab : AnyOf(m_randomParticlePrefabs), NestParent());
}

ParticleSystem* ParticlesImageInstantiationFeedback::TakeFromPool() {
    // Without a pool node, as when initialization was skipped because the feedback was inactive,
    // there is nothing to play.
    if (!m_objectPooler) {
        return nullptr;
    }
    for (const Node* pooled : m_objectPooler->Children()) {
        // Idle means not playing. The first such child is taken and placed anew, since it still
        // stands where its last play left it.
        if (auto* system = pooled->GetComponent<ParticleSystem>(); system != nullptr && !system->IsPlaying()) {
            PositionParticleSystem(*system);
            return system;
        }
    }
    // With 5 instances all playing, a sixth is made under the pool node. It stays there and can be
    // picked once it is idle, so the pool grows to its peak use and does not shrink here.
    return InstantiateParticleSystem(m_particlesPrefab, m_objectPooler);
}

ParticleSystem* ParticlesImageInstantiationFeedback::InstantiateParticleSystem(Prefab prefab, Node* parent) {
    ParticleSystem* system = prefab ? Instantiate<ParticleSystem>(prefab, parent) : nullptr;
    if (system != nullptr) {
        PositionParticleSystem(*system);
    }
    return system;
}

void ParticlesImageInstantiationFeedback::PositionParticleSystem(ParticleSystem& system) const {
    Node& node = *system.GetNode();
    system.Stop();
    // No caller's position is at hand here, so the owner's stands in for it in Script mode until
    // CustomPlayFeedback sets the real one.
    node.SetPosition(GetPosition(Owner()->Position()));
    if (m_applyRotation) {
        // A fixed world point has no node to take a turn from, so the particles stand upright
        // there.
        node.SetRotation(m_positionMode == PositionModes::WorldPosition ? 0 : Anchor()->Rotation());
    }
    if (m_applyScale) {
        node.SetLocalScale(Anchor()->LocalScale());
    }
    // Clearing comes after the move, so that particles emitted at the old place do not show up at
    // the new one.
    system.Clear();
}

Node* ParticlesImageInstantiationFeedback::Anchor() const {
    // Transform mode without a node falls back to the owner, so the result does not depend on that
    // field being set.
    const bool isElsewhere = m_positionMode == PositionModes::Transform && m_instantiateParticlesPosition;
    return isElsewhere ? m_instantiateParticlesPosition.Get() : Owner();
}

Node* ParticlesImageInstantiationFeedback::NestParent() const {
    const bool isAtNode =
        m_positionMode == PositionModes::FeedbackPosition || m_positionMode == PositionModes::Transform;
    // A fixed point or a scripted position belongs to no node, so those instances get no parent
    // even when nesting is on.
    return m_nestParticles && isAtNode ? Anchor() : nullptr;
}

Vec2 ParticlesImageInstantiationFeedback::GetPosition(Vec2 position) const {
    switch (m_positionMode) {
    case PositionModes::WorldPosition:
        return m_targetWorldPosition + m_offset;
    case PositionModes::Script:
        return position + m_offset;
    // Both node-based modes end here and ignore the caller's position in favour of where the
    // anchor is now.
    default:
        return Anchor()->Position() + m_offset;
    }
}

void ParticlesImageInstantiationFeedback::StopRandomSystems() const {
    for (ParticleSystem* system : m_instantiatedRandomParticleSystems) {
        Stop(system);
    }
}

} // namespace Vektal
