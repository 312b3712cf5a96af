#pragma once

#include "engine/Render/Renderer.h"
#include "engine/Tween/Curve.h"

namespace Vektal {

/// A ribbon through a list of points, coloured along its length. A sprite, if it has one, is stretched along it.
class LineRenderer : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    void Draw(DrawList& list) const override;
    [[nodiscard]] Rect LocalBounds(float unitsPerPixel) const override;

    [[nodiscard]] const std::vector<Vec2>& Positions() const { return m_points; }
    void SetPositions(std::span<const Vec2> points) { m_points.assign(points.begin(), points.end()); }
    [[nodiscard]] int PositionCount() const { return static_cast<int>(m_points.size()); }
    void SetPositionCount(int count) { m_points.resize(count, Vec2(0)); }
    void SetPosition(int index, Vec2 point) { m_points.at(index) = point; }
    /// Points are world positions unless this is switched off.
    void SetWorldSpace(bool worldSpace) { m_worldSpace = worldSpace; }
    void SetLoop(bool loop) { m_loop = loop; }
    [[nodiscard]] float Width() const { return m_width; }
    void SetWidth(float width, std::optional<float> endWidth = {});
    [[nodiscard]] const Gradient& GetGradient() const { return m_gradient; }
    void SetGradient(Gradient gradient) { m_gradient = std::move(gradient); }
    void SetSprite(Sprite sprite) { m_sprite = std::move(sprite); }

private:
    [[nodiscard]] int SegmentCount() const;
    [[nodiscard]] Vec2 Point(int index) const;
    [[nodiscard]] Vec2 Side(int index) const;

    std::vector<Vec2> m_points;
    Gradient m_gradient;
    Sprite m_sprite;
    float m_width = 0.1f;
    std::optional<float> m_endWidth;
    bool m_worldSpace = true;
    bool m_loop = false;
};

} // namespace Vektal
