#pragma once

#include "engine/Render/Bitmap.h"

namespace Vektal {

class Camera;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the scenes as they stand. Without a window, the first call makes a GL context that needs no display; it throws
/// `GraphicsError` if there is no GL at all.
namespace Rendering {

/// Into the window's back buffer, bars included.
FrameStats DrawToWindow();
/// Into a buffer of the screen's size, and waits until it is done.
FrameStats DrawOffscreen();
/// The screen, or only what one camera shows. `Capture().Save("shot.png")` is a screenshot.
[[nodiscard]] Bitmap Capture(const Camera* only = nullptr);

} // namespace Rendering
} // namespace Vektal
