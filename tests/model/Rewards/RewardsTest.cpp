/*
 * Covers reward rows with random amounts, the icons for goods, store bundles that replace
 * characters already owned, and the contents and end of sales. Rolling a row and checking a bundle
 * for ownership both change the object, so the order of calls matters in those tests.
 */
#include "engine/Util/JsonRecord.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Rewards/RewardData.h"
#include "model/Store/SpecialSaleData.h"
#include "model/Store/StoreItemData.h"
#include "tests/Support/EngineTest.h"

#include <set>

namespace Vektal {

namespace {

using Rewards = EngineTest;

TEST_F(Rewards, AnAmountIsDrawnOnceAndReachesBothEnds) {
    RewardData row{.cohort = "A", .boosters = {{BoosterType::CoinsSingle, true, 25, 28}, {BoosterType::SuperFill, 1}}};
    // Fixes the amounts in the row itself. Copies carry them along, so kept holds one value, while
    // Unrolled copies draw afresh and over 100 rounds reach both 25 and 28.
    row.Roll(RewardDice());
    std::set<int> kept;
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        kept.insert(RewardData(row).boosters[0].GetRolledQuantity());
        drawn.insert(row.Unrolled().boosters[0].GetRolledQuantity());
    }
    EXPECT_EQ(kept.size(), 1);
    EXPECT_EQ(drawn, (std::set{25, 26, 27, 28}));
    EXPECT_EQ(row.Unrolled().cohort, "");
    EXPECT_EQ(row.GetRequiredLevel(), 7);
}

TEST_F(Rewards, EveryKindOfGoodsHasAnIcon) {
    const IconDatabase& icons = *IconDatabase::Instance();
    // Walks the enum itself, so a new kind without an icon fails here.
    for (const BoosterType type : EnumValues<BoosterType>()) {
        EXPECT_EQ(static_cast<bool>(icons.GetIcon(type)), type != BoosterType::None) << EnumName(type);
    }
    for (const ChestType chest : EnumValues<ChestType>()) {
        EXPECT_EQ(static_cast<bool>(icons.GetIconForChest(chest)),
                  chest >= ChestType::Wood && chest <= ChestType::Brusk3);
    }
    EXPECT_EQ(icons.GetCoinIcon(1999).Id(), "Icons/CoinsTiny");
    // A threshold belongs to the larger icon: 1999 is still tiny, 2000 is not.
    EXPECT_EQ(icons.GetCoinIcon(2000).Id(), "Icons/CoinsVerySmall");
    EXPECT_EQ(icons.GetCoinIcon(99999).Id(), "Icons/CoinsSmall");
    EXPECT_EQ(icons.GetCoinIcon(100000).Id(), "Icons/CoinsMedium");
}

TEST_F(Rewards, ABundleOffersTheFirstCharactersThatThePlayerLacks) {
    using Ids = std::vector<std::string>;
    StoreItemData item(StoreItemData::DataType::BUNDLE);
    item.blimkIdList = {"A", "C"};
    // Read by columns: each row holds the next choice for every slot it reaches. The first slot
    // offers A and then B; the second has C alone.
    item.blimkIdBackups = {{"A", "C"}, {"B"}};

    // This also rewrites blimkIdList: A is owned, so B takes its slot. It returns true once some
    // slot has no character left to offer, as when A and B, or C, are owned.
    EXPECT_FALSE(item.HasOwnedBlimk({"A"}));
    EXPECT_EQ(item.blimkIdList, (Ids{"B", "C"}));
    EXPECT_TRUE(item.HasOwnedBlimk({"A", "B"}));
    EXPECT_TRUE(item.HasOwnedBlimk({"C"})) << "the second slot has no alternative";
}

TEST_F(Rewards, ASaleWithoutDatesHasEnded) {
    auto sale =
        FromJsonText<SpecialSaleData>(R"({"isGeneralOffer": true, "starShowerAmount": 2, "coinsAmount": 9})").value();
    EXPECT_EQ(sale.GetItemsFromSale(), (BoosterAmounts{{BoosterType::CoinsSingle, 9}, {BoosterType::DragonFly, 2}}));
    // With no end date the end is the earliest possible time, so the sale counts as over rather
    // than endless.
    EXPECT_EQ(sale.EndTime(), DateTime::MinValue());
    // The month comes first, so this is 3 February.
    sale.endDate = "02/03/2027,10:00:00";
    EXPECT_EQ(sale.EndTime(), DateTime(2027, 2, 3, 10));
}

} // namespace

} // namespace Vektal
