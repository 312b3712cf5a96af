/*
 * Runs the sale code against a scripted purchase service and a clock pinned to one UTC day, so
 * that windows, view counts and countdowns come out as exact values. Flash sales are written as
 * JSON resources, loaded by IAMSaleManager, shown through the flow action, the button or the
 * popup, and counted in Preferences. Special sales are put straight into the player's save record
 * and then read back by the popup, the home and store buttons and the collection panel. Purchases
 * go through the ScriptedPurchases member of the fixture: a click records the product asked for,
 * and the test then answers with success or failure. Tests of popups let seconds pass after an
 * action before they look at what is open.
 */
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Store/CoinStore/CoinStoreBundleButton.h"
#include "Blimks/Store/CoinStore/CoinStorePopupV2.h"
#include "Blimks/Store/PurchaseCompletePopup.h"
#include "Blimks/Store/Sales/CollectionSpecialSale.h"
#include "Blimks/Store/Sales/FlashSale.h"
#include "Blimks/Store/Sales/FlashSalePopup.h"
#include "Blimks/Store/Sales/SaleButtons.h"
#include "Blimks/Store/Sales/SpecialSale.h"
#include "Blimks/Store/Sales/SpecialSaleStoreButton.h"
#include "Blimks/Village/Costumes/CostumesManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Data/Prefab.h"
#include "engine/Render/Image.h"
#include "engine/Render/Screen.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Text.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Json.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "platform/LiveOps/InAppMessage.h"
#include "platform/LiveOps/UserResources.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/ScriptedPurchases.h"
#include "tests/Support/UiTest.h"

#include <fmt/format.h>

namespace Vektal {
namespace {

// The instant from which the sale windows in these tests are counted. Noon UTC keeps it on 4 March
// at an offset of -8 hours too, where it reads 04:00.
const DateTime SaleDay(2030, 3, 4, 12, 0, 0, DateTimeKind::Utc);

/// A flash sale resource; the window is given in days from now.
std::string FlashSale(int n, std::string_view enabled, int fromDays, int toDays, std::string_view sku = "flash") {
    // Negative days lie in the past: -1 gives 3 March 2030 at noon UTC. Passing 0 for both ends
    // makes a window that holds only SaleDay itself.
    const auto date = [](int days) { return (SaleDay + TimeSpan::FromDays(days)).ToIsoString(); };
    // The doubled braces are fmt's escape for literal ones. The numbers are sent as JSON strings,
    // so the loader has to read them from text. NPCUnlock and notABooster name no booster and must
    // stay out of the booster rewards.
    return fmt::format(R"("FLASH_SALE_IAM_{}": {{"isEnabled": "{}", "startDate": "{}", "endDate": "{}", "sku": "{}",
        "coins": "500", "maxViewCount": "3", "maxPurchaseCount": "1", "discountKey": "FlashSale_Discount50",
        "ColorClear": "2", "superfill": "5", "NPCUnlock": "1", "notABooster": "4"}})",
                       n, enabled, date(fromDays), date(toDays), sku);
}

// Joins the entries into one JSON object. The text is longer than its opening brace only once an
// entry is in it, so the first gets no comma, and an empty list gives "{}".
UserResources Resources(const std::vector<std::string>& sales) {
    std::string text = "{";
    for (const std::string& sale : sales) {
        // The conditional is bracketed because + binds tighter than ?:, and without the brackets
        // the sale would join only the empty branch.
        text += (text.size() > 1 ? "," : "") + sale;
    }
    return UserResources::FromJson(ParseJson(text + "}").value());
}

// Gives each test an adult player, fresh service instances and a purchase service whose answers
// the test decides. The special sale tests use it under an alias, and the collection tests derive
// from it.
class FlashSaleTest : public UiTest {
protected:
    FlashSaleTest() {
        Screen::SetWindowSize(Screen::ReferenceSize);
        // The clock is set before the services are created, so whatever reads the time from here
        // on sees SaleDay.
        Clock::SetUtcNow(SaleDay);
        CoppaCompliance::SetAge(30);
        BlimksSaveService::CreateInstance();
        NewPopupService::CreateInstance();
        // Takes the save service instance, so that one has to be created first.
        RewardSystemService::CreateInstance(BlimksSaveService::Instance(), nullptr);
        IAMSaleManager::CreateInstance();
        // The store popup keeps this pointer statically, beyond the life of the fixture that owns
        // the object.
        CoinStorePopupV2::SetPurchaseService(&m_purchases);
    }
    // The destructor body runs before the members are destroyed, so the static pointer is cleared
    // while m_purchases still exists.
    ~FlashSaleTest() override { CoinStorePopupV2::SetPurchaseService(nullptr); }

    // Loads the standard sale, open from a day before SaleDay to a day after. It is judged at
    // SaleDay and not at the current clock, so it can be called after the clock has moved. Loading
    // also touches Preferences: a sale with a new id sets the stored counts to zero, while a
    // repeated call leaves them alone.
    static FlashSaleIAMData Running() {
        return IAMSaleManager::LoadIAMFromLiveOps(Resources({FlashSale(1, "true", -1, 1)}), SaleDay).value();
    }
    static IPopupService& Popups() { return *NewPopupService::Instance(); }
    static FlashSalePopup& Popup() { return *Popups().GetPopup<FlashSalePopup>(FlashSalePopup::Key); }
    static bool PopupOpen() { return Popup().IsOn(); }

    ScriptedPurchases m_purchases;
};

TEST_F(FlashSaleTest, TheFirstEnabledSaleWhoseWindowHoldsIsChosenAndAGapEndsTheSearch) {
    // Each case pairs the resources with the sku that must win, or an empty string for no sale.
    // "TRUE" and "yes" count as enabled, and a window from 0 to 0 days still holds, so both its
    // ends are inclusive. In the third case number 2 is absent, which ends the search before the
    // valid number 3. Dates that do not read only skip their own entry, and coins that do not read
    // rule a sale out.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{FlashSale(1, "false", -1, 1, "one"), FlashSale(2, "TRUE", -1, 1, "two")}, "two"},
        {{FlashSale(1, "true", 1, 2, "early"), FlashSale(2, "true", -2, -1, "late"), FlashSale(3, "yes", 0, 0, "now")},
         "now"},
        {{FlashSale(1, "false", -1, 1, "one"), FlashSale(3, "true", -1, 1, "three")}, ""},
        {{R"("FLASH_SALE_IAM_1": {"isEnabled": "true", "startDate": "soon", "endDate": "later"})",
          FlashSale(2, "true", -1, 1, "dated")},
         "dated"},
        {{R"("FLASH_SALE_IAM_1": {"isEnabled": "true", "startDate": "2030-03-01", "endDate": "2030-03-09",
             "coins": "many"})"},
         ""},
    };
    for (const auto& [sales, chosen] : cases) {
        const auto sale = IAMSaleManager::LoadIAMFromLiveOps(Resources(sales), SaleDay);
        EXPECT_EQ(sale ? sale->sku : "", chosen) << sales.front();
    }
    const FlashSaleIAMData sale = Running();
    EXPECT_EQ(sale.ProductId(), CoinStorePopupV2::ProductId("flash"));
    // Of the four extra keys only two are boosters. Their spelling in the resource differs in
    // case, as "superfill" shows, and is matched all the same.
    EXPECT_EQ(sale.boosterRewards, (BoosterAmounts{{BoosterType::ColorClear, 2}, {BoosterType::SuperFill, 5}}));
    // The start date is held at eight hours behind UTC. Noon UTC on 3 March becomes 04:00 there,
    // and the sale id is built from that local text, so changing the offset would change the id
    // and with it reset the stored counts.
    EXPECT_EQ(sale.activeStartDate.Offset(), TimeSpan::FromHours(-8));
    EXPECT_EQ(sale.SaleId(), "SALE_03/03/2030 04:00:00 -08:00");
}

TEST_F(FlashSaleTest, ANewSaleCountsFromNothingAndTheSameSaleKeepsItsCounts) {
    // Both counts start at the limits of the sale, three views and one purchase. The sale can be
    // allowed below only if the differing id has set them back to zero.
    Preferences::SetString(FlashSaleIAMData::IdKey, "SALE_an older one");
    Preferences::SetInt(FlashSaleIAMData::ViewCountKey, 3);
    Preferences::SetInt(FlashSaleIAMData::PurchaseCountKey, 1);
    const FlashSaleIAMData sale = Running();
    EXPECT_EQ(Preferences::GetInt(FlashSaleIAMData::ViewCountKey), 0);
    EXPECT_EQ(Preferences::GetInt(FlashSaleIAMData::PurchaseCountKey), 0);
    EXPECT_TRUE(sale.IsAllowedToBeShown());

    Preferences::SetInt(FlashSaleIAMData::ViewCountKey, 2);
    // The second load gives the same start date and so the same id, which is why the count of 2
    // survives. The result is dropped on purpose, as only the effect on Preferences matters.
    static_cast<void>(Running());
    EXPECT_EQ(Preferences::GetInt(FlashSaleIAMData::ViewCountKey), 2);
}

TEST_F(FlashSaleTest, TheFlowOpensASaleOnceADayAndNotAfterItsThreeViews) {
    // The window runs to the fifth day, so that on the fourth opening it still holds and the view
    // limit alone can refuse the sale.
    const auto sale = IAMSaleManager::LoadIAMFromLiveOps(Resources({FlashSale(1, "true", -1, 5)}), SaleDay);
    IAMSaleManager::Instance()->SetActiveFlashSaleIAM(sale);
    CheckActiveFlashSaleAction action;
    for (int opening = 1; opening <= 3; ++opening) {
        // Openings 1, 2 and 3 fall on SaleDay and the two days after it, each one a new day for
        // the limit of one showing a day.
        Clock::SetUtcNow(SaleDay + TimeSpan::FromDays(opening - 1));
        action.OnEnter();
        RunSeconds(1);
        ASSERT_TRUE(PopupOpen()) << opening;
        EXPECT_EQ(Preferences::GetInt(FlashSaleIAMData::ViewCountKey), opening);
        // Cancelling closes the popup without a purchase, so the purchase limit plays no part in
        // what follows.
        Popup().DispatchCancelEvent();
        RunSeconds(1);
        EXPECT_FALSE(PopupOpen());
        // Another entry on the same day finds the sale still allowed, and leaves it to the button.
        action.OnEnter();
        RunSeconds(1);
        EXPECT_FALSE(PopupOpen()) << opening;
        EXPECT_EQ(Preferences::GetInt(FlashSaleIAMData::ViewCountKey), opening);
    }
    // Three days on, the daily limit would permit a showing, but three views have reached
    // maxViewCount.
    Clock::SetUtcNow(SaleDay + TimeSpan::FromDays(3));
    EXPECT_FALSE(IAMSaleManager::Instance()->ActiveFlashSaleIAM()->IsAllowedToBeShown());
    action.OnEnter();
    RunSeconds(1);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Preferences::GetInt(FlashSaleIAMData::ViewCountKey), 3);
}

TEST_F(FlashSaleTest, AMinorIsNotShownTheSaleByTheFlow) {
    IAMSaleManager::Instance()->SetActiveFlashSaleIAM(Running());
    // The age changes after the sale was made active, so the refusal has to come when the flow is
    // entered. The view count stays at 0 because a sale that was not shown uses up no view.
    CoppaCompliance::SetAge(10);
    CheckActiveFlashSaleAction action;
    action.OnEnter();
    RunSeconds(1);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Preferences::GetInt(FlashSaleIAMData::ViewCountKey), 0);
}

TEST_F(FlashSaleTest, ANewMessageSaleCountsItsPurchasesFromNothing) {
    Preferences::SetString(IamSaleButton::LegacyIdKey, "SALE_an older one");
    Preferences::SetInt(IamSaleButton::LegacyPurchasedKey, 1);
    // Asking for the count has a side effect: an id other than the stored one sets the count to
    // zero and is stored in its place. The second call, with the same id, therefore returns the 1
    // written in between.
    EXPECT_EQ(IamSaleButton::LegacyPurchases("SALE_this one"), 0);
    Preferences::SetInt(IamSaleButton::LegacyPurchasedKey, 1);
    EXPECT_EQ(IamSaleButton::LegacyPurchases("SALE_this one"), 1);
    EXPECT_EQ(Preferences::GetString(IamSaleButton::LegacyIdKey), "SALE_this one");
}

TEST_F(FlashSaleTest, TheSaleButtonOpensNoFlashSaleThatHasGoneOrForAMinor) {
    // No sale has been made active in this test yet, so the first press finds nothing to open.
    auto* button = BuildUi("Sale: { IamSaleButton: {} }")->Find("Sale")->GetComponent<IamSaleButton>();
    // Set up for a sale that has gone since, as a link may ask for it.
    ASSERT_FALSE(button->IsLegacy());
    button->ShowIAM();
    RunSeconds(1);
    EXPECT_FALSE(PopupOpen());

    IAMSaleManager::Instance()->SetActiveFlashSaleIAM(Running());
    CoppaCompliance::SetAge(10);
    button->ShowIAM();
    RunSeconds(1);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Preferences::GetInt(FlashSaleIAMData::ViewCountKey), 0);

    // The same button with the same sale now opens it, which shows that the age is looked up at
    // each press and not kept from an earlier one. This is also the first press to count as a
    // view.
    CoppaCompliance::SetAge(30);
    button->ShowIAM();
    RunSeconds(1);
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(Preferences::GetInt(FlashSaleIAMData::ViewCountKey), 1);
}

TEST_F(FlashSaleTest, AMessageSaleHidesWhenItsLinkSellsAnOwnedCharacterAndALinkThatDoesNotReadSellsNothing) {
    // Any id from the database will do. Adding it to unlockedNPCs makes the player its owner.
    const std::string owned = BlimkDatabase::Instance()->GetAllBlimks().back().id;
    BlimksSaveService::Record().unlockedNPCs.push_back(owned);
    // Wraps the buttons in one format with one page, the smallest message that still carries them.
    const auto message = [](std::vector<MessageButton> buttons) {
        InAppMessage shown;
        shown.formats.push_back({.pages = {{.buttons = std::move(buttons)}}});
        return std::optional(shown);
    };
    const auto custom = [](std::string action) {
        return MessageButton{.type = MessageActionType::Custom, .action = std::move(action)};
    };
    // The raw string stops inside the npcUnlock value so that the owned id can be added to it. The
    // list then reads "nobody, " and the owned id: one owned character among several is enough to
    // hide the sale, and the space after the comma must not spoil the match.
    const std::string sellsOwned = R"(iap-{"sku": "s", "npcUnlock": "nobody, )" + owned + "\"}";
    // A missing message and one without content are not shown. A link that cannot be parsed sells
    // nothing owned, so its message stays visible. The last case carries the same link as the
    // hidden one, but on a Dismiss button, whose action is not read as a sale.
    const std::vector<std::pair<std::optional<InAppMessage>, bool>> cases{
        {std::nullopt, false},
        {InAppMessage{}, false},
        {message({custom(R"(iap-{"sku": "s", "npcUnlock": "nobody"})")}), true},
        {message({custom(sellsOwned)}), false},
        {message({custom("iap-{broken")}), true},
        {message({{.type = MessageActionType::Dismiss, .action = sellsOwned}}), true},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        EXPECT_EQ(IamSaleButton::ShouldMessageShow(cases[index].first), cases[index].second) << index;
    }
}

TEST_F(FlashSaleTest, TheLocationSaleAsksForTheNextLocationAndEndsWhenALocationPackIsBought) {
    std::vector<CollectionLocationData> locations = CollectionLocationDatabase::Instance()->GetAllLocations();
    // Works on a copy sorted by required level. The stable sort keeps locations with equal levels
    // in database order.
    std::ranges::stable_sort(locations, {}, &CollectionLocationData::RequiredLevelNumber);
    // A required level of at least 3 keeps the index set below, the level minus 3, from going
    // negative.
    const auto later = std::ranges::find_if(locations, [](const auto& each) { return each.RequiredLevelNumber >= 3; });
    ASSERT_NE(later, locations.end());
    BlimksPlayerData& record = BlimksSaveService::Record();
    // The next level to play is the index + 2: a location that needs exactly that one is open already.
    record.highestLevelCompletedIndex = later->RequiredLevelNumber - 3;
    // For a location that needs level 20 the index is 17 and the next level 19, so the location is
    // still ahead and is the one named. With index 18 the next level is 20, the location is open,
    // and another trigger must come back.
    EXPECT_EQ(IamLocationSaleButton::GetNextIamTriggerString(),
              std::string(IamLocationSaleButton::TriggerPrefix) + later->Id);
    record.highestLevelCompletedIndex = later->RequiredLevelNumber - 2;
    EXPECT_NE(IamLocationSaleButton::GetNextIamTriggerString(),
              std::string(IamLocationSaleButton::TriggerPrefix) + later->Id);

    // The returned node is not needed: the button only has to exist, so that it can react when a
    // product is fulfilled.
    BuildUi("Sale: { IamLocationSaleButton: {} }");
    record.NewLocationIdForSale = later->Id;
    // The end time is kept in ticks, five hours ahead of server time. A coin pack must leave it
    // untouched, while a location pack must bring it to now or earlier.
    const int64_t running = ServerTime::GetCurrentServerDateTime().Ticks() + TimeSpan::FromHours(5).Ticks();
    record.NewLocationSaleEndTime = running;
    m_purchases.ProductFulfilled.Invoke(Product{.id = CoinStorePopupV2::ProductId("coinpack1")});
    EXPECT_EQ(record.NewLocationSaleEndTime, running);
    m_purchases.ProductFulfilled.Invoke(Product{.id = CoinStorePopupV2::ProductId("winter_LocationPack")});
    EXPECT_LE(record.NewLocationSaleEndTime, ServerTime::GetCurrentServerDateTime().Ticks());
}

TEST_F(FlashSaleTest, TheFilledPopupShowsTheCoinsTheLargestBoosterAmountAndTheBoostersFromTheLastPicture) {
    FlashSalePopup& popup = Popup();
    // The sale gives two ColorClear and five SuperFill, and the one quantity label shows the
    // larger number, 5.
    popup.SetData(Running());
    const auto text = [&](std::string_view path) {
        return popup.GetNode()->Find(path)->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(text("Panel/Coins/Amount"), "500 COINS");
    EXPECT_EQ(text("Panel/Boosters/Quantity"), "x5");
    // The language is German only while SetData runs. The label still reads in German after the
    // switch back, so the text is made when the popup is filled, with the thousands separator of
    // that language.
    Localization::SetLanguage("German");
    FlashSaleIAMData large = Running();
    large.coins = 2500;
    popup.SetData(large);
    Localization::SetLanguage("English");
    EXPECT_EQ(text("Panel/Coins/Amount"), "2.500 MÜNZEN");
    const auto sprite = [&](std::string_view path) {
        return popup.GetNode()->Find(path)->GetComponent<Image>()->GetSprite().Id();
    };
    // With two boosters the pictures are filled from the end: the first booster goes to Three and
    // the second to Two.
    EXPECT_EQ(sprite("Panel/Boosters/Three"), "Icons/Boosters/ColorClear");
    EXPECT_EQ(sprite("Panel/Boosters/Two"), "Icons/Boosters/SuperFill");
}

TEST_F(FlashSaleTest, APaidSaleIsGrantedAndSavedBeforeItIsConfirmedAndAFailedOneGivesNothing) {
    const int coins = BlimksSaveService::Record().GetCoins();
    FlashSalePopup& popup = Popup();
    int done = 0;
    popup.DoneEvent.Add(&popup, [&] { ++done; });
    popup.SetData(Running());
    Popups().OpenAndCloseOthers(&popup);
    RunSeconds(1);

    // The second click comes while the first purchase is still unanswered and must not ask for the
    // product again.
    popup.GetNode()->Find("Panel/Buy")->GetComponent<Button>()->Click();
    popup.GetNode()->Find("Panel/Buy")->GetComponent<Button>()->Click();
    ASSERT_EQ(m_purchases.asked, std::vector<std::string>{CoinStorePopupV2::ProductId("flash")});
    m_purchases.Answer(false);
    RunSeconds(1);
    EXPECT_EQ(BlimksSaveService::Record().GetCoins(), coins);
    EXPECT_EQ(Preferences::GetInt(FlashSaleIAMData::PurchaseCountKey), 0);
    auto* fail = Popups().GetPopup<ClosePopup>("PurchaseFailPopup");
    ASSERT_TRUE(fail->IsOn());
    // DoneEvent comes after the failure popup has been closed, and not at the failed answer. This
    // is the first of the two calls counted.
    fail->DispatchCloseEvent();
    EXPECT_EQ(done, 1);

    Popups().OpenAndCloseOthers(&popup);
    RunSeconds(1);
    // A failure must leave the button usable, so the same popup can ask again.
    popup.GetNode()->Find("Panel/Buy")->GetComponent<Button>()->Click();
    m_purchases.Answer(true);
    // No frames run between the answer and these checks, so the coins, boosters and purchase count
    // have to be in place by the time the answer returns.
    EXPECT_EQ(m_purchases.confirmed, 1);
    EXPECT_EQ(BlimksSaveService::Record().GetCoins(), coins + 500);
    EXPECT_EQ(BlimksSaveService::Record().boosterInventory.items[BoosterType::SuperFill], 5);
    EXPECT_EQ(Preferences::GetInt(FlashSaleIAMData::PurchaseCountKey), 1);
    // Loading the sale again keeps its id and so its count of 1, which equals maxPurchaseCount.
    EXPECT_FALSE(Running().IsAllowedToBeShown());
    // The goods are shown first, which takes a while, so the second DoneEvent gets up to 30
    // seconds.
    ASSERT_TRUE(RunUntil([&] { return done == 2; }, 30));
    // Bought, the sale has gone: nothing brings it back once its goods have been shown.
    RunSeconds(1);
    EXPECT_FALSE(popup.IsOn());
    EXPECT_FALSE(PopupOpen());
}

TEST_F(FlashSaleTest, ASalesProductGivesItsGoodsWhenThePurchaseComesBackLaterWhetherTheSaleRunsOrNot) {
    // One sale is switched off, one ended eight days ago and one is running. GoodsOf looks only
    // for the product, because a payment can come through after its sale has ended and must still
    // be honoured.
    const UserResources resources = Resources(
        {FlashSale(1, "false", -1, 1, "off"), FlashSale(2, "true", -9, -8, "over"), FlashSale(3, "true", -1, 1)});
    const auto goods = [&](std::string_view sku) {
        std::vector<std::pair<BoosterType, int>> found;
        for (const BoosterTouple& tuple :
             IAMSaleManager::GoodsOf(resources, CoinStorePopupV2::ProductId(sku)).boosters) {
            found.emplace_back(tuple.booster, tuple.quantity);
        }
        return found;
    };
    // Coins are listed as a CoinsSingle entry ahead of the boosters. The comparison is of vectors,
    // so the order counts too.
    const std::vector<std::pair<BoosterType, int>> sold{
        {BoosterType::CoinsSingle, 500}, {BoosterType::ColorClear, 2}, {BoosterType::SuperFill, 5}};
    EXPECT_EQ(goods("off"), sold);
    EXPECT_EQ(goods("over"), sold);
    EXPECT_EQ(goods("flash"), sold);
    // A product that belongs to no sale gives an empty list and not an error.
    EXPECT_TRUE(goods("coinpack1").empty());
}

// Special sales

SpecialSaleData TimedSale(std::string id, int minutes = 90) {
    // Builds a sale with two goods, 500 coins and two SuperFill. The start time is left unset,
    // since a timed sale begins when it is first listed. The sku ends in the offer id, which lets
    // a test recover the id from a product id.
    SpecialSaleData sale;
    sale.offerId = std::move(id);
    sale.isTimeOffer = true;
    sale.durationInMinutes = minutes;
    sale.sku = "special" + sale.offerId;
    sale.originalSku = "regular";
    sale.mustShowGamePopUp = true;
    sale.isHomePlacement = true;
    sale.isLevelPlacement = true;
    sale.coinsAmount = 500;
    sale.superFillAmount = 2;
    return sale;
}

// Returns the offer ids in the order listed. It is more than a read: the first listing of a timed
// sale starts its countdown, so where a test calls it matters.
std::vector<std::string> CurrentSales() {
    std::vector<std::string> ids;
    for (const SpecialSaleData& sale : BlimksSaveService::Record().GetAllCurrentSpecialSales()) {
        ids.push_back(sale.offerId);
    }
    return ids;
}

using SpecialSaleTest = FlashSaleTest;

TEST_F(SpecialSaleTest, ATimedSaleCountsFromItsFirstListingAndADateThatDoesNotReadIsNoSale) {
    BlimksPlayerData& record = BlimksSaveService::Record();
    record.AddSpecialSale(TimedSale("timed"));
    SpecialSaleData dated = TimedSale("dated");
    dated.isTimeOffer = false;
    // A general offer takes its window from the two date strings. The end does not read, so the
    // sale is left out of the listing, even though its start has passed.
    dated.isGeneralOffer = true;
    dated.startDate = "03/01/2030,00:00:00";
    dated.endDate = "the end of March";
    record.AddSpecialSale(dated);

    // Five hours is far more than the 90 minutes the sale lasts, so it would be gone already if
    // its time ran from being added. This listing starts it: at 89 minutes it is still there, and
    // at exactly 90 it is not.
    Clock::SetUtcNow(SaleDay + TimeSpan::FromHours(5));
    EXPECT_EQ(CurrentSales(), std::vector<std::string>{"timed"});
    Clock::SetUtcNow(SaleDay + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(89));
    EXPECT_EQ(CurrentSales(), std::vector<std::string>{"timed"});
    Clock::SetUtcNow(SaleDay + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(90));
    EXPECT_TRUE(CurrentSales().empty());
}

TEST_F(SpecialSaleTest, ASaleBoughtInItsPopupIsGrantedOnceAndGoesFromEveryPlace) {
    BlimksPlayerData& record = BlimksSaveService::Record();
    record.AddSpecialSale(TimedSale("mine"));
    record.AddSpecialSale(TimedSale("other"));
    Node* hud = BuildUi("Sales: { VerticalLayout: {} }")->Find("Sales");
    SpecialSaleHomeButton::CreateForCurrentSales(hud);
    ASSERT_EQ(hud->ChildCount(), 2);
    const int coins = record.GetCoins();

    // The test does not rely on which sale the second button holds. It finds out from the product
    // that was asked for.
    hud->Child(1)->GetComponent<SpecialSaleHomeButton>()->ClickBehaviour();
    RunSeconds(1);
    auto* popup = Popups().GetPopup<SpecialSalePopup>(SpecialSaleViews::PopupKey);
    ASSERT_TRUE(popup->IsOn());
    EXPECT_EQ(popup->GetNode()->Find("Panel/Buy/Label")->GetComponent<Text>()->GetText(), "$1.99");
    popup->GetNode()->Find("Panel/Buy")->GetComponent<Button>()->Click();
    // Cuts the id down to the offer: the part before it is as long as the product id of "special",
    // so a product ending in "specialmine" leaves "mine".
    const std::string bought = m_purchases.asked.back().substr(CoinStorePopupV2::ProductId("special").size());

    m_purchases.Answer(true);
    RunSeconds(1);
    EXPECT_EQ(m_purchases.confirmed, 1);
    EXPECT_EQ(record.GetCoins(), coins + 500);
    EXPECT_EQ(record.boosterInventory.items[BoosterType::SuperFill], 2);
    EXPECT_EQ(Preferences::GetInt(SpecialSaleViews::PurchaseCountKey), 1);
    EXPECT_EQ(CurrentSales(), std::vector<std::string>{bought == "mine" ? "other" : "mine"});
    EXPECT_TRUE(Popups().GetPopup<ClosePopup>(SpecialSaleViews::CompletePopupKey)->IsOn());
    EXPECT_EQ(record.boughtSpecialSales, std::vector<std::string>{bought});

    int visible = 0;
    // Both buttons remain children of the node. The one for the bought sale is only made inactive,
    // so visible nodes are counted instead of children.
    for (Node* button : hud->Children()) {
        const bool shown = button->IsActiveSelf();
        visible += shown ? 1 : 0;
        EXPECT_EQ(shown, button->GetComponent<SpecialSaleHomeButton>()->Sale()->offerId != bought);
    }
    EXPECT_EQ(visible, 1);
}

TEST_F(SpecialSaleTest, AFailedPurchaseGrantsNothingAndTheSaleStaysOnOffer) {
    BlimksSaveService::Record().AddSpecialSale(TimedSale("mine"));
    const int coins = BlimksSaveService::Record().GetCoins();
    auto* popup = Popups().GetPopup<SpecialSalePopup>(SpecialSaleViews::PopupKey);
    // The sale comes from the listing and not from TimedSale, so the popup gets it as the record
    // holds it.
    popup->SetData(BlimksSaveService::Record().GetAllCurrentSpecialSales().front());
    Popups().OpenAndCloseOthers(popup);
    RunSeconds(1);
    popup->GetNode()->Find("Panel/Buy")->GetComponent<Button>()->Click();
    m_purchases.Answer(false);
    RunSeconds(1);
    EXPECT_TRUE(Popups().GetPopup<ClosePopup>("PurchaseFailPopup")->IsOn());
    EXPECT_EQ(BlimksSaveService::Record().GetCoins(), coins);
    EXPECT_EQ(CurrentSales(), std::vector<std::string>{"mine"});
    EXPECT_EQ(m_purchases.confirmed, 0);
}

TEST_F(SpecialSaleTest, MoreThanFourEntriesTakeTheLargeLayoutAndAFillShowsOnlyItsOwnSale) {
    auto* popup = Popups().GetPopup<SpecialSalePopup>(SpecialSaleViews::PopupKey);
    SpecialSaleData sale = TimedSale("four");
    // Coins, SuperFill, one character and one costume make four entries, which still fit the small
    // layout. The ColorClear added next is the fifth and tips it over.
    sale.npcUnlock = {"TumbelBlimk"};
    sale.costumes = {"aCostume"};
    popup->SetData(sale);
    EXPECT_FALSE(popup->IsLargeLayout());
    sale.colorClearAmount = 1;
    popup->SetData(sale);
    EXPECT_TRUE(popup->IsLargeLayout());
    EXPECT_EQ(popup->GetNode()->Find("Panel/BigGoods")->ChildCount(), 2 + 3);
    // The earlier fill had put goods into the small layout. It is back to its two fixed children,
    // so goods do not linger in the layout that is not in use.
    EXPECT_EQ(popup->GetNode()->Find("Panel/Goods")->ChildCount(), 2);

    // The level block draws a second sale in place of the first.
    auto* block = Instantiate<SpecialSaleLevelInfo>(Prefab::Load("Store/Sales/SaleLevelBlock"), BuildUi("Place: {}"));
    block->SetData(sale);
    // There is no cleaning between the two fills. Had the goods of the first sale stayed, the
    // count would be above the two fixed children and two goods.
    block->SetData(TimedSale("two goods"));
    EXPECT_EQ(block->GetNode()->Find("Goods")->ChildCount(), 2 + 2);
    block->CleanContent();
    EXPECT_EQ(block->GetNode()->Find("Goods")->ChildCount(), 2);
}

TEST_F(SpecialSaleTest, AHomeButtonWithNoPlaceToLeadToDoesNothing) {
    SpecialSaleData sale = TimedSale("nowhere");
    // With the popup switched off and no shop asked for, the button has no target left.
    sale.mustShowGamePopUp = false;
    int heard = 0;
    Node* place = BuildUi("Place: {}");
    // These events are static and outlive the test, and the handlers write to a local variable.
    // That is why both are removed again at the end. One counter serves both events, so it shows
    // whether anything was opened at all.
    SpecialSaleHomeButton::OnOpenShopSelected.Add(place, [&] { ++heard; });
    SpecialSaleHomeButton::OnOpenCollectionSelected.Add(place, [&] { ++heard; });
    auto* button = Instantiate<SpecialSaleHomeButton>(Prefab::Load("Store/Sales/SaleHomeButton"), place);
    button->SetData(sale);
    button->Init();
    button->ClickBehaviour();
    RunSeconds(1);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(Popups().GetPopup<SpecialSalePopup>(SpecialSaleViews::PopupKey)->IsOn());
    // Asking for the collection shop gives the button a place to lead to, and one click raises
    // exactly one event.
    sale.mustShowInCollectionShop = true;
    button->SetData(sale);
    button->ClickBehaviour();
    EXPECT_EQ(heard, 1);
    SpecialSaleHomeButton::OnOpenShopSelected.RemoveAll(place);
    SpecialSaleHomeButton::OnOpenCollectionSelected.RemoveAll(place);
}

TEST_F(SpecialSaleTest, AStoreButtonIsTheSalesBundleWithItsWindowAndTheRegularPriceStruckOutWhenTheStoreHasOne) {
    SpecialSaleData timed = TimedSale("timed");
    timed.startedTime = SaleDay.Ticks();
    timed.npcUnlock = {"TumbelBlimk"};
    timed.costumes = {"Velvina_Winter"};
    timed.shopTemplateId = "SALE";
    SpecialSaleData dated = TimedSale("dated");
    dated.isTimeOffer = false;
    dated.isGeneralOffer = true;
    dated.startDate = "03/04/2030,10:00:00";
    dated.endDate = "03/04/2030,13:15:00";
    dated.originalSku = "";
    dated.npcUnlock = {"TumbelBlimk"};
    SpecialSaleData unpriced = TimedSale("unpriced");
    unpriced.originalSku = "unpriced";
    unpriced.npcUnlock = {"TumbelBlimk"};
    // The timed sale ends 90 minutes after noon, hence "01:30:00". The dated one closes at 13:15,
    // hence "01:15:00", and has no original sku, so no price is struck out. The unpriced one does
    // name a regular product, but the store has no price for it, so nothing is struck out either;
    // its empty timer skips the time checks.
    const struct {
        SpecialSaleData sale;
        DateTime start;
        std::string timer;
        bool struck;
    } cases[]{
        {timed, SaleDay, "01:30:00", true},
        {dated, DateTime(2030, 3, 4, 10, 0, 0, DateTimeKind::Utc), "01:15:00", false},
        {unpriced, DateTime(0, DateTimeKind::Utc), "", false},
    };
    for (const auto& [sale, start, timer, struck] : cases) {
        // Just before the minute, so that the time the frames take does not tip the whole seconds over.
        Clock::SetUtcNow(SaleDay - TimeSpan::FromSeconds(0.5));
        auto* button =
            Instantiate<SpecialSaleStoreButton>(Prefab::Load("Store/Sales/SaleStoreButton"), BuildUi("S: {}"));
        button->SetSKU(SpecialSaleViews::ProductId(sale));
        const auto item = std::make_shared<StoreItemData>(button->TransformSaleToStoreItemData(sale));
        EXPECT_EQ(item->id, sale.offerId);
        EXPECT_EQ(item->saleId, sale.offerId);
        EXPECT_EQ(item->skuSuffix, sale.sku);
        EXPECT_EQ(item->blimkIdList, sale.npcUnlock);
        EXPECT_EQ(item->costumesIdList, sale.costumes);
        EXPECT_EQ(item->saleBanner, sale.shopTemplateId);
        // An empty original sku must stay empty and not turn into a product id made of the prefix
        // alone.
        EXPECT_EQ(button->SlashedSKU(), sale.originalSku.empty() ? "" : SpecialSaleViews::RegularProductId(sale));
        if (!timer.empty()) {
            EXPECT_EQ(item->limitedTimeOfferStartTime.UtcDateTime(), start) << sale.offerId;
            EXPECT_EQ(item->limitedTimeOfferEndTime.UtcDateTime(), sale.EndTime()) << sale.offerId;
        }
        button->SetData(item);
        button->SetTitleAndTime();
        EXPECT_EQ(button->GetNode()->Find("Root/Was")->IsActiveSelf(), struck) << sale.offerId;
        if (!timer.empty()) {
            EXPECT_EQ(button->GetNode()->Find("Root/Timer/Label")->GetComponent<Text>()->GetText(),
                      Localization::GetText("Shop_LTO_Expired") + " " + timer)
                << sale.offerId;
        }
    }
}

// The drawer's panel

class CollectionSaleTest : public FlashSaleTest {
protected:
    // The base constructor has already run, so the save service instance exists at this point.
    CollectionSaleTest() { CostumesManager::CreateInstance(BlimksSaveService::Instance()); }

    static SpecialSaleData WardrobeSale() {
        SpecialSaleData sale = TimedSale("wardrobe");
        sale.isWardrobeCollectionPlacement = true;
        // Mixes a character, a decoration and an id no catalogue knows, so that a test can tell
        // how the panel treats each of them.
        sale.npcUnlock = {"TumbelBlimk", "VillageBenchDecor", "NoSuchThing"};
        sale.costumes = {"Velvina_Winter", "Velvina_Royal"};
        return sale;
    }
    // Builds the panel on first use and returns the same one afterwards, so several fills within a
    // test act on one object and leftovers would show.
    CollectionSpecialSale& Panel() {
        if (m_panel == nullptr) {
            m_panel = Instantiate<CollectionSpecialSale>(Prefab::Load("Store/Sales/CollectionSaleBanner"),
                                                         BuildUi("Pane: {}"));
        }
        return *m_panel;
    }
    [[nodiscard]] std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        Node* entries = Panel().GetNode()->Find("Blimks");
        // Starts at 1 because the first child is not one of the drawn entries.
        for (int index = 1; index < entries->ChildCount(); ++index) {
            captions.push_back(entries->Child(index)->GetComponent<CoinStoreButtonBundleItem>()->caption()->GetText());
        }
        return captions;
    }

    CollectionSpecialSale* m_panel = nullptr;
};

TEST_F(CollectionSaleTest, APaneShowsItsFirstSaleAndAFillDrawsOnlyThatSalesCharactersAndCostumes) {
    BlimksPlayerData& record = BlimksSaveService::Record();
    SpecialSaleData characters = TimedSale("characters");
    characters.isBlimkCollectionPlacement = true;
    characters.npcUnlock = {"TumbelBlimk"};
    record.AddSpecialSale(characters);
    record.AddSpecialSale(WardrobeSale());

    // The member pointer names the placement flag to look for. The characters sale was added first
    // but lacks the wardrobe flag, so it is passed over.
    CollectionSpecialSale::ShowFirstSale(&Panel(), &SpecialSaleData::isWardrobeCollectionPlacement);
    ASSERT_TRUE(Panel().GetNode()->IsActiveSelf());
    EXPECT_EQ(Panel().Sale()->offerId, "wardrobe");
    // Ids that no catalogue knows are not drawn; the decoration is no character either.
    EXPECT_EQ(Captions().size(), 3);
    EXPECT_EQ(Panel().GetNode()->Find("Buy/Label")->GetComponent<Text>()->GetText(), "$1.99");

    CollectionSpecialSale::ShowFirstSale(&Panel(), &SpecialSaleData::isBlimkCollectionPlacement);
    EXPECT_EQ(Panel().Sale()->offerId, "characters");
    // Down from three entries to one: the wardrobe entries were removed before the new sale was
    // drawn.
    EXPECT_EQ(Captions().size(), 1);

    // 75 minutes before its end.
    Clock::SetUtcNow(SaleDay + TimeSpan::FromMinutes(15));
    Panel().Init();
    EXPECT_EQ(Panel().GetNode()->Find("Timer")->GetComponent<Text>()->GetText(),
              Localization::GetText("Shop_LTO_Expired") + " 01:15:00");

    // This sale has only the home and level placements, so no current sale fits the pane and the
    // panel hides itself instead of keeping the previous one.
    SpecialSaleData elsewhere = TimedSale("elsewhere");
    record.RemoveSpecialSale("characters");
    record.RemoveSpecialSale("wardrobe");
    record.AddSpecialSale(elsewhere);
    CollectionSpecialSale::ShowFirstSale(&Panel(), &SpecialSaleData::isBlimkCollectionPlacement);
    EXPECT_FALSE(Panel().GetNode()->IsActiveSelf());
}

TEST_F(CollectionSaleTest, ABoughtSaleGivesItsCharacterADecorationToPlaceAndOnlyTheCostumesNotOwned) {
    BlimksPlayerData& record = BlimksSaveService::Record();
    record.AddSpecialSale(WardrobeSale());
    // Bought after the sale came.
    CostumesManager::Instance()->AddCostumeToPlayer("Velvina_Royal");
    CollectionSpecialSale::ShowFirstSale(&Panel(), &SpecialSaleData::isWardrobeCollectionPlacement);
    std::string heard;
    // The event is static and its handler refers to a local string, so it has to be removed before
    // the test ends.
    CollectionSpecialSale::DoneEvent.Add(&Panel(), [&](const std::string& id) { heard = id; });
    const int coins = record.GetCoins();

    Panel().GetNode()->Find("Buy")->GetComponent<Button>()->Click();
    // Ignored while the first purchase is pending, so only one product is asked for.
    Panel().GetNode()->Find("Buy")->GetComponent<Button>()->Click();
    ASSERT_EQ(m_purchases.asked, std::vector<std::string>{CoinStorePopupV2::ProductId("specialwardrobe")});
    m_purchases.Answer(false);
    RunSeconds(1);
    EXPECT_TRUE(Popups().GetPopup<ClosePopup>("PurchaseFailPopup")->IsOn());
    EXPECT_EQ(record.GetCoins(), coins);
    EXPECT_EQ(CurrentSales(), std::vector<std::string>{"wardrobe"});
    // The failure popup is closed before the panel's button is used again.
    Popups().GetPopup<ClosePopup>("PurchaseFailPopup")->DispatchCloseEvent();
    RunSeconds(1);

    Panel().GetNode()->Find("Buy")->GetComponent<Button>()->Click();
    m_purchases.Answer(true);
    RunSeconds(1);
    EXPECT_EQ(m_purchases.confirmed, 1);
    EXPECT_EQ(heard, "wardrobe");
    EXPECT_FALSE(Panel().GetNode()->IsActiveSelf());
    EXPECT_TRUE(CurrentSales().empty());
    EXPECT_EQ(record.GetCoins(), coins + 500);
    EXPECT_EQ(record.boosterInventory.items[BoosterType::SuperFill], 2);
    const std::vector<std::string>& owned = *CostumesManager::Instance()->GetPlayerOwnedCostumes();
    // Winter is new and is added once. Royal was already owned, and a count of 1 shows that the
    // purchase did not add it twice.
    EXPECT_EQ(std::ranges::count(owned, std::string("Velvina_Winter")), 1);
    EXPECT_EQ(std::ranges::count(owned, std::string("Velvina_Royal")), 1);
    // A decoration goes to the placemat positions, where it can be placed, while the character
    // goes to unlockedNPCs, although both came in the same npcUnlock list.
    EXPECT_EQ(
        std::ranges::count(record.placematPositions.npcs, std::string("VillageBenchDecor"), &NpcPlacematData::npcId),
        1);
    EXPECT_NE(std::ranges::find(record.unlockedNPCs, "TumbelBlimk"), record.unlockedNPCs.end());

    // The thanks shows the character and the decoration by kind, and only the costume that was new.
    const StoreItemData summary = CollectionSpecialSale::Summary(WardrobeSale());
    // The unknown id has dropped out, and the decoration is kept in its own list. This summary is
    // made after the purchase, when both costumes are owned, so it lists no costume at all, unlike
    // the thanks popup, which still counts a new one.
    EXPECT_EQ(summary.blimkIdList, std::vector<std::string>{"TumbelBlimk"});
    EXPECT_EQ(summary.decorationIdList.size(), 1);
    EXPECT_TRUE(summary.costumesIdList.empty());
    const auto* thanks = Popups().GetPopup<PurchaseCompletePopup>(SpecialSaleViews::CompletePopupKey);
    EXPECT_TRUE(thanks->IsOn());
    // A character and a new costume: the layout of two kinds.
    EXPECT_EQ(thanks->ShownLayout(), 1U);
    CollectionSpecialSale::DoneEvent.RemoveAll(&Panel());
}

} // namespace
} // namespace Vektal
