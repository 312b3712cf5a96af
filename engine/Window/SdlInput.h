#pragma once

#include "engine/Input/Input.h"

union SDL_Event;

namespace Vektal {

/// The input that an SDL event stands for, if any. `pixelsPerPoint` is above 1 on a dense display.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, float pixelsPerPoint);

} // namespace Vektal
