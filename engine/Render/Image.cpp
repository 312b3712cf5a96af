#include "engine/Render/Image.h"

#include "engine/Data/Fields.h"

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
    if (m_type == Type::Simple) {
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
    const Vec2 size = ShownSprite().Size() * std::min(ratio.x, ratio.y);
    return {-GetNode()->Pivot() * size, (1.0f - GetNode()->Pivot()) * size};
}

Rect Image::FilledPart(Rect rect) const {
    const int axis = m_fillMethod == FillMethod::Horizontal ? 0 : 1;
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
        return vertex(0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (int sector = 0; static_cast<float>(sector) < m_fillAmount * sectors; ++sector) {
        const float from = static_cast<float>(sector) / sectors;
        const std::array triangle{vertex(Vec2(0.5f)), rim(from), rim(std::min(from + 1.0f / sectors, m_fillAmount))};
        list.Triangles(ShownSprite(), triangle, indices);
    }
}

} // namespace Vektal
