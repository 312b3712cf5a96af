#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "tests/Blimks/Village/Panes/DecorationsPaneTest.h"

#include <gtest/gtest.h>

namespace Vektal {
namespace {

std::vector<std::string> IdsOfRows(const DecorationItemRows& rows) {
    std::vector<std::string> ids;
    for (const DecorationItemRow& row : rows) {
        ids.push_back(row->decorationId);
    }
    return ids;
}

using DecorationListsTest = DecorationsPaneTest;

TEST_F(DecorationListsTest, EachLocationListsItsDecorationsInCatalogueOrder) {
    const DecorationLists lists = Lists();
    ASSERT_NE(lists.GetDecorationsForLocation("meadow"), nullptr);
    EXPECT_EQ(IdsOfRows(*lists.GetDecorationsForLocation("meadow")),
              (std::vector<std::string>{"Well", "Lamp", "Gate", "Bench", "Statue", "Free"}));
    EXPECT_EQ(IdsOfRows(*lists.GetDecorationsForLocation("hill")), std::vector<std::string>{"Rock"});
    // A decoration of a location that the catalogue lacks is in no list.
    EXPECT_EQ(lists.FindRow("Lost"), nullptr);
    EXPECT_EQ(lists.GetDecorationsForLocation("nowhere"), nullptr);
    EXPECT_TRUE(lists.IsLocationUnlocked("pond"));
    EXPECT_FALSE(lists.IsLocationUnlocked("hill"));
}

TEST_F(DecorationListsTest, MandatoryAndOtherRowsSplitByTheLocationsSet) {
    const DecorationLists lists = Lists();
    EXPECT_EQ(IdsOfRows(lists.GetDecorations("meadow", true)), (std::vector<std::string>{"Well", "Lamp", "Gate"}));
    EXPECT_EQ(IdsOfRows(lists.GetDecorations("meadow", false)), (std::vector<std::string>{"Bench", "Statue", "Free"}));
    // Without a set: the whole list, the same rows either way.
    EXPECT_EQ(IdsOfRows(lists.GetDecorations("pond", true)), (std::vector<std::string>{"Reed", "Odd"}));
    EXPECT_EQ(lists.GetDecorations("pond", false).front(), lists.GetDecorationsForLocation("pond")->front());
    // An empty set: nothing is mandatory.
    EXPECT_TRUE(lists.GetDecorations("hill", true).empty());
    EXPECT_EQ(IdsOfRows(lists.GetDecorations("hill", false)), std::vector<std::string>{"Rock"});
    // No list at all: an empty one.
    EXPECT_TRUE(lists.GetDecorations("nowhere", true).empty());
}

TEST_F(DecorationListsTest, RowStatesFollowLevelAvailabilityAndStorage) {
    Store("Statue");
    Store("Lamp");
    Store("Lamp");
    // A stored placement whose id is its catalogue id is no copy.
    Record().placematPositions.npcs.emplace_back("Gate", "Gate", LocationIds::Inventory, int2(0, 0));
    Place("Well", "meadow", {10, 10});
    const DecorationLists lists = Lists();

    struct Case {
        const char* id;
        bool buyable, unlocked, stored;
        int quantity;
    };
    for (const Case& expected : {
             Case{"Well", true, true, false, 0},
             Case{"Lamp", true, true, true, 2},
             // Level 11 is one past the next level, 10.
             Case{"Gate", false, false, false, 0},
             Case{"Statue", false, true, true, 1},
             Case{"Reed", true, true, false, 0},
             // Its location opens at level 40.
             Case{"Rock", false, false, false, 0},
         }) {
        SCOPED_TRACE(expected.id);
        const DecorationItemRow row = Row(lists, expected.id);
        EXPECT_EQ(row->isBuyable, expected.buyable);
        EXPECT_EQ(row->isUnlocked, expected.unlocked);
        EXPECT_EQ(row->isStored, expected.stored);
        EXPECT_EQ(row->quantityStored, expected.quantity);
    }

    Record().highestLevelCompletedIndex = 9;
    EXPECT_TRUE(Row(Lists(), "Gate")->isBuyable);
}

TEST_F(DecorationListsTest, LaterCopiesCostMoreByTheScalePercentages) {
    auto& ints = GameConstants::Tables().ints;
    ints[ConstantKeys::DecorationPriceScalePercentage1] = 150;
    ints[ConstantKeys::DecorationPriceScalePercentage2] = 105;
    ints[ConstantKeys::DecorationPriceScalePercentage3] = 21;

    EXPECT_EQ(Row(Lists(), "Well")->npcItemPrice, 200);
    // A copy that was given does not count.
    Store("Well", false);
    EXPECT_EQ(Row(Lists(), "Well")->npcItemPrice, 200);
    // Bought, wherever it stands.
    Place("Well", "meadow", {4, 4});
    EXPECT_EQ(Row(Lists(), "Well")->npcItemPrice, 300);

    struct Case {
        int base, copies, price;
    };
    for (const Case& expected :
         {Case{200, 0, 200}, Case{200, 1, 300}, Case{100, 2, 104}, Case{300, 3, 62}, Case{300, 5, 62}}) {
        SCOPED_TRACE(testing::Message() << expected.base << " after " << expected.copies);
        EXPECT_EQ(ScaledDecorationPrice(expected.base, expected.copies), expected.price);
    }
}

TEST_F(DecorationListsTest, UnseenDecorationsCountForTheirTheme) {
    Record().decorationsSeenInventory = {"Lamp"};
    DecorationLists lists = Lists();
    // Well, Bench and Reed; the row of a theme that the catalogue lacks counts nowhere.
    EXPECT_EQ(lists.GetUnseenNpcCountForTheme("green"), 3);
    EXPECT_EQ(lists.GetRecentlyUnlockedId("green"), "Reed");
    EXPECT_FALSE(Row(lists, "Odd")->isSeenByPlayer);
    EXPECT_EQ(lists.GetUnseenNpcCountForTheme("other"), 0);
    EXPECT_TRUE(Row(lists, "Lamp")->isSeenByPlayer);
    // Neither buyable nor stored: seen, and not counted.
    EXPECT_TRUE(Row(lists, "Gate")->isSeenByPlayer);
    EXPECT_EQ(lists.GetUnseenNpcCountForTheme("grey"), 0);

    lists.ClearRecentlyUnlockedId("green");
    EXPECT_EQ(lists.GetRecentlyUnlockedId("green"), "");
}

TEST_F(DecorationListsTest, ADecorationOnSaleWithoutAPriceIsNotAvailable) {
    const DecorationItemRow row = Row(Lists(), "Free");
    EXPECT_FALSE(row->isBuyable);
    EXPECT_FALSE(row->isAvailable);
    EXPECT_EQ(Logged("Free is on sale but has no price"), 1);
}

class DecorationWithoutThumbnailTest : public DecorationsPaneTest {
protected:
    DecorationWithoutThumbnailTest() : DecorationsPaneTest({"Lamp", "Gate"}) {}
};

TEST_F(DecorationWithoutThumbnailTest, IsShownAsNotAvailableAndNeverSold) {
    Store("Lamp");
    Place("Lamp", "meadow", {10, 10});
    const DecorationLists lists = Lists();
    for (const char* id : {"Lamp", "Gate"}) {
        SCOPED_TRACE(id);
        const DecorationItemRow row = Row(lists, id);
        EXPECT_FALSE(row->isBuyable);
        EXPECT_FALSE(row->isAvailable);
    }
    // The copy that waits in storage is still counted, and the decorations with their pictures are sold as before.
    EXPECT_EQ(Row(lists, "Lamp")->quantityStored, 1);
    EXPECT_TRUE(Row(lists, "Well")->isBuyable);
    EXPECT_TRUE(Row(lists, "Well")->isAvailable);
    EXPECT_EQ(Logged("Lamp has no thumbnail; it is shown as not available"), 1);
    EXPECT_EQ(Logged("Gate has no thumbnail"), 1);
}

} // namespace
} // namespace Vektal
