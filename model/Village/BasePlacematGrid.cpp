/*
 * Tells which tiles a location's items cover, and converts between tiles and positions. For the
 * first, `FillBlockedTilePositions` builds a set from the player's placements and the catalogue's
 * footprints, and `IsFree` tests against it. The conversions build on `GetBorder` and `GridFrame`
 * and need `m_npcsParent` to be set; going there and back takes the same footprint size, since the
 * border depends on it.
 */
#include "model/Village/BasePlacematGrid.h"

#include "engine/Data/Fields.h"
#include "model/Village/BlimkDatabase.h"

namespace Vektal {

namespace {

int2 Smaller(int2 a, int2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

std::vector<int2> Footprint(int2 corner, int2 size) {
    std::vector<int2> tiles;
    for (int column = 0; column < size.x; ++column) {
        for (int row = 0; row < size.y; ++row) {
            tiles.push_back(corner + int2(column, row));
        }
    }
    return tiles;
}

} // namespace

// Stops at the first taken tile. A 2 x 2 footprint at (3, 4) tests (3, 4), (3, 5), (4, 4) and (4,
// 5).
bool BasePlacematGrid::IsFree(int2 corner, int2 size, const TileSet& blocked) {
    for (int column = 0; column < size.x; ++column) {
        for (int row = 0; row < size.y; ++row) {
            if (blocked.contains(corner + int2(column, row))) {
                return false;
            }
        }
    }
    return true;
}

void BasePlacematGrid::Describe(Fields<BasePlacematGrid>& fields) {
    fields.Add("m_gridSize", &BasePlacematGrid::m_gridSize);
    fields.Add("m_gridUnitSize", &BasePlacematGrid::m_gridUnitSize);
    fields.Add("m_gridOffset", &BasePlacematGrid::m_gridOffset);
    fields.Add("m_npcsParent", &BasePlacematGrid::m_npcsParent);
}

void BasePlacematGrid::FillBlockedTilePositions(TileSet& tiles, const PlacematPlayerData* placemat,
                                                std::string_view locationId, std::string_view ignoreThisUniqueNpcId,
                                                bool ignoreBlimks) {
    // Cleared before the checks, so that a missing record or catalogue leaves an empty set, not
    // the tiles of an earlier call.
    tiles.clear();
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    if (placemat == nullptr || catalogue == nullptr) {
        return;
    }
    for (const NpcPlacematData& placement : placemat->npcs) {
        const bool isElsewhere = !locationId.empty() && placement.location != locationId;
        // Leaving out one placed item by its unique id lets it be tested against the others
        // without blocking itself.
        const bool isIgnored = (!ignoreThisUniqueNpcId.empty() && placement.uniqueNpcId == ignoreThisUniqueNpcId) ||
                               (ignoreBlimks && catalogue->HasBlimkData(placement.npcId));
        const BasePlaceableData* item = catalogue->TryGetBasePlaceableData(placement.npcId);
        if (!isElsewhere && !isIgnored && item != nullptr) {
            const auto covered = Footprint(placement.tilePosition, item->tileSize);
            tiles.insert(covered.begin(), covered.end());
        }
    }
}

std::optional<int2> BasePlacematGrid::GetNearestVacantTilePosition(int2 testPosition, int2 tileSize, int2 gridSize,
                                                                   const TileSet& blockedPositions) {
    const int2 beyond = gridSize - testPosition;
    const int reach = std::max({beyond.x, testPosition.x, beyond.y, testPosition.y});
    const int cells = int2(reach).SignedArea();
    // The first tile in spiral order that passes is taken; a tile off the grid is skipped and does
    // not end the search.
    for (int index = 0; index < cells; ++index) {
        const int2 tile = testPosition.GetSpiralIndex(index);
        const bool isOnGrid = tile.x >= 0 && tile.x < gridSize.x && tile.y >= 0 && tile.y < gridSize.y;
        if (isOnGrid && IsFree(tile, tileSize, blockedPositions)) {
            return tile;
        }
    }
    return std::nullopt;
}

bool BasePlacematGrid::IsVacant(const PlacematPlayerData* placemat, std::string_view locationId, int2 tilePosition,
                                int2 tileSize, std::string_view uniqueNpcIdToIgnore) {
    // An empty location is refused here, whereas the fill would count every location's items.
    if (placemat == nullptr || locationId.empty()) {
        return false;
    }
    TileSet blocked;
    FillBlockedTilePositions(blocked, placemat, locationId, uniqueNpcIdToIgnore);
    return IsFree(tilePosition, tileSize, blocked);
}

// With the default grid, unit and offset, a 2 x 2 footprint gives (0, 1) - 0.5 * (19, 15) = (-9.5,
// -6.5).
Vec2 BasePlacematGrid::GetBorder(int2 tileSize) const {
    return m_gridOffset - m_gridUnitSize * ((m_gridSize - tileSize) * 0.5f);
}

Vec2 BasePlacematGrid::GetWorldCenterPosition(int2 tilePosition, int2 tileSize) const {
    // Only the upper side is limited: on the default grid, a 2 x 2 footprint at tile (39, 5) is
    // placed as at (38, 5).
    const Vec2 tile = Smaller(tilePosition, m_gridSize - tileSize);
    return GridFrame().Point(GetBorder(tileSize) + m_gridUnitSize * tile);
}

Vec2 BasePlacematGrid::GetLocalCenterPositionFromTilePosition(int2 tilePosition, int2 tileSize) const {
    return m_npcsParent->WorldToLocal(GetWorldCenterPosition(tilePosition, tileSize));
}

Vec2 BasePlacematGrid::GetBottomLeftAnchoredTileWorldPosition(int2 tilePosition) const {
    return GetWorldCenterPosition(tilePosition, int2::one);
}

int2 BasePlacematGrid::GetTilePosition(Vec2 worldPosition, int2 tileSize) const {
    const Vec2 border = GetBorder(tileSize);
    const Vec2 highest = border + m_gridUnitSize * Vec2(m_gridSize - tileSize);
    const Vec2 point = glm::max(glm::min(GridFrame().Inverse().Point(worldPosition), highest), border);
    // On the default grid, a 2 x 2 footprint at (0.4, 0.4) in the grid's frame lies (9.9, 6.9)
    // from the border, which is (19.8, 13.8) tiles, floored to (19, 13).
    return Smaller(FloorToInt2((point - border) / m_gridUnitSize), m_gridSize - tileSize);
}

int2 BasePlacematGrid::GetTilePositionFromLocalPosition(Vec2 localPosition, int2 tileSize) const {
    return GetTilePosition(m_npcsParent->LocalToWorld(localPosition), tileSize);
}

// The added half unit makes the floor round to the nearest tile: 19.8 becomes 20.3, so 20. It goes
// through the frame because it is added to a world position.
int2 BasePlacematGrid::GetStandingTilePosition(Vec2 localPosition, int2 tileSize) const {
    return GetTilePosition(m_npcsParent->LocalToWorld(localPosition) + GridFrame().Vector(m_gridUnitSize * 0.5f),
                           tileSize);
}

Affine BasePlacematGrid::GridFrame() const {
    return Affine::From(m_npcsParent->Position(), m_npcsParent->Rotation());
}

} // namespace Vektal
