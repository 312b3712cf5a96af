#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

/// One effect in a `FeedbackPlayer`'s list, which owns it. Registered like a component.
class Feedback : public Object {
public:
    static void Describe(Fields<Feedback>& fields);

    [[nodiscard]] bool IsActive() const { return m_active; }
    /// It played too recently to play again.
    [[nodiscard]] bool InCooldown() const;

protected:
    /// The player's node.
    [[nodiscard]] Node* Owner() const { return m_owner; }

    /// Once, before anything else.
    virtual void CustomInitialization(Node* /*owner*/) {}
    virtual void CustomPlayFeedback(Vec2 position, float intensity) = 0;
    virtual void CustomStopFeedback(Vec2 /*position*/, float /*intensity*/) {}
    /// Before each playing of the list.
    virtual void CustomReset() {}

private:
    friend class FeedbackPlayer;

    bool m_active = true;
    float m_delay = 0;
    float m_cooldown = 0;
    Ref<Node> m_owner;
    std::optional<double> m_playedAt;
};

/// Plays a prepared list of effects on request, each after its own delay.
class FeedbackPlayer : public Component {
public:
    static void Describe(Fields<FeedbackPlayer>& fields);

    void Start() override { Initialize(); }

    void PlayFeedbacks() { PlayFeedbacksAt(GetNode()->Position()); }
    void PlayFeedbacksAt(Vec2 position, float intensity = 1);
    void StopFeedbacks();
    /// Makes the effects prepare themselves again, after their settings were changed from code.
    void Reinitialize();

    /// The effect at that place in the list; null if there is none or it is no `T`.
    template <class T = Feedback>
    [[nodiscard]] T* GetFeedback(std::size_t index) const {
        return index < m_feedbacks.size() ? dynamic_cast<T*>(m_feedbacks[index].get()) : nullptr;
    }

private:
    void Initialize();

    std::vector<std::unique_ptr<Feedback>> m_feedbacks;
    bool m_initialized = false;
};

} // namespace Vektal
