/*
 * Runs purchases through the shop page against a test store and checks that a payment is granted
 * once, whether it is repeated, interrupted by a restart or met by a full disk. A purchase passes
 * from HandlePurchase to the store's dialog and back into ProcessPurchase, which saves the goods
 * and answers whether the store may forget the payment. The coins, the purchase history and the
 * store's pending list are compared after each stage. The remaining tests cover prices, pack rows,
 * offers, costumes and the economy views.
 */
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Storage/Files.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Clock.h"
#include "platform/Store/StandInStore.h"
#include "presenter/Economy/EconomyViews.h"
#include "presenter/Offers/OfferManager.h"
#include "presenter/Shop/ShopStorePage.h"
#include "presenter/Wardrobe/CostumeCellView.h"
#include "services/CloudServices/CoreServices.h"
#include "tests/Driver/ReadyPlayer.h"
#include "tests/Support/StandIns.h"
#include "tests/Support/UiTest.h"

namespace Vektal {

namespace {

// Starts with a player of 1000 coins, on which the sums in the purchase tests rest.
class HubShop : public UiTest {
protected:
    void SetUp() override { m_player = &ReadyPlayer(); }

    /// The page, once its store is open.
    ShopStorePage& OpenShop() {
        auto* page = BuildUi("Shop: { base: Shop/Shelves }")->GetComponentInChildren<ShopStorePage>();
        // The store connects during these two seconds. Before that the page has no products to
        // sell.
        RunSeconds(2);
        return *page;
    }

    /// What the game would find after a kill now.
    void RestartOnTheSameProfile() {
        Restart();
        // Fetched again, so that later checks read the player of the restarted game and not the
        // one before it.
        m_player = &ReadyPlayer();
    }

    [[nodiscard]] static std::vector<std::string> VisiblePopups() {
        std::vector<std::string> names;
        for (const NamedPopup* popup : NamedPopup::VisiblePopups()) {
            names.push_back(popup->PopupName());
        }
        return names;
    }

    Ref<PlayerDataManager> m_player;
};

TEST_F(HubShop, APriceWithoutASignGetsItsCurrency) {
    // Euro and dollar prices get their sign after a space, the yen price gets its code without
    // one, and a price that already has a sign is left as it is.
    const std::vector<std::array<std::string, 3>> cases{
        {"4,99", "EUR", "4,99 €"}, {"4.99", "USD", "4.99 $"}, {"450", "JPY", "450JPY"}, {"US$4.99", "USD", "US$4.99"}};
    for (const auto& [listed, currency, shown] : cases) {
        EXPECT_EQ(PriceText({.id = "pack", .localizedPriceString = listed, .isoCurrencyCode = currency}), shown);
    }
}

TEST_F(HubShop, AnEarlyPressIsIgnoredAndAnUnknownPurchaseStaysPending) {
    auto* page = BuildUi("Shop: { base: Shop/Shelves }")->GetComponentInChildren<ShopStorePage>();
    Button* buy = page->FindItem("coinpack1")->GetComponentInChildren<Button>();
    // No time has passed since the page was built, so the store is not open yet. The button must
    // stay usable, or the player could not try again once it is.
    buy->Click();
    EXPECT_TRUE(buy->IsInteractable());

    RunSeconds(2);
    for (const auto& bundle : HubScriptableObject::Get<BundleList>()->Items) {
        EXPECT_TRUE(bundle->KeyText.empty() || page->GetProductById(bundle->KeyText) != nullptr) << bundle->KeyText;
    }
    AllowError("stays pending");
    // The page cannot tell what to grant for this id. Answering Complete would let the store drop
    // a payment for which the player got nothing.
    EXPECT_EQ(page->ProcessPurchase({.id = "mystery"}), PurchaseProcessingResult::Pending);
    EXPECT_TRUE(m_player->PurchaseHistory.empty());
}

TEST_F(HubShop, ATransactionThatIsHandedOverAgainGrantsNothing) {
    // A copy, because it is given a transaction id here and handed over again after the restart,
    // to a different page.
    Product pack = *OpenShop().GetProductById("coinpack2");
    pack.transactionId = "GPA.1";
    EXPECT_EQ(OpenShop().ProcessPurchase(pack), PurchaseProcessingResult::Complete);
    const int paid = m_player->CoinsAmount();
    EXPECT_EQ(paid, 1000 + 1100);

    RestartOnTheSameProfile();
    ShopStorePage& page = OpenShop();
    // Taken after the shop has opened, so that the comparison covers the repeated purchase alone.
    const PlayerClassData saved = m_player->Snapshot();
    // A repeat is answered with Complete too, or the store would go on handing it over. The saved
    // history is what recognises it, since nothing in memory outlasts the restart.
    EXPECT_EQ(page.ProcessPurchase(pack), PurchaseProcessingResult::Complete);
    EXPECT_EQ(m_player->Snapshot(), saved);

    // The same pack under a new transaction id is a new purchase: 2100 + 1100 makes 3200 coins.
    pack.transactionId = "GPA.2";
    page.ProcessPurchase(pack);
    EXPECT_EQ(m_player->CoinsAmount(), paid + 1100);
    EXPECT_EQ(m_player->PurchaseHistory.size(), 2);
}

TEST_F(HubShop, APurchaseSavedButNotConfirmedIsConfirmedAtTheNextStartWithoutPayingAgain) {
    ShopStorePage& page = OpenShop();
    Product pack = *page.GetProductById("coinpack2");
    pack.transactionId = "TEST.killed";
    page.ProcessPurchase(pack);
    // The game was killed after the save, before the store heard of it.
    StandInStore::HoldPending(pack.id, pack.transactionId);
    RestartOnTheSameProfile();
    // Taken before the shop opens, because opening it is what makes the store hand over the held
    // payment.
    const PlayerClassData saved = m_player->Snapshot();
    OpenShop();
    // An empty list means that the payment was confirmed. The unchanged coins and the single
    // history entry show that it was not granted a second time.
    EXPECT_TRUE(StandInStore::PendingPurchases().empty());
    EXPECT_EQ(m_player->CoinsAmount(), saved.PlayerInventory.resources.GetOr("Coins", 0));
    EXPECT_EQ(m_player->PurchaseHistory.size(), 1);
}

TEST_F(HubShop, OnAFullDiskAPurchaseFailsAndNothingIsGrantedOrCharged) {
    ShopStorePage& page = OpenShop();
    const PlayerClassData before = m_player->Snapshot();
    std::vector<bool> heard;
    // Buys the pack through the store's dialog and expects the failure popup. The popup is closed
    // before the comparison, so that the next purchase starts from the same state, and the whole
    // record must equal the one from before.
    const auto buy = [&] {
        page.HandlePurchase(*page.GetProductById("coinpack2"), [&](bool success) { heard.push_back(success); });
        RunSeconds(1);
        StandIns::Press("TestPurchase", StandInStore::Buy);
        RunSeconds(1);
        EXPECT_EQ(VisiblePopups(), std::vector<std::string>{"PurchaseFail"});
        NamedPopup::Top()->Hide();
        RunSeconds(1);
        EXPECT_EQ(m_player->Snapshot(), before);
    };

    // The store cannot keep the payment.
    Files::FailOperation(1, 1000);
    buy();
    EXPECT_TRUE(StandInStore::PendingPurchases().empty());

    // The store has taken it, but the goods cannot be saved: it is left unconfirmed, to be granted when they can. The
    // store itself writes on, so that had the game confirmed it, it would be gone.
    Files::FailOperation(1, 1000, true);
    AllowError("cannot be saved");
    buy();
    // A count of 0 ends the failures. Without this the restarted game could not save the goods
    // either.
    Files::FailOperation(1, 0);
    EXPECT_EQ(StandInStore::PendingPurchases().size(), 1);
    EXPECT_EQ(heard, (std::vector{false, false}));
    RestartOnTheSameProfile();
    OpenShop();
    EXPECT_TRUE(StandInStore::PendingPurchases().empty());
    // The payment left behind is granted by the start alone, without a new purchase: 1000 + 1100.
    EXPECT_EQ(m_player->CoinsAmount(), 1000 + 1100);
    EXPECT_EQ(m_player->PurchaseHistory.size(), 1);
}

TEST_F(HubShop, APaymentWhoseGoodsCouldNotBeSavedIsGrantedOnceWhenThePackIsBoughtAgainInTheSameRun) {
    ShopStorePage& page = OpenShop();
    std::vector<bool> heard;
    // Asks for the pack without answering the store's dialog, because the second request must not
    // bring one up.
    const auto tap = [&] {
        page.HandlePurchase(*page.GetProductById("coinpack2"), [&](bool success) { heard.push_back(success); });
        RunSeconds(1);
    };
    // With the third argument the store can still write, so the payment is kept while the goods
    // are not.
    Files::FailOperation(1, 1000, true);
    AllowError("cannot be saved");
    tap();
    StandIns::Press("TestPurchase", StandInStore::Buy);
    RunSeconds(1);
    NamedPopup::Top()->Hide();
    RunSeconds(1);
    Files::FailOperation(1, 0);
    ASSERT_EQ(StandInStore::PendingPurchases().size(), 1);

    // There is room again: the store will not take a second payment, and hands over the first.
    tap();
    RunSeconds(2);
    // No dialog means that no second payment was asked for. The earlier one is handed over
    // instead, and the second request is told that it succeeded.
    EXPECT_FALSE(StandIns::IsShowing("TestPurchase"));
    EXPECT_TRUE(StandInStore::PendingPurchases().empty());
    EXPECT_EQ(m_player->CoinsAmount(), 1000 + 1100);
    EXPECT_EQ(m_player->PurchaseHistory.size(), 1);
    EXPECT_EQ(heard, (std::vector{false, true}));
    // The thank-you popup may already have gone by now, so both states are accepted. A failure
    // popup is not.
    EXPECT_TRUE(VisiblePopups().empty() || VisiblePopups() == std::vector<std::string>{"PurchaseNotification"});

    // Its handlers are not doubled by the new connection: one tap asks for one payment.
    tap();
    StandIns::Press("TestPurchase", StandInStore::Buy);
    RunSeconds(2);
    // Doubled handlers could show here as a third grant. One payment more gives 1000 + 2200 = 3200
    // coins and a second history entry.
    EXPECT_EQ(m_player->CoinsAmount(), 1000 + 2 * 1100);
    EXPECT_EQ(m_player->PurchaseHistory.size(), 2);
}

TEST_F(HubShop, TheNoAdsBundleGivesWayOnceBought) {
    m_player->CurrentPlayerLevel = 30;
    auto* page = BuildUi("Shop: { base: Shop/Shelves }")->GetComponentInChildren<ShopStorePage>();
    // Reads the item's own switch, whatever its parents are set to.
    const auto isShown = [&](const char* bundle) { return page->FindItem(bundle)->GetNode()->IsActiveSelf(); };
    RunSeconds(2);
    EXPECT_TRUE(isShown("noads") && !isShown("sproutpack"));

    // The page must rearrange itself within this call, as no frame runs between the purchase and
    // the checks.
    EXPECT_EQ(page->ProcessPurchase(*page->GetProductById("noads")), PurchaseProcessingResult::Complete);
    EXPECT_EQ(m_player->NoAdsPeriod, 30);
    EXPECT_TRUE(!isShown("noads") && isShown("sproutpack"));
}

TEST_F(HubShop, APacksAmountIsItsPlainFigureInEveryLanguage) {
    // Unlike the balances, which group their thousands as the language does ("14.000" in German).
    for (const auto language : {Localization::Language::English, Localization::Language::German}) {
        Localization::SetLanguage(language);
        Node* packs = OpenShop().GetNode()->Find("Wares/Content/Packs");
        ASSERT_NE(packs, nullptr);
        EXPECT_EQ(packs->Find("Coins5/Coins/Amount")->GetComponent<Text>()->GetText(), "14000");
        EXPECT_EQ(packs->Find("Coins6/Coins/Amount")->GetComponent<Text>()->GetText(), "30000");
    }
    Localization::SetLanguage(Localization::Language::English);
}

TEST_F(HubShop, BuiltRowsHoldTheLeadingPacksByPrice) {
    // The catalogue is replaced before the page is built, so that the page works with these four
    // products.
    Resources::AddText("IAPProductCatalog.json", R"({"products": [{"id": "coinpack2", "type": 0},
        {"id": "coinpack1", "type": 0}, {"id": "bundlepack1", "type": 0}, {"id": "coinpack3", "type": 0}]})");
    auto* page =
        BuildUi("Rows: { base: Popups/BuiltBundleRows, NamedPopup: remove }")->GetComponentInChildren<ShopStorePage>();
    RunSeconds(2);
    page->StartRoutine(page->CreateUi());
    RunSeconds(1);

    Node* row = page->GetNode()->Find("Panel/Short/Content");
    // Two of the four products make it into the short row, and the long one stays empty.
    ASSERT_EQ(row->ChildCount(), 2);
    EXPECT_EQ(row->Child(0)->Find("Buy/Label")->GetComponent<Text>()->GetText(), "$1.99 USD");
    EXPECT_EQ(row->Child(0)->Find("Products")->ChildCount(), 1);
    // Two children at 770 each and 40 more make a width of 1580.
    EXPECT_FLOAT_EQ(row->Size().x, (10 + 760) * 2 + 40);
    EXPECT_EQ(page->GetNode()->Find("Panel/Long")->ChildCount(), 0);
}

// The start day is left at its default, which the cases take to be Monday. The start hour itself
// is still closed, so the offer opens at 11, and the end hour is closed already, so Wednesday 19
// is the last open hour.
TEST_F(HubShop, AnOffersWindowOpensAfterItsStartHourAndClosesAtItsEndHour) {
    Offer offer;
    offer.isActive = true;
    offer.m_weekStartHour = "10";
    offer.m_weekEndDay = DayOfWeek::Wednesday;
    offer.m_weekEndHour = "20";
    // The first of January 2024 was a Monday.
    const std::vector<std::tuple<int, int, bool>> cases{{1, 10, false}, {1, 11, true},  {2, 0, true},
                                                        {3, 19, true},  {3, 20, false}, {4, 12, false}};
    for (const auto& [day, hour, open] : cases) {
        EXPECT_EQ(offer.IsOpenAt(DateTime(2024, 1, day, hour)), open) << day << " " << hour;
    }
}

TEST_F(HubShop, OffersReadTheClockAndTheHistories) {
    const DateTime now = Clock::UtcNow();
    // Whole days are left out of the text: 30 hours are one day and 6 hours, and the 6 are shown.
    EXPECT_EQ(OfferManager::TimeLeft(now.AddHours(30)), "06:00:00");
    EXPECT_EQ(OfferManager::TimeLeft(now.AddMinutes(-2)), "Over");

    // The offer's id is found inside a longer history entry. An empty id has to be refused
    // separately, since a search for an empty text succeeds in any string.
    m_player->PurchaseHistory = {"level_3_starterpack_offer7_9.99_20240131-1405"};
    EXPECT_TRUE(OfferManager::CheckBoughtOffer("offer7"));
    EXPECT_FALSE(OfferManager::CheckBoughtOffer(""));

    const Offer& starter = *Resources::Load<Offer>("Offers/StarterPack");
    EXPECT_EQ(OfferManager::CheckIfOfferWasSeen(starter), OfferManager::Seen::Never);
    // The offer is noted with an end one hour from now. It counts as running until then, and as
    // over once the clock has moved two hours.
    OfferManager::AddOfferToSeenHistory(starter, now.AddHours(1));
    EXPECT_EQ(OfferManager::CheckIfOfferWasSeen(starter), OfferManager::Seen::Running);
    Clock::Advance(TimeSpan::FromHours(2));
    EXPECT_EQ(OfferManager::CheckIfOfferWasSeen(starter), OfferManager::Seen::Over);
}

TEST_F(HubShop, ANewCostumeLosesItsMarkWhenTappedAndCanTakeTheEconomysPrice) {
    Await(CoreServices::Connect());
    m_player->CurrentPlayerLevel = 12;
    m_player->UnseenCostumes = {"Brusk_Miner"};
    BlimksCostumeData* miner = HubScriptableObject::Get<BlimksCostumeList>()->Find("Brusk_Miner");
    auto* cell = BuildUi("Cell: { base: Wardrobe/CostumeCell }")->GetComponentInChildren<CostumeCellView>();
    cell->SetData(miner, [](BlimksCostumeData&) {});
    cell->OnClick();
    EXPECT_TRUE(m_player->UnseenCostumes.empty());

    // Set to a figure that the economy does not use, so that the 150 below can have come from
    // nowhere else. The economy answers because the services were connected at the start.
    miner->price = 1;
    cell->CheckDataFromCirrexEconomy();
    EXPECT_EQ(miner->price, 150);
}

TEST_F(HubShop, EconomyViewsShowWhatTheyAreFed) {
    Node* popup = BuildUi("Views: { base: Popups/EconomyViews, NamedPopup: remove }")->Find("Views");
    popup->GetComponentInChildren<CurrencyHudView>()->SetBalances({{"COIN", 7}, {"GEM", 12}});
    EXPECT_EQ(popup->Find("Panel/Currencies/Coins/Value")->GetComponent<Text>()->GetText(), "7");

    const auto* inventory = popup->GetComponentInChildren<InventoryHudView>();
    // Going from three items to one shows that a refresh also removes cells that are no longer
    // needed.
    for (const int count : {3, 1}) {
        inventory->Refresh(std::vector<PlayersInventoryItem>(count));
        EXPECT_EQ(inventory->GetNode()->ChildCount(), count);
    }
}

} // namespace

} // namespace Vektal
