#pragma once

#include "engine/Render/DrawList.h"
#include "engine/Render/Sorting.h"

namespace Vektal {

/// The base of everything that is drawn; `SetEnabled(false)` hides it. It costs nothing in a frame that is not drawn.
class Renderer : public Sorted {
public:
    static void Describe(Fields<Renderer>& fields);

    /// Emits its shapes, back to front. It must not change the scene.
    virtual void Draw(DrawList& list) const = 0;
    /// The rectangle that it covers in its node's space, given the size there of a picture pixel. It need not be exact:
    /// nothing is culled by it.
    [[nodiscard]] virtual Rect LocalBounds(float /*unitsPerPixel*/) const { return GetNode()->LocalRect(); }
    /// Adds each sprite that it may draw as it stands, so that their pages can be loaded before it is first shown.
    virtual void AddSprites(std::vector<Sprite>& /*sprites*/) const {}

    /// The tint.
    [[nodiscard]] Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    [[nodiscard]] float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    [[nodiscard]] Material GetMaterial() const { return m_material; }
    void SetMaterial(Material material) { m_material = material; }

    /// The size of a picture pixel in its node's space: 0.01 in the world, 1 under a canvas.
    [[nodiscard]] float UnitsPerPixel() const;
    [[nodiscard]] Rect WorldBounds() const;
    /// Whether it is enabled and its bounds reach into the view that draws it.
    [[nodiscard]] bool IsOnScreen() const;

private:
    Color m_color;
    Material m_material = Material::Normal;
};

/// The base of `Image` and `Text`: a renderer that fills its node's rectangle and that the pointer can hit.
class Graphic : public Renderer {
public:
    static void Describe(Fields<Graphic>& fields);

    [[nodiscard]] bool IsRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

private:
    bool m_raycastTarget = true;
};

} // namespace Vektal
