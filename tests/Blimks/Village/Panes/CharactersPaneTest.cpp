/*
 * Tests the characters pane at two depths. The first fixture checks the view model, the sorter and
 * purchases against a small catalogue and a save record, without a screen. The second builds the
 * pane from YAML, taps its buttons and reads the outcome from nodes, events and the record. Both
 * work on the one record held by BlimksSaveService, and the code under test changes it too:
 * listing characters marks the owned ones as seen, and buying spends berries and adds goods.
 * Balances and lists must therefore be set before the step that depends on them.
 */
#include "Blimks/Village/Missions/BlimksCollectionMissionManager.h"
#include "Blimks/Village/Panes/Characters/BlimkDetailView.h"
#include "Blimks/Village/Panes/NpcItemView.h"
#include "Blimks/Village/Panes/VillagePurchase.h"
#include "Blimks/VillageFlow/Panes/Characters/BlimksPaneView.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "model/Store/StoreItemData.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vektal {
namespace {

using Row = IBlimksPaneViewModel::BlimksItemData;

/// Characters by level: four that can be bought within reach of level 12 (the next level at index 10), one just
/// beyond it, a free one, and two owned.
class CharactersPane : public UiTest {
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
        // Home alone has been seen, which leaves Rescued and Early as the owned characters that
        // still count as new.
        record.blimksSeenInventory = {"Home"};
        // One owned character stands in the current location, one waits in storage and one stands
        // elsewhere. The INVENTORY entry is what makes the row of Rescued stored.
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
    // The id must be among the rows, and the reference returned points into the vector passed in,
    // so that vector has to outlive it.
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

    // One more completed level moves the next level from 12 to 13. Beyond comes within reach and,
    // having the highest level, leads the list.
    Record().highestLevelCompletedIndex = 11;
    EXPECT_EQ(Ids(BlimksPaneViewModel::BuildRows(*BlimkDatabase::Instance(), nullptr)).front(), "Beyond");
}

TEST_F(CharactersPane, TheLowestNewCharacterIsShownAndAllOwnedOnesBecomeSeen) {
    // Building the view model has a side effect: it picks the new character to show and then
    // writes the owned ones to the seen list of the record.
    const BlimksPaneViewModel pane(BlimkDatabase::Instance(), true, nullptr, nullptr);
    EXPECT_EQ(pane.RecentlyUnlockedBlimkId(), "Early") << "of Rescued (10) and Early (2)";
    // A copy is sorted, so the record keeps its own order and the check does not depend on the
    // order in which ids were added.
    std::vector<std::string> seen = Record().blimksSeenInventory;
    std::ranges::sort(seen);
    EXPECT_EQ(seen, (std::vector<std::string>{"Early", "Home", "Rescued"}));

    // The first model has already marked them as seen, so a second one over the same record finds
    // nothing new.
    const BlimksPaneViewModel again(BlimkDatabase::Instance(), true, nullptr, nullptr);
    EXPECT_EQ(again.RecentlyUnlockedBlimkId(), "");
}

TEST_F(CharactersPane, SortsWhatCanBeBoughtFirstThenRequestsThenThisLocationThenOwned) {
    BlimksSorter sorter;
    // The sorter works from what it is given here and not from the record: Early asks for
    // something in another location, Home stands in the one on show.
    sorter.requestingBlimk = {{"Early", "winterLocation"}};
    sorter.blimksInActualLocation = {"Home"};
    std::vector<Row> rows = BlimksPaneViewModel::BuildRows(*BlimkDatabase::Instance(), nullptr);
    // A default row has an empty id and no data. The sorter must still order it consistently, and
    // it belongs at the very end.
    rows.push_back({});
    std::ranges::sort(rows, sorter);
    // Dear, Mid and Top are for sale and stand by name, not by level (10, 6, 12) or price (450,
    // 250, 650). Early has a request, Home is in this location, Rescued is merely owned. Gift is
    // neither owned nor for sale, so it follows them.
    EXPECT_EQ(Ids(rows), (std::vector<std::string>{"Dear", "Mid", "Top", "Early", "Home", "Rescued", "Gift", ""}));
}

TEST_F(CharactersPane, APurchaseTakesTheExactPriceAndIsSavedWithItsGoods) {
    // The balance is the outcome of the recorded transactions, so emptying them makes the 200
    // added next the whole balance.
    Record().blimkBerryTransactions = {};
    BlimkInventory::AddBerries(200, BerryEffector::IGNORE);
    const VillagePurchase purchase{.price = 200, .details = "Mid"};

    VillagePurchase dearer = purchase;
    dearer.price = 201;
    bool granted = false;
    // At 201 against 200 the purchase must fail before the callback runs: neither the goods nor
    // the price may change the record.
    EXPECT_FALSE(dearer.Buy([&] { granted = true; }));
    EXPECT_FALSE(granted);
    EXPECT_EQ(BlimkInventory::GetBlimkBerryCount(), 200);

    // The callback changes the record inside Buy, so that the save made by the purchase covers the
    // goods as well. Goods added after Buy returned would not be part of that save.
    EXPECT_TRUE(purchase.Buy([&] { Record().unlockedNPCs.push_back("Mid"); }));
    EXPECT_EQ(BlimkInventory::GetBlimkBerryCount(), 0);

    // What the device holds is the record with both the price and the goods.
    Restart();
    // The new instance reads the record back from storage; a change made in memory alone would be
    // lost here.
    BlimksSaveService::CreateInstance();
    EXPECT_EQ(BlimkInventory::GetBlimkBerryCount(), 0);
    EXPECT_NE(std::ranges::find(Record().unlockedNPCs, "Mid"), Record().unlockedNPCs.end());
}

TEST_F(CharactersPane, CoinsPayForWhatIsPricedInCoins) {
    Record().coinTransactions = {};
    BlimkInventory::AddCoins(150, CoinEffector::IGNORE);
    VillagePurchase purchase{.currency = VillagePurchase::Currency::Coins, .price = 150};
    EXPECT_TRUE(purchase.CanAfford());
    // With 150 coins in hand a plain comparison of balance and price would accept -1, so a
    // negative price has to be refused on its own.
    purchase.price = -1;
    EXPECT_FALSE(purchase.CanAfford()) << "a broken price never gives anything away";
    purchase.price = 150;
    // The callback is optional: with none, the purchase still takes the coins and reports success.
    EXPECT_TRUE(purchase.Buy(nullptr));
    EXPECT_EQ(BlimkInventory::GetCoinCount(), 0);
}

/// The pane as the drawer shows it, with a cell of its own: a buy button, a place button and a name.
class CharactersPaneOnScreen : public CharactersPane {
protected:
    CharactersPaneOnScreen() {
        // The pane finds its cell template by this path, so the name here and m_cellTemplate in
        // the pane below must agree. Buy and Place share one spot in the cell.
        Resources::AddText("Tests/BlimkCell.prefab.yaml", R"(
size: [300, 400]
NpcItemView: { m_buyButton: Buy, m_placeButton: Place, m_priceText: Buy/Label, m_itemTitleText: Title, m_tooltipRoot: . }
children:
  Title: { size: [300, 60], at: [0, 150], Text: {} }
  Buy: { size: [240, 120], at: [0, -120], HitArea: {}, Button: {}, children: { Label: { Text: {} } } }
  Place: { size: [240, 120], at: [0, -120], HitArea: {}, Button: {} }
)");
        // A minimum of 0 gives a mission even to a player who owns nothing, and the goal of 10 is
        // what the mission bar counts against.
        Resources::AddText("Catalogues/BlimkCollectionMissionDataBase.asset.yaml", R"(
type: BlimkCollectionMissionDataBase
blimksMissions:
  - { missionId: tenBlimks, minAmount: 0, maxAmount: 10, rewardChestType: Wood }
)");
        BlimksCollectionMissionManager::CreateInstance();
        // Three cells of 300 with two gaps of 16 take 932, which fits the grid's width of 960. The
        // seven rows of the catalogue then fill three lines, 1240 high with their gaps. The names
        // on the left are the pane's fields, and each value is a path to the node that fills it.
        Node* root = BuildUi(R"(Pane:
  anchor: stretch
  CanvasGroup: {}
  BlimksPaneView:
    m_scroller: Scroll
    m_actualBlimksPaneCG: .
    m_infoButton: Info
    m_blimkDetailView: Detail
    m_gridContainer: Scroll/Content/Grid
    m_gridMetrics: { cellSize: [300, 400], cellSpacing: [16, 20], columnCount: 3 }
    m_missionBarElement: Mission
    m_missionBarContent: Mission/Bar
    m_missionText: Mission/Bar/Count
    m_fillImage: Mission/Bar/Fill
    m_completedMissionButton: Mission/Collect
    m_missionIconElement: Mission/Chest
  children:
    Mission: { children: { Bar: { children: { Count: { Text: {} }, Fill: { Image: {} } } }, Collect: {}, Chest: {} } }
    Info: { size: [130, 130], anchor: top-right, HitArea: {}, Button: {} }
    Scroll:
      anchor: stretch
      size: [0, -200]
      HitArea: {}
      Mask: {}
      ScrollView: { content: Content }
      PaneScroller: { m_scrollView: ., m_cellTemplate: Tests/BlimkCell, m_objectPoolParent: Pool }
      children:
        Content:
          anchor: stretch-top
          pivot: [0.5, 1]
          VerticalLayout: { alignment: Top }
          SizeFitter: { height: true }
          children: { Grid: { size: [960, 0] } }
        Pool: { active: false }
    Detail:
      anchor: stretch
      BlimkDetailView: { m_npcPrice: Card/Buy/Label, m_buyButton: Card/Buy, m_cancelButton: Card/Cancel }
      children:
        Card:
          children:
            Buy: { size: [200, 120], at: [200, 0], HitArea: {}, Button: {}, children: { Label: { Text: {} } } }
            Cancel: { size: [200, 120], at: [-200, 0], HitArea: {}, Button: {} }
)");
        m_pane = root->GetComponentInChildren<BlimksPaneView>(true);
        // The pane reports placing and refusal through events. The handlers keep what was
        // reported, so a test can check it after the tap.
        m_pane->NpcPlaceAction.Add(m_pane.Get(),
                                   [this](Vec2 /*at*/, const std::string& id) { m_placed.push_back(id); });
        m_pane->NotEnoughBlimkberriesEvent.Add(m_pane.Get(),
                                               [this](Vec2 /*at*/, const std::string& key) { m_notEnough = key; });
        RunFrames(1);
        // Berries start from nothing, which lets a test set a balance exactly one short of a
        // price.
        Record().blimkBerryTransactions = {};
    }

    // The node is made active before the pane is shown. The frames after it give the grid time to
    // lay out its cells, which CellOf depends on.
    void ShowPane() {
        m_pane->GetNode()->SetActive(true);
        m_pane->ShowPane({.catalogue = BlimkDatabase::Instance()});
        RunFrames(3);
    }
    // Looks through the cells the grid holds at the moment, so a character without a cell gives
    // null. A slot may be empty, hence the check before its row is read.
    [[nodiscard]] NpcItemView* CellOf(std::string_view id) const {
        for (const auto& [index, cell] : m_pane->Grid().Cells()) {
            if (cell && cell->BlimkRow().blimkId == id) {
                return cell.Get();
            }
        }
        return nullptr;
    }
    // This hides the fixture's Find over rows: in the tests of this class the name takes a node
    // path below the pane.
    [[nodiscard]] Node* Find(std::string_view path) const { return m_pane->GetNode()->Find(path); }

    Ref<BlimksPaneView> m_pane;
    std::vector<std::string> m_placed;
    std::string m_notEnough;
};

TEST_F(CharactersPaneOnScreen, ACharacterBoughtWithItsExactPriceWalksOutToTheLocationOnShow) {
    // Mid costs 250, so this is one berry short.
    BlimkInventory::AddBerries(249, BerryEffector::IGNORE);
    ShowPane();
    NpcItemView* mid = CellOf("Mid");
    ASSERT_NE(mid, nullptr);
    // The cell's button does not buy: it opens the detail card, and the card's own button makes
    // the purchase.
    Tap(mid->GetNode()->Find("Buy"));
    ASSERT_TRUE(m_pane->DetailView()->IsShown());
    EXPECT_FALSE(Find("Info")->IsActiveSelf());

    Tap(Find("Detail/Card/Buy"));
    EXPECT_EQ(m_notEnough, "NotEnoughBlimkberriesText");
    EXPECT_EQ(BlimkInventory::GetBlimkBerryCount(), 249);
    EXPECT_TRUE(m_pane->DetailView()->IsShown()) << "the card stays open";

    // The one missing berry is added while the card is still open, so the second tap also shows
    // that a refusal leaves the card working.
    BlimkInventory::AddBerries(1, BerryEffector::IGNORE);
    Tap(Find("Detail/Card/Buy"));
    EXPECT_EQ(BlimkInventory::GetBlimkBerryCount(), 0);
    EXPECT_EQ(m_placed, (std::vector<std::string>{"Mid"}));
    EXPECT_FALSE(m_pane->DetailView()->IsShown());
    EXPECT_TRUE(Find("Info")->IsActiveSelf());
    // Buying does more than unlock: the character gets a placement in the current location, marked
    // as purchased.
    const auto placed = std::ranges::find(Record().placematPositions.npcs, "Mid", &NpcPlacematData::npcId);
    ASSERT_NE(placed, Record().placematPositions.npcs.end());
    EXPECT_EQ(placed->location, "villageLocation");
    EXPECT_TRUE(placed->wasPurchased);

    // An owned character is not sold again, however its buy button is reached.
    NpcItemView::BuyButtonBlimkClickedEvent.Invoke(mid, mid->BlimkRow());
    EXPECT_FALSE(m_pane->DetailView()->IsShown());

    Restart();
    BlimksSaveService::CreateInstance();
    EXPECT_EQ(BlimkInventory::GetBlimkBerryCount(), 0);
    EXPECT_NE(std::ranges::find(Record().unlockedNPCs, "Mid"), Record().unlockedNPCs.end());
}

TEST_F(CharactersPaneOnScreen, ANewCharacterIsCentredWithTheBadgeAndAtOnceWithout) {
    // Early (level 2) is owned and has not been shown yet.
    m_pane->GetNode()->SetActive(true);
    m_pane->ShowPane({.catalogue = BlimkDatabase::Instance(), .showsBadge = true});
    RunFrames(1);
    EXPECT_FALSE(m_pane->Scroller()->IsScrolling()) << "while it is centred";
    // The id is cleared once the pane has used it, so the same character is not centred a second
    // time.
    EXPECT_EQ(m_pane->ViewModel()->RecentlyUnlockedBlimkId(), "");
    // Long enough for the centring to end, after which the pane must give scrolling back to the
    // player.
    RunSeconds(2.5);
    EXPECT_TRUE(m_pane->Scroller()->IsScrolling());
    m_pane->HidePane();

    // Showing the pane marked Early and Rescued as seen. Resetting the list makes them new again,
    // so the missing badge is the one reason left for not centring.
    Record().blimksSeenInventory = {"Home"};
    m_pane->ShowPane({.catalogue = BlimkDatabase::Instance(), .showsBadge = false});
    EXPECT_TRUE(m_pane->Scroller()->IsScrolling()) << "no badge, nothing to centre";
}

TEST_F(CharactersPaneOnScreen, CancellingLaysThePaneOutAgainWithOneCellARow) {
    ShowPane();
    // Taken after the first layout, when each visible row has its cell. Any later growth means
    // that cells were made instead of taken from the pool.
    const int made = m_pane->Scroller()->MadeCount();
    for (int round = 0; round < 3; ++round) {
        Tap(CellOf("Top")->GetNode()->Find("Buy"));
        Tap(Find("Detail/Card/Cancel"));
        RunFrames(2);
    }
    EXPECT_FALSE(m_pane->DetailView()->IsShown());
    std::set<int> rows;
    for (const auto& [index, cell] : m_pane->Grid().Cells()) {
        // The insertion fails when two cells claim the same row index, which is how a cell left
        // over from an earlier layout would show up.
        EXPECT_TRUE(rows.insert(index).second);
    }
    EXPECT_EQ(rows.size(), m_pane->Rows().size()) << "seven rows, all in view";
    EXPECT_EQ(m_pane->Scroller()->MadeCount(), made) << "the cells are reused";
}

TEST_F(CharactersPaneOnScreen, TheMissionBarCountsOwnedCharactersAgainstItsGoal) {
    // The order of the cases matters. 12 lies past the mission's range of 0 to 10 and finds it
    // through the id remembered from the smaller counts. The label and the fill stop at the goal:
    // 10/10 and 1, not 12/10 and 1.2.
    const struct {
        int owned;
        const char* label;
        float fill;
        bool complete;
    } cases[] = {{3, "3/10", 0.3f, false}, {9, "9/10", 0.9f, false}, {12, "10/10", 1, true}};
    for (const auto& [owned, label, fill, complete] : cases) {
        Record().unlockedNPCs.clear();
        std::string yaml = "type: BlimkDatabase\nblimkDataCollection:\n";
        // The catalogue has twelve characters in each case, and the first few of them are owned:
        // with 3 owned these are C0, C1 and C2. The doubled braces are how fmt writes a single
        // one.
        for (int index = 0; index < 12; ++index) {
            yaml += fmt::format("  - {{ id: C{} }}\n", index);
            if (index < owned) {
                Record().unlockedNPCs.push_back(fmt::format("C{}", index));
            }
        }
        Resources::AddText("Catalogues/NpcDatabase.asset.yaml", yaml);
        m_pane->GetNode()->SetActive(true);
        m_pane->ShowPane({.catalogue = Resources::Load<BlimkDatabase>("Catalogues/NpcDatabase")});
        // No frame runs between showing the pane and these checks, so ShowPane itself has to bring
        // the bar up to date.
        EXPECT_EQ(Find("Mission/Bar/Count")->GetComponent<Text>()->GetText(), label) << owned;
        EXPECT_FLOAT_EQ(Find("Mission/Bar/Fill")->GetComponent<Image>()->FillAmount(), fill) << owned;
        EXPECT_EQ(Find("Mission/Collect")->IsActiveSelf(), complete) << owned;
        // The collect button replaces both the chest and the bar: they are shown until the goal is
        // reached and hidden from then on.
        EXPECT_EQ(Find("Mission/Chest")->IsActiveSelf(), !complete) << owned;
        EXPECT_EQ(Find("Mission/Bar")->IsActiveSelf(), !complete) << owned;
        m_pane->HidePane();
    }
}

TEST_F(CharactersPane, ABundlesRewardComesAsCoinsBerriesBoostersAndThenCharacters) {
    StoreItemData bundle(StoreItemData::DataType::BUNDLE);
    bundle.coinValue = 500;
    bundle.blimkberryValue = 20;
    bundle.blimkIdList = {"Mid", "Top"};
    // The conversion is static and needs no pane. Coins and berries become one entry each, with
    // the amount as its quantity, and each character gets an entry of its own: 1 + 1 + 2 makes the
    // four expected.
    const RewardData reward = BlimksPaneView::GetRewardByStoreItem(bundle);
    ASSERT_EQ(reward.boosters.size(), 4U);
    EXPECT_EQ(reward.boosters[0].booster, BoosterType::CoinsSingle);
    EXPECT_EQ(reward.boosters[0].quantity, 500);
    EXPECT_EQ(reward.boosters[1].booster, BoosterType::BlimkberrySingle);
    EXPECT_EQ(reward.boosters[2].NPCID, "Mid");
    EXPECT_EQ(reward.boosters[3].NPCID, "Top");
    EXPECT_EQ(reward.boosters[3].booster, BoosterType::NPCUnlock);
}

} // namespace
} // namespace Vektal
