/*
 * Tests how one block of decorations is arranged for display, with rows made by hand and no pane,
 * catalogue or save record. ArrangeDecorationBlock drops the rows that cannot be had, sorts the
 * rest by the rule of CompareDecorations and then works out which row to focus. The focus is
 * therefore an index into the arranged rows, not into the input.
 */
#include "Blimks/Village/Panes/Decorations/DecorationItemsLocationGroupView.h"
#include "model/Village/PlaceableData.h"

#include <gtest/gtest.h>

namespace Vektal {
namespace {

DecorationData Sold(bool purchaseable, bool chest = false) {
    DecorationData data;
    data.isPurchaseable = purchaseable;
    data.isRainbowChestable = chest;
    return data;
}

// Rows keep a plain pointer to their data, so these live at namespace scope and outlast the rows
// that point to them.
const DecorationData SoldData = Sold(true);
const DecorationData NotSoldData = Sold(false);
const DecorationData ChestData = Sold(false, true);

// The stored flag follows from the quantity, so the two cannot disagree. By default a row is
// available and on sale.
DecorationItemRow MakeRow(std::string id, bool unlocked, int level, int sorting = 0, int stored = 0,
                          const DecorationData* data = &SoldData, bool available = true) {
    auto row = std::make_shared<DecorationItemData>();
    row->decorationId = std::move(id);
    row->isUnlocked = unlocked;
    row->unlockLevel = level;
    row->sortingIndex = sorting;
    row->quantityStored = stored;
    row->isStored = stored > 0;
    row->decorationData = data;
    row->isAvailable = available;
    return row;
}

std::vector<std::string> Ids(const DecorationItemRows& rows) {
    std::vector<std::string> ids;
    for (const DecorationItemRow& row : rows) {
        ids.push_back(row->decorationId);
    }
    return ids;
}

TEST(DecorationBlockTest, RowsSortStoredThenUnlockedThenByLevelAndPlace) {
    const DecorationBlockRows block = ArrangeDecorationBlock(
        {MakeRow("LockedLate", false, 30), MakeRow("Unlocked5b", true, 5, 2), MakeRow("Stored", true, 20, 0, 1),
         MakeRow("LockedEarly", false, 12), MakeRow("Unlocked5a", true, 5, 1), MakeRow("Unlocked3", true, 3, 9)},
        "", "");
    // Stored leads despite its level of 20. Unlocked3 precedes both rows of level 5 although its
    // place is 9, since place decides only between unlocked rows of equal level.
    EXPECT_EQ(Ids(block.rows), (std::vector<std::string>{"Stored", "Unlocked3", "Unlocked5a", "Unlocked5b",
                                                         "LockedEarly", "LockedLate"}));
    EXPECT_EQ(block.focusIndex, -1);

    // Two locked rows of one level are equal whatever their place; a missing row goes last.
    const DecorationItemRow a = MakeRow("A", false, 7, 1);
    const DecorationItemRow b = MakeRow("B", false, 7, 2);
    EXPECT_EQ(CompareDecorations(a.get(), b.get()), 0);
    EXPECT_LT(CompareDecorations(a.get(), nullptr), 0);
    EXPECT_EQ(CompareDecorations(nullptr, nullptr), 0);
}

TEST(DecorationBlockTest, OnlyRowsThatCanBeHadAreShown) {
    // Availability comes first: two stored copies do not save the first row. Among available rows,
    // being on sale, stored or obtainable from a chest is enough.
    const DecorationBlockRows block = ArrangeDecorationBlock(
        {MakeRow("Unavailable", true, 1, 0, 2, &SoldData, false), MakeRow("NotSold", false, 1, 0, 0, &NotSoldData),
         MakeRow("NotSoldButStored", true, 1, 0, 1, &NotSoldData), MakeRow("FromAChest", false, 1, 0, 0, &ChestData)},
        "", "");
    EXPECT_EQ(Ids(block.rows), (std::vector<std::string>{"NotSoldButStored", "FromAChest"}));
    EXPECT_TRUE(ArrangeDecorationBlock({MakeRow("Unavailable", true, 1, 0, 0, &SoldData, false)}, "", "").rows.empty());
}

TEST(DecorationBlockTest, TheFocusIsTheDecorationAskedForOrTheRecentlyUnlocked) {
    const DecorationItemRows rows{MakeRow("Well", true, 1), MakeRow("Gate", false, 9), MakeRow("Lamp", true, 2)};
    // Lamp is third in the input but second once the locked Gate has moved to the end, hence 1.
    EXPECT_EQ(ArrangeDecorationBlock(rows, "Lamp", "Well").focusIndex, 1);
    EXPECT_EQ(ArrangeDecorationBlock(rows, "", "Well").focusIndex, 0);
    // A recently unlocked row counts only while it is unlocked; a focus asked for, whatever its state.
    EXPECT_EQ(ArrangeDecorationBlock(rows, "", "Gate").focusIndex, -1);
    EXPECT_EQ(ArrangeDecorationBlock(rows, "Gate", "").focusIndex, 2);
    // An unknown id that was asked for gives no focus and does not fall back to the recently
    // unlocked Well.
    EXPECT_EQ(ArrangeDecorationBlock(rows, "Nowhere", "Well").focusIndex, -1);
}

} // namespace
} // namespace Vektal
