/*
 * Parses colours and does the 2D geometry that nodes are placed with. Angles become axes in
 * Direction, From builds a transform from those, and Inverse undoes it.
 */
#include "engine/Core/Math.h"

#include <charconv>

namespace Vektal {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    }
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so "12g456", which stops at the g, is refused.
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, rgba, 16).ptr != end) {
        return std::nullopt;
    }
    // Six digits mean opaque: "ff8000" becomes 0xff8000ff, so red is 1, green 128/255 and alpha 1.
    if (text.size() == 6) {
        rgba = rgba << 8U | 0xffU;
    }
    const auto channel = [&](unsigned shift) { return static_cast<float>(rgba >> shift & 0xffU) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    // The y axis is the x axis turned a quarter: 90 degrees with scale (2, 3) gives x (0, 2) and y
    // (-3, 0).
    const Vec2 axis = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::FromCenter(Point(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    // Catches zero, subnormal, infinite and NaN determinants before the division.
    if (!std::isnormal(determinant)) {
        return {Vec2(0), Vec2(0), Vec2(0)};
    }
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Needs the inverted axes, so it comes after them.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

float MoveTowards(float from, float to, float maxStep) {
    // Lands exactly on the target: 0 to 10 by 3 goes 3, 6, 9, 10.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 vector) {
    constexpr float shortest = 1e-5f;
    const float length = glm::length(vector);
    return length > shortest ? vector / length : Vec2(0);
}

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float AngleOf(Vec2 vector) {
    return glm::degrees(std::atan2(vector.y, vector.x));
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::From(Vec2(0), degrees).Vector(vector);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, which leaves 20.
    return std::remainder(to - from, 360.0f);
}

} // namespace Vektal
