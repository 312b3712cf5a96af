#include "Blimks/Village/Panes/Characters/BlimksPaneViewModel.h"
#include "Blimks/Village/Panes/VillagePurchase.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/EngineTest.h"

#include <algorithm>

namespace Vektal {
namespace {

using Row = IBlimksPaneViewModel::BlimksItemData;

/// Characters by level: four that can be bought within reach of level 12 (the next level at index 10), one just
/// beyond it, a free one, and two owned.
class CharactersPane : public EngineTest {
protected:
    CharactersPane() {
        Resources::AddText("Catalogues/NpcDatabase.asset.yaml", R"(
type: BlimkDatabase
blimkDataCollection:
  - { id: Home, nameLocalizationId: Home, levelToUnlock: 0 }
  - { id: Cheap, nameLocalizationId: Cheap, levelToUnlock: 3, price: 100 }
  - { id: Mid, nameLocalizationId: Mid, levelToUnlock: 6, price: 250 }
  - { id: Dear, nameLocalizationId: Dear, levelToUnlock: 10, price: 450 }
  - { id: Top, nameLocalizationId: Top, levelToUnlock: 12, price: 650 }
  - { id: Beyond, nameLocalizationId: Beyond, levelToUnlock: 13, price: 900 }
  - { id: Gift, nameLocalizationId: Gift, levelToUnlock: 4 }
  - { id: Rescued, nameLocalizationId: Rescued, levelToUnlock: 10, price: 300 }
  - { id: Early, nameLocalizationId: Early, levelToUnlock: 2, price: 50 }
)");
        BlimksSaveService::CreateInstance();
        BlimksPlayerData& record = Record();
        record.highestLevelCompletedIndex = 10;
        record.unlockedNPCs = {"Home", "Rescued", "Early"};
        record.blimksSeenInventory = {"Home"};
        record.placematPositions.npcs = {{"Home", "Home", "villageLocation", {5, 5}},
                                         {"Rescued", "Rescued", "INVENTORY", {0, 0}},
                                         {"Early", "Early", "winterLocation", {3, 3}}};
        record.CurrentCollectionLocationId = "villageLocation";
    }

    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
    static std::vector<std::string> Ids(const std::vector<Row>& rows) {
        std::vector<std::string> ids;
        for (const Row& row : rows) {
            ids.push_back(row.blimkId);
        }
        return ids;
    }
    static const Row& Find(const std::vector<Row>& rows, std::string_view id) {
        return *std::ranges::find(rows, id, &Row::blimkId);
    }
};

TEST_F(CharactersPane, OffersTheThreeDearestWithinReachAndEverythingOwned) {
    const BlimksPaneViewModel pane(BlimkDatabase::Instance(), true, nullptr, nullptr);
    // From the highest level down: Beyond (13) is past the next level, 12; of the four that can be bought only the
    // three highest come, so Cheap does not.
    EXPECT_EQ(Ids(pane.BlimksList()),
              (std::vector<std::string>{"Top", "Dear", "Rescued", "Mid", "Gift", "Early", "Home"}));

    const Row& rescued = Find(pane.BlimksList(), "Rescued");
    EXPECT_TRUE(rescued.isUnlocked);
    EXPECT_TRUE(rescued.isStored);
    EXPECT_FALSE(rescued.isSeenByPlayer);
    EXPECT_TRUE(Find(pane.BlimksList(), "Top").isSeenByPlayer) << "only an owned character can be new";
    EXPECT_FALSE(IsBuyableNow(Find(pane.BlimksList(), "Gift"))) << "a free character is not for sale";

    Record().highestLevelCompletedIndex = 11;
    EXPECT_EQ(Ids(BlimksPaneViewModel::BuildRows(*BlimkDatabase::Instance(), nullptr)).front(), "Beyond");
}

TEST_F(CharactersPane, TheLowestNewCharacterIsShownAndAllOwnedOnesBecomeSeen) {
    const BlimksPaneViewModel pane(BlimkDatabase::Instance(), true, nullptr, nullptr);
    EXPECT_EQ(pane.RecentlyUnlockedBlimkId(), "Early") << "of Rescued (10) and Early (2)";
    std::vector<std::string> seen = Record().blimksSeenInventory;
    std::ranges::sort(seen);
    EXPECT_EQ(seen, (std::vector<std::string>{"Early", "Home", "Rescued"}));

    const BlimksPaneViewModel again(BlimkDatabase::Instance(), true, nullptr, nullptr);
    EXPECT_EQ(again.RecentlyUnlockedBlimkId(), "");
}

TEST_F(CharactersPane, SortsWhatCanBeBoughtFirstThenRequestsThenThisLocationThenOwned) {
    BlimksSorter sorter;
    sorter.requestingBlimk = {{"Early", "winterLocation"}};
    sorter.blimksInActualLocation = {"Home"};
    std::vector<Row> rows = BlimksPaneViewModel::BuildRows(*BlimkDatabase::Instance(), nullptr);
    rows.push_back({});
    std::ranges::sort(rows, sorter);
    EXPECT_EQ(Ids(rows), (std::vector<std::string>{"Dear", "Mid", "Top", "Early", "Home", "Rescued", "Gift", ""}));
}

TEST_F(CharactersPane, APurchaseTakesTheExactPriceAndIsSavedWithItsGoods) {
    Record().blimkBerryTransactions = {};
    BlimkInventory::AddBerries(200, BerryEffector::IGNORE);
    const VillagePurchase purchase{.price = 200, .details = "Mid"};

    VillagePurchase dearer = purchase;
    dearer.price = 201;
    bool granted = false;
    EXPECT_FALSE(dearer.Buy([&] { granted = true; }));
    EXPECT_FALSE(granted);
    EXPECT_EQ(BlimkInventory::GetBlimkBerryCount(), 200);

    EXPECT_TRUE(purchase.Buy([&] { Record().unlockedNPCs.push_back("Mid"); }));
    EXPECT_EQ(BlimkInventory::GetBlimkBerryCount(), 0);

    // What the device holds is the record with both the price and the goods.
    Restart();
    BlimksSaveService::CreateInstance();
    EXPECT_EQ(BlimkInventory::GetBlimkBerryCount(), 0);
    EXPECT_NE(std::ranges::find(Record().unlockedNPCs, "Mid"), Record().unlockedNPCs.end());
}

TEST_F(CharactersPane, CoinsPayForWhatIsPricedInCoins) {
    Record().coinTransactions = {};
    BlimkInventory::AddCoins(150, CoinEffector::IGNORE);
    VillagePurchase purchase{.currency = VillagePurchase::Currency::Coins, .price = 150};
    EXPECT_TRUE(purchase.CanAfford());
    purchase.price = -1;
    EXPECT_FALSE(purchase.CanAfford()) << "a broken price never gives anything away";
    purchase.price = 150;
    EXPECT_TRUE(purchase.Buy(nullptr));
    EXPECT_EQ(BlimkInventory::GetCoinCount(), 0);
}

} // namespace
} // namespace Vektal
