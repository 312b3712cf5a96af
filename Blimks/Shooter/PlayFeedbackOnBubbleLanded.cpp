/*
 * Picks a feedback by how many bubbles the turn popped or dropped, plays it and finishes the
 * action at once, and supplies a screen shake that such feedback can include.
 */
#include "Blimks/Shooter/PlayFeedbackOnBubbleLanded.h"

#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "BubbleShooterFramework/Effects/ScreenShake.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void PlayFeedbackOnBubbleLanded::FeedbackByBubble::Describe(Fields<FeedbackByBubble>& fields) {
    fields.Add("feedback", &FeedbackByBubble::feedback);
    fields.Add("bubblesPoppedOrDropped", &FeedbackByBubble::bubblesPoppedOrDropped);
}

void PlayFeedbackOnBubbleLanded::Describe(Fields<PlayFeedbackOnBubbleLanded>& fields) {
    fields.Add("minimumBubblesPoppedOrDropped", &PlayFeedbackOnBubbleLanded::m_minimumBubblesPoppedOrDropped);
    fields.Add("feedbacks", &PlayFeedbackOnBubbleLanded::m_feedbacks);
}

void PlayFeedbackOnBubbleLanded::OnEnter() {
    if (const auto* shooter = dynamic_cast<BlimksBubbleShooter*>(GetBubbleShooter())) {
        const int count = shooter->BubblesDroppedOrPoppedThisTurn();
        // The first match wins, so the tiers must be listed from low to high. With tiers of 5, 10
        // and 20, a count of 7 plays the second, and a count of 25 plays none.
        const auto tier = std::ranges::find_if(
            m_feedbacks, [count](const FeedbackByBubble& each) { return count <= each.bubblesPoppedOrDropped; });
        if (tier != m_feedbacks.end() && count >= m_minimumBubblesPoppedOrDropped) {
            tier->feedback->PlayFeedbacks();
        }
    }
    // Outside the checks, so that the action also ends when nothing is played.
    Finish();
}

void ScreenShakeFeedback::Describe(Fields<ScreenShakeFeedback>& fields) {
    fields.Base<Feedback>();
    fields.Add("strength", &ScreenShakeFeedback::m_strength);
}

void ScreenShakeFeedback::CustomPlayFeedback(Vec2 /*position*/, float intensity) {
    ScreenShake::Screenshake(m_strength * intensity);
}

} // namespace Vektal
