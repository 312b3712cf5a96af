/*
 * Exposes the animation list and the callback to scene data, and registers InvokeCallback as a
 * method that can be called by name.
 */
#include "BubbleShooterFramework/Deferred/AnimationHelpers.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void SpriteAnimationController::Describe(Fields<SpriteAnimationController>& fields) {
    fields.Add("animationList", &SpriteAnimationController::m_animationList);
}

void AnimationCallBack::Describe(Fields<AnimationCallBack>& fields) {
    fields.Add("Callback", &AnimationCallBack::m_callback);
    fields.Method("InvokeCallback", &AnimationCallBack::InvokeCallback);
}

} // namespace Vektal
