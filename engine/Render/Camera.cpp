/*
 * Works out where world points land on the screen, and keeps the list of enabled cameras.
 * `View::Of` picks the view for a node from its canvas, the main camera, the first other camera
 * that sees it, or the overlay, in that order. A camera's own view comes from `ViewFrom`, which
 * joins its pixel rectangle to its orthographic size. The list stays sorted because `OnEnable`
 * inserts by depth and `SetDepth` takes the camera out and inserts it again.
 */
#include "engine/Render/Camera.h"

#include "engine/Core/PerRun.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Canvas.h"

namespace Vektal {
namespace {

constexpr int LayerCount = 32;

PerRun<std::vector<Camera*>> enabledCameras;

} // namespace

View View::Overlay() {
    return {Affine::From(Screen::Size() * 0.5f, 0, Vec2(Screen::Scale() * Screen::PixelsPerUnit)), Screen::Bounds()};
}

View View::Of(const Node& node) {
    if (const Canvas* canvas = Canvas::Around(&node)) {
        return canvas->GetView();
    }
    if (const Camera* main = Camera::Main(); main != nullptr && main->Sees(node)) {
        return main->GetView();
    }
    for (const Camera* camera : Camera::All()) {
        if (camera->Sees(node)) {
            return camera->GetView();
        }
    }
    return Overlay();
}

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("size", &Camera::m_size);
    fields.Add("fitWidth", &Camera::m_fitWidth);
    fields.Add("zoom", &Camera::m_zoom);
    fields.Property("depth", &Camera::Depth, &Camera::SetDepth);
    fields.Property("layers", &Camera::Layers, &Camera::SetLayers);
    fields.Add("viewport", &Camera::m_viewport);
    fields.Add("clear", &Camera::m_clearColor);
}

Camera* Camera::WithTag(std::string_view tag) {
    const auto found =
        std::ranges::find_if(All(), [&](const Camera* camera) { return camera->GetNode()->Tag() == tag; });
    return found != All().end() ? *found : nullptr;
}

const std::vector<Camera*>& Camera::All() {
    return *enabledCameras;
}

void Camera::OnEnable() {
    // Cameras of equal depth stay in the order in which they were inserted.
    enabledCameras->insert(std::ranges::upper_bound(*enabledCameras, m_depth, {}, &Camera::m_depth), this);
}

void Camera::OnDisable() {
    std::erase(*enabledCameras, this);
}

void Camera::SetDepth(int depth) {
    m_depth = depth;
    // Nothing is erased for a camera that is off, so it is not added either; its new depth counts
    // when it is enabled.
    if (std::erase(*enabledCameras, this) > 0) {
        Camera::OnEnable();
    }
}

float Camera::OrthographicSize() const {
    return OrthographicSizeAt(m_zoom);
}

float Camera::OrthographicSizeAt(float zoom) const {
    // A `m_fitWidth` of 10 at an aspect of 0.5 gives a half height of 10, and a zoom of 2 makes
    // that 5.
    return (m_fitWidth > 0 ? m_fitWidth / 2 / Aspect() : m_size) / zoom;
}

float Camera::Aspect() const {
    // At least one pixel each way, so an empty rectangle does not divide by zero.
    const Vec2 size = glm::max(PixelRect().Size(), Vec2(1));
    return size.x / size.y;
}

View Camera::GetView() const {
    return ViewFrom(GetNode()->Position(), GetNode()->Rotation(), m_zoom);
}

View Camera::ViewFrom(Vec2 position, float degrees, float zoom) const {
    const Rect pixels = PixelRect();
    // Pixels for each world unit: 1920 pixels of height and a size of 9.6 give 100.
    const float scale = pixels.Size().y / 2 / OrthographicSizeAt(zoom);
    Affine worldToScreen = Affine::From(pixels.Center(), -degrees, Vec2(scale));
    // Until here the world's origin lands on the centre of the rectangle; this moves `position`
    // there instead.
    worldToScreen.origin -= worldToScreen.Vector(position);
    return {worldToScreen, pixels};
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Screen::Size();
    return {m_viewport.min * screen, m_viewport.max * screen};
}

Rect Camera::WorldRect() const {
    return GetView().worldToScreen.Inverse().Bounds(PixelRect());
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    const Rect pixels = PixelRect();
    return (point - pixels.min) / pixels.Size();
}

Vec2 Camera::ViewportToScreen(Vec2 point) const {
    const Rect pixels = PixelRect();
    return pixels.min + point * pixels.Size();
}

std::vector<int> Camera::Layers() const {
    std::vector<int> layers;
    for (int layer = 0; layer < LayerCount; ++layer) {
        if ((m_cullingMask >> layer & 1U) != 0) {
            layers.push_back(layer);
        }
    }
    return layers;
}

void Camera::SetLayers(const std::vector<int>& layers) {
    std::bitset<LayerCount> mask;
    for (const int layer : layers) {
        // Layers 0 and 3 give the mask 9. `set` throws for a layer outside 0 to 31.
        mask.set(layer);
    }
    m_cullingMask = mask.to_ulong();
}

} // namespace Vektal
