/*
 * Makes the animation types and the feedback effects known to the registry, beside the player that
 * owns such effects.
 */
#include "engine/Animation/Animator.h"
#include "engine/Animation/ClipPlayer.h"
#include "engine/Animation/Feedbacks.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterAnimation(Registry& registry) {
    registry.Add<AnimationClip, AnimatorController, Animator, ClipPlayer>();
    registry.Add<FeedbackPlayer, CallFeedback, SoundFeedback, WobbleFeedback>();
}

} // namespace Vektal
