#pragma once

#include "engine/Render/Canvas.h"
#include "engine/Render/Renderer.h"

namespace Vektal {

/// One renderer as one view shows it. Good until the scene changes.
struct VisibleItem {
    [[nodiscard]] float UnitsPerPixel() const { return canvas != nullptr ? 1 : 1 / Screen::PixelsPerUnit; }
    /// The upright rectangle around its bounds on the screen, before clipping.
    [[nodiscard]] Rect ScreenRect() const;
    /// Whether any of it can be seen: not faded out, off the screen or masked away.
    [[nodiscard]] bool IsShowing() const;
    /// Whether a screen point is inside both its bounds and its clip.
    [[nodiscard]] bool Contains(Vec2 screenPoint) const;
    [[nodiscard]] Affine LocalToScreen() const { return worldToScreen * renderer->GetNode()->WorldTransform(); }

    Renderer* renderer = nullptr;
    /// Null in the overlay.
    const Camera* camera = nullptr;
    /// The nearest one; null in the world.
    const Canvas* canvas = nullptr;
    Affine worldToScreen;
    /// On the screen: the view's rectangle, cut down by the masks.
    Rect clip;
    /// What the groups and canvases above it leave of these; the renderer's own colour is not in `alpha`.
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Under a canvas, or in the world below a `WorldPointer`.
    bool takesPointer = false;
};

/// Lists the enabled renderers of all scenes in drawing order, with no GPU involved. Transparent and off-screen ones
/// are listed too. Keep one around: it reuses its memory.
class VisibleSet {
public:
    /// Walks the scenes afresh. Back to front: each camera's items, then the overlay's.
    const std::vector<VisibleItem>& Collect();

private:
    /// What a node inherits from those above it.
    struct Scope {
        const Canvas* canvas = nullptr;
        /// The outermost canvas's.
        const Camera* camera = nullptr;
        SortKey key;
        int mask = -1;
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool worldPointer = false;
    };
    struct Entry {
        Renderer* renderer = nullptr;
        Scope scope;
        int sequence = 0;
    };
    /// What a walk does with a component.
    enum class Kind : std::uint8_t { Other, Renderer, Canvas, CanvasGroup, SortingGroup, Mask, WorldPointer };
    struct MaskLink {
        const Node* node = nullptr;
        int outer = -1;
    };

    void Visit(const Node& node, Scope scope);
    Kind KindOf(const Component& component);
    static void Enter(const Canvas& canvas, Scope& scope);
    static void Enter(const CanvasGroup& group, Scope& scope);
    void SortFrom(std::size_t first);
    void AddView(const Camera* camera, const View& view);

    std::vector<Entry> m_entries;
    std::vector<MaskLink> m_masks;
    std::vector<VisibleItem> m_items;
    /// By the component's class, each at the first free place from where its address leads; null where there is none.
    std::array<std::pair<const std::type_info*, Kind>, 256> m_kinds{};
};

} // namespace Vektal
