#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Clock.h"
#include "presenter/Economy/EconomyViews.h"
#include "presenter/Offers/OfferManager.h"
#include "presenter/Shop/ShopStorePage.h"
#include "presenter/Wardrobe/CostumeCellView.h"
#include "services/CloudServices/CoreServices.h"
#include "tests/Driver/ReadyPlayer.h"
#include "tests/Support/UiTest.h"

namespace Vektal {

namespace {

class HubShop : public UiTest {
protected:
    void SetUp() override { m_player = &ReadyPlayer(); }

    Ref<PlayerDataManager> m_player;
};

TEST_F(HubShop, APriceWithoutASignGetsItsCurrency) {
    const std::vector<std::array<std::string, 3>> cases{
        {"4,99", "EUR", "4,99 €"}, {"4.99", "USD", "4.99 $"}, {"450", "JPY", "450JPY"}, {"US$4.99", "USD", "US$4.99"}};
    for (const auto& [listed, currency, shown] : cases) {
        EXPECT_EQ(PriceText({.id = "pack", .localizedPriceString = listed, .isoCurrencyCode = currency}), shown);
    }
}

TEST_F(HubShop, AnEarlyPressIsIgnoredAndAnUnknownPurchaseStaysPending) {
    auto* page = BuildUi("Shop: { base: Shop/Shelves }")->GetComponentInChildren<ShopStorePage>();
    Button* buy = page->FindItem("coinpack1")->GetComponentInChildren<Button>();
    buy->Click();
    EXPECT_TRUE(buy->IsInteractable());

    RunSeconds(2);
    for (const auto& bundle : HubScriptableObject::Get<BundleList>()->Items) {
        EXPECT_TRUE(bundle->KeyText.empty() || page->GetProductById(bundle->KeyText) != nullptr) << bundle->KeyText;
    }
    AllowError("stays pending");
    EXPECT_EQ(page->ProcessPurchase({.id = "mystery"}), PurchaseProcessingResult::Pending);
    EXPECT_TRUE(m_player->PurchaseHistory.empty());
}

TEST_F(HubShop, TheNoAdsBundleGivesWayOnceBought) {
    m_player->CurrentPlayerLevel = 30;
    auto* page = BuildUi("Shop: { base: Shop/Shelves }")->GetComponentInChildren<ShopStorePage>();
    const auto isShown = [&](const char* bundle) { return page->FindItem(bundle)->GetNode()->IsActiveSelf(); };
    RunSeconds(2);
    EXPECT_TRUE(isShown("noads") && !isShown("sproutpack"));

    EXPECT_EQ(page->ProcessPurchase(*page->GetProductById("noads")), PurchaseProcessingResult::Complete);
    EXPECT_EQ(m_player->NoAdsPeriod, 30);
    EXPECT_TRUE(!isShown("noads") && isShown("sproutpack"));
}

TEST_F(HubShop, BuiltRowsHoldTheLeadingPacksByPrice) {
    Resources::AddText("IAPProductCatalog.json", R"({"products": [{"id": "coinpack2", "type": 0},
        {"id": "coinpack1", "type": 0}, {"id": "bundlepack1", "type": 0}, {"id": "coinpack3", "type": 0}]})");
    auto* page =
        BuildUi("Rows: { base: Popups/BuiltBundleRows, NamedPopup: remove }")->GetComponentInChildren<ShopStorePage>();
    RunSeconds(2);
    page->StartRoutine(page->CreateUi());
    RunSeconds(1);

    Node* row = page->GetNode()->Find("Panel/Short/Content");
    ASSERT_EQ(row->ChildCount(), 2);
    EXPECT_EQ(row->Child(0)->Find("Buy/Label")->GetComponent<Text>()->GetText(), "$1.99 USD");
    EXPECT_EQ(row->Child(0)->Find("Products")->ChildCount(), 1);
    EXPECT_FLOAT_EQ(row->Size().x, (10 + 760) * 2 + 40);
    EXPECT_EQ(page->GetNode()->Find("Panel/Long")->ChildCount(), 0);
}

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
    EXPECT_EQ(OfferManager::TimeLeft(now.AddHours(30)), "06:00:00");
    EXPECT_EQ(OfferManager::TimeLeft(now.AddMinutes(-2)), "Over");

    m_player->PurchaseHistory = {"level_3_starterpack_offer7_9.99_20240131-1405"};
    EXPECT_TRUE(OfferManager::CheckBoughtOffer("offer7"));
    EXPECT_FALSE(OfferManager::CheckBoughtOffer(""));

    const Offer& starter = *Resources::Load<Offer>("Offers/StarterPack");
    EXPECT_EQ(OfferManager::CheckIfOfferWasSeen(starter), OfferManager::Seen::Never);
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

    miner->price = 1;
    cell->CheckDataFromCirrexEconomy();
    EXPECT_EQ(miner->price, 150);
}

TEST_F(HubShop, EconomyViewsShowWhatTheyAreFed) {
    Node* popup = BuildUi("Views: { base: Popups/EconomyViews, NamedPopup: remove }")->Find("Views");
    popup->GetComponentInChildren<CurrencyHudView>()->SetBalances({{"COIN", 7}, {"GEM", 12}});
    EXPECT_EQ(popup->Find("Panel/Currencies/Coins/Value")->GetComponent<Text>()->GetText(), "7");

    const auto* inventory = popup->GetComponentInChildren<InventoryHudView>();
    for (const int count : {3, 1}) {
        inventory->Refresh(std::vector<PlayersInventoryItem>(count));
        EXPECT_EQ(inventory->GetNode()->ChildCount(), count);
    }
}

} // namespace

} // namespace Vektal
