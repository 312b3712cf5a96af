/*
 * Draws a line through points as a ribbon of quads whose width and colour may change along it. The
 * whole length is measured first, so that each place on the line can be given as a share from 0 to
 * 1 while the segments are walked in steps. Segments that meet use the same sideways vector at
 * their shared point, so the ribbon joins there without a gap.
 */
#include "engine/Render/LineRenderer.h"

#include "engine/Data/Fields.h"

namespace Vektal {
namespace {

/// How many half widths a sharp corner may stick out.
constexpr float MiterLimit = 2;
/// A gradient's inner keys need vertices to show, even on a line of two points.
constexpr int StepsPerLine = 16;

} // namespace

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Base<Renderer>();
    fields.Add("points", &LineRenderer::m_points);
    fields.Add("gradient", &LineRenderer::m_gradient);
    fields.Add("sprite", &LineRenderer::m_sprite);
    fields.Add("width", &LineRenderer::m_width);
    fields.Add("endWidth", &LineRenderer::m_endWidth);
    fields.Add("worldSpace", &LineRenderer::m_worldSpace);
    fields.Add("loop", &LineRenderer::m_loop);
}

void LineRenderer::SetWidth(float width, std::optional<float> endWidth) {
    m_width = width;
    m_endWidth = endWidth;
}

void LineRenderer::Draw(DrawList& list) const {
    float total = 0;
    for (int i = 0; i < SegmentCount(); ++i) {
        total += glm::distance(Point(i), Point(i + 1));
    }
    // Fewer than two points, or points that all coincide, leave no length to divide by below.
    if (total <= 0) {
        return;
    }
    if (m_worldSpace) {
        list.SetSpace({});
    }
    // The edges fade out over one screen pixel, in place of anti-aliasing.
    const float feather = 1 / std::max(list.ScreenScale(), std::numeric_limits<float>::epsilon());
    float start = 0;
    for (int i = 0; i < SegmentCount(); ++i) {
        const float share = glm::distance(Point(i), Point(i + 1)) / total;
        const auto crossSection = [&](float t) {
            const float along = start + share * t;
            const Vec2 middle = Lerp(Point(i), Point(i + 1), t);
            const Vec2 side = Lerp(Side(i), Side(i + 1), t);
            // The core gives up half a feather on each side, so the fade is centred on the line's
            // edge: a width of 5 with a feather of 1 is solid up to 2 from the middle and clear at
            // 3. A line thinner than the feather is all fade.
            const float core = std::max(0.0f, Lerp(m_width, m_endWidth.value_or(m_width), along) - feather) / 2;
            const Color color = m_gradient.Evaluate(along);
            return std::array<MeshVertex, 4>{{{middle - side * (core + feather), {along, 0}, color.WithAlpha(0)},
                                              {middle - side * core, {along, 0}, color},
                                              {middle + side * core, {along, 1}, color},
                                              {middle + side * (core + feather), {along, 1}, color.WithAlpha(0)}}};
        };
        // A segment with half of the length gets 8 steps. One without length gets none, so the
        // divisions by `steps` are never by zero.
        const float steps = std::ceil(share * StepsPerLine);
        for (int step = 0; step < static_cast<int>(steps); ++step) {
            const auto from = crossSection(static_cast<float>(step) / steps);
            const auto to = crossSection(static_cast<float>(step + 1) / steps);
            for (std::size_t strip = 0; strip + 1 < from.size(); ++strip) {
                list.Quad(m_sprite, {from[strip], to[strip], to[strip + 1], from[strip + 1]});
            }
        }
        start += share;
    }
}

Rect LineRenderer::LocalBounds(float /*unitsPerPixel*/) const {
    if (m_points.empty()) {
        return {};
    }
    Rect bounds{m_points.front(), m_points.front()};
    for (const Vec2 point : m_points) {
        bounds = {glm::min(bounds.min, point - m_width / 2), glm::max(bounds.max, point + m_width / 2)};
    }
    // Points in world space are drawn without the node's transform, so its inverse brings their
    // bounds into local space.
    return m_worldSpace ? GetNode()->WorldTransform().Inverse().Bounds(bounds) : bounds;
}

int LineRenderer::SegmentCount() const {
    return m_loop ? PositionCount() : PositionCount() - 1;
}

// Needs at least one point. The index may lie past either end, as `Side` looks one further: of 4
// points, -1 is point 3 in a loop and point 0 in an open line.
Vec2 LineRenderer::Point(int index) const {
    const int count = PositionCount();
    return m_points[m_loop ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

Vec2 LineRenderer::Side(int index) const {
    const Vec2 in = Normalized(Point(index) - Point(index - 1));
    const Vec2 out = Normalized(Point(index + 1) - Point(index));
    const Vec2 along = Normalized(in + out);
    // Dividing by the cosine keeps the ribbon's width through a bend: a right angle gives 0.71,
    // and so a side 1.41 long. The floor of 0.5 caps that at 2 for sharper turns.
    const float cosine = std::max({glm::dot(along, in), glm::dot(along, out), 1 / MiterLimit});
    return Vec2(-along.y, along.x) / cosine;
}

} // namespace Vektal
