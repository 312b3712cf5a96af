/*
 * Works out where a renderer is and whether it is in view: the pixel size feeds the local bounds,
 * the node's transform makes them world bounds, and `IsOnScreen` brings those into the view's
 * pixels.
 */
#include "engine/Render/Renderer.h"

#include "engine/Data/Fields.h"
#include "engine/Render/Canvas.h"

namespace Vektal {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Base<Sorted>();
    fields.Add("color", &Renderer::m_color);
    // Reads and writes the `a` of `color`, so it holds no state of its own.
    fields.Property("alpha", &Renderer::Alpha, &Renderer::SetAlpha);
    fields.Add("material", &Renderer::m_material);
}

float Renderer::UnitsPerPixel() const {
    return Canvas::Around(GetNode()) != nullptr ? 1 : 1 / Screen::PixelsPerUnit;
}

Rect Renderer::WorldBounds() const {
    return GetNode()->WorldTransform().Bounds(LocalBounds(UnitsPerPixel()));
}

bool Renderer::IsOnScreen() const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    const View view = View::Of(*GetNode());
    return view.worldToScreen.Bounds(WorldBounds()).Overlaps(view.pixelRect);
}

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Base<Renderer>();
    fields.Add("raycastTarget", &Graphic::m_raycastTarget);
}

} // namespace Vektal
