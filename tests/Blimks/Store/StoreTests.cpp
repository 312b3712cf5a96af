/*
 * Checks the store from its encrypted product tables up to its popups and the granting of paid
 * goods. The tests share one fixture, which sets up a save service and a popup service, and what a
 * purchase did is read back from the save record and from the texts on the popups. Animations,
 * popups and timers advance through RunFrames and RunSeconds, so a test steps time forward before
 * it looks at their results. Where a balance matters, a test either brings it to a known number
 * first or compares it with the value it read at the start.
 */
#include "Blimks/BasePopups/PurchaseSuccessPopup.h"
#include "Blimks/Store/BuyBoosterPopup.h"
#include "Blimks/Store/CoinFloatHud.h"
#include "Blimks/Store/CoinStoreFlowController.h"
#include "Blimks/Store/CoinStorePopup.h"
#include "Blimks/Store/IAPBundleManager.h"
#include "Blimks/Store/LowItemPurchaseFlow.h"
#include "Blimks/Store/PurchaseCompletePopup.h"
#include "Blimks/Store/PurchaseGrant.h"
#include "Blimks/Store/StoreItemDatabase.h"
#include "Blimks/Store/StoreNotices.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Scenes.h"
#include "engine/Render/Screen.h"
#include "engine/Storage/Files.h"
#include "engine/Text/Text.h"
#include "engine/Util/JsonRecord.h"
#include "model/Rewards/IconDatabase.h"
#include "platform/LiveOps/InAppMessage.h"
#include "platform/StandIns/StandInData.h"
#include "publisher/Messages/IAMBlocker.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Encryption/Encryption.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

class VillageStoreTest : public UiTest {
protected:
    // GoogleTest builds a new fixture object for each test, so this runs before each test body.
    // The accessors below dereference the service instances without a check and rely on it.
    VillageStoreTest() {
        Screen::SetWindowSize(Screen::ReferenceSize);
        BlimksSaveService::CreateInstance();
        NewPopupService::CreateInstance();
    }

    static IPopupService& Popups() { return *NewPopupService::Instance(); }
    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
    // The path must lead to a node that carries a Text. Neither lookup is checked, so a renamed
    // node breaks the test at this line and not at an expectation.
    static std::string TextOf(Node& root, std::string_view path) {
        return root.Find(path)->GetComponent<Text>()->GetText();
    }
};

TEST_F(VillageStoreTest, TheProductIdsAreReadInFileOrderAndAFileThatDoesNotReadChangesNothing) {
    const Files::Path file = Profile() / "IAPSKUs.json";
    // The ids stand in reverse alphabetical order on purpose: a loader that sorted them, or kept
    // them in a sorted container, would fail the comparison below.
    ASSERT_TRUE(Files::Write(file, Encryption::Encrypt(R"({"data":[{"sku":"com.a.b"},{"sku":"com.a.a"}]})")));
    StoreItemDatabase database;
    ASSERT_TRUE(database.LoadIAPSKUsFromJson(file));
    EXPECT_EQ(database.GetSkuList(), (std::vector<std::string>{"com.a.b", "com.a.a"}));

    // Two ways to be unreadable: text that was never encrypted, and text that decrypts to valid
    // JSON whose "data" is a number where a list belongs. The size stays 2 from the good load, so
    // a failed load must not clear the list before it knows that the new one reads.
    for (const std::string& damaged : {std::string("not encrypted"), Encryption::Encrypt("{\"data\": 3}")}) {
        ASSERT_TRUE(Files::Write(file, damaged));
        EXPECT_FALSE(database.LoadIAPSKUsFromJson(file));
        EXPECT_EQ(database.GetSkuList().size(), 2U);
    }
    database.CoinConversionDataList = {{"CONTROL", "STORE_ITEM_COIN_CONVERSION1", 5000, 50}};
    ASSERT_TRUE(database.SaveCoinToBlimkberryConverterToJson(file));
    // A second database does the reading, so the 50 can come only from the file and not from the
    // list still held by the first one.
    StoreItemDatabase reread;
    ASSERT_TRUE(reread.LoadCoinToBlimkberryConverterFromJson(file));
    EXPECT_EQ(reread.CoinConversionDataList.front().blimkberryValue, 50);
}

TEST_F(VillageStoreTest, ABundleIsFoundInAnyPairOfItsCohortAndOnlyForAnAppThatIsNewEnough) {
    IAPBundleDatabase database;
    // Cohort A is listed twice with B between. Its bundle "two" is only in the last pair, so a
    // search that stopped at the first A would find nothing, and one that looked at the id alone
    // would return B's 20 and not 30.
    database.UpdateData({{"A", {{"one", "", {BoosterType::CoinsSingle, 10}}}},
                         {"B", {{"two", "", {BoosterType::CoinsSingle, 20}}}},
                         {"A", {{"two", "", {BoosterType::CoinsSingle, 30}}}}});
    EXPECT_EQ(database.GetIapBundleDataById("two", "A")->BundleReward().quantity, 30);
    EXPECT_FALSE(database.GetIapBundleDataById("three", "A"));

    // Minimum versions against an app at 2.14.5. An empty minimum asks for nothing, an equal one
    // passes, and "2.14" passes as the lower of the two. "2.15" fails although it has fewer parts,
    // so the parts are compared as numbers from the left. A minimum that is no version lets nobody
    // in.
    const std::vector<std::pair<std::string, bool>> cases{
        {"", true}, {"2.14.5", true}, {"2.14", true}, {"2.15", false}, {"letters", false}};
    for (const auto& [minimum, passes] : cases) {
        EXPECT_EQ(IAPBundleDatabase::MeetsVersionRequirement({"x", minimum, {}}, "2.14.5"), passes) << minimum;
    }
    // With a minimum of 0.0.0 the app's own version no longer matters, even when it cannot be
    // parsed.
    EXPECT_TRUE(IAPBundleDatabase::MeetsVersionRequirement({"x", "0.0.0", {}}, "not a version"));

    // A table that does not read leaves the bundles as they were.
    EXPECT_FALSE(database.LoadFromJsonString(Encryption::Encrypt("{\"cohort\": 1}")));
    EXPECT_TRUE(database.GetIapBundleDataById("one", "A"));
    // What the database exports must load again. The count of 3 shows that the two pairs of cohort
    // A stay apart and are not merged into one.
    ASSERT_TRUE(database.LoadFromJsonString(Encryption::Encrypt(ToJson(database.CohortDataList()).dump())));
    EXPECT_EQ(database.CohortDataList().size(), 3U);
}

TEST_F(VillageStoreTest, TheBuiltInBundlesServeTheDefaultCohort) {
    IAPBundleDatabase database;
    // The resource's text is passed on as it is stored, so the built-in table has to be in the
    // form that this loader takes, just as a table given to it at run time.
    ASSERT_TRUE(database.LoadFromJsonString(*Resources::ReadText(IAPBundleManager::databaseFilePath)));
    EXPECT_TRUE(database.GetIapBundleDataById("com.halvexmedia.blimksfernhollow.bundlepack3", "CONTROL"));
}

TEST_F(VillageStoreTest, AFlyInSendsASpriteForEachTenCoinsAtMostTenAndMovesTheCounterOnceAtTheFirstArrival) {
    Node* hud = BuildUi(R"(
      FlyIn: { base: Store/CurrencyFlyIn, CoinFloatHud: { m_floaterPrefab: Store/CoinFloater } }
      Source: { at: [0, -300], size: 10 }
      Counter: { anchor: top, at: [0, -100], size: 10 })");
    auto* flyIn = hud->Find("FlyIn")->GetComponent<CoinFloatHud>();
    // A started ten counts: 25 coins are two and a half tens and send 3 sprites. 1000 coins would
    // make 100 sprites and are held at 10.
    EXPECT_EQ(flyIn->FloaterCount(25), 3);
    EXPECT_EQ(flyIn->FloaterCount(1000), 10);

    std::vector<int> totals;
    flyIn->CoinFloatUpdate.Add([&](int total) { totals.push_back(total); });
    // The first number is the gain, shown as "+1,234"; the second is the new total, which the
    // listener receives. The counter thus goes from 4000 to 5234.
    flyIn->StartFloat(1234, 5234, hud->Find("Source"), {}, hud->Find("Counter"));
    RunFrames();
    EXPECT_EQ(TextOf(*hud->Find("FlyIn"), "CurrencyCountTooltip(Poolable)/Amount"), "+1,234");
    EXPECT_EQ(flyIn->OpenFloats(), 1U);
    // The sprites are still under way, so the total has not been announced yet.
    EXPECT_TRUE(totals.empty());
    RunSeconds(3);
    // Ten sprites arrive, yet the list holds a single entry: the first arrival announces the full
    // total and the later ones add nothing.
    EXPECT_EQ(totals, std::vector<int>{5234});
    EXPECT_EQ(flyIn->OpenFloats(), 0U);
}

TEST_F(VillageStoreTest, AnAmountThatRisesFromTheScreensEdgeStandsWholeOnTheScreen) {
    // Both sources lie 10 units inside an edge, so an amount simply centred on its source would
    // stick out of the screen. The label has to be pushed inwards, to the right in one case and to
    // the left in the other.
    Node* hud = BuildUi(R"(
      FlyIn: { base: Store/CurrencyFlyIn, CoinFloatHud: { m_floaterPrefab: Store/CoinFloater } }
      Left: { anchor: left, at: [10, 0], size: 10 }
      Right: { anchor: right, at: [-10, 0], size: 10 }
      Counter: { anchor: top, at: [0, -100], size: 10 })");
    auto* flyIn = hud->Find("FlyIn")->GetComponent<CoinFloatHud>();
    const Rect screen = hud->WorldRect();
    for (const char* edge : {"Left", "Right"}) {
        SCOPED_TRACE(edge);
        flyIn->StartFloat(25, 1025, hud->Find(edge), {}, hud->Find("Counter"));
        RunFrames();
        const Rect amount = hud->Find("FlyIn/CurrencyCountTooltip(Poolable)")->WorldRect();
        // The small margin is for rounding in the float positions.
        EXPECT_GE(amount.min.x, screen.min.x - 0.01f);
        EXPECT_LE(amount.max.x, screen.max.x + 0.01f);
        // Lets this float finish before the next edge starts one, because both rounds look the
        // label up under the same node name.
        RunSeconds(3);
    }
}

TEST_F(VillageStoreTest, ACountUpTextReachesItsTargetAtTheEndOfItsTime) {
    auto* count =
        BuildUi("Count: { base: UI/Text, CountUpText: { m_duration: 1 } }")->Find("Count")->GetComponent<CountUpText>();
    count->SetTargetValue(200);
    // Halfway through the one-second duration the value must lie strictly between start and
    // target. At 1.1 seconds it must be exactly 200, neither short of it nor past it.
    RunSeconds(0.5);
    EXPECT_GT(count->CurrentValue(), 0);
    EXPECT_LT(count->CurrentValue(), 200);
    RunSeconds(0.6);
    EXPECT_EQ(count->CurrentValue(), 200);
}

TEST_F(VillageStoreTest, TheCompletePopupLaysABundleOutByTheKindsThatItHolds) {
    auto* popup = Popups().GetPopup<PurchaseCompletePopup>("PurchaseCompletePopup");
    ASSERT_NE(popup, nullptr);
    struct Case {
        std::vector<std::string> characters;
        std::vector<std::string> costumes;
        std::size_t layout;
    };
    // Each row adds one id to the row before, so a change of layout can be put down to that id:
    // the second character moves it from 0 to 1, the costume from 1 to 2.
    const std::vector<Case> cases{{{}, {}, 0},
                                  {{"TulipPeachDecor"}, {}, 0},
                                  {{"TulipPeachDecor", "ArchaeologistBlimk"}, {}, 1},
                                  {{"TulipPeachDecor", "ArchaeologistBlimk"}, {"BakerHat"}, 2}};
    for (const Case& each : cases) {
        StoreItemData bundle(StoreItemData::DataType::BUNDLE);
        bundle.blimkIdList = each.characters;
        bundle.costumesIdList = each.costumes;
        popup->SetData(bundle);
        EXPECT_EQ(popup->ShownLayout(), each.layout) << each.characters.size() << " " << each.costumes.size();
    }
    // Goes to the same popup that has just shown layout 2, so SetData must also set the layout
    // back and not only ever raise it.
    StoreItemData pack(StoreItemData::DataType::COIN_PACK);
    pack.coinValue = 3300;
    popup->SetData(pack);
    EXPECT_EQ(popup->ShownLayout(), 0U);
    EXPECT_EQ(TextOf(*popup->GetNode(), "Panel/Quantity"), "3,300");
}

TEST_F(VillageStoreTest, TheMultiPurchaseViewShowsARewardWithoutChangingIt) {
    auto* popup = Popups().GetPopup<MultiPurchaseSuccessPopupView>("MultiPurchaseSuccessPopup");
    RewardData reward;
    // The two currencies stand between the boosters on purpose. The view has to pick them out for
    // their own panel and close the gap, so VerticalZap, fourth in the list, lands in Slot2, and 4
    // entries less 2 currencies leave a booster count of 2.
    reward.boosters = {{BoosterType::CoinsSingle, 100},
                       {BoosterType::RainbowBubble, 2},
                       {BoosterType::BlimkberrySingle, 20},
                       {BoosterType::VerticalZap, 1}};
    // Taken before the model exists, so the loop at the end compares with values that the view had
    // no way to reach. It goes index by index and therefore also notices a changed order.
    const RewardData before = reward;
    const MultiPurchaseSuccessPopupViewModel model(reward);
    popup->SetViewModel(&model);
    EXPECT_EQ(TextOf(*popup->GetNode(), "Panel/Currencies/Coins/Amount"), "x100");
    EXPECT_EQ(TextOf(*popup->GetNode(), "Panel/Currencies/Berries/Amount"), "x20");
    EXPECT_EQ(TextOf(*popup->GetNode(), "Panel/Boosters/Slot2/Amount"), "x1");
    EXPECT_EQ(popup->BoosterCount(), 2);
    ASSERT_EQ(model.GetRewardData().boosters.size(), before.boosters.size());
    for (std::size_t index = 0; index < before.boosters.size(); ++index) {
        EXPECT_EQ(model.GetRewardData().boosters[index].booster, before.boosters[index].booster);
        EXPECT_EQ(model.GetRewardData().boosters[index].quantity, before.boosters[index].quantity);
    }
}

TEST_F(VillageStoreTest, ABoosterForCoinsIsPaidOnceAndOneCoinShortChargesNothing) {
    // Adding the difference brings the balance to exactly 300 whatever the record starts with; the
    // amount may be negative.
    Record().AddCoins(300 - Record().GetCoins());
    Record().boosterInventory.RemoveAll(BoosterType::HorizontalZap);
    LowItemPurchaseFlow flow(IconDatabase::Instance(), BlimksSaveService::Instance(), &Popups(), nullptr);
    flow.StartBoosterFlow(BoosterType::HorizontalZap, 2, 300);
    RunSeconds(1);
    // The flag is shared by the class and not held per flow. It is raised while a booster flow
    // runs and falls only after the success popup has been closed below, not at the moment of
    // payment.
    EXPECT_TRUE(*LowItemPurchaseFlow::BlockEvent);
    auto* buy = Popups().GetPopup<BuyBoosterPopup>("BuyBoosterPopup");
    EXPECT_EQ(TextOf(*buy->GetNode(), "Panel/Buy/Label"), "300");
    // No reduced price was given, so the old price must stay hidden.
    EXPECT_FALSE(buy->GetNode()->Find("Panel/WasPrice")->IsActiveSelf());
    Tap(buy->GetNode()->Find("Panel/Buy"));
    RunSeconds(1);
    EXPECT_EQ(Record().GetCoins(), 0);
    EXPECT_EQ(Record().boosterInventory.GetQuantity(BoosterType::HorizontalZap), 2);
    Tap(Popups().GetPopup<PurchaseSuccessPopup>("PurchaseSuccessPopup")->GetNode()->Find("Panel/Ok"));
    RunSeconds(1);
    EXPECT_FALSE(*LowItemPurchaseFlow::BlockEvent);

    // Offline the store cannot open: the notice shows, and nothing is charged.
    Record().AddCoins(299);
    // The first purchase left 0 coins, so the 299 just added are one short of the price. The same
    // flow object is started again, which shows that a finished flow can be reused.
    flow.StartBoosterFlow(BoosterType::HorizontalZap, 1, 300);
    RunSeconds(1);
    Tap(buy->GetNode()->Find("Panel/Buy"));
    RunSeconds(1);
    EXPECT_EQ(Record().GetCoins(), 299);
    // Still the 2 from the first purchase: nothing was handed out without payment.
    EXPECT_EQ(Record().boosterInventory.GetQuantity(BoosterType::HorizontalZap), 2);
    EXPECT_EQ(LowItemPurchaseFlow::CoinEffectorFor(BoosterType::HorizontalZap), CoinEffector::BUYHORIZONTALZAP_LOW);
    // Aimline has no effector of its own here and falls back to IGNORE.
    EXPECT_EQ(LowItemPurchaseFlow::CoinEffectorFor(BoosterType::Aimline), CoinEffector::IGNORE);
}

TEST_F(VillageStoreTest, AStoreFlowLeftByItsOpenerLivesUntilItsNoticeClosesOrIsReplaced) {
    // Offline the flow waits on the no-internet notice, which alone holds it.
    int failures = 0;
    // Watches the flow without keeping it alive. The only strong pointer of the test ends with the
    // block below.
    std::weak_ptr<CoinStoreFlowController> first;
    {
        auto flow = std::make_shared<CoinStoreFlowController>(nullptr);
        flow->FailEvent.Add([&] { ++failures; });
        flow->StartFlow(IconDatabase::Instance());
        first = flow;
    }
    RunSeconds(1);
    ASSERT_FALSE(first.expired());
    auto* notice = Popups().GetPopup<ClosePopup>("FbNoInternetPopup");
    // Closing the notice reports the failure once and then lets go of the flow. If the notice kept
    // its handler, the flow would live on and the expiry check would fail.
    notice->DispatchCloseEvent();
    RunSeconds(1);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(first.expired());

    // A later notice takes the place of an earlier one, whose flow then goes without an outcome.
    std::weak_ptr<CoinStoreFlowController> replaced = [] {
        auto flow = std::make_shared<CoinStoreFlowController>(nullptr);
        flow->StartFlow(IconDatabase::Instance());
        return flow;
    }();
    RunSeconds(1);
    // Raising the notice again overwrites what it held. The flow is released at once, with no
    // frame in between.
    NetworkServiceErrorHandler::CallGenericNoInternetEvent();
    EXPECT_TRUE(replaced.expired());
    // The popup is closed with the earlier flow already destroyed, so closing must not reach back
    // to it.
    notice->DispatchCloseEvent();
    RunSeconds(1);
}

TEST_F(VillageStoreTest, APaidProductIsGrantedOnceWhateverTheStoreHandsOverAgain) {
    // A purchase is told apart by its transaction id, not by the product id: the second purchase
    // further down has the same product id and still counts as a new one.
    const Product product{.id = "com.test.pouch", .transactionId = "TEST.1"};
    int confirmed = 0;
    const int coins = Record().GetCoins();
    const auto goods = [](BlimksPlayerData& record) { record.AddCoins(500); };
    EXPECT_EQ(PurchaseGrant::GrantAndFulfil(product, goods, [&] { ++confirmed; }), PurchaseGrant::Result::Granted);
    // The repeat gives no goods but does confirm again. One grant of 500 and two confirmations are
    // the expected sum.
    EXPECT_EQ(PurchaseGrant::GrantAndFulfil(product, goods, [&] { ++confirmed; }),
              PurchaseGrant::Result::GrantedBefore);
    EXPECT_EQ(Record().GetCoins(), coins + 500);
    EXPECT_EQ(confirmed, 2);

    // A record that cannot be saved keeps nothing, and the purchase stays unconfirmed.
    Files::FailOperation(1, 1000);
    // A new transaction id is needed here; with the old one the answer would be GrantedBefore and
    // the failing save would not be what decides the result.
    const Product second{.id = "com.test.pouch", .transactionId = "TEST.2"};
    EXPECT_EQ(PurchaseGrant::GrantAndFulfil(second, goods, [&] { ++confirmed; }), PurchaseGrant::Result::NotSaved);
    Files::FailOperation(1, 0);
    // Still 500 and not 1000: the goods were already added to the record in memory, so a failed
    // save has to take them back.
    EXPECT_EQ(Record().GetCoins(), coins + 500);
    EXPECT_EQ(confirmed, 2);
}

TEST_F(VillageStoreTest, TheOlderStoreOrdersItsPacksByCohortAndPriceOrder) {
    struct Case {
        std::string cohort;
        int ascending;
        std::vector<std::string> skus;
    };
    // Packs 1, 2 and 3 go to the second, third and first button of cohort A, so the grid reads 3,
    // 1, 2. Downwards the first three are 6, 5 and 4, which reads 4, 6, 5, and the rest follow in
    // plain order. Cohort B has no such shuffle.
    const std::vector<Case> cases{
        {"A", 1, {"coinpack3", "coinpack1", "coinpack2", "coinpack4", "coinpack5", "coinpack6"}},
        {"A", 0, {"coinpack4", "coinpack6", "coinpack5", "coinpack3", "coinpack2", "coinpack1"}},
        {"B", 1, {"coinpack1", "coinpack2", "coinpack3", "coinpack4", "coinpack5", "coinpack6"}}};
    for (const Case& each : cases) {
        // Set before the popup is instantiated, since nothing passes the cohort or the order to it
        // later.
        GameConstants::Tables().strings[ConstantKeys::CoinStoreLayoutCohort] = each.cohort;
        GameConstants::Tables().ints[ConstantKeys::StorePricesAscending] = each.ascending;
        auto* popup = Instantiate(Prefab::Load("Popups/CoinStorePopup"))->GetComponent<CoinStorePopup>();
        // In the grid's order: in cohort A its first three buttons take the places second, third and first.
        Node* grid = popup->GetNode()->Find(each.cohort == "A" ? "Panel/GridA" : "Panel/GridB");
        EXPECT_TRUE(grid->IsActiveSelf());
        std::vector<std::string> skus;
        for (int index = 0; index < grid->ChildCount(); ++index) {
            const std::string& sku = grid->Child(index)->GetComponent<BlimkPurchasingButton>()->Sku();
            // Keeps what follows the last dot, so an id that ends in ".coinpack3" is compared as
            // "coinpack3".
            skus.push_back(sku.substr(sku.rfind('.') + 1));
        }
        EXPECT_EQ(skus, each.skus) << each.cohort << each.ascending;
        Destroy(popup->GetNode());
    }
    EXPECT_EQ(BlimkPurchasingButton::BadgeFor("MOSTPOPULAR"), "SaleBadges/purple");
    // An empty name stands for no badge.
    EXPECT_EQ(BlimkPurchasingButton::BadgeFor("NONE"), "");
    EXPECT_EQ(BlimkPurchasingButton::GetFormattedCoinQuantity(12500), "12,500");
    // As the language writes numbers, as the HUD's counters do.
    Localization::SetLanguage(Localization::Language::German);
    EXPECT_EQ(BlimkPurchasingButton::GetFormattedCoinQuantity(12500), "12.500");
}

TEST_F(VillageStoreTest, TheMessageBlockerEndsAMessageThatStaysFiveSecondsButNotTheNextAfterOneIsGone) {
    IAMBlocker::CreateInstance();
    RunFrames();
    int dismissed = 0;
    // Each call makes a separate message, but their handlers share one counter.
    const auto message = [&] {
        auto format = std::make_shared<MessageFormat>();
        format->dismissHandler = [&] { ++dismissed; };
        return format;
    };
    IAMBlocker::Enable(message());
    EXPECT_TRUE(IAMBlocker::Instance()->IsBlocking());
    RunSeconds(5.1);
    EXPECT_EQ(dismissed, 1);

    IAMBlocker::Enable(message());
    RunSeconds(3);
    IAMBlocker::Disable();
    EXPECT_FALSE(IAMBlocker::Instance()->IsBlocking());
    // The message before was taken away after 3 seconds. If its timer ran on, it would fire 2
    // seconds into this one, and the count would be 2 at the first check below. It is still 1
    // there, and reaches 2 only when this message has had its own 5.1 seconds.
    const auto next = message();
    IAMBlocker::Enable(next);
    RunSeconds(3);
    EXPECT_EQ(dismissed, 1);
    RunSeconds(2.1);
    EXPECT_EQ(dismissed, 2);
}

// The store's own purchase dialog names a bundle as the village's store does, in every language that it speaks.
TEST_F(VillageStoreTest, TheStoresDialogNamesEachBundleAsTheVillageDoes) {
    Localization::CreateInstance(nullptr);
    const ContentFolder content = StandInData::Content();
    const Json products = content.Joined("store");
    const Json resources = content.Joined("live-ops/resources");
    const std::vector<std::pair<std::string, std::string>> languages{
        {"en", "English"}, {"fr", "French"}, {"it", "Italian"},   {"de", "German"},
        {"es", "Spanish"}, {"nl", "Dutch"},  {"pt", "Portuguese"}};
    int named = 0;
    for (const auto& [item, fields] : resources.items()) {
        if (!fields.is_object() || !fields.contains("bundleNameKey") || !fields.contains("sku")) {
            continue;
        }
        const std::string key = fields["bundleNameKey"];
        // The leading dot makes the match cover the whole last part of an id: ".pack3" fits
        // "com.x.pack3" but not "com.x.bundlepack3".
        const std::string sku = "." + fields["sku"].get<std::string>();
        for (const auto& [id, listing] : products.items()) {
            if (!id.ends_with(sku)) {
                continue;
            }
            ++named;
            for (const auto& [code, language] : languages) {
                // A title that is absent in a language reads as an empty string and so shows up as
                // a mismatch, not as an exception.
                EXPECT_EQ(listing["title"].value(code, ""), Localization::GetText(key, language))
                    << item << " in " << language;
            }
        }
    }
    // Without this the test would pass when no bundle matches any listing, since the comparisons
    // above would then never run.
    EXPECT_GE(named, 7);
}

} // namespace
} // namespace Vektal
