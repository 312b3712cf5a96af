/*
 * Hooks the advance of all tweens into each frame's animation phase.
 */
#include "engine/Core/Registry.h"
#include "engine/Tween/Tween.h"

namespace Vektal {

void RegisterTween(Registry& registry) {
    registry.EachFrame(FramePhase::Animation, Tweens::AdvanceAll);
}

} // namespace Vektal
