/*
 * Turns sprites, meshes and distance-field glyphs into screen-space vertices in the Batcher. The
 * constructor opens a new shape with the item's clip, so what was added before keeps its own. The
 * sprite calls all end in Triangles, which passes each vertex through Convert and Pack, while
 * Glyph writes its vertices directly. Space, tint and material are read as a vertex is written, so
 * changing them affects only what is drawn afterwards.
 */
#include "engine/Render/DrawList.h"

#include "engine/Render/Gpu/Batcher.h"
#include "engine/Render/Texture.h"
#include "engine/Render/VisibleSet.h"

namespace Vektal {
namespace {

constexpr std::array<std::uint16_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

// Runs around the rectangle from `min`, the two bottom corners first; QuadIndices and the colour
// choice in Glyph rely on this order.
std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

/// The part of `uv` that goes with `part` of `rect`.
Rect PartOf(const Rect& uv, const Rect& rect, const Rect& part) {
    // `rect` must have area, as its size is the divisor. With x from 0 to 10, a part from 5 to 10
    // and `uv` from 0 to 0.5, the result is 0.25 to 0.5.
    const Vec2 scale = uv.Size() / rect.Size();
    return {uv.min + (part.min - rect.min) * scale, uv.min + (part.max - rect.min) * scale};
}

bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

} // namespace

DrawList::DrawList(Batcher& batcher, const VisibleItem& item)
    : m_batcher(batcher), m_item(item), m_toScreen(item.LocalToScreen()), m_material(item.renderer->GetMaterial()) {
    SetTint(item.renderer->GetColor());
    m_batcher.BeginShape(item.clip);
}

float DrawList::UnitsPerPixel() const {
    return m_item.UnitsPerPixel();
}

float DrawList::ScreenScale() const {
    // The geometric mean of the two axes: scales of 2 and 8 give 4.
    return std::sqrt(glm::length(m_toScreen.x) * glm::length(m_toScreen.y));
}

void DrawList::SetSpace(const Affine& toWorld) {
    m_toScreen = m_item.worldToScreen * toWorld;
}

void DrawList::SetTint(Color tint) {
    // The item's alpha is multiplied in again here, so a replaced tint still fades with its
    // groups.
    m_tint = tint.WithAlpha(tint.a * m_item.alpha);
}

std::array<std::uint8_t, 4> DrawList::Pack(Color color) const {
    std::array<std::uint8_t, 4> packed = Premultiplied(color * m_tint);
    // Premultiplied colour that covers nothing adds light, so this needs no blend mode of its own.
    if (m_material == Material::Additive) {
        // The Batcher takes only alpha 255 as opaque, so additive quads never hide what is behind
        // them.
        packed[3] = 0;
    }
    return packed;
}

BatchVertex DrawList::Convert(const Sprite& sprite, const MeshVertex& vertex) const {
    const float grey = m_material == Material::Grey ? 1 : 0;
    return {m_toScreen.Point(vertex.position), sprite.TexturePoint(vertex.uv), Vec2(grey, 0), Pack(vertex.color)};
}

void DrawList::Quad(const Sprite& sprite, const Rect& rect, Color color, const Rect& uv) {
    Quad(sprite, Affine{}, rect, color, uv);
}

void DrawList::Quad(const Sprite& sprite, const Affine& place, const Rect& rect, Color color, const Rect& uv) {
    const std::array<Vec2, 4> points = Corners(rect);
    const std::array<Vec2, 4> uvs = Corners(uv);
    std::array<MeshVertex, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {place.Point(points[i]), uvs[i], color};
    }
    Quad(sprite, corners);
}

void DrawList::Quad(const Sprite& sprite, const std::array<MeshVertex, 4>& corners) {
    Triangles(sprite, corners, QuadIndices);
}

void DrawList::Triangles(const Sprite& sprite, std::span<const MeshVertex> vertices,
                         std::span<const std::uint16_t> indices) {
    // The span points into the Batcher's own vertices, so it must be filled before anything else
    // is added.
    const std::span<BatchVertex> added = m_batcher.Add(sprite.GetTexture(), vertices.size(), indices);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        added[i] = Convert(sprite, vertices[i]);
    }
}

void DrawList::Sliced(const Sprite& sprite, const Rect& rect, float pixelSize, const Rect& window) {
    if (!HasArea(rect)) {
        return;
    }
    const Vec4 border = sprite.Border();
    const Vec2 low(border.x, border.w);
    const Vec2 high(border.z, border.y);
    // Both axes shrink together, so that round corners stay round.
    for (int axis = 0; axis < 2; ++axis) {
        if (const float borders = low[axis] + high[axis]; borders > 0) {
            // Borders of 10 + 10 pixels on a width of 10 bring a `pixelSize` of 1 down to 0.5; the
            // middle column is then empty and gets skipped.
            pixelSize = std::min(pixelSize, rect.Size()[axis] / borders);
        }
    }
    const Vec2 size = glm::max(sprite.Size(), Vec2(1));
    const std::array<Vec2, 4> cuts{rect.min, rect.min + low * pixelSize, rect.max - high * pixelSize, rect.max};
    const std::array<Vec2, 4> uvs{Vec2(0), low / size, 1.0f - high / size, Vec2(1)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Rect cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            if (const Rect part = cell.Intersection(window); HasArea(part)) {
                Quad(sprite, part, {}, PartOf({{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, cell, part));
            }
        }
    }
}

void DrawList::Tiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, Vec2 offset) {
    if (!sprite || tileSize.x <= 0 || tileSize.y <= 0) {
        Quad(sprite, rect);
        return;
    }
    // Whole tiles of offset change nothing, so the start stays within the first tile and the loops
    // can count from 0.
    const Vec2 start = glm::fract(offset);
    // In tiles: a width of 25 with tiles of 10 and an offset of 0.5 runs from 0.5 to 3, which
    // makes three columns, the first one half a tile wide.
    const Rect tiles{start, start + rect.Size() / tileSize};
    if (sprite.GetTexture()->repeats) {
        Quad(sprite, rect, {}, tiles);
        return;
    }
    const glm::ivec2 count = glm::ceil(tiles.max);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Vec2 corner(x, y);
            const Rect part = tiles.Intersection({corner, corner + 1.0f});
            // PartOf works backwards here, from tile units to positions in `rect`.
            Quad(sprite, PartOf(rect, tiles, part), {}, {part.min - corner, part.max - corner});
        }
    }
}

void DrawList::Glyph(const Texture& field, const GlyphQuad& glyph) {
    // The edge fades over one screen pixel, whatever the scale.
    const Vec2 edge(glyph.edge, glyph.range * ScreenScale());
    const auto shade = [&](Color color) {
        std::array<std::uint8_t, 4> packed = Pack(color);
        // The vertex field that carries the grey flag for sprites holds the edge here, so the
        // colour itself is greyed: 200, 100, 40 becomes 110.
        if (m_material == Material::Grey) {
            packed[0] = packed[1] = packed[2] = static_cast<std::uint8_t>((packed[0] + 2 * packed[1] + packed[2]) / 4);
        }
        return packed;
    };
    const std::array colors{shade(glyph.bottom), shade(glyph.top)};
    const std::array<Vec2, 4> points = Corners(glyph.rect);
    const std::array<Vec2, 4> uvs = Corners(glyph.uv);
    const std::span<BatchVertex> added = m_batcher.Add(&field, points.size(), QuadIndices);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Corners 0 and 1 take the bottom colour, 2 and 3 the top one.
        added[i] = {m_toScreen.Point(points[i]), uvs[i], edge, colors[i / 2]};
    }
}

} // namespace Vektal
