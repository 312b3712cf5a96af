/*
 * Has the queued input events applied in every frame's input phase.
 */
#include "engine/Core/Registry.h"
#include "engine/Input/Input.h"

namespace Vektal {

void RegisterInput(Registry& registry) {
    registry.EachFrame(FramePhase::Input, &Input::ApplyQueued);
}

} // namespace Vektal
