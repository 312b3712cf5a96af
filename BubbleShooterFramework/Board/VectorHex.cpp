/*
 * Lists, gathers and turns cells by plain arithmetic on axial coordinates, where a step in one
 * direction is the same offset in odd and even rows.
 */
#include "BubbleShooterFramework/Board/VectorHex.h"

#include <fmt/core.h>

namespace Vektal {

std::array<VectorHex, VectorHex::NeighborCount> VectorHex::GetNeighbors() const {
    std::array<VectorHex, NeighborCount> neighbors;
    GetNeighborsNonAlloc(neighbors);
    return neighbors;
}

void VectorHex::GetNeighborsNonAlloc(std::span<VectorHex> neighbors) const {
    for (std::size_t i = 0; i < std::min(neighbors.size(), Directions.size()); ++i) {
        neighbors[i] = *this + Directions[i];
    }
}

std::vector<VectorHex> VectorHex::GetInRange(int distance) const {
    std::vector<VectorHex> cells;
    for (int q = -distance; q <= distance; ++q) {
        // These bounds also keep q + r within the distance, which cuts two corners off the square:
        // for a distance of 1 the three values of q give 2, 3 and 2 cells, 7 in all.
        for (int r = std::min(distance, distance - q); r >= std::max(-distance, -distance - q); --r) {
            cells.push_back(*this + FromAxialCoordinates(q, r));
        }
    }
    return cells;
}

VectorHex VectorHex::RotateAround(VectorHex center, RotateDirection direction, int sixths) const {
    if (direction == RotateDirection::Unknown) {
        return *this;
    }
    const int turn = sixths % NeighborCount;
    // Adding six before the remainder keeps the count in 0 to 5 even for a negative turn: two
    // sixths clockwise become (6 - 2) % 6 = 4 anticlockwise.
    const int anticlockwiseSteps =
        (NeighborCount + (direction == RotateDirection::Clockwise ? -turn : turn)) % NeighborCount;
    VectorHex offset = *this - center;
    for (int step = 0; step < anticlockwiseSteps; ++step) {
        // One sixth anticlockwise: Right (1, 0) becomes (1, -1), which is UpRight.
        offset = FromAxialCoordinates(offset.m_q + offset.m_r, -offset.m_q);
    }
    return center + offset;
}

std::string VectorHex::ToString() const {
    return fmt::format("VectorHex [Axial({}, {}), OddR({}, {}), Cube({}, {}, {})]", Q(), R(), Col(), Row(), X(), Y(),
                       Z());
}

} // namespace Vektal
