#pragma once

#include "engine/Render/Renderer.h"

namespace Vektal {

/// A picture that fills its node's rectangle; plain colour without a sprite. A node with no size takes the sprite's.
class Image : public Graphic {
public:
    void AddSprites(std::vector<Sprite>& sprites) const override { sprites.push_back(ShownSprite()); }
    /// `Auto` is `Sliced` for a sprite with a border, else `Simple`. Straight fills keep the border too.
    enum class Type { Auto, Simple, Sliced, Tiled, Filled };
    friend DESCRIBE_ENUM(Type, Auto, Simple, Sliced, Tiled, Filled);
    /// From the left, from the bottom, or clockwise from the top; `fillReversed` gives the other way.
    enum class FillMethod { Horizontal, Vertical, Radial };
    friend DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial);

    static void Describe(Fields<Image>& fields);

    void Awake() override;
    void Draw(DrawList& list) const override;

    [[nodiscard]] const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite);
    /// Shown in the sprite's place while it is not empty.
    void SetOverrideSprite(Sprite sprite) { m_overrideSprite = std::move(sprite); }
    [[nodiscard]] const Sprite& ShownSprite() const { return m_overrideSprite ? m_overrideSprite : m_sprite; }
    /// Gives the node the shown sprite's size.
    void SetNativeSize();

    void SetType(Type type) { m_type = type; }
    void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }
    void SetFillMethod(FillMethod method, bool reversed = false);
    [[nodiscard]] float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }
    /// Scrolls a tiled image, in tiles.
    void SetTextureOffset(Vec2 offset) { m_textureOffset = offset; }

private:
    void SizeIfEmpty();
    [[nodiscard]] Rect PictureRect() const;
    [[nodiscard]] Rect FilledPart(Rect rect) const;
    void DrawRadial(DrawList& list, const Rect& rect) const;
    void DrawRound(DrawList& list, const Rect& rect) const;

    Sprite m_sprite;
    Sprite m_overrideSprite;
    Type m_type = Type::Auto;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    float m_fillAmount = 1;
    /// Scales borders and tiles.
    float m_pixelScale = 1;
    Vec2 m_textureOffset{0};
    bool m_fillReversed = false;
    bool m_preserveAspect = false;
    /// Its picture is clear outside the ellipse that its rectangle holds, as turning rays are: it is drawn as a
    /// polygon round that ellipse, so that turned it neither fills nor changes the clear corners of its rectangle.
    bool m_round = false;
};

} // namespace Vektal
