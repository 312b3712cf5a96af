#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

/// How one camera, or the overlay, puts the world on the screen.
struct View {
    /// The view of canvases without a camera: centred on the origin, a world unit for 100 reference pixels.
    static View Overlay();
    /// The view that draws `node`: its canvas's, else the main camera's or another's that sees its layer.
    static View Of(const Node& node);

    [[nodiscard]] Vec2 WorldToScreen(Vec2 point) const { return worldToScreen.Point(point); }
    [[nodiscard]] Vec2 ScreenToWorld(Vec2 point) const { return worldToScreen.Inverse().Point(point); }

    Affine worldToScreen;
    Rect pixelRect;
};

/// An orthographic camera centred on its node and turning with it. Cameras draw in order of depth, lowest first.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";
    static constexpr std::uint32_t AllLayers = ~0U;

    static void Describe(Fields<Camera>& fields);
    /// The enabled camera whose node is tagged "MainCamera", or null.
    [[nodiscard]] static Camera* Main() { return WithTag(MainTag); }
    [[nodiscard]] static Camera* WithTag(std::string_view tag);
    /// The enabled cameras, by depth.
    [[nodiscard]] static const std::vector<Camera*>& All();

    void OnEnable() override;
    void OnDisable() override;

    /// Half the height that it shows, in world units, after `FitWidth` and `Zoom`.
    [[nodiscard]] float OrthographicSize() const;
    void SetOrthographicSize(float halfHeight) { m_size = halfHeight; }
    /// Above 0, it shows exactly this many units across, whatever the screen's shape, and its size is ignored.
    void SetFitWidth(float width) { m_fitWidth = width; }
    [[nodiscard]] float Zoom() const { return m_zoom; }
    void SetZoom(float zoom) { m_zoom = zoom; }
    [[nodiscard]] float Aspect() const;

    [[nodiscard]] int Depth() const { return m_depth; }
    void SetDepth(int depth);
    /// A bit for each object layer.
    [[nodiscard]] std::uint32_t CullingMask() const { return m_cullingMask; }
    void SetCullingMask(std::uint32_t mask) { m_cullingMask = mask; }
    [[nodiscard]] bool Sees(const Node& node) const { return (m_cullingMask >> node.Layer() & 1U) != 0; }
    /// In fractions of the screen.
    [[nodiscard]] Rect Viewport() const { return m_viewport; }
    void SetViewport(Rect viewport) { m_viewport = viewport; }
    /// Without one it draws over the cameras before it.
    [[nodiscard]] std::optional<Color> ClearColor() const { return m_clearColor; }
    void SetClearColor(std::optional<Color> color) { m_clearColor = color; }

    [[nodiscard]] View GetView() const;
    /// The view that it would give from that place in the world, turned and zoomed so.
    [[nodiscard]] View ViewFrom(Vec2 position, float degrees, float zoom) const;
    [[nodiscard]] Rect PixelRect() const;
    /// The upright rectangle around what it shows.
    [[nodiscard]] Rect WorldRect() const;
    [[nodiscard]] Vec2 WorldToScreen(Vec2 point) const { return GetView().WorldToScreen(point); }
    [[nodiscard]] Vec2 ScreenToWorld(Vec2 point) const { return GetView().ScreenToWorld(point); }
    /// Viewport points run from (0, 0) at the bottom left to (1, 1).
    [[nodiscard]] Vec2 ScreenToViewport(Vec2 point) const;
    [[nodiscard]] Vec2 ViewportToScreen(Vec2 point) const;
    [[nodiscard]] Vec2 WorldToViewport(Vec2 point) const { return ScreenToViewport(WorldToScreen(point)); }
    [[nodiscard]] Vec2 ViewportToWorld(Vec2 point) const { return ScreenToWorld(ViewportToScreen(point)); }

private:
    [[nodiscard]] float OrthographicSizeAt(float zoom) const;
    [[nodiscard]] std::vector<int> Layers() const;
    void SetLayers(const std::vector<int>& layers);

    float m_size = 9.6f;
    float m_fitWidth = 0;
    float m_zoom = 1;
    int m_depth = 0;
    std::uint32_t m_cullingMask = AllLayers;
    Rect m_viewport{Vec2(0), Vec2(1)};
    std::optional<Color> m_clearColor;
};

} // namespace Vektal
