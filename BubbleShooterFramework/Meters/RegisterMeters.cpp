/*
 * Makes the meters, the counting text and the animator helpers known to the registry.
 * `GlidingValue` and `FillMeter` stay out because they are abstract. State behaviours are added in
 * the same way as components.
 */
#include "BubbleShooterFramework/Meters/AnimatorOneShotAnimation.h"
#include "BubbleShooterFramework/Meters/AnimatorSwitches.h"
#include "BubbleShooterFramework/Meters/FillMeters.h"
#include "BubbleShooterFramework/Meters/ScoreMeter.h"
#include "BubbleShooterFramework/Meters/UITextInteger.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterMeters(Registry& registry) {
    registry.Add<ImageFillMeter, UIImageFillMeter, UIMultipleImagerFillMeter, UITextInteger>();
    registry.Add<ScoreMeter, ScoreMeterStar, LoadingBubbles>();
    registry.Add<AnimatorOneShotAnimation, AnimatorOneShotAnimationTrigger, TriggerChildrenAnimatorsOnState>();
}

} // namespace Vektal
