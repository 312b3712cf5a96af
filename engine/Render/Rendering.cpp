#include "engine/Render/Rendering.h"

#include "engine/Core/PerRun.h"
#include "engine/Render/Gpu/GpuDevice.h"
#include "engine/Render/VisibleSet.h"

namespace Vektal::Rendering {
namespace {

struct Pipeline {
    VisibleSet visible;
    Batcher batcher;
    GpuDevice device;
};
PerRun<Pipeline> pipeline;

void AddItems(std::span<const VisibleItem> items, const Camera* camera) {
    for (const VisibleItem& item : items) {
        if (item.camera != camera || item.alpha * item.renderer->Alpha() <= 0) {
            continue;
        }
        try {
            DrawList list(pipeline->batcher, item);
            item.renderer->Draw(list);
        } catch (...) {
            Log::CurrentException(item.renderer->DebugName());
        }
    }
}

FrameStats Draw(const Camera* only) {
    const std::vector<VisibleItem>& items = pipeline->visible.Collect();
    Batcher& batcher = pipeline->batcher;
    Color background = Color::Black();
    batcher.BeginFrame(Screen::Size());
    for (const Camera* camera : Camera::All()) {
        if (only != nullptr && camera != only) {
            continue;
        }
        if (const std::optional<Color> clear = camera->ClearColor()) {
            if (clear->a >= 1 && camera->PixelRect() == Screen::Bounds()) {
                // It hides all that came before, and a real clear is much cheaper than a quad.
                background = *clear;
                batcher.BeginFrame(Screen::Size());
            } else {
                batcher.AddPlainRect(camera->PixelRect(), *clear);
            }
        }
        AddItems(items, camera);
    }
    if (only == nullptr) {
        AddItems(items, nullptr);
    }
    batcher.EndFrame();
    return pipeline->device.Draw(batcher, background);
}

} // namespace

FrameStats DrawToWindow() {
    pipeline->device.TargetWindow(Screen::WindowSize(), Screen::RectInWindow());
    return Draw(nullptr);
}

FrameStats DrawOffscreen() {
    pipeline->device.TargetOffscreen(Screen::Size());
    const FrameStats stats = Draw(nullptr);
    pipeline->device.WaitUntilDone();
    return stats;
}

Bitmap Capture(const Camera* only) {
    pipeline->device.TargetOffscreen(Screen::Size());
    Draw(only);
    return pipeline->device.ReadPixels(only != nullptr ? only->PixelRect().Intersection(Screen::Bounds())
                                                       : Screen::Bounds());
}

} // namespace Vektal::Rendering
