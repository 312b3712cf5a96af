/*
 * Computes the cells that each special shot reaches, as offsets from an origin. Each impact
 * carries a step, which callers can turn into a delay; the board is not consulted.
 */
#include "Blimks/Bubbles/ImpactPatterns.h"

namespace Vektal::ImpactPatterns {

namespace {

constexpr int NorthRows = 7;
constexpr int VeeRows = 4;
constexpr int VerticalZapRows = 9;
constexpr int HorizontalZapReach = 20;

/// Every other row is shifted by half a cell: there it takes the two cells that straddle the origin. In the rows
/// between it takes the cell above the origin and `sideCells` to either side.
Pattern Column(VectorHex origin, int rows, int sideCells) {
    Pattern pattern;
    for (int step = 1; step <= rows; ++step) {
        const auto add = [&](int colOffset) {
            pattern.push_back(
                {VectorHex::FromColumnRowCoordinates(origin.Col() + colOffset, origin.Row() - step), step});
        };
        if (step % 2 == 1) {
            // From column 5 of row 7, step 1 takes columns 6 and 5 of row 6; from row 8 it takes
            // columns 4 and 5 of row 7.
            add(origin.Row() % 2 != 0 ? 1 : -1);
            add(0);
        } else {
            // With `sideCells` 0 this adds one cell, with 1 it adds three.
            for (int offset = -sideCells; offset <= sideCells; ++offset) {
                add(offset);
            }
        }
    }
    return pattern;
}

Pattern AtOnce(std::span<const VectorHex> cells) {
    Pattern pattern;
    for (const VectorHex cell : cells) {
        // The step keeps its default of 1, so all cells belong to one wave.
        pattern.push_back({cell});
    }
    return pattern;
}

} // namespace

Pattern Bomb(VectorHex origin) {
    return AtOnce(origin.GetInRange(ExplosionRange));
}

Pattern North(VectorHex origin) {
    return Column(origin, NorthRows, 1);
}

Pattern Vee(VectorHex origin) {
    Pattern pattern;
    for (int step = 1; step <= VeeRows; ++step) {
        const VectorHex left = origin + step * VectorHex::UpLeft;
        const VectorHex right = origin + step * VectorHex::UpRight;
        // At step 1 the four cells touch; at step 2 one cell lies between the arms, at step 4
        // three.
        for (const VectorHex cell : {left + VectorHex::Left, left, right, right + VectorHex::Right}) {
            pattern.push_back({cell, step});
        }
    }
    return pattern;
}

Pattern VerticalZap(VectorHex origin) {
    return Column(origin, VerticalZapRows, 0);
}

Pattern HorizontalZap(VectorHex origin) {
    Pattern pattern;
    for (const VectorHex direction : {VectorHex::Left, VectorHex::Right}) {
        // Starting at 1 leaves out the origin. Both directions count from 1, so the zap spreads to
        // both sides at once.
        for (int step = 1; step <= HorizontalZapReach; ++step) {
            pattern.push_back({origin + step * direction, step});
        }
    }
    return pattern;
}

Pattern Neighbors(VectorHex origin) {
    return AtOnce(origin.GetNeighbors());
}

} // namespace Vektal::ImpactPatterns
