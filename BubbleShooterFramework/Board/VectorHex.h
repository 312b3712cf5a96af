/*
 * Stores a cell as axial q and r, and converts to and from the column and row that grids use and
 * the cube coordinates that distances use. Conversion happens only in the constructor and the
 * accessors, so sums, differences and multiples work on q and r alone. The named directions are
 * offsets of one step, and their order is the order of every neighbour list.
 */
#pragma once

#include <array>
#include <compare>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Vektal {

/// One cell of the hexagonal grid, in axial coordinates. Row 0 is the top; odd rows sit half a cell to the right.
class VectorHex {
public:
    enum class CoordinateSystem { Unknown, Axial, ColumnRow, Cube };
    enum class RotateDirection { Unknown, CounterClockwise, Clockwise };
    static constexpr int NeighborCount = 6;

    static const VectorHex Right, UpRight, UpLeft, Left, DownLeft, DownRight, Zero;
    /// The order in which neighbours are listed everywhere: from `Right`, anticlockwise.
    static const std::array<VectorHex, NeighborCount> Directions;

    constexpr VectorHex() = default;
    // Every two rows shift the column by one against q. Column 3 in row 5 gives q = 3 - 2 = 1, and
    // Col() returns 1 + 2 = 3. The shift rounds down, so row -1 gives -1 and rows above the top
    // convert both ways too, where a division by 2 would round towards 0. Any system but ColumnRow
    // takes the first number as q.
    constexpr VectorHex(int qCol, int rRow, CoordinateSystem system)
        : m_q(system == CoordinateSystem::ColumnRow ? qCol - (rRow >> 1) : qCol), m_r(rRow) {}

    static constexpr VectorHex FromAxialCoordinates(int q, int r) { return {q, r, CoordinateSystem::Axial}; }
    // y is not needed, since the three cube coordinates add up to 0.
    static constexpr VectorHex FromCubeCoordinates(int x, int /*y*/, int z) { return {x, z, CoordinateSystem::Cube}; }
    static constexpr VectorHex FromColumnRowCoordinates(int column, int row) {
        return {column, row, CoordinateSystem::ColumnRow};
    }

    [[nodiscard]] constexpr int Q() const { return m_q; }
    [[nodiscard]] constexpr int R() const { return m_r; }
    [[nodiscard]] constexpr int X() const { return m_q; }
    [[nodiscard]] constexpr int Y() const { return -m_q - m_r; }
    [[nodiscard]] constexpr int Z() const { return m_r; }
    [[nodiscard]] constexpr int Col() const { return m_q + (m_r >> 1); }
    [[nodiscard]] constexpr int Row() const { return m_r; }

    constexpr VectorHex operator+(VectorHex other) const {
        return FromAxialCoordinates(m_q + other.m_q, m_r + other.m_r);
    }
    constexpr VectorHex operator-(VectorHex other) const { return *this + -other; }
    constexpr VectorHex operator-() const { return FromAxialCoordinates(-m_q, -m_r); }
    friend constexpr VectorHex operator*(int factor, VectorHex cell) {
        return FromAxialCoordinates(factor * cell.m_q, factor * cell.m_r);
    }
    // Orders by q first and then by r, which is not row by row.
    constexpr auto operator<=>(const VectorHex&) const = default;

    /// Steps from the origin.
    [[nodiscard]] int Magnatude() const { return (std::abs(X()) + std::abs(Y()) + std::abs(Z())) / 2; }
    // The cube parts of the difference add up to 0, so a step changes two of them by one, and half
    // the sum of their sizes is the step count: an offset of (2, -1) has the parts 2, -1 and -1
    // and gives 2.
    [[nodiscard]] int Distance(VectorHex other) const { return (*this - other).Magnatude(); }
    [[nodiscard]] static int Distance(VectorHex a, VectorHex b) { return a.Distance(b); }
    [[nodiscard]] bool IsNeighbor(VectorHex other) const { return Distance(other) == 1; }

    [[nodiscard]] std::array<VectorHex, NeighborCount> GetNeighbors() const;
    /// Fills as many of the six as fit.
    void GetNeighborsNonAlloc(std::span<VectorHex> neighbors) const;
    /// Every cell up to `distance` away, this one included, from the left.
    [[nodiscard]] std::vector<VectorHex> GetInRange(int distance) const;
    /// A negative count turns the other way.
    [[nodiscard]] VectorHex RotateAround(VectorHex center, RotateDirection direction, int sixths) const;
    [[nodiscard]] std::string ToString() const;

private:
    int m_q = 0;
    int m_r = 0;
};

// Defined out here because VectorHex is incomplete inside its own body, where a constexpr member
// of its own type cannot be made.
inline constexpr VectorHex VectorHex::Right = FromAxialCoordinates(1, 0);
inline constexpr VectorHex VectorHex::UpRight = FromAxialCoordinates(1, -1);
inline constexpr VectorHex VectorHex::UpLeft = FromAxialCoordinates(0, -1);
inline constexpr VectorHex VectorHex::Left = FromAxialCoordinates(-1, 0);
inline constexpr VectorHex VectorHex::DownLeft = FromAxialCoordinates(-1, 1);
inline constexpr VectorHex VectorHex::DownRight = FromAxialCoordinates(0, 1);
inline constexpr VectorHex VectorHex::Zero{};
// Opposite directions are three places apart, as Right at 0 and Left at 3.
inline constexpr std::array<VectorHex, VectorHex::NeighborCount> VectorHex::Directions{Right, UpRight,  UpLeft,
                                                                                       Left,  DownLeft, DownRight};

} // namespace Vektal

template <>
struct std::hash<Vektal::VectorHex> {
    // Built from q and r, the two values that equality compares, so equal cells hash alike.
    std::size_t operator()(Vektal::VectorHex cell) const noexcept { return cell.Q() ^ cell.R(); }
};
