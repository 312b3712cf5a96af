#pragma once

#include "engine/Core/Fiber.h"

// What routines and tasks can `co_await`, besides each other.
namespace Vektal {

Detail::Wait NextFrame();
/// The end of this frame, or of the next one when this one's has come already.
Detail::Wait EndOfFrame();
Detail::Wait NextFixedStep();
/// Scaled time; at least until the next frame.
Detail::Wait Seconds(double seconds);
Detail::Wait RealSeconds(double seconds);
/// Tested at once, then once a frame.
Detail::Wait Until(std::function<bool()> condition);
Detail::Wait While(std::function<bool()> condition);

} // namespace Vektal
