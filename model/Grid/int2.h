#pragma once

#include "engine/Core/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vektal {

class Data;
struct LoadContext;

/// A grid cell or a size in cells. Arithmetic is by component and wraps on overflow; dividing by zero gives zero.
struct int2 { // NOLINT(*identifier-naming): named like the number type that it pairs
    static const int2 zero, one, right, left, up, down;

    constexpr int2() = default;
    constexpr int2(int column, int row) : x(column), y(row) {}
    constexpr explicit int2(int size) : x(size), y(size) {}
    /// Rounds down.
    explicit int2(Vec2 vector);
    operator Vec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    /// `t` is clamped to 0..1 unless `extrapolate` is set.
    static Vec2 Lerp(int2 a, int2 b, float t, bool extrapolate = false);
    static float EuclideanDistance(int2 a, int2 b);
    static float RectilinearDistance(int2 a, int2 b);
    static float ChebyshevDistance(int2 a, int2 b);

    [[nodiscard]] int2 Xx() const { return {x, x}; }
    [[nodiscard]] int2 Xy() const { return {x, y}; }
    [[nodiscard]] int2 Yx() const { return {y, x}; }
    [[nodiscard]] int2 Yy() const { return {y, y}; }
    /// 0 is x and 1 is y; anything else throws `std::out_of_range`.
    int& operator[](int index);
    int operator[](int index) const;

    [[nodiscard]] int Area() const;
    [[nodiscard]] int SignedArea() const;
    [[nodiscard]] bool IsSquare() const { return x == y; }
    [[nodiscard]] float Min() const { return static_cast<float>(std::min(x, y)); }
    [[nodiscard]] float Max() const { return static_cast<float>(std::max(x, y)); }
    [[nodiscard]] float EuclideanLength() const;
    [[nodiscard]] float RectilinearLength() const;
    [[nodiscard]] float ChebyshevLength() const;

    /// A cell of the square spiral that starts here, steps right and winds anticlockwise.
    [[nodiscard]] int2 GetSpiralIndex(int spiralIndex) const;
    [[nodiscard]] int GetHashCode() const;
    [[nodiscard]] std::string ToString() const;
    bool operator==(const int2&) const = default;

    template <class Visit>
    void Members(Visit& visit) {
        visit("x", x);
        visit("y", y);
    }

    int x = 0;
    int y = 0;
};

inline constexpr int2 int2::zero{0, 0};
inline constexpr int2 int2::one{1, 1};
inline constexpr int2 int2::right{1, 0};
inline constexpr int2 int2::left{-1, 0};
inline constexpr int2 int2::up{0, 1};
inline constexpr int2 int2::down{0, -1};

int2 operator+(int2 a, int2 b);
int2 operator-(int2 a, int2 b);
int2 operator*(int2 a, int2 b);
int2 operator/(int2 a, int2 b);

// clang-format off
inline int2 operator+(int2 a, int v) { return a + int2(v); }
inline int2 operator-(int2 a, int v) { return a - int2(v); }
inline int2 operator*(int2 a, int v) { return a * int2(v); }
inline int2 operator/(int2 a, int v) { return a / int2(v); }
inline int2 operator+(int v, int2 a) { return int2(v) + a; }
inline int2 operator-(int v, int2 a) { return int2(v) - a; }
inline int2 operator*(int v, int2 a) { return int2(v) * a; }
inline int2 operator/(int v, int2 a) { return int2(v) / a; }

inline Vec2 operator+(int2 a, float v) { return Vec2(a.x, a.y) + v; }
inline Vec2 operator-(int2 a, float v) { return Vec2(a.x, a.y) - v; }
inline Vec2 operator*(int2 a, float v) { return Vec2(a.x, a.y) * v; }
inline Vec2 operator/(int2 a, float v) { return Vec2(a.x, a.y) / v; }
inline Vec2 operator+(float v, int2 a) { return v + Vec2(a.x, a.y); }
inline Vec2 operator-(float v, int2 a) { return v - Vec2(a.x, a.y); }
inline Vec2 operator*(float v, int2 a) { return v * Vec2(a.x, a.y); }
inline Vec2 operator/(float v, int2 a) { return v / Vec2(a.x, a.y); }
// clang-format on

/// `[x, y]`.
void ReadValue(const Data& data, int2& value, const LoadContext& context);

int2 FloorToInt2(Vec2 vector);
int2 CeilToInt2(Vec2 vector);
/// Halves go to the even neighbour.
int2 RoundToInt2(Vec2 vector);

namespace int2extensions {

inline int2 GetSize(const Rect& rect) {
    return FloorToInt2(rect.Size());
}
inline int2 GetPosition(const Rect& rect) {
    return FloorToInt2(rect.min);
}

template <class Picture>
int2 GetResolution(const Picture& picture) {
    return {picture.width, picture.height};
}
template <class Picture>
void SetResolution(Picture& picture, int2 resolution) {
    picture.width = resolution.x;
    picture.height = resolution.y;
}

} // namespace int2extensions

namespace LineOverlapCheck {

/// The cells that a straight line crosses, each beside the last: without `start`, with `destination`.
std::vector<int2> GetSquaresInPath(int2 start, int2 destination);

} // namespace LineOverlapCheck

} // namespace Vektal
