#pragma once

#include "engine/Render/Renderer.h"

namespace Vektal {

/// A picture in the world, with its pivot on the node. Without a sprite it draws nothing.
class SpriteRenderer : public Renderer {
public:
    enum class DrawMode { Simple, Sliced, Tiled };
    friend DESCRIBE_ENUM(DrawMode, Simple, Sliced, Tiled);

    static void Describe(Fields<SpriteRenderer>& fields);
    void AddSprites(std::vector<Sprite>& sprites) const override { sprites.push_back(m_sprite); }

    void Draw(DrawList& list) const override;
    [[nodiscard]] Rect LocalBounds(float unitsPerPixel) const override;

    [[nodiscard]] const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite) { m_sprite = std::move(sprite); }
    [[nodiscard]] bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    [[nodiscard]] bool FlipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }
    void SetDrawMode(DrawMode mode) { m_mode = mode; }
    /// In the node's units; zero along an axis means the sprite's own size.
    [[nodiscard]] Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { m_size = size; }
    /// Scrolls the picture, which wraps round; in fractions of it.
    [[nodiscard]] Vec2 TextureOffset() const { return m_textureOffset; }
    void SetTextureOffset(Vec2 offset) { m_textureOffset = offset; }

private:
    [[nodiscard]] Rect UnflippedRect(float unitsPerPixel) const;
    [[nodiscard]] Affine Flip() const;

    Sprite m_sprite;
    DrawMode m_mode = DrawMode::Simple;
    Vec2 m_size{0};
    Vec2 m_textureOffset{0};
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace Vektal
