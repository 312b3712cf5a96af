#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace Vektal {

using Vec2 = glm::vec2;
using Vec4 = glm::vec4;

/// Straight (not premultiplied) sRGB, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// "#rrggbb" or "#rrggbbaa"; the "#" may be left out.
    static std::optional<Color> Parse(std::string_view text);
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] Vec2 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    [[nodiscard]] bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    [[nodiscard]] Rect Intersection(const Rect& other) const {
        const Vec2 low = glm::max(min, other.min);
        return {low, glm::max(low, glm::min(max, other.max))};
    }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine transform: where the x and y axes and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

    [[nodiscard]] Vec2 Vector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    [[nodiscard]] Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
    /// The smallest upright rectangle around the transformed one.
    [[nodiscard]] Rect Bounds(const Rect& rect) const;
    /// A transform that has collapsed (scale 0) gives one that maps everything to the origin.
    [[nodiscard]] Affine Inverse() const;
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// `t` is not clamped.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
inline Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
/// Where `value` lies between the two, clamped; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
/// Angles are degrees, anticlockwise from the x axis.
Vec2 Direction(float degrees);
float AngleOf(Vec2 vector);
Vec2 Rotated(Vec2 vector, float degrees);
/// The shortest turn from one angle to the other, from -180 to 180.
float DeltaAngle(float from, float to);

} // namespace Vektal
