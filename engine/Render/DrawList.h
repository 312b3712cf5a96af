#pragma once

#include "engine/Core/Enum.h"
#include "engine/Render/Sprite.h"

#include <array>
#include <span>

namespace Vektal {

class Batcher;
struct BatchVertex;
struct VisibleItem;

enum class Material { Normal, Additive, Grey };
DESCRIBE_ENUM(Material, Normal, Additive, Grey);

struct MeshVertex {
    Vec2 position{0};
    /// In fractions of the sprite, from its bottom left.
    Vec2 uv{0};
    Color color;
};

/// One glyph cut from a distance field.
struct GlyphQuad {
    Rect rect;
    /// The texture coordinates of `rect.min` and `rect.max`.
    Rect uv;
    Color bottom;
    Color top;
    /// The field's value, from 0 to 1, at the edge to draw.
    float edge = 0.5f;
    /// The length over which the field goes from 0 to 1.
    float range = 1;
};

/// What a renderer draws into, for the length of its `Draw`. Positions are in its node's space. The renderer's tint and
/// material, the groups' alpha and the masks are applied here. An empty sprite draws plain colour.
class DrawList {
public:
    static constexpr Rect WholeSprite{Vec2(0), Vec2(1)};

    DrawList(Batcher& batcher, const VisibleItem& item);

    /// The size of a picture pixel in the node's space: 0.01 in the world, 1 under a canvas.
    [[nodiscard]] float UnitsPerPixel() const;
    /// How many screen pixels one unit of the current space covers.
    [[nodiscard]] float ScreenScale() const;
    /// From here on, positions are in the space that `toWorld` starts from; `Affine{}` means world positions.
    void SetSpace(const Affine& toWorld);
    void SetMaterial(Material material) { m_material = material; }
    /// Replaces the renderer's own tint from here on.
    void SetTint(Color tint);

    /// Stretches the sprite, or the part `uv` of it, over `rect`.
    void Quad(const Sprite& sprite, const Rect& rect, Color color = {}, const Rect& uv = WholeSprite);
    /// The same, with `rect` moved by `place` first. With `sprite.Bounds()` it draws a bone's or a particle's picture.
    void Quad(const Sprite& sprite, const Affine& place, const Rect& rect, Color color = {},
              const Rect& uv = WholeSprite);
    /// Corners in order around the quad.
    void Quad(const Sprite& sprite, const std::array<MeshVertex, 4>& corners);
    /// Three indices for each triangle.
    void Triangles(const Sprite& sprite, std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices);
    /// Keeps the borders at `pixelSize` units a pixel, smaller if they do not fit. Only what is in `window` is drawn.
    void Sliced(const Sprite& sprite, const Rect& rect, float pixelSize, const Rect& window);
    /// Repeats the sprite from the bottom left; `offset` is in tiles.
    void Tiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, Vec2 offset = Vec2(0));
    /// Cuts a glyph out of a distance field.
    void Glyph(const Texture& field, const GlyphQuad& glyph);

private:
    [[nodiscard]] std::array<std::uint8_t, 4> Pack(Color color) const;
    [[nodiscard]] BatchVertex Convert(const Sprite& sprite, const MeshVertex& vertex) const;

    Batcher& m_batcher;
    const VisibleItem& m_item;
    Affine m_toScreen;
    Color m_tint;
    Material m_material;
};

} // namespace Vektal
