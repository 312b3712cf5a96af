/*
 * Checks how the coin store chooses, lays out and sells its bundles, coin packs and conversions,
 * from plain layout functions up to the opened popup. Both fixtures empty the global item table,
 * and tests refill it with items from Item and Limited, whose dates are set around the fixed
 * instant Now. In the popup tests control runs from Sell and Layout through OpenStore to a button
 * click, a scripted purchase answer and a few frames, because a visible store grants goods on a
 * later frame. Tables and services are reached through static calls, so order matters: data goes
 * in before the store opens, and the purchase service pointer is withdrawn before its object dies.
 */
#include "Blimks/PlayPopups/Village/VillageLevelPopups.h"
#include "Blimks/Store/CoinStore/CoinStoreBoxedBundle.h"
#include "Blimks/Store/CoinStore/CoinStoreBundleButton.h"
#include "Blimks/Store/CoinStore/CoinStorePopupV2.h"
#include "Blimks/Store/CoinStore/CoinStoreViews.h"
#include "Blimks/Store/Sales/LimitedTimeOffers.h"
#include "Blimks/Tutorial/Village/CoinShopFtueManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "BubbleShooterFramework/Views/ToolTipText.h"
#include "engine/Data/Prefab.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Render/Image.h"
#include "engine/Render/Screen.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Text.h"
#include "engine/Util/Clock.h"
#include "model/Store/SpecialSaleData.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/ScriptedPurchases.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

using DataType = StoreItemData::DataType;
using Content = CoinStoreButton::BundleContentType;
using enum BoosterType;

// The fixed present of these tests. Sale windows are offsets from it, so a bundle's being early,
// running or over does not depend on the day the tests run.
const DateTime Now(2030, 3, 4, 12, 0, 0, DateTimeKind::Utc);

// Builds an enabled item with the fields a test rarely cares about. The SKU suffix is read from
// item->id, because the id parameter has been moved from by then; "Pack" gives "skuPack", which
// the purchase tests look for. Coins default to 0, which adds no coin resource to a bundle.
std::shared_ptr<StoreItemData> Item(DataType type, std::string id, int coins = 0) {
    auto item = std::make_shared<StoreItemData>(type);
    item->isEnabled = true;
    item->id = std::move(id);
    item->coinValue = coins;
    item->skuSuffix = "sku" + item->id;
    return item;
}

// Builds a bundle that is on offer at Now, with a window reaching one day to either side, so a
// test changes just the end it is about. The 100 coins give it one resource to picture, and the
// sale id derived from the item id keeps the purchases of different bundles apart.
std::shared_ptr<StoreItemData> Limited(std::string id, int slot, int priority) {
    auto item = Item(DataType::LTO_BUNDLE, std::move(id), 100);
    item->limitedTimeOfferStartTime = DateTimeOffset(Now - TimeSpan::FromDays(1));
    item->limitedTimeOfferEndTime = DateTimeOffset(Now + TimeSpan::FromDays(1));
    item->ltoSlot = slot;
    item->ltoSlotPriority = priority;
    item->saleId = "SALE_" + item->id;
    return item;
}

// An empty name means that no layout exists, and the gaps are deliberate: one pictured good fits
// with none or three resources but not with one. Five pictured goods keep "5npc" with six
// resources and lose it with seven.
TEST(CoinStoreLayoutTest, EachCountOfPicturedGoodsAndResourcesHasItsLayoutOrNone) {
    const std::vector<std::tuple<int, int, std::string_view>> cases{
        {0, 0, ""},     {0, 1, "1res"},     {0, 2, ""},         {0, 6, "6res"}, {0, 7, ""},         {1, 0, "1npc"},
        {1, 1, ""},     {1, 3, "1npc3res"}, {2, 4, "2npc4res"}, {2, 5, ""},     {3, 1, "3npc1res"}, {3, 3, ""},
        {4, 0, "4npc"}, {4, 1, ""},         {5, 6, "5npc"},     {5, 7, ""},     {6, 0, ""},
    };
    for (const auto& [pictured, resources, layout] : cases) {
        EXPECT_EQ(BundleLayoutName(pictured, resources), layout) << pictured << " and " << resources;
    }
}

// Both spellings of the minimap scene have to count as the village, while the gameplay scene and
// an empty scene name must not.
TEST(CoinStoreLayoutTest, TheVillageAndTheMinimapsMapShowTheVillagesSales) {
    for (const auto& [scene, village] : std::vector<std::pair<std::string_view, bool>>{{"Collection", true},
                                                                                       {"BlimksMiniMap", true},
                                                                                       {"BlimkMiniMap", true},
                                                                                       {"BlimksGameplay", false},
                                                                                       {"", false}}) {
        EXPECT_EQ(IsCollectionShop(scene), village) << scene;
    }
}

// The slot outweighs the priority in the key: slot 1 with priority 5 still sorts before slot 2
// with priority 0. A missing slot sorts last even against a bundle that has a slot but no
// priority. The countdown drops minutes and seconds once a day or more is left, so 1 day 02:03:04
// reads "1d 02h".
TEST(CoinStoreLayoutTest, ALimitedBundleWithoutASlotComesAfterEverySlot) {
    EXPECT_LT(LtoOrderKey(*Limited("A", 2, StoreItemData::NoSlot)),
              LtoOrderKey(*Limited("B", StoreItemData::NoSlot, 0)));
    EXPECT_LT(LtoOrderKey(*Limited("A", 1, 5)), LtoOrderKey(*Limited("B", 2, 0)));
    EXPECT_EQ(CountdownText(TimeSpan::FromDays(1) + TimeSpan(2, 3, 4)), "1d 02h");
}

// The retry offer accepts fewer combinations than the store: one resource alone has the store
// layout "1res" but none here. It is wider in one place, since five pictured goods still give
// "5npc" with nine resources.
TEST(RetryOfferTest, TakesFourteenOfTheBundleLayouts) {
    const std::vector<std::tuple<int, int, std::string_view>> cases{
        {0, 1, ""},         {0, 2, ""}, {0, 3, "3res"}, {0, 6, "6res"},     {1, 0, "1npc"}, {1, 1, ""},
        {1, 4, "1npc4res"}, {1, 5, ""}, {2, 0, ""},     {2, 2, "2npc2res"}, {3, 0, ""},     {3, 2, "3npc2res"},
        {3, 3, ""},         {4, 0, ""}, {4, 2, ""},     {5, 0, "5npc"},     {5, 9, "5npc"}, {6, 0, ""},
    };
    int layouts = 0;
    for (int pictured = 0; pictured <= 6; ++pictured) {
        for (int resources = 0; resources <= 6; ++resources) {
            // Counts a pair when both functions agree on a name that is not empty. Five pictured
            // goods are kept out of the sum because they give the same single layout for each
            // resource count of the grid, which would be counted seven times; the expectation
            // below adds it once.
            layouts += RetryOfferLayoutName(pictured, resources) == BundleLayoutName(pictured, resources) &&
                               !RetryOfferLayoutName(pictured, resources).empty() && pictured != 5
                           ? 1
                           : 0;
        }
    }
    EXPECT_EQ(layouts + 1, 14); // and "5npc" for any count of resources
    for (const auto& [pictured, resources, layout] : cases) {
        EXPECT_EQ(RetryOfferLayoutName(pictured, resources), layout) << pictured << " and " << resources;
    }
}

// Runs the offer rule as a table. A losing streak may be met by losses in all or, if the rule
// allows it, by losses on the same level. The highest level is a zero-based index of a completed
// level, so the level about to be played is that index plus 2: index 2 means level 4 and fails a
// minimum of 5, index 3 means level 5 and passes.
TEST(RetryOfferTest, TheRuleOfARunOfWinsOrLosses) {
    // The arguments follow the order of the offer's switches, then the two counts, where -1 stands
    // for a count that is not used. The minimum level is the same in all cases, so only the
    // highest index varies against it.
    const auto rule = [](bool lose, bool win, bool winLose, bool same, int loseTimes, int winTimes) {
        return RetryOfferConfig{.offerId = "r",
                                .enable = true,
                                .loseOffer = lose,
                                .winOffer = win,
                                .winLoseOffer = winLose,
                                .sameLevel = same,
                                .loseTimes = loseTimes,
                                .winTimes = winTimes,
                                .minLevel = 5};
    };
    // The cases are filled by position, so the order of these fields must match the rows below.
    // The field losses counts all losses in the run, and same counts those on the same level.
    struct Case {
        RetryOfferConfig offer;
        int wins, losses, same;
        bool lastWon;
        int highest;
        bool expected;
    };
    const std::vector<Case> cases{
        {rule(true, false, false, true, 3, -1), 0, 1, 3, false, 10, true},   // three on the same level
        {rule(true, false, false, true, 3, -1), 0, 3, 1, false, 10, true},   // or three in all
        {rule(true, false, false, false, 3, -1), 0, 2, 3, false, 10, false}, // the same level does not count
        {rule(true, false, false, true, 3, -1), 0, 3, 3, false, 2, false},   // level 4 is below the minimum
        {rule(true, false, false, true, 3, -1), 0, 3, 3, false, 3, true},    // level 5 is not
        {rule(false, true, false, false, -1, 2), 2, 0, 0, true, 10, true},
        {rule(false, false, false, false, 3, 2), 2, 3, 3, false, 10, false},  // neither kind
        {rule(false, false, true, false, 1, 2), 2, 1, 1, false, 10, true},    // a loss after two wins
        {rule(false, false, true, false, 1, 2), 2, 1, 1, true, 10, false},    // not after a win
        {rule(true, false, false, false, -1, -1), 0, 0, 0, false, 10, false}, // -1 never matches
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& c = cases[index];
        EXPECT_EQ(BlimkLevelInfoPopup::CheckRequeriment(c.offer, c.wins, c.losses, c.same, c.lastWon, c.highest),
                  c.expected)
            << "case " << index;
    }
    // Three losses at level index 10 would satisfy this rule, so the false result can come only
    // from the enable switch.
    RetryOfferConfig off = rule(true, false, false, false, 3, -1);
    off.enable = false;
    EXPECT_FALSE(BlimkLevelInfoPopup::CheckRequeriment(off, 0, 3, 3, false, 10));
}

// Tests the choice of limited bundles for the sales row without opening the store. The item table
// is global and is emptied here, so no bundle of another test can take a slot.
class LimitedTimeRowTest : public UiTest {
protected:
    LimitedTimeRowTest() {
        BlimksSaveService::CreateInstance();
        GameConstants::Tables().StoreItemDataInfos.clear();
    }
    // Replaces the whole item table, then fills the row as a single pass over the sorted bundles.
    // The number already shown is also the zero-based index of the next free slot, so a bundle
    // that does not fit that slot is passed over and not tried again.
    static std::vector<std::string> Row(const std::vector<std::shared_ptr<StoreItemData>>& items, int slots = 2) {
        GameConstants::Tables().StoreItemDataInfos = items;
        const auto sorted = LimitedTimeBundlesOnOffer(Now);
        std::vector<std::string> shown;
        for (const auto& item : sorted) {
            // The room check comes first, so FitsLtoSlot is not asked about an index beyond the
            // row. It gets the full sorted list because the answer for one bundle depends on the
            // others: a slot 1 bundle may take the second place only if no bundle has slot 2 as
            // its own.
            if (static_cast<int>(shown.size()) < slots && FitsLtoSlot(sorted, *item, static_cast<int>(shown.size()))) {
                shown.push_back(item->id);
            }
        }
        return shown;
    }
};

// In the first row the order is B, A, C. B takes index 0, A is refused index 1 because C belongs
// there, and C takes it. Without a slot 2 bundle, A gets the second place and the third bundle
// finds the row full.
TEST_F(LimitedTimeRowTest, SlotsTakeTheirOwnBundlesInPriorityOrder) {
    EXPECT_EQ(Row({Limited("A", 1, 5), Limited("B", 1, 2), Limited("C", 2, 0)}), (std::vector<std::string>{"B", "C"}));
    // Only slot 1 bundles: the first two in order fill both.
    EXPECT_EQ(Row({Limited("A", 1, 5), Limited("B", 1, 2), Limited("C", 1, 9)}), (std::vector<std::string>{"B", "A"}));
    // A slot left out is the largest int: in 32 bits its key would wrap below every slotted bundle's.
    EXPECT_EQ(Row({Limited("Z", StoreItemData::NoSlot, 0), Limited("A", 1, 0)}), (std::vector<std::string>{"A", "Z"}));
}

// The window includes its last instant: a bundle ending exactly at Now stays, one that ended a
// second earlier goes. All five bundles share slot 1 and the row has five places, so a missing one
// was left out for its dates or its purchase and not for lack of room.
TEST_F(LimitedTimeRowTest, ABundleLeavesTheRowOutsideItsWindowAndOnceItsSaleIsBought) {
    auto early = Limited("Early", 1, 0);
    early->limitedTimeOfferStartTime = DateTimeOffset(Now + TimeSpan::FromMinutes(1));
    auto over = Limited("Over", 1, 1);
    over->limitedTimeOfferEndTime = DateTimeOffset(Now - TimeSpan::FromSeconds(1));
    auto bought = Limited("Bought", 1, 2);
    // A purchase is remembered as the sale id stored under the bundle's own key. The bundle is
    // hidden when the stored id equals its present one, so a new sale id would put the same bundle
    // on offer again.
    Preferences::SetString("LTO_BUNDLE/Bought", bought->saleId);
    auto always = Limited("Always", 1, 3);
    // The sale id "*" marks a bundle that can be bought repeatedly: it stays in the row although
    // the stored value matches.
    always->saleId = "*";
    Preferences::SetString("LTO_BUNDLE/Always", "*");
    auto endsNow = Limited("EndsNow", 1, 4);
    endsNow->limitedTimeOfferEndTime = DateTimeOffset(Now);
    EXPECT_EQ(Row({early, over, bought, always, endsNow}, 5), (std::vector<std::string>{"Always", "EndsNow"}));
}

// Choosing the bundles and counting down must use the same clock. If the timer read the device
// clock instead, a bundle the row has just chosen would show as already over.
TEST_F(LimitedTimeRowTest, TheRowCountsDownByTheClockThatChoseItsBundles) {
    // The server's clock is an hour behind the device's: the bundle is on by the server, over by the device.
    Clock::SetUtcNow(Now);
    // The server time has to be fetched while the device clock still reads Now. Moving the clock
    // afterwards separates the two: the device then stands an hour past the bundle's end, while by
    // the server almost an hour is left.
    ServerTime::CreateInternetChecker();
    ASSERT_TRUE(RunUntil(ServerTime::IsServerTimeFetched, 4));
    Clock::SetUtcNow(Now + TimeSpan::FromHours(2));
    Preferences::SetInt("AgeGateKey", 30);
    Preferences::SetInt("EUAgeGateKey", 30);
    ScriptedPurchases purchases;
    CoinStorePopupV2::SetPurchaseService(&purchases);
    auto bundle = Limited("Ending", 1, 0);
    bundle->limitedTimeOfferEndTime = DateTimeOffset(Now + TimeSpan::FromHours(1));
    GameConstants::Tables().StoreItemDataInfos = {bundle};

    // The lists pair up by position, so entry 0 of each belongs to Slot1 and entry 1 to Slot2.
    // Both slots start inactive, which makes an active Slot1 proof that Setup found a bundle for
    // it.
    Node* ui = BuildUi(R"(Row:
  LTOSaleButton:
    m_artObject: [Slot1, Slot2]
    m_blimkArt: [Slot1/Blimk, Slot2/Blimk]
    m_decorationArt: [Slot1/Decor, Slot2/Decor]
    m_defaultArt: [Slot1/Default, Slot2/Default]
    m_timerLabel: [Slot1/Timer/Text, Slot2/Timer/Text]
  children:
    Slot1: { base: Store/Sales/LtoSaleButton, active: false }
    Slot2: { base: Store/Sales/LtoSaleButton, active: false, at: [300, 0] }
)");
    auto& row = *ui->Find("Row")->GetComponent<LTOSaleButton>();
    row.Setup();
    RunSeconds(2);
    ASSERT_EQ(row.shown().size(), 1U);
    EXPECT_TRUE(ui->Find("Row/Slot1")->IsActiveSelf());
    EXPECT_TRUE(ui->Find("Row/Slot1/Default")->IsActiveSelf());
    EXPECT_FALSE(ui->Find("Row/Slot2")->IsActiveSelf());
    const std::string left = ui->Find("Row/Slot1/Timer/Text")->GetComponent<Text>()->PlainText();
    // One hour less the two seconds run above is about 00:59:58. Comparing the prefix alone
    // accepts 50 to 59 seconds, so a frame more or less does not fail the test.
    EXPECT_TRUE(left.starts_with("00:59:5")) << left;
    // The scripted purchases are a local of this test, so the store must let go of the pointer
    // before the function returns.
    CoinStorePopupV2::SetPurchaseService(nullptr);
}

// Sets up what the store popup needs: a known window size and clock, the save, popup and tooltip
// services, a scripted purchase service, and empty item and layout tables.
class CoinStoreTest : public UiTest {
protected:
    CoinStoreTest() {
        Screen::SetWindowSize(Screen::ReferenceSize);
        Clock::SetUtcNow(Now);
        BlimksSaveService::CreateInstance();
        NewPopupService::CreateInstance();
        ToolTipService::CreateInstance();
        CoinStorePopupV2::SetPurchaseService(&m_purchases);
        GameConstants::Tables().StoreItemDataInfos.clear();
        GameConstants::Tables().StoreGameplayItemLayout = {};
        GameConstants::Tables().StoreItemLayout = {};
    }
    // The body of a destructor runs before the members are destroyed, so the store drops its
    // pointer while m_purchases still exists.
    ~CoinStoreTest() override { CoinStorePopupV2::SetPurchaseService(nullptr); }

    // Puts an item into the global table. To appear in the store its id must also be named in one
    // of the lists of Layout().
    static void Sell(const std::shared_ptr<StoreItemData>& item) {
        GameConstants::Tables().StoreItemDataInfos.push_back(item);
    }
    /// Both layouts, since the long view always takes the village's.
    static ShortStoreLayout& Layout() { return GameConstants::Tables().StoreGameplayItemLayout; }
    // Copies the layout as it is at this moment. Changes made through Layout() after OpenStore do
    // not reach the village's copy, so tests fill the lists first.
    static void SameLayoutForTheVillage() { GameConstants::Tables().StoreItemLayout = Layout(); }

    // Opens the store through the popup queue, as the game would. The location is set before
    // opening, since it decides where the store starts, and two seconds are run so that tests see
    // the views after the opening has settled.
    CoinStorePopupV2& OpenStore(ViewLocation where = ViewLocation::Normal) {
        SameLayoutForTheVillage();
        IPopupService* popups = NewPopupService::Instance();
        auto* store = popups->GetPopup<CoinStorePopupV2>("CoinStoreV2Popup");
        store->SetShowLocation(where);
        popups->OpenAndGoToFrontOfQueue(store);
        RunSeconds(2);
        return *store;
    }

    // Returns the ids of the visible buttons in the order the view holds them, so tests can check
    // choice and order together. Buttons that were made but switched off are skipped.
    static std::vector<std::string> Shown(const CoinStorePopupView& view) {
        std::vector<std::string> ids;
        for (const Ref<CoinStoreButton>& button : view.buttons()) {
            if (button && button->GetNode()->IsActiveSelf()) {
                ids.push_back(button->storeItemData()->id);
            }
        }
        return ids;
    }

    // Finds a button by item id whether it is visible or not, so a test can also check that one is
    // hidden. An unknown id throws, which fails the test with the id in its message instead of
    // handing back a null button.
    static CoinStoreButton& ButtonOf(const CoinStorePopupView& view, std::string_view id) {
        for (const Ref<CoinStoreButton>& button : view.buttons()) {
            if (button && button->storeItemData()->id == id) {
                return *button;
            }
        }
        throw std::runtime_error("no button for " + std::string(id));
    }

    // Creates a prefab under a fresh parent node and returns its component, for tests of a single
    // button that need no popup around it.
    template <class T>
    T& Made(std::string_view prefab) {
        return *Instantiate<T>(Prefab::Load(prefab), BuildUi("Place: {}"));
    }

    // Owned by the fixture and lent to the store by pointer. It records the products asked for and
    // holds back the answer until a test calls Answer, which lets a test act while a purchase is
    // pending.
    ScriptedPurchases m_purchases;
};

// The character list can hold decorations too, and the id tells them apart: here it yields both
// Blimk and Decor. Extra hearts count as Hearts although they are listed among the boosters.
TEST_F(CoinStoreTest, ContentTypesComeFromCurrenciesBoostersHeartsAndTheCharacterList) {
    auto& button = Made<CoinStoreButton>("Store/CoinStore/CoinButton");
    auto item = Item(DataType::BUNDLE, "B", 1000);
    item->boosterQuantityData = {{RainbowBubble, 2}, {ExtraHearts, 1}};
    item->blimkIdList = {"TovikBlimk", "BlimkHouseBlueDecor"};
    button.EvaluateBundleContentType(item.get());
    EXPECT_EQ(button.bundleContentType(),
              Content::Coins | Content::Boosters | Content::Hearts | Content::Blimk | Content::Decor);
    // Evaluating again must start from nothing, or the Blimk and Decor flags of the first round
    // would remain. The separate decoration list does not set the Decor flag.
    item->blimkIdList.clear();
    item->decorationIdList = {{"BlimkHouseBlueDecor", 1}};
    button.EvaluateBundleContentType(item.get());
    EXPECT_FALSE(button.HasAnyContentOfType({Content::Blimk, Content::Decor}));
}

// For a conversion the coin value is the price to pay and not the goods. With 500 regular and 400
// on sale, the button asks for 400 and strikes through 500.
TEST_F(CoinStoreTest, APriceInCoinsOnSaleShowsTheRegularPriceStruckThrough) {
    auto& button = Made<CoinStoreButton>("Store/CoinStore/CoinButton");
    auto item = Item(DataType::COIN_CONVERSION, "C", 500);
    item->saleCoinValue = 400;
    button.SetData(item);
    Node* root = button.GetNode();
    EXPECT_EQ(root->Find("Root/Buy/Label")->GetComponent<Text>()->GetText(), "400");
    EXPECT_TRUE(root->Find("Root/Was")->IsActiveSelf());
    EXPECT_EQ(root->Find("Root/Was/Price")->GetComponent<Text>()->GetText(), "500");

    // A sale product that the store does not price leaves the regular price alone.
    button.SetSKU("com.sale");
    // The same button is filled again, so the struck price shown for the conversion must be
    // switched off by this second SetData and not merely left unset.
    button.SetSlashedSKU("com.unpriced");
    button.SetData(Item(DataType::COIN_PACK, "P", 100));
    EXPECT_EQ(root->Find("Root/Buy/Label")->GetComponent<Text>()->GetText(), "$1.99");
    EXPECT_FALSE(root->Find("Root/Was")->IsActiveSelf());
}

// One character, two boosters and the coins make one pictured good and three resources, hence
// "1npc3res". The captions put the boosters first in their listed order and the coins last, with a
// thousands separator.
TEST_F(CoinStoreTest, ABundleFillsTheLayoutForItsCountsAndHidesWhenNoneFits) {
    auto& button = Made<CoinStoreButtonBundleV2>("Store/CoinStore/BundleButton");
    auto item = Item(DataType::BUNDLE, "B", 1000);
    item->blimkIdList = {"TovikBlimk"};
    item->boosterQuantityData = {{RainbowBubble, 2}, {HorizontalZap, 3}};
    item->saleBanner = "BESTVALUE";
    button.SetData(item);
    const CoinStoreButtonBundleContent* content = button.bundleContent();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->GetNode()->Name(), "1npc3res");
    ASSERT_EQ(content->resourceItems().size(), 3U);
    std::vector<std::string> captions;
    for (const auto& slot : content->resourceItems()) {
        captions.push_back(slot->caption()->GetText());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"x2", "x3", "1,000"}));
    EXPECT_TRUE(content->blimkItems().front()->GetNode()->IsActiveSelf());
    EXPECT_TRUE(button.GetNode()->Find("Root/BESTVALUE")->IsActiveSelf());
    EXPECT_FALSE(button.GetNode()->Find("Root/SALE")->IsActiveSelf());

    // Coins and blimkberries make two resources with nothing pictured, a pair that has no layout.
    // The expected error is announced before SetData, which is the call that logs it.
    AllowError("Bundle `Two` layout not supported!");
    auto two = Item(DataType::BUNDLE, "Two", 1000);
    two->blimkberryValue = 5;
    button.SetData(two);
    EXPECT_FALSE(button.GetNode()->IsActiveSelf());
}

// The item has 0 coins, so the hearts are its one resource. For unlimited hearts the quantity is a
// time in hours, so the caption starts with 24 and the hours abbreviation; just its first three
// characters are compared because more text may follow.
TEST_F(CoinStoreTest, ASingleResourceShowsItsLargerPictureAndName) {
    auto& button = Made<CoinStoreButtonBundleV2>("Store/CoinStore/BundleButton");
    auto item = Item(DataType::BUNDLE, "One");
    item->boosterQuantityData = {{UnlimitedHearts, 24}};
    button.SetData(item);
    const auto& slots = button.bundleContent()->resourceItems();
    ASSERT_EQ(slots.size(), 1U);
    EXPECT_EQ(slots.front()->image()->GetSprite(), Sprite::Get("Icons/HeartUnlimited"));
    EXPECT_EQ(slots.front()->caption()->GetText().substr(0, 3), "24" + Localization::GetText("HoursAbbreviation"));
}

TEST_F(CoinStoreTest, LimitedBundlesOnOfferReplaceTheirBundleAndThoseOutOfTimeOrBoughtAreLeftOut) {
    auto running = Limited("Running", 1, 1);
    // While Running is on offer it takes the place of the bundle named here, so Regular drops out
    // of the valid items although the layout lists it.
    running->replaceBundlePackId = "Regular";
    auto early = Limited("Early", 1, 1);
    early->limitedTimeOfferStartTime = DateTimeOffset(Now + TimeSpan::FromHours(1));
    auto over = Limited("Over", 1, 1);
    over->limitedTimeOfferEndTime = DateTimeOffset(Now);
    auto bought = Limited("Bought", 1, 1);
    Preferences::SetString("LTO_BUNDLE/Bought", bought->saleId);
    auto again = Limited("Again", 1, 1);
    again->saleId = "*";
    Preferences::SetString("LTO_BUNDLE/Again", "*");
    for (const auto& item : {running, early, over, bought, again, Item(DataType::BUNDLE, "Regular")}) {
        Sell(item);
    }
    // "Unknown" has no item in the table, so an id in the layout without an item must be skipped
    // without disturbing the others.
    Layout().ltoBundleIds = {"Running", "Early", "Over", "Bought", "Again", "Unknown"};
    Layout().longBundleIds = {"Regular"};
    auto& store = OpenStore();
    std::vector<std::string> valid;
    // Coin packs are left out of the comparison, so the expected list speaks about bundles alone.
    for (const auto& item : store.GetValidItemsLongView()) {
        if (item->dataType != DataType::COIN_PACK) {
            valid.push_back(item->id);
        }
    }
    EXPECT_EQ(valid, (std::vector<std::string>{"Running", "Again"}));
}

// The layout lists the limited bundles out of order, and slot and priority put them right: SlotOne
// before SlotTwo. SlotOneLater gets no place because slot 2 has a bundle of its own, and PackB is
// the third currency item where two fit.
TEST_F(CoinStoreTest, TheShortViewShowsTwoBundlesBySlotAndTwoCurrencyItems) {
    for (const auto& item : {Limited("SlotOne", 1, 2), Limited("SlotTwo", 2, 0), Limited("SlotOneLater", 1, 9),
                             Item(DataType::BUNDLE, "Regular"), Item(DataType::COIN_PACK, "PackA", 100),
                             Item(DataType::COIN_PACK, "PackB", 200), Item(DataType::COIN_CONVERSION, "Berries", 50)}) {
        // Gives the regular bundle one resource, as the limited ones already have. An empty bundle
        // has no layout and would be hidden for that reason, which would prove nothing about the
        // view's limit of two.
        if (item->dataType == DataType::BUNDLE || item->dataType == DataType::LTO_BUNDLE) {
            item->coinValue = 100;
        }
        Sell(item);
    }
    Layout().ltoBundleIds = {"SlotOneLater", "SlotTwo", "SlotOne"};
    Layout().shortBundleIds = {"Regular"};
    Layout().shortCoinIds = {"PackA", "Berries", "PackB"};
    auto& store = OpenStore();
    EXPECT_EQ(Shown(*store.shortView()), (std::vector<std::string>{"SlotOne", "SlotTwo", "PackA", "Berries"}));
    // The regular bundle is made, and the layout hides it.
    EXPECT_EQ(store.shortView()->buttons().size(), 5U);

    // The two currency cards stand side by side, also when the view comes into sight before any layout has given its
    // panels their widths, as at the store's first opening in a window.
    const auto apart = [&] {
        const float left = ButtonOf(*store.shortView(), "PackA").GetNode()->LocalPosition().x;
        const float right = ButtonOf(*store.shortView(), "Berries").GetNode()->LocalPosition().x;
        return left < -100 && right > 100;
    };
    EXPECT_TRUE(apart());
    store.shortView()->GetNode()->SetActive(false);
    Node* currency = store.shortView()->GetNode()->Find("Content/Currency");
    ASSERT_TRUE(currency);
    // Brings back the state before a first layout: the view is hidden and its panel has no width,
    // while the height is kept. StartIntroAnimation then has to settle the widths itself, or both
    // cards would be placed from a width of 0 and fall on each other.
    currency->SetSize({0, currency->Size().y});
    store.shortView()->StartIntroAnimation();
    EXPECT_TRUE(apart());
}

// Five packs at two to a row need three rows, so the row count must round up: 5 / 2 in whole
// numbers would give 2 and cut off Pack5. Four conversions are on sale, and the fourth gets a
// button that stays hidden.
TEST_F(CoinStoreTest, TheLongViewCountsALastRowWithOneCoinPackAndKeepsThreeConversions) {
    std::vector<std::string> packs;
    for (int number = 1; number <= 5; ++number) {
        packs.push_back("Pack" + std::to_string(number));
        Sell(Item(DataType::COIN_PACK, packs.back(), 100 * number));
    }
    std::vector<std::string> conversions;
    for (int number = 1; number <= 4; ++number) {
        conversions.push_back("Berries" + std::to_string(number));
        Sell(Item(DataType::COIN_CONVERSION, conversions.back(), 10 * number));
    }
    Layout().longCoinIds = packs;
    Layout().longCoinIds.insert(Layout().longCoinIds.end(), conversions.begin(), conversions.end());
    auto& store = OpenStore(ViewLocation::CoinConversion);
    RunSeconds(1);
    CoinStorePopupLongView& view = *store.longView();
    // The height of one row is the card's own height, read from the prefab, plus a gap of 10.
    // Pack5 stands in the third row, so its offset is two such rows down.
    const float row = Prefab::Load("Store/CoinStore/CoinButton").Template()->Size().y + 10;
    const Node* coins = ButtonOf(view, "Pack1").GetNode()->Parent();
    EXPECT_FLOAT_EQ(coins->Size().y, 3 * row);
    EXPECT_FLOAT_EQ(ButtonOf(view, "Pack5").GetNode()->AnchoredPosition().y, -2 * row);
    EXPECT_TRUE(ButtonOf(view, "Berries3").GetNode()->IsActiveSelf());
    EXPECT_FALSE(ButtonOf(view, "Berries4").GetNode()->IsActiveSelf());
    // Scrolled to its end, the last row's cards stand whole inside the view, with a margin under them.
    const Rect shown = view.GetNode()->WorldRect();
    const Rect card = ButtonOf(view, "Berries1").GetNode()->Find("Big")->WorldRect();
    // World sizes depend on how the popup is scaled to the screen. Dividing the card's own height
    // by its world height gives a factor that turns the margin below back into layout units, where
    // it must be at least 15.
    const float perUnit = ButtonOf(view, "Berries1").GetNode()->Find("Big")->Size().y / card.Size().y;
    EXPECT_GE((card.min.y - shown.min.y) * perUnit, 15) << card.min.y << " " << shown.min.y;
    EXPECT_LT(card.max.y, shown.max.y);
}

// The sale price of 4000 decides, not the regular 5000: 3999 coins bring up the tooltip, and one
// more is enough. The conversion is then handed on through CoinConversionSuccessful without going
// to the purchase service.
TEST_F(CoinStoreTest, AConversionNeedsItsSalePriceInCoinsAndOtherwiseShowsTheTooltip) {
    auto conversion = Item(DataType::COIN_CONVERSION, "Berries", 5000);
    conversion->saleCoinValue = 4000;
    conversion->blimkberryValue = 50;
    Sell(conversion);
    Layout().shortCoinIds = {"Berries"};
    auto& store = OpenStore();
    std::vector<std::shared_ptr<StoreItemData>> asked;
    store.CoinConversionSuccessful.Add(&store,
                                       [&](const std::shared_ptr<StoreItemData>& item) { asked.push_back(item); });

    BlimkInventory::AddCoins(3999, CoinEffector::IGNORE);
    store.HandleCoinStoreButtonClick(&ButtonOf(*store.shortView(), "Berries"));
    RunFrames(2);
    EXPECT_TRUE(asked.empty());
    auto* tip = ToolTipService::Instance()->GetToolTip<ToolTipText>("NotEnoughBlimkberriesText");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->GetNode()->IsActiveInHierarchy());

    BlimkInventory::AddCoins(1, CoinEffector::IGNORE);
    store.HandleCoinStoreButtonClick(&ButtonOf(*store.shortView(), "Berries"));
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked.front(), conversion);
    // The flow makes the exchange; the store spends nothing itself.
    EXPECT_EQ(BlimkInventory::GetCoinCount(), 4000);
    EXPECT_TRUE(m_purchases.asked.empty());
}

// The second tap comes while the first purchase is still pending and must not ask again, or the
// player could pay twice. The answer is only noted when it arrives, and the following frames add
// the coins, write the purchase history and confirm.
TEST_F(CoinStoreTest, APaidPurchaseIsGrantedSavedAndConfirmedOnceAndASecondTapWaits) {
    auto pack = Item(DataType::COIN_PACK, "Pack", 3300);
    Sell(pack);
    Layout().shortCoinIds = {"Pack"};
    auto& store = OpenStore();
    std::vector<std::string> succeeded;
    store.PurchaseSuccessful.Add(&store, [&](const std::string& id, const auto&) { succeeded.push_back(id); });
    const int before = BlimkInventory::GetCoinCount();

    CoinStoreButton& button = ButtonOf(*store.shortView(), "Pack");
    store.HandleCoinStoreButtonClick(&button);
    store.HandleCoinStoreButtonClick(&button);
    ASSERT_EQ(m_purchases.asked.size(), 1U);
    EXPECT_EQ(m_purchases.asked.front(), CoinStorePopupV2::ProductId("skuPack"));
    m_purchases.Answer(true);
    EXPECT_EQ(BlimkInventory::GetCoinCount(), before) << "granted on a later frame";
    RunFrames(2);
    EXPECT_EQ(BlimkInventory::GetCoinCount(), before + 3300);
    EXPECT_EQ(m_purchases.confirmed, 1);
    EXPECT_EQ(succeeded, std::vector<std::string>{CoinStorePopupV2::ProductId("skuPack")});
    EXPECT_EQ(BlimksSaveService::Record().iapPurchaseHistory.size(), 1U);
    EXPECT_FALSE(store.isInTransaction());
}

// A hidden store gets no frames in which to finish a purchase, so the answer itself must do the
// whole grant. That is why no frames are run between Answer and the checks.
TEST_F(CoinStoreTest, AnAnswerThatComesWhileTheStoreIsHiddenIsGrantedAtOnce) {
    Sell(Item(DataType::COIN_PACK, "Pack", 3300));
    Layout().shortCoinIds = {"Pack"};
    auto& store = OpenStore();
    const int before = BlimkInventory::GetCoinCount();
    store.HandleCoinStoreButtonClick(&ButtonOf(*store.shortView(), "Pack"));
    NewPopupService::Instance()->ClosePopup(&store);
    // Closing takes some time, and an answer during it would still find the store active. Waiting
    // until it is inactive makes sure that the immediate path is the one tested.
    ASSERT_TRUE(RunUntil([&] { return !store.IsActiveAndEnabled(); }));
    m_purchases.Answer(true);
    EXPECT_EQ(BlimkInventory::GetCoinCount(), before + 3300);
    EXPECT_EQ(m_purchases.confirmed, 1);
    EXPECT_FALSE(store.isInTransaction());
}

// A refused purchase and an answer without a product report different reasons, "Error" and
// "nullProduct". Neither may grant or confirm, and both must end the transaction.
TEST_F(CoinStoreTest, AFailedOrEmptyAnswerGrantsNothingAndLeavesTheStoreUsable) {
    Sell(Item(DataType::COIN_PACK, "Pack", 3300));
    Layout().shortCoinIds = {"Pack"};
    auto& store = OpenStore();
    std::vector<std::string> reasons;
    store.PurchaseFailed.Add(&store, [&](const std::string&, const std::string& reason) { reasons.push_back(reason); });
    const int before = BlimkInventory::GetCoinCount();
    CoinStoreButton& button = ButtonOf(*store.shortView(), "Pack");

    store.HandleCoinStoreButtonClick(&button);
    m_purchases.Answer(false);
    // These frames let the store handle the failure. Until the transaction has ended a further tap
    // is ignored, so the second purchase would not start.
    RunFrames(2);
    store.HandleCoinStoreButtonClick(&button);
    m_purchases.Answer(false, false);
    RunFrames(2);
    EXPECT_EQ(reasons, (std::vector<std::string>{"Error", "nullProduct"}));
    EXPECT_EQ(BlimkInventory::GetCoinCount(), before);
    EXPECT_EQ(m_purchases.confirmed, 0);
    EXPECT_FALSE(store.isInTransaction());
}

TEST_F(CoinStoreTest, APurchaseWhoseGrantFailsNeverGrantsItsGoodsToTheNextOne) {
    Sell(Item(DataType::COIN_PACK, "Small", 100));
    Sell(Item(DataType::COIN_PACK, "Large", 5000));
    Layout().shortCoinIds = {"Small", "Large"};
    auto& store = OpenStore();
    const int before = BlimkInventory::GetCoinCount();

    // The first purchase's confirmation throws: the grant ends there, unconfirmed, and the store must not keep it.
    AllowError("could not be granted");
    store.HandleCoinStoreButtonClick(&ButtonOf(*store.shortView(), "Small"));
    // Takes the waiting callback out of the scripted service, so the test can answer by hand with
    // a confirmation that throws. The confirmed count therefore stays at 0 for this purchase.
    PurchaseResultCallback first = std::exchange(m_purchases.pending, nullptr);
    first(m_purchases.asked.back(), Product{.id = m_purchases.asked.back(), .transactionId = "T1"}, true,
          [] { throw std::runtime_error("the store went away"); });
    RunFrames(2);

    store.HandleCoinStoreButtonClick(&ButtonOf(*store.shortView(), "Large"));
    ASSERT_EQ(m_purchases.asked.size(), 2U);
    m_purchases.Answer(true);
    RunFrames(2);
    // The small pack's 100 coins were added before its confirmation threw. They must appear once:
    // had the store kept the first purchase, answering the second would add them again.
    EXPECT_EQ(BlimkInventory::GetCoinCount(), before + 100 + 5000);
    EXPECT_EQ(m_purchases.confirmed, 1);
}

// Saving comes before granting and confirming. An unconfirmed purchase can be delivered again
// later, so coins given without a save could be given twice, and a confirmation without a save
// could lose them.
TEST_F(CoinStoreTest, APurchaseThatCannotBeSavedIsNeitherGrantedNorConfirmed) {
    Sell(Item(DataType::COIN_PACK, "Pack", 3300));
    Layout().shortCoinIds = {"Pack"};
    auto& store = OpenStore();
    std::vector<std::string> reasons;
    store.PurchaseFailed.Add(&store, [&](const std::string&, const std::string& reason) { reasons.push_back(reason); });
    const int before = BlimkInventory::GetCoinCount();
    store.HandleCoinStoreButtonClick(&ButtonOf(*store.shortView(), "Pack"));
    m_purchases.Answer(true);
    // The answer alone does not save anything yet, so file operations made to fail from here on
    // still catch the save in the next frames. Setting the count to 0 afterwards ends the failures
    // before the checks.
    Files::FailOperation(1, 1000);
    RunFrames(2);
    Files::FailOperation(1, 0);
    EXPECT_EQ(m_purchases.confirmed, 0) << "the store hands it over again";
    EXPECT_EQ(BlimkInventory::GetCoinCount(), before);
    EXPECT_EQ(reasons, std::vector<std::string>{"Error"});
    EXPECT_FALSE(store.isInTransaction());
}

// A special sale lives in the save record, apart from the store's item table. Buying it here must
// move it from the current sales to the bought ones, so that it is not offered elsewhere.
TEST_F(CoinStoreTest, ASaleBoughtInTheStoreIsBoughtEverywhere) {
    SpecialSaleData sale;
    sale.offerId = "SpringSale";
    sale.isTimeOffer = true;
    sale.levelToUnlock = 0;
    sale.durationInMinutes = 90;
    BlimksSaveService::Record().AddSpecialSale(sale);
    auto item = Item(DataType::BUNDLE, "SpringSale", 700);
    Sell(Item(DataType::COIN_PACK, "Pack", 1));
    Layout().shortCoinIds = {"Pack"};
    auto& store = OpenStore();
    // Starts the purchase directly, since the sale's item is neither in the table nor in the
    // layout and has no button. The product id is in lower case, while the record must end up with
    // the offer id "SpringSale" as it was written.
    store.HandleIapTransaction(CoinStorePopupV2::ProductId("springsale"), item);
    m_purchases.Answer(true);
    RunFrames(2);
    const auto& bought = BlimksSaveService::Record().boughtSpecialSales;
    EXPECT_NE(std::ranges::find(bought, "SpringSale"), bought.end());
    EXPECT_TRUE(BlimksSaveService::Record().GetAllCurrentSpecialSales().empty());
}

// The contents choose which boxes are switched on. One button is filled three times, so the later
// checks start from boxes that an earlier bundle left on.
TEST_F(CoinStoreTest, TheBoxedBundleSwitchesOnTheBoxesForWhatItHolds) {
    auto& button = Made<CoinStoreButtonBundle>("Store/CoinStore/BoxedBundleButton");
    Node* root = button.GetNode();
    const auto shown = [&](std::string_view path) { return root->Find(path)->IsActiveSelf(); };

    auto withCharacter = Item(DataType::BUNDLE, "A", 500);
    withCharacter->blimkIdList = {"TovikBlimk"};
    withCharacter->boosterQuantityData = {{RainbowBubble, 2}, {HorizontalZap, 2}};
    withCharacter->saleBanner = "BESTVALUE";
    button.SetData(withCharacter);
    EXPECT_TRUE(shown("Root/Right1") && shown("Root/Left8") && shown("Root/Design5") && shown("Root/BestValue"));
    EXPECT_FALSE(shown("Root/Left6") || shown("Root/Whole3") || shown("Root/Sale"));

    auto fourBoosters = Item(DataType::BUNDLE, "B");
    fourBoosters->boosterQuantityData = {{RainbowBubble, 1}, {HorizontalZap, 1}, {VerticalZap, 1}, {ColorClear, 1}};
    fourBoosters->saleBanner = "Sale";
    button.SetData(fourBoosters);
    EXPECT_TRUE(shown("Root/Right2") && shown("Root/Left6") && shown("Root/Sale"));
    // Four boosters do not fill the six slots in sequence: they take 0, 1, 3 and 4 and leave 2 and
    // 5 empty, which splits them evenly between the two groups of three.
    std::vector<bool> slots;
    for (int slot = 0; slot < 6; ++slot) {
        slots.push_back(shown("Root/Left6/S" + std::to_string(slot)));
    }
    EXPECT_EQ(slots, (std::vector<bool>{true, true, false, true, true, false}));

    // With nothing but coins and blimkberries the bundle uses the box without a left and right
    // side. Two of its three places are filled, the second with the blimkberries.
    auto currencies = Item(DataType::BUNDLE, "C", 2500);
    currencies->blimkberryValue = 1000;
    button.SetData(currencies);
    EXPECT_TRUE(shown("Root/Whole3/C0") && shown("Root/Whole3/C1") && !shown("Root/Whole3/C2"));
    EXPECT_EQ(root->Find("Root/Whole3/C1/Amount")->GetComponent<Text>()->GetText(), "1,000");
}

// The spacing grows as the contents get fewer, within the given 10 to 40. With all six inner nodes
// active it is 25, the middle of that range, and the row's width becomes 100 + 25 + 100 = 225.
TEST_F(CoinStoreTest, LayoutHelpersSpaceAndScaleAsTheirContentsAsk) {
    Node* row = BuildUi(R"(
Row:
  CoinStoreBundleLayout: { m_minSpacing: 10, m_maxSpacing: 40 }
  children:
    A: { size: [100, 50], children: { A1: {}, A2: {}, A3: {} } }
    B: { size: [100, 50], children: { B1: {}, B2: {}, B3: {} } }
Wide: { size: [300, 50], ScaleToPreferredWidth: { m_preferredWidth: 240 } }
Narrow: { size: [100, 50], ScaleToPreferredWidth: { m_preferredWidth: 240 } }
)");
    RunFrames(2);
    auto* layout = row->Find("Row")->GetComponent<CoinStoreBundleLayout>();
    EXPECT_FLOAT_EQ(layout->spacing(), 25);
    EXPECT_FLOAT_EQ(row->Find("Row")->Size().x, 225);
    // Only A's three inner nodes stay active, and the spacing reaches its maximum. Switching nodes
    // off has to be noticed without a call to the layout, within the one frame run below.
    row->Find("Row/B/B1")->SetActive(false);
    row->Find("Row/B/B2")->SetActive(false);
    row->Find("Row/B/B3")->SetActive(false);
    RunFrames(1);
    EXPECT_FLOAT_EQ(layout->spacing(), 40);
    // The scale is the preferred width over the actual one, 240 / 300 = 0.8, but growth is
    // limited: 240 / 100 would be 2.4, and the narrow node stops at 1.2.
    EXPECT_FLOAT_EQ(row->Find("Wide")->LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(row->Find("Narrow")->LocalScale().x, 1.2f);
}

// The level index counts completed levels from 0, so index 5 means that the seventh level is next
// and the tutorial runs, while index 4 is one too early. At index 9 the level would allow it, but
// the saved flag keeps it from coming again.
TEST_F(CoinStoreTest, TheCoinShopTutorialComesOnceFromTheSeventhLevelOn) {
    struct Case {
        int levelIndex;
        bool seen;
        bool runs;
        bool seenAfter;
    };
    for (const Case& c : {Case{4, false, false, false}, Case{5, false, true, true}, Case{9, true, false, true}}) {
        BlimksSaveService::Record().highestLevelCompletedIndex = c.levelIndex;
        BlimksSaveService::Record().coinShopFTUEPopupShown = c.seen;
        // The graph imitates the village's flow with a single action. Beat lasts as long as that
        // action does, so the name of the active state tells whether the tutorial is running or
        // was passed over.
        Node* root = BuildUi(R"(
Tutorial: { base: Store/CoinStore/CoinShopTutorial }
FSM:
  StateGraph:
    variables: { NoFTUE: true }
    states:
      Beat: { actions: [CoinShopFTUEAction: { manager: /Tutorial }], next: Done }
      Done: {}
)");
        RunFrames(3);
        auto* graph = root->Find("FSM")->GetComponent<StateGraph>();
        const IPopup* top = NewPopupService::Instance()->ActivePopup();
        const bool carded = top != nullptr && top->GameObject()->Name().starts_with("FtueCoinShopPopup");
        EXPECT_EQ(carded, c.runs) << c.levelIndex;
        EXPECT_EQ(graph->ActiveStateName(), c.runs ? "Beat" : "Done") << c.levelIndex;
        // The flag is already checked here, before the tutorial is finished: it is saved when the
        // card appears, so leaving halfway does not bring the tutorial back.
        EXPECT_EQ(BlimksSaveService::Record().coinShopFTUEPopupShown, c.seenAfter) << c.levelIndex;
        // While it runs, the village's later tutorials of the visit (the video coins) stand back.
        const bool* noFtue = graph->FindVariable<bool>("NoFTUE");
        ASSERT_NE(noFtue, nullptr);
        EXPECT_EQ(*noFtue, !c.runs) << c.levelIndex;
        if (c.runs) {
            auto* manager = root->Find("Tutorial")->GetComponent<CoinShopFtueManager>();
            // Finishing does not release the graph at once. It is still in Beat after one second
            // and reaches Done within the next.
            manager->FinishFTUE(true);
            RunSeconds(1);
            EXPECT_EQ(graph->ActiveStateName(), "Beat") << "a moment after the end";
            RunSeconds(1);
            EXPECT_EQ(graph->ActiveStateName(), "Done");
            // The popup service is shared by the three cases. A card left open would still be the
            // active popup in the next one and be taken for a tutorial that ran.
            NewPopupService::Instance()->CloseAllPopups();
            RunSeconds(1);
        }
        Destroy(root);
        RunFrames(1);
    }
}

} // namespace
} // namespace Vektal
