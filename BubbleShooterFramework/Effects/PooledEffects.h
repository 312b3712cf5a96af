#pragma once

#include "BubbleShooterFramework/Pools/BasePoolable.h"
#include "engine/Audio/AudioClip.h"

namespace Vektal {

class Animator;
class Text;

/// A score that floats up from where it was earned.
class IScoreTextEffect {
public:
    virtual ~IScoreTextEffect() = default;

    [[nodiscard]] virtual int Score() const = 0;
    virtual void SetScore(int score) = 0;
    virtual void Play() = 0;

    /// Whoever listens returns it to its pool, which takes all listeners off.
    Event<IScoreTextEffect*> AnimationEndEvent;
};

/// Plays the animator and fills the text that it finds at or below its node.
class ScoreTextEffect : public BasePoolable, public IScoreTextEffect {
public:
    static void Describe(Fields<ScoreTextEffect>& fields);

    void Awake() override;
    void OnDespawn() override;

    [[nodiscard]] int Score() const override { return m_score; }
    void SetScore(int score) override;
    void Play() override { StartRoutine(Float()); }

private:
    Routine Float();

    std::string m_playParameter;
    AudioClip m_sfx;
    Ref<Animator> m_animator;
    Ref<Text> m_textMesh;
    int m_score = 0;
};

/// Goes back to its pool a while after each spawn.
class PoolObjectAfterTime : public BasePoolable {
public:
    static void Describe(Fields<PoolObjectAfterTime>& fields);

    void OnSpawn() override;

private:
    float m_timeToDestroy = 3;
};

} // namespace Vektal
