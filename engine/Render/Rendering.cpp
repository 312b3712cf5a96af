#include "engine/Render/Rendering.h"

#include "engine/Core/PerRun.h"
#include "engine/Core/Time.h"
#include "engine/Render/Gpu/GpuDevice.h"
#include "engine/Render/Texture.h"
#include "engine/Render/VisibleSet.h"

namespace Vektal::Rendering {
namespace {

struct Pipeline {
    VisibleSet visible;
    Batcher batcher;
    GpuDevice device;
    /// Those of the renderer whose pages are being kept; its memory is reused.
    std::vector<Sprite> sprites;
};
PerRun<Pipeline> pipeline;

/// Kept apart from the pipeline, which is made only by the first frame drawn.
struct Waiting {
    bool patient = false;
    /// While patient, whether frames also draw what the cover hides.
    bool beneath = false;
    std::size_t pagesLoading = 0;
    std::vector<std::shared_ptr<const Texture>> ahead;
    /// Pages whose decoding began before the first frame, which makes the pipeline that takes them over.
    std::vector<std::pair<std::shared_ptr<const Texture>, std::future<GpuTextures::Levels>>> decodedAhead;
    std::int64_t lastFrameDrawn = -2;
    bool held = false;
    bool hidingUnseen = true;
    bool keepingUnchanged = true;
};
PerRun<Waiting> waiting;

/// What is on a canvas and not drawn in this frame, as a scroll's rows out of sight or what a popup hides, comes back
/// as soon as the scroll moves or the popup goes: its pages are not idle while it is there to be shown, whether the
/// frame draws it or not. Pages of what has gone, or is switched off or faded out, still grow idle.
void KeepPagesOf(const Renderer& renderer) {
    std::vector<Sprite>& sprites = pipeline->sprites;
    renderer.AddSprites(sprites);
    for (const Sprite& sprite : sprites) {
        if (const Texture* texture = sprite.GetTexture()) {
            pipeline->device.KeepIfResident(texture);
        }
    }
    // Emptied at once, so as to hold no picture past its renderer.
    sprites.clear();
}

void AddItems(std::span<const VisibleItem> items, const Camera* camera) {
    for (const VisibleItem& item : items) {
        if (item.camera != camera || item.alpha * item.renderer->Alpha() <= 0) {
            continue;
        }
        if (item.canvas != nullptr) {
            KeepPagesOf(*item.renderer);
        }
        try {
            DrawList list(pipeline->batcher, item);
            item.renderer->Draw(list);
        } catch (...) {
            Log::CurrentException(item.renderer->DebugName());
        }
    }
}

/// What the renderers below the node may draw, shown or hidden.
std::vector<Sprite> SpritesBelow(const Node& node) {
    std::vector<Sprite> sprites;
    for (const Renderer* renderer : const_cast<Node&>(node).GetComponentsInChildren<Renderer>(true)) {
        renderer->AddSprites(sprites);
    }
    return sprites;
}

/// A frame in sight; a screenshot, which waits for every picture; a frame that the game does not know of, for checking
/// how frames are drawn; or the frame before drawn again to compare with, which takes no picture further either. The
/// last two leave the frames after them as the one before left them.
enum class Drawing : std::uint8_t { Frame, Capture, Aside, Again };

FrameStats Draw(const Camera* only, Drawing drawing = Drawing::Frame) {
    const bool capture = drawing == Drawing::Capture;
    if (!waiting->decodedAhead.empty()) {
        for (auto& [page, decoding] : std::exchange(waiting->decodedAhead, {})) {
            pipeline->device.Adopt(page.get(), std::move(decoding));
        }
    }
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
    GpuDevice& device = pipeline->device;
    // Behind a scene change's cover nothing of the new scene is seen, and yet its pages must come up: such a frame
    // leaves out nothing that the cover hides, or they would first be wanted by a frame in sight, as the cover goes.
    batcher.SetHiding(waiting->hidingUnseen && !(waiting->patient && waiting->beneath && !capture));
    // Where a frame samples a picture from one level, a shape of it drawn at another scale, or turned, is kept apart
    // from those that share a level, which would otherwise have the GPU choose a level for each of their pixels too.
    const auto opaque = [&](const Texture& texture, const Rect& uv) { return device.IsOpaque(texture, uv); };
    const auto level = [&](const Texture& texture, std::span<const BatchVertex> vertices,
                           std::span<const std::uint32_t> indices) {
        return device.OneLevelOf(texture, vertices, indices);
    };
    batcher.EndFrame(opaque, waiting->hidingUnseen ? Batcher::LevelTest(level) : Batcher::LevelTest());
    // A picture of the screen shows all of it.
    device.SetPatient(waiting->patient && !capture);
    device.SetExact(capture);
    device.SetKeepingUnchanged(waiting->keepingUnchanged);
    device.SetOneLevel(waiting->hidingUnseen);
    device.SetHeld(waiting->held);
    device.SetStill(drawing == Drawing::Again);
    const FrameStats stats = device.Draw(batcher, background);
    if (drawing == Drawing::Frame) {
        waiting->lastFrameDrawn = Time::Frame();
        waiting->held = false;
        device.Submit();
        std::vector<const Texture*> pages;
        std::ranges::transform(waiting->ahead, std::back_inserter(pages), &std::shared_ptr<const Texture>::get);
        // Pictures under a canvas are mostly drawn at their size.
        waiting->pagesLoading = device.PagesLoading() + device.Prefetch(pages, 1 / Screen::Scale());
        std::erase_if(waiting->ahead, [&](const auto& texture) { return device.IsResident(texture.get()); });
    }
    return stats;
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

FrameStats DrawAside() {
    pipeline->device.TargetOffscreen(Screen::Size());
    const FrameStats stats = Draw(nullptr, Drawing::Aside);
    pipeline->device.WaitUntilDone();
    return stats;
}

Bitmap Capture(const Camera* only) {
    pipeline->device.TargetOffscreen(Screen::Size());
    Draw(only, Drawing::Capture);
    return pipeline->device.ReadPixels(only != nullptr ? only->PixelRect().Intersection(Screen::Bounds())
                                                       : Screen::Bounds());
}

Bitmap Drawn() {
    GpuDevice& device = pipeline->device;
    device.TargetOffscreen(Screen::Size());
    return device.ReadPixels(Screen::Bounds());
}

Bitmap DrawnAgainWhole() {
    GpuDevice& device = pipeline->device;
    device.TargetOffscreen(Screen::Size());
    const bool keeping = std::exchange(waiting->keepingUnchanged, false);
    Draw(nullptr, Drawing::Again);
    waiting->keepingUnchanged = keeping;
    device.WaitUntilDone();
    return device.ReadPixels(Screen::Bounds());
}

void PrepareSetups() {
    if (waiting->lastFrameDrawn >= 0) {
        pipeline->device.PrepareSetups();
    }
}

int SetupsBuiltInFrames() {
    return waiting->lastFrameDrawn >= 0 ? pipeline->device.SetupsBuiltInFrames() : 0;
}

FrameFill LastFill() {
    const Batcher::Fill fill = pipeline->batcher.Filled(pipeline->device.Redrawn());
    const double screen = double{Screen::Size().x} * Screen::Size().y;
    return {fill.pixels / screen, fill.textured / screen};
}

void SetHidingUnseen(bool hiding) {
    waiting->hidingUnseen = hiding;
}

void SetKeepingUnchanged(bool keeping) {
    waiting->keepingUnchanged = keeping;
}

bool IsDrawing() {
    return Time::Frame() - waiting->lastFrameDrawn <= 1;
}

void SetPatient(bool patient, Beneath beneath) {
    waiting->patient = patient;
    waiting->beneath = patient && beneath == Beneath::Drawn;
    if (!patient) {
        waiting->pagesLoading = 0;
    }
}

bool IsPatient() {
    return waiting->patient;
}

std::size_t Prefetch(const Node& node) {
    // Without frames there is nothing to load ahead of them.
    return IsDrawing() ? Prefetch(SpritesBelow(node)) : 0;
}

std::size_t Prefetch(std::span<const Sprite> sprites) {
    if (!IsDrawing()) {
        return 0;
    }
    GpuDevice& device = pipeline->device;
    std::vector<std::shared_ptr<const Texture>>& ahead = waiting->ahead;
    std::size_t missing = 0;
    for (const Sprite& sprite : sprites) {
        const Texture* texture = sprite.GetTexture();
        // One that is there already is kept for as long as it is asked for.
        if (texture == nullptr || texture->resource.empty() || device.KeepIfResident(texture)) {
            continue;
        }
        ++missing;
        if (std::ranges::find(ahead, texture, &std::shared_ptr<const Texture>::get) == ahead.end()) {
            ahead.push_back(texture->shared_from_this());
        }
    }
    return missing;
}

void DecodeAhead(const Node& node) {
    auto& ahead = waiting->decodedAhead;
    for (const Sprite& sprite : SpritesBelow(node)) {
        const Texture* texture = sprite.GetTexture();
        if (texture == nullptr || texture->resource.empty() || texture->isDistanceField ||
            std::ranges::find(ahead, texture, [](const auto& each) { return each.first.get(); }) != ahead.end()) {
            continue;
        }
        ahead.emplace_back(texture->shared_from_this(), GpuTextures::DecodeLater(*texture));
    }
}

void HoldPages() {
    waiting->held = true;
}

void StopPrefetch(const Node& node) {
    if (!waiting->ahead.empty()) {
        StopPrefetch(SpritesBelow(node));
    }
}

void StopPrefetch(std::span<const Sprite> sprites) {
    for (const Sprite& sprite : sprites) {
        std::erase_if(waiting->ahead, [&](const auto& texture) { return texture.get() == sprite.GetTexture(); });
    }
}

std::size_t PagesLoading() {
    return waiting->pagesLoading;
}

void HoldDecoding(bool held) {
    GpuTextures::HoldDecoding(held);
}

void AwaitLoading() {
    for (const auto& [texture, decoding] : waiting->decodedAhead) {
        decoding.wait();
    }
    if (IsDrawing()) {
        pipeline->device.AwaitLoading();
    }
}

std::size_t PagesDecoding() {
    return IsDrawing() ? pipeline->device.PagesDecoding() : 0;
}

} // namespace Vektal::Rendering
