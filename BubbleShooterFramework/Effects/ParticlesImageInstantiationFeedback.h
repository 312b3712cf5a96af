#pragma once

#include "engine/Animation/FeedbackPlayer.h"
#include "engine/Core/Enum.h"
#include "engine/Data/Prefab.h"

namespace Vektal {

class ParticleSystem;

/// A feedback that plays a particle prefab, or one of several at random, at a chosen place.
class ParticlesImageInstantiationFeedback : public Feedback {
public:
    /// Instances are made beforehand; made for each play, unless `CachedRecycle`; or taken from a pool.
    enum class Modes { Cached, OnDemand, Pool };
    friend DESCRIBE_ENUM(Modes, Cached, OnDemand, Pool);
    /// At the player's node, at another node, at a fixed point, or where the caller says.
    enum class PositionModes { FeedbackPosition, Transform, WorldPosition, Script };
    friend DESCRIBE_ENUM(PositionModes, FeedbackPosition, Transform, WorldPosition, Script);

    static void Describe(Fields<ParticlesImageInstantiationFeedback>& fields);
    /// While false, no feedback of this class plays or stops anything.
    static void SetFeedbackTypeAuthorized(bool authorized);

    /// These take effect with the player's `Reinitialize`.
    void SetParticlesPrefab(Prefab prefab) { m_particlesPrefab = prefab; }
    void SetInstantiateParticlesPosition(Node* node) { m_instantiateParticlesPosition = node; }

private:
    static constexpr int DefaultPoolSize = 5;

    void CustomInitialization(Node* owner) override;
    void CustomPlayFeedback(Vec2 position, float intensity) override;
    void CustomStopFeedback(Vec2 position, float intensity) override;
    void CustomReset() override;

    [[nodiscard]] bool MayAct() const;
    [[nodiscard]] bool ShouldCache() const;
    void CacheParticleSystems();
    void CreatePool();
    ParticleSystem* ChooseParticleSystem();
    ParticleSystem* TakeFromPool();
    ParticleSystem* InstantiateParticleSystem(Prefab prefab, Node* parent);
    void PositionParticleSystem(ParticleSystem& system) const;
    /// The node whose place, turn and scale the particles take.
    [[nodiscard]] Node* Anchor() const;
    [[nodiscard]] Node* NestParent() const;
    [[nodiscard]] Vec2 GetPosition(Vec2 position) const;
    void StopRandomSystems() const;

    Modes m_mode = Modes::Cached;
    bool m_cachedRecycle = true;
    int m_objectPoolSize = DefaultPoolSize;
    bool m_mutualizePools = false;
    Ref<Node> m_parentTransform;
    Prefab m_particlesPrefab;
    std::vector<Prefab> m_randomParticlePrefabs;
    bool m_forceSetActiveOnPlay = false;
    bool m_stopOnReset = false;
    PositionModes m_positionMode = PositionModes::FeedbackPosition;
    Ref<Node> m_instantiateParticlesPosition;
    Vec2 m_targetWorldPosition{0};
    Vec2 m_offset{0};
    bool m_nestParticles = true;
    bool m_applyRotation = false;
    bool m_applyScale = false;

    Ref<ParticleSystem> m_instantiatedParticleSystem;
    std::vector<Ref<ParticleSystem>> m_instantiatedRandomParticleSystems;
    /// Its children are the pooled instances.
    Ref<Node> m_objectPooler;
};

} // namespace Vektal
