/*
 * Does the grid's whole-number arithmetic, and the lengths, spiral and line walks built on it.
 * Sums, differences and products of components are formed in 64 bits and cut back to 32, so an
 * overflow wraps instead of being undefined. The distances subtract first and then measure the
 * difference, and the line walk uses the same operators together with access by axis number.
 * Nothing here keeps state between calls.
 */
#include "model/Grid/int2.h"

#include "engine/Data/Data.h"
#include "engine/Data/ReadValue.h"
#include "engine/Util/Rounding.h"

namespace Vektal {

namespace {

/// Keeps the low 32 bits, where plain `int` arithmetic would be undefined.
int Wrap(std::int64_t wide) {
    return static_cast<int>(wide);
}

int Magnitude(int value) {
    // The lowest `int` has no positive counterpart in 32 bits, so it wraps back to itself here.
    return Wrap(std::abs(std::int64_t{value}));
}

int Divide(int dividend, int divisor) {
    // The wide dividend also covers the lowest `int` divided by -1, whose quotient does not fit in
    // 32 bits.
    return divisor == 0 ? 0 : Wrap(std::int64_t{dividend} / divisor);
}

bool MeansX(int index) {
    if (index != 0 && index != 1) {
        throw std::out_of_range(fmt::format("Expected an index of 0 or 1. {} is out of range", index));
    }
    return index == 0;
}

} // namespace

int2 operator+(int2 a, int2 b) {
    return {Wrap(std::int64_t{a.x} + b.x), Wrap(std::int64_t{a.y} + b.y)};
}

int2 operator-(int2 a, int2 b) {
    return {Wrap(std::int64_t{a.x} - b.x), Wrap(std::int64_t{a.y} - b.y)};
}

int2 operator*(int2 a, int2 b) {
    return {Wrap(std::int64_t{a.x} * b.x), Wrap(std::int64_t{a.y} * b.y)};
}

int2 operator/(int2 a, int2 b) {
    return {Divide(a.x, b.x), Divide(a.y, b.y)};
}

int2::int2(Vec2 vector) : int2(FloorToInt2(vector)) {}

Vec2 int2::Lerp(int2 a, int2 b, float t, bool extrapolate) {
    const float share = extrapolate ? t : Clamp01(t);
    // With a = (0, 0), b = (8, 4) and t = 0.25 this gives (2, 1).
    return share * b + (1 - share) * a;
}

float int2::EuclideanDistance(int2 a, int2 b) {
    return (a - b).EuclideanLength();
}

float int2::RectilinearDistance(int2 a, int2 b) {
    return (a - b).RectilinearLength();
}

float int2::ChebyshevDistance(int2 a, int2 b) {
    return (a - b).ChebyshevLength();
}

int& int2::operator[](int index) {
    return MeansX(index) ? x : y;
}

int int2::operator[](int index) const {
    return MeansX(index) ? x : y;
}

int int2::Area() const {
    return Magnitude(SignedArea());
}

int int2::SignedArea() const {
    return Wrap(std::int64_t{x} * y);
}

float int2::EuclideanLength() const {
    const int2 squares = *this * *this;
    return std::sqrt(static_cast<float>(Wrap(std::int64_t{squares.x} + squares.y)));
}

float int2::RectilinearLength() const {
    return static_cast<float>(Wrap(std::int64_t{Magnitude(x)} + Magnitude(y)));
}

float int2::ChebyshevLength() const {
    return static_cast<float>(std::max(Magnitude(x), Magnitude(y)));
}

int2 int2::GetSpiralIndex(int spiralIndex) const {
    const std::int64_t count = std::int64_t{spiralIndex} + 1;
    // Ring r closes a square of (2r + 1) by (2r + 1) cells, so this is the smallest ring whose
    // square holds `count` cells. Index 5 makes count 6, and (2.449 - 1) * 0.5 = 0.72 rounds up to
    // ring 1; `back` is then 9 - 6 = 3, which lands on the left side at offset (-1, 0).
    const int ring = CeilToInt((std::sqrt(static_cast<float>(count)) - 1) * 0.5f);
    const int side = 2 * ring;
    // A ring ends at its lower right corner; count back from there along its four sides.
    const int back = Wrap(std::int64_t{side + 1} * (side + 1) - count);
    if (back <= side) {
        return *this + int2(ring - back, -ring);
    }
    if (back <= 2 * side) {
        return *this + int2(-ring, back - side - ring);
    }
    if (back <= 3 * side) {
        return *this + int2(back - 2 * side - ring, ring);
    }
    // The right side comes first in the winding, so it has the largest `back`: index 1 has 7,
    // which gives offset (1, 0).
    return *this + int2(ring, ring - (back - 3 * side));
}

int int2::GetHashCode() const {
    constexpr std::int64_t prime = 397;
    // The factor makes the order of the components count: (1, 2) gives 399 and (2, 1) gives 795.
    return Wrap(x * prime) ^ y;
}

std::string int2::ToString() const {
    return fmt::format("[ {} , {} ]", x, y);
}

void ReadValue(const Data& data, int2& value, const LoadContext& context) {
    const auto numbers = ReadAs<std::vector<int>>(data, context);
    if (numbers.size() != 2) {
        // The indexing below relies on this call not returning.
        data.Fail("expected [x, y]");
    }
    value = {numbers[0], numbers[1]};
}

int2 FloorToInt2(Vec2 vector) {
    return {FloorToInt(vector.x), FloorToInt(vector.y)};
}

int2 CeilToInt2(Vec2 vector) {
    return {CeilToInt(vector.x), CeilToInt(vector.y)};
}

int2 RoundToInt2(Vec2 vector) {
    return {RoundToInt(vector.x), RoundToInt(vector.y)};
}

std::vector<int2> LineOverlapCheck::GetSquaresInPath(int2 start, int2 destination) {
    const int2 delta = destination - start;
    const int2 total(Magnitude(delta.x), Magnitude(delta.y));
    std::vector<int2> path;
    int2 cell = start;
    int2 taken;
    while (taken.x < total.x || taken.y < total.y) {
        // The share of the line at which it meets the next row and the next column; infinite if it never does.
        const double nextRow = (taken.y + 0.5) / total.y;
        const float nextColumn = (static_cast<float>(taken.x) + 0.5f) / static_cast<float>(total.x);
        // An axis that has taken all its steps has a share above 1 while the other is still below
        // 1, so the walk cannot overshoot.
        const int axis = nextRow > nextColumn ? 0 : 1;
        cell[axis] += delta[axis] > 0 ? 1 : -1;
        ++taken[axis];
        path.push_back(cell);
    }
    return path;
}

} // namespace Vektal
