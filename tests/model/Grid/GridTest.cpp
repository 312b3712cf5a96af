/*
 * Fixes the rules of cell arithmetic, of the spiral and line walks over cells, and of the mapping
 * between tiles and positions on a placemat. The later tests combine them: an item's tile and size
 * give the tiles it blocks, and the search for a vacant place works around those.
 */
#include "model/Village/BasePlacematGrid.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of int2,
// outside the unnamed one. Failures then show the cell as text.
void PrintTo(int2 cell, std::ostream* out) {
    *out << cell.ToString();
}

namespace {

TEST(Int2, ArithmeticIsDefinedForEveryValue) {
    constexpr int lowest = std::numeric_limits<int>::min();
    // Dividing by zero gives 0 on that axis instead of trapping. Other quotients drop the
    // fraction, so -7 / 2 is -3, and overflow wraps, as with the lowest value divided by -1.
    EXPECT_EQ(int2(7, -3) / int2(2, 0), int2(3, 0));
    EXPECT_EQ(int2(-7, 4) / 2, int2(-3, 2));
    EXPECT_EQ(int2(lowest, 1) / -1, int2(lowest, -1));
    EXPECT_EQ(int2(std::numeric_limits<int>::max(), 0) + 1, int2(lowest, 1));
    // Halves go to the even neighbour, 0.5 to 0 and 1.5 to 2, whereas the conversion from Vec2
    // below rounds down, so -0.5 becomes -1.
    EXPECT_EQ(RoundToInt2({0.5f, 1.5f}), int2(0, 2));
    EXPECT_EQ(int2(Vec2(-0.5f, 0.5f)), int2(-1, 0));
    EXPECT_EQ(int2::Lerp({0, 0}, {10, 0}, 1.5f), Vec2(10, 0));
    EXPECT_EQ(int2::Lerp({0, 0}, {10, 0}, 1.5f, true), Vec2(15, 0));
    EXPECT_THROW((void)int2::one[2], std::out_of_range);
}

TEST(Int2, TheSpiralCoversASquareByNeighbouringSteps) {
    constexpr int radius = 25;
    const int2 centre(5, 5);
    TileSet seen{centre.GetSpiralIndex(0)};
    // A radius of 25 gives 51 × 51 = 2601 cells. That many distinct cells, none farther than the
    // radius, must fill the square without a gap.
    for (int index = 1; index < (2 * radius + 1) * (2 * radius + 1); ++index) {
        const int2 cell = centre.GetSpiralIndex(index);
        ASSERT_EQ(int2::RectilinearDistance(cell, centre.GetSpiralIndex(index - 1)), 1) << index;
        ASSERT_LE(int2::ChebyshevDistance(cell, centre), radius);
        ASSERT_TRUE(seen.insert(cell).second);
    }
    EXPECT_EQ(centre.GetSpiralIndex(2), int2(6, 6));
    // Indices 1 to 8 form the first ring, so 9 is the first cell of the second.
    EXPECT_EQ(centre.GetSpiralIndex(9), int2(7, 4));
}

TEST(Int2, ALineStepsInYOnATie) {
    using Path = std::vector<int2>;
    using LineOverlapCheck::GetSquaresInPath;
    // The path leaves out its start, includes its end and has no diagonal steps; equal start and
    // end give an empty path.
    EXPECT_EQ(GetSquaresInPath({0, 0}, {2, 1}), (Path{{1, 0}, {1, 1}, {2, 1}}));
    EXPECT_EQ(GetSquaresInPath({0, 0}, {1, 1}), (Path{{0, 1}, {1, 1}}));
    EXPECT_EQ(GetSquaresInPath({0, 0}, {0, -2}), (Path{{0, -1}, {0, -2}}));
    EXPECT_EQ(GetSquaresInPath({3, 3}, {3, 3}), Path{});
}

using PlacematGrid = EngineTest;

TEST_F(PlacematGrid, FollowsTheItemsParentButNotItsScale) {
    const auto* grid =
        Build("{ BasePlacematGrid: { m_npcsParent: Items }, children: { Items: { at: [100, 0], scale: 2 } } }")
            ->GetComponent<BasePlacematGrid>();
    const int2 size(2, 2);
    // The parent's position counts: 100 + 2 × -4.75 = 90.5. Its scale is divided out of the local
    // position, so tiles keep their size in the world.
    EXPECT_EQ(grid->GetWorldCenterPosition({0, 0}, size), Vec2(90.5f, -6.5f));
    EXPECT_EQ(grid->GetLocalCenterPositionFromTilePosition({0, 0}, size), Vec2(-4.75f, -3.25f));
    EXPECT_EQ(grid->GetTilePosition(grid->GetWorldCenterPosition({7, 3}, size) + 0.49f, size), int2(7, 3));
    // Positions far outside are clamped to the tiles at the ends of the grid, with the item's size
    // taken into account.
    EXPECT_EQ(grid->GetTilePosition({500, 500}, size), int2(38, 30));
    EXPECT_EQ(grid->GetTilePositionFromLocalPosition({-500, -500}, size), int2(0, 0));
    // A walker a hair short of its tile's centre, or just short of halfway to the next, still stands on it.
    const Vec2 centre = grid->GetLocalCenterPositionFromTilePosition({30, 22}, size);
    EXPECT_EQ(grid->GetStandingTilePosition(centre - 0.001f, size), int2(30, 22));
    // Tiles lie 0.25 apart in local units under this scale, so the switch to the next comes at
    // 0.125.
    EXPECT_EQ(grid->GetStandingTilePosition(centre + 0.124f, size), int2(30, 22));
    EXPECT_EQ(grid->GetStandingTilePosition(centre + 0.126f, size), int2(31, 23));
}

TEST_F(PlacematGrid, OnlyKnownItemsOfTheLocationBlockTiles) {
    // The first item covers 2 × 2 tiles from (10, 10). The second is in another location, and the
    // third has an id that matches no known item, so neither blocks anything.
    const PlacematPlayerData placemat{{
        {"TovikBlimk", "TovikBlimk", LocationIds::Village, {10, 10}},
        {"Velvina", "Velvina", LocationIds::Inventory, {0, 0}},
        {"Gone", "Gone", LocationIds::Village, {4, 4}},
    }};
    TileSet blocked;
    BasePlacematGrid::FillBlockedTilePositions(blocked, &placemat, LocationIds::Village);
    EXPECT_EQ(blocked, (TileSet{{10, 10}, {10, 11}, {11, 10}, {11, 11}}));
    // Candidates are tried in spiral order: the first three cells around (10, 10) are blocked, and
    // the fourth, (9, 11), is free.
    EXPECT_EQ(BasePlacematGrid::GetNearestVacantTilePosition({10, 10}, int2::one, {40, 28}, blocked), int2(9, 11));
    // The bounds limit the item's own tile, not its far edge. In the next check each start within
    // 2 × 2 makes the large item cover (10, 10), so the search ends empty.
    EXPECT_EQ(BasePlacematGrid::GetNearestVacantTilePosition({39, 0}, {2, 2}, {40, 28}, blocked), int2(39, 0));
    EXPECT_FALSE(BasePlacematGrid::GetNearestVacantTilePosition({0, 0}, {20, 20}, {2, 2}, blocked));

    EXPECT_FALSE(BasePlacematGrid::IsVacant(&placemat, LocationIds::Village, {9, 9}, {2, 2}));
    // Naming an item leaves it out of the check, so that it does not block its own move.
    EXPECT_TRUE(BasePlacematGrid::IsVacant(&placemat, LocationIds::Village, {9, 9}, {2, 2}, "TovikBlimk"));
    EXPECT_FALSE(BasePlacematGrid::IsVacant(&placemat, "", {20, 20}, {2, 2}));

    // The set still holds four tiles from before; this call must clear them as well as add none.
    BasePlacematGrid::FillBlockedTilePositions(blocked, &placemat, "", "", true);
    EXPECT_TRUE(blocked.empty());
}

} // namespace

} // namespace Vektal
