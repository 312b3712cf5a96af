#include "engine/Render/PictureWaits.h"

#include "engine/Core/Waits.h"
#include "engine/Render/Rendering.h"

namespace Vektal {

Routine AwaitPictures(int mostFrames) {
    if (!Rendering::IsDrawing()) {
        co_return;
    }
    // The first resumption comes in this very frame, before it is drawn.
    co_await EndOfFrame();
    for (int frame = 0; frame < mostFrames; ++frame) {
        co_await EndOfFrame();
        if (Rendering::PagesLoading() == 0) {
            break;
        }
    }
}

Routine AwaitPicturesOf(Ref<const Node> node, int mostFrames) {
    // Looked for again each frame, since what it shows may change once it has started, as when it makes its parts.
    // The first resumption comes in this very frame, before it is drawn, and so counts no frame.
    for (int frame = 0; frame <= mostFrames + 1 && node && Rendering::Prefetch(*node) > 0; ++frame) {
        co_await EndOfFrame();
    }
    // Pages that came too late, or that it no longer shows, are not loaded for it any more.
    if (node) {
        Rendering::StopPrefetch(*node);
    }
}

} // namespace Vektal
