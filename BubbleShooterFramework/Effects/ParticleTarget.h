#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class ParticleSystem;

/// Pulls the particles of the system on its node to a target: hardly at all while they are young, and right onto it
/// as they die.
class ParticleSteering : public Component {
public:
    static void Describe(Fields<ParticleSteering>& fields);

    [[nodiscard]] Node* Target() const { return m_targetTransform; }
    void SetTarget(Node* target) { m_targetTransform = target; }
    /// Raises `ParticleReachedTarget`, unless it has been raised already or nobody listens.
    void FireCallback();

    /// When the first particle arrives.
    Event<> ParticleReachedTarget;

protected:
    /// The share of the remaining way that is covered in one frame; all of it for a duration of 0.
    [[nodiscard]] static float EaseIn(float elapsed, float duration);
    /// Moves `position` that share of the way, and says whether it has arrived.
    static bool Approach(Vec2& position, Vec2 target, float share);

    /// Each particle's ease lasts its lifetime times `stretch`.
    void SteerParticles(float stretch);
    void Rearm() { m_firedCallback = false; }
    virtual void OnCallbackFired() {}

private:
    Ref<Node> m_targetTransform;
    bool m_firedCallback = false;
};

/// Steers to the target that it was given, and reports once in its life.
class ParticleTarget : public ParticleSteering {
public:
    void LateUpdate() override { SteerParticles(1); }
};

/// Steers to a target chosen at each `Init`, for effects that are pooled. It also carries whole child systems there,
/// and gives up on a target that has scrolled off the screen.
class ParticleTarget2 : public ParticleSteering {
public:
    static void Describe(Fields<ParticleTarget2>& fields);

    void Awake() override { Init(); }
    void LateUpdate() override;

    /// Aims at the node named `heroName` or, without a name, at `TargetAlt`, and starts over.
    void Init();
    [[nodiscard]] Node* TargetAlt() const { return m_targetAlt; }
    void SetTargetAlt(Node* target);

private:
    void OnCallbackFired() override { m_targetAlt = nullptr; }
    [[nodiscard]] bool IsAboveOrBelowScreen(const Node& target);

    std::string m_heroName;
    Ref<Node> m_targetAlt;
    std::vector<Ref<ParticleSystem>> m_childParticleSystems;
    float m_lifeOffSet = 1;
    double m_startTime = 0;
    /// As it was when first needed.
    std::optional<Rect> m_screenInWorld;
};

} // namespace Vektal
