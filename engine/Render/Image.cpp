/*
 * Turns a sprite and its node's rectangle into quads or triangles on a draw list, and gives an
 * empty node the sprite's size. Drawing fits the picture's rectangle first, then takes one path by
 * type, border and roundness. Each path reads the shown sprite, so an override replaces the
 * picture without touching the sprite beneath it. The fills rely on an amount from 0 to 1, which
 * its setter ensures.
 */
#include "engine/Render/Image.h"

#include "engine/Core/Polygon.h"
#include "engine/Data/Fields.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Vektal {

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>();
    fields.Add("sprite", &Image::m_sprite);
    fields.Add("type", &Image::m_type);
    fields.Add("preserveAspect", &Image::m_preserveAspect);
    fields.Add("pixelScale", &Image::m_pixelScale);
    fields.Add("textureOffset", &Image::m_textureOffset);
    fields.Add("fillMethod", &Image::m_fillMethod);
    fields.Add("fillReversed", &Image::m_fillReversed);
    fields.Add("round", &Image::m_round);
    fields.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

void Image::Awake() {
    SizeIfEmpty();
}

void Image::SetSprite(Sprite sprite) {
    m_sprite = std::move(sprite);
    SizeIfEmpty();
}

void Image::SetNativeSize() {
    GetNode()->SetSize(ShownSprite().Size() * UnitsPerPixel());
}

void Image::SetFillMethod(FillMethod method, bool reversed) {
    m_fillMethod = method;
    m_fillReversed = reversed;
}

// Empty means a zero size delta with anchors that coincide; where the anchors lie apart, a zero
// delta is left alone. The size comes from the shown sprite, so an override counts here too.
void Image::SizeIfEmpty() {
    Node& node = *GetNode();
    if (node.SizeDelta() == Vec2(0) && node.AnchorMin() == node.AnchorMax()) {
        SetNativeSize();
    }
}

void Image::Draw(DrawList& list) const {
    const Sprite& sprite = ShownSprite();
    const Rect rect = PictureRect();
    const float pixelSize = list.UnitsPerPixel() * m_pixelScale;
    // `Auto` without a border counts as single for the round case alone; otherwise it falls
    // through to `Sliced` below, as one with a border does.
    const bool single = m_type == Type::Simple || (m_type == Type::Auto && !sprite.HasBorder());
    if (single && m_round && sprite) {
        DrawRound(list, rect);
    } else if (m_type == Type::Simple) {
        list.Quad(sprite, rect);
    } else if (m_type == Type::Tiled) {
        list.Tiled(sprite, rect, sprite.Size() * pixelSize, m_textureOffset);
    } else if (m_type != Type::Filled) {
        list.Sliced(sprite, rect, pixelSize, rect);
    } else if (m_fillMethod == FillMethod::Radial) {
        DrawRadial(list, rect);
    } else {
        list.Sliced(sprite, rect, pixelSize, FilledPart(rect));
    }
}

Rect Image::PictureRect() const {
    const Rect rect = GetNode()->LocalRect();
    if (!m_preserveAspect || !ShownSprite()) {
        return rect;
    }
    const Vec2 ratio = rect.Size() / ShownSprite().Size();
    // The smaller ratio fits the picture both ways: a sprite of 50 by 50 in a rectangle of 200 by
    // 100 has ratios 4 and 2, and becomes 100 by 100.
    const Vec2 size = ShownSprite().Size() * std::min(ratio.x, ratio.y);
    return {-GetNode()->Pivot() * size, (1.0f - GetNode()->Pivot()) * size};
}

Rect Image::FilledPart(Rect rect) const {
    const int axis = m_fillMethod == FillMethod::Horizontal ? 0 : 1;
    // At an amount of 0.25, a width of 200 leaves 150 empty, taken off the far end, or off the
    // near one when reversed.
    const float empty = rect.Size()[axis] * (1 - m_fillAmount);
    if (m_fillReversed) {
        rect.min[axis] += empty;
    } else {
        rect.max[axis] -= empty;
    }
    return rect;
}

void Image::DrawRadial(DrawList& list, const Rect& rect) const {
    // A triangle for each eighth of the turn, which ends at a corner or in the middle of a side.
    constexpr int sectors = 8;
    constexpr float up = 90;
    constexpr std::array<std::uint16_t, 3> indices{0, 1, 2};
    const float fullTurn = m_fillReversed ? 360 : -360;
    const auto vertex = [&](Vec2 uv) { return MeshVertex{rect.min + rect.Size() * uv, uv, {}}; };
    const auto rim = [&](float turns) {
        const Vec2 direction = Direction(up + fullTurn * turns);
        // Dividing by the larger part pushes the point out to the square's edge: at 45 degrees,
        // (0.71, 0.71) becomes (1, 1), a corner.
        return vertex(0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // An amount of 0.3 is 2.4 sectors, so three triangles are drawn, the last cut short to run
    // from 0.25 to 0.3. Zero draws none.
    for (int sector = 0; static_cast<float>(sector) < m_fillAmount * sectors; ++sector) {
        const float from = static_cast<float>(sector) / sectors;
        const std::array triangle{vertex(Vec2(0.5f)), rim(from), rim(std::min(from + 1.0f / sectors, m_fillAmount))};
        list.Triangles(ShownSprite(), triangle, indices);
    }
}

void Image::DrawRound(DrawList& list, const Rect& rect) const {
    // Sixteen sides round a circle a little wider than the one that the picture holds, for what filtering takes in
    // beyond its edge, cut to the rectangle: in fractions of it from its middle, each side at most 1 from it.
    constexpr int sides = 16;
    constexpr float margin = 1.04f;
    // A polygon's sides pass nearer the middle than its corners, so the corners go out to about
    // 1.06 to keep the sides 1.04 away.
    const float reach = margin / std::cos(std::numbers::pi_v<float> / sides);
    std::vector<Vec2> polygon;
    for (int side = 0; side < sides; ++side) {
        polygon.push_back(Direction((static_cast<float>(side) + 0.5f) * 360.0f / sides) * reach);
    }
    std::vector<Vec2> scratch;
    CutToRect(polygon, {Vec2(-1), Vec2(1)}, scratch);
    // A fan from the middle, so that each few triangles lie apart on the screen.
    std::vector<MeshVertex> vertices{{rect.min + rect.Size() * 0.5f, Vec2(0.5f), {}}};
    std::vector<std::uint16_t> indices;
    for (const Vec2 point : polygon) {
        const Vec2 uv = 0.5f + point * 0.5f;
        vertices.push_back({rect.min + rect.Size() * uv, uv, {}});
    }
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        // Vertex 0 is the middle. The remainder closes the fan: with 16 points on the rim, 15
        // pairs with 16, and 16 with 1.
        indices.insert(indices.end(),
                       {0, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i % (vertices.size() - 1) + 1)});
    }
    list.Triangles(ShownSprite(), vertices, indices);
}

} // namespace Vektal
