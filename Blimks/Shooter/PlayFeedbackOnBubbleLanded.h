#pragma once

#include "BubbleShooterFramework/Shooter/BubbleShooterAction.h"
#include "engine/Animation/FeedbackPlayer.h"

namespace Vektal {

/// Plays the first tier of feedback that covers what this turn has popped and dropped, and does not wait for it.
class PlayFeedbackOnBubbleLanded : public BubbleShooterAction {
public:
    struct FeedbackByBubble {
        static void Describe(Fields<FeedbackByBubble>& fields);

        Ref<FeedbackPlayer> feedback;
        /// The highest count that the tier stands for.
        int bubblesPoppedOrDropped = 0;
    };

    static void Describe(Fields<PlayFeedbackOnBubbleLanded>& fields);

    void OnEnter() override;

private:
    int m_minimumBubblesPoppedOrDropped = 0;
    std::vector<FeedbackByBubble> m_feedbacks;
};

/// Shakes the screen, as one of a `FeedbackPlayer`'s effects.
class ScreenShakeFeedback : public Feedback {
public:
    static void Describe(Fields<ScreenShakeFeedback>& fields);

private:
    void CustomPlayFeedback(Vec2 position, float intensity) override;

    float m_strength = 0;
};

} // namespace Vektal
