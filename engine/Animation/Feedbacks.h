#pragma once

#include "engine/Animation/FeedbackPlayer.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Tween/Tween.h"

// The effects that the engine brings for a `FeedbackPlayer`.
namespace Vektal {

/// Calls methods named in data: playing particles, a clip or an animator's trigger, for instance.
class CallFeedback : public Feedback {
public:
    static void Describe(Fields<CallFeedback>& fields);

private:
    void CustomPlayFeedback(Vec2 position, float intensity) override;

    Event<> m_calls;
};

class SoundFeedback : public Feedback {
public:
    static void Describe(Fields<SoundFeedback>& fields);

private:
    void CustomPlayFeedback(Vec2 position, float intensity) override;

    AudioClip m_sound;
};

/// Shakes a node's position, punches its scale, or both. The node is the player's own unless one is named.
class WobbleFeedback : public Feedback {
public:
    static void Describe(Fields<WobbleFeedback>& fields);

private:
    void CustomPlayFeedback(Vec2 position, float intensity) override;
    void CustomStopFeedback(Vec2 position, float intensity) override;

    Ref<Node> m_target;
    float m_shake = 0;
    Vec2 m_punch{0};
    float m_seconds = 0.3f;
    int m_vibrato = 20;
    Tween m_shaking;
    Tween m_punching;
};

} // namespace Vektal
