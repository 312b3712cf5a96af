/*
 * Draws one sprite in a rectangle placed around its pivot, in one of three modes. Drawing and
 * bounds start from the same unflipped rectangle; drawing puts the flip into the list's space,
 * while the bounds apply it to the rectangle.
 */
#include "engine/Render/SpriteRenderer.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Base<Renderer>();
    fields.Add("sprite", &SpriteRenderer::m_sprite);
    fields.Add("mode", &SpriteRenderer::m_mode);
    fields.Add("size", &SpriteRenderer::m_size);
    fields.Add("textureOffset", &SpriteRenderer::m_textureOffset);
    fields.Add("flipX", &SpriteRenderer::m_flipX);
    fields.Add("flipY", &SpriteRenderer::m_flipY);
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!m_sprite) {
        return;
    }
    if (m_flipX || m_flipY) {
        list.SetSpace(GetNode()->WorldTransform() * Flip());
    }
    // Stays unflipped, since the space set above already mirrors it about the node's origin, where
    // the pivot lies.
    const Rect rect = UnflippedRect(list.UnitsPerPixel());
    if (m_mode == DrawMode::Sliced) {
        list.Sliced(m_sprite, rect, list.UnitsPerPixel(), rect);
    } else if (m_mode == DrawMode::Tiled) {
        list.Tiled(m_sprite, rect, m_sprite.Size() * list.UnitsPerPixel(), m_textureOffset);
    } else if (m_textureOffset != Vec2(0)) {
        // One tile as large as the whole rectangle, so that the picture scrolls and wraps without
        // repeating.
        list.Tiled(m_sprite, rect, rect.Size(), m_textureOffset);
    } else {
        list.Quad(m_sprite, rect);
    }
}

Rect SpriteRenderer::LocalBounds(float unitsPerPixel) const {
    return Flip().Bounds(UnflippedRect(unitsPerPixel));
}

Rect SpriteRenderer::UnflippedRect(float unitsPerPixel) const {
    const Vec2 natural = m_sprite.Size() * unitsPerPixel;
    // Each axis falls back by itself: a size of (3, 0) on a sprite of 2 by 1 units gives 3 by 1.
    const Vec2 size(m_size.x != 0 ? m_size.x : natural.x, m_size.y != 0 ? m_size.y : natural.y);
    return {-m_sprite.Pivot() * size, (1.0f - m_sprite.Pivot()) * size};
}

Affine SpriteRenderer::Flip() const {
    return {Vec2(m_flipX ? -1 : 1, 0), Vec2(0, m_flipY ? -1 : 1)};
}

} // namespace Vektal
