#pragma once

#include "engine/Core/Node.h"
#include "model/Village/NpcPlacematData.h"

#include <unordered_set>

namespace Vektal {

struct TileHash {
    std::size_t operator()(int2 tile) const { return static_cast<std::size_t>(tile.GetHashCode()); }
};
using TileSet = std::unordered_set<int2, TileHash>;

/// The tiles over a location's picture: from tiles to positions and back, and which are free. The grid's frame is the
/// position and rotation, but not the scale, of the node that holds the items. Tile (0, 0) is at the bottom left.
class BasePlacematGrid : public Component {
public:
    /// 32 rows, so that the highest fixed tile, (30, 30), holds a footprint of two; the grid reaches one unit higher
    /// than it is deep, so that the rows below keep their places on the pictures.
    static constexpr int2 DefaultGridSize{40, 32};

    static void Describe(Fields<BasePlacematGrid>& fields);

    /// Refills `tiles` with those that a location's items cover. An empty location id counts every location.
    static void FillBlockedTilePositions(TileSet& tiles, const PlacematPlayerData* placemat,
                                         std::string_view locationId, std::string_view ignoreThisUniqueNpcId = {},
                                         bool ignoreBlimks = false);
    /// Searches a spiral around `testPosition`. Only a footprint's own tile must be on the grid.
    static std::optional<int2> GetNearestVacantTilePosition(int2 testPosition, int2 tileSize, int2 gridSize,
                                                            const TileSet& blockedPositions);
    /// Whether a footprint covers none of those tiles.
    static bool IsFree(int2 corner, int2 size, const TileSet& blocked);
    /// Whether a footprint overlaps none of a location's items. The grid's edges are not tested.
    static bool IsVacant(const PlacematPlayerData* placemat, std::string_view locationId, int2 tilePosition,
                         int2 tileSize, std::string_view uniqueNpcIdToIgnore = {});

    [[nodiscard]] int2 GridSize() const { return m_gridSize; }
    [[nodiscard]] Vec2 GridUnitSize() const { return m_gridUnitSize; }
    [[nodiscard]] Vec2 GridOffset() const { return m_gridOffset; }
    [[nodiscard]] Node* NpcParentTransform() const { return m_npcsParent; }

    /// The centre, in the grid's frame, of a footprint at tile (0, 0).
    [[nodiscard]] Vec2 GetBorder(int2 tileSize) const;
    [[nodiscard]] Vec2 GetWorldCenterPosition(int2 tilePosition, int2 tileSize) const;
    [[nodiscard]] Vec2 GetLocalCenterPositionFromTilePosition(int2 tilePosition, int2 tileSize) const;
    [[nodiscard]] Vec2 GetBottomLeftAnchoredTileWorldPosition(int2 tilePosition) const;
    /// The nearest tile at which the footprint is on the grid.
    [[nodiscard]] int2 GetTilePosition(Vec2 worldPosition, int2 tileSize) const;
    [[nodiscard]] int2 GetTilePositionFromLocalPosition(Vec2 localPosition, int2 tileSize) const;
    /// The tile whose footprint's centre is nearest, where `GetTilePosition` takes the one below and to the left: a
    /// walker stands on its tile until it is halfway to the next.
    [[nodiscard]] int2 GetStandingTilePosition(Vec2 localPosition, int2 tileSize) const;

private:
    [[nodiscard]] Affine GridFrame() const;

    int2 m_gridSize = DefaultGridSize;
    Vec2 m_gridUnitSize{0.5f};
    Vec2 m_gridOffset{0, 1};
    Ref<Node> m_npcsParent;
};

} // namespace Vektal
