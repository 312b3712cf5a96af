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

Routine AwaitPicturesOf(const Node& node, int mostFrames) {
    if (Rendering::Prefetch(node) > 0) {
        co_await AwaitPictures(mostFrames);
    }
    Rendering::StopPrefetch();
}

} // namespace Vektal
