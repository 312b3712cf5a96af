/*
 * Checks how the text of an action is read into a typed one, and what is then done with it. Parse
 * returns one of several kinds, among them Refused, which carries a reason, and Nothing; the
 * grammar tests look at that result alone. The later tests send links through Deeplinks::Process
 * and watch the coins, the opened addresses and a screen that records its calls. Screen, saved
 * link and processed flag are shared state, so a screen has to be set before the village actions
 * and cleared before it goes away.
 */
#include "publisher/Messages/Deeplinks.h"
#include "engine/Storage/Preferences.h"
#include "engine/System/Application.h"
#include "engine/Util/Strings.h"
#include "publisher/Messages/DeeplinkGrammar.h"
#include "services/Saves/BlimkInventory.h"
#include "tests/publisher/PublisherTest.h"

namespace Vektal {
namespace {

using namespace DeeplinkGrammar;

/// A copy, since the action read is a temporary.
template <class Kind>
Kind As(const Action& action) {
    // A wrong kind is noted as a failure and answered with an empty Kind, so the test carries on
    // instead of ending in an exception from std::get.
    EXPECT_TRUE(std::holds_alternative<Kind>(action)) << "the action is of kind " << action.index();
    return std::holds_alternative<Kind>(action) ? std::get<Kind>(action) : Kind{};
}

// An amount that is no number, is negative, does not fit an int or is too large reads as 0, and
// the link still counts as a grant. In grantCoins--5 the second hyphen is the sign of the number.
TEST(DeeplinkGrammarTest, CoinsAndBoostersReadTheirAmountsAndAnAddressOfTheWeb) {
    struct Case {
        std::string_view link;
        int amount;
        std::string_view url;
    };
    for (const Case& each : std::vector<Case>{
             {"grantCoins-50", 50, ""},
             {"grantCoins-x", 0, ""},
             {"grantCoins--5", 0, ""},
             {"grantCoins-99999999999", 0, ""},
             {"grantCoins-2000000", 0, ""},
             {"grantCoins-50-https://blimks.invalid/news", 50, "https://blimks.invalid/news"},
             {"grantCoins-x-https://blimks.invalid/news", 0, "https://blimks.invalid/news"},
             // Only web and mail addresses are handed on, and nothing that a shell could read otherwise.
             {"grantCoins-50-file:///etc/passwd", 50, ""},
             {"grantCoins-50-javascript:alert(1)", 50, ""},
             {"grantCoins-50-https://a.invalid/ x;rm", 50, ""},
         }) {
        // Amount and address are read independently: a refused address leaves the 50 coins
        // standing, and an unreadable amount still hands on its address.
        const GrantCoins grant = As<GrantCoins>(Parse(each.link));
        EXPECT_EQ(grant.coins, each.amount) << each.link;
        EXPECT_EQ(grant.url, each.url) << each.link;
    }

    EXPECT_EQ(As<GrantBooster>(Parse("grantBooster-superFill-2")).amount, 2);
    EXPECT_EQ(As<GrantBooster>(Parse("grantBooster-superFill")).booster, BoosterType::SuperFill);
    // A missing amount gives 0 and not a refusal, so whoever grants the booster has to check for
    // it. An unknown booster name is refused outright.
    EXPECT_EQ(As<GrantBooster>(Parse("grantBooster-superFill")).amount, 0);
    EXPECT_EQ(As<Refused>(Parse("grantBooster-hammer-2")).reason, "Cannot parse IAM reward type.");
}

TEST(DeeplinkGrammarTest, TheFirstTestThatMatchesDecides) {
    // The text also holds an event link, but an earlier test claims it first, so changing the
    // order of the tests changes what such a text means.
    EXPECT_TRUE(std::holds_alternative<Nothing>(Parse("connectFacebook event-iam.x")));
    EXPECT_EQ(As<RequestEvent>(Parse("event-iam.sample.coins")).trigger, "iam.sample.coins");
    EXPECT_TRUE(std::holds_alternative<Nothing>(Parse("event-")));
    EXPECT_TRUE(As<ShowShop>(Parse("showShop-Coins")).conversion);
    EXPECT_FALSE(As<ShowShop>(Parse("showShop-Boosters")).conversion);
    // Without a suffix the link is marked as a bare word, which Process treats differently from
    // showShop-Coins.
    EXPECT_TRUE(As<ShowShop>(Parse("showShop")).isWord);
    EXPECT_EQ(As<Word>(Parse("showSettings")).word, "showSettings");
    // Words are matched with their case, so a capital S makes this an unknown action.
    EXPECT_TRUE(std::holds_alternative<Nothing>(Parse("ShowSettings")));
    EXPECT_TRUE(std::holds_alternative<Nothing>(Parse("")));
    EXPECT_EQ(As<OpenUrl>(Parse("openUrl-mailto:help@blimks.invalid")).url, "mailto:help@blimks.invalid");
    EXPECT_TRUE(std::holds_alternative<Refused>(Parse("openUrl-intent://scan")));
    EXPECT_TRUE(std::holds_alternative<Refused>(Parse("openUrl-https://")));
}

/// The product ids come from the settings.
class DeeplinkPurchaseTest : public PublisherTest {};

TEST_F(DeeplinkPurchaseTest, PurchasesNeedASkuRewardsAndReadableAmounts) {
    Launch();
    const OfferPurchase offer = As<OfferPurchase>(Parse(R"(iap-{"sku":"pack1","coins":"100"})"));
    EXPECT_EQ(offer.productId, "com.halvexmedia.blimksfernhollow.pack1");
    // The coins arrive as text and are found twice in the result: as a number of their own and as
    // the single entry among the rewards.
    EXPECT_EQ(offer.coins, 100);
    ASSERT_EQ(offer.rewards.boosters.size(), 1U);
    EXPECT_EQ(offer.rewards.boosters[0].quantity, 100);

    // Each link fails at a later step than the one before: the JSON, the missing sku, the empty
    // sku, then the rewards. A missing and an empty sku give different reasons.
    EXPECT_EQ(As<Refused>(Parse("iap-{nope")).reason, "Unable to decode rewards JSON.");
    EXPECT_EQ(As<Refused>(Parse(R"(iap-{"coins":"100"})")).reason, "Sku not supplied. Aborting sale deeplink.");
    EXPECT_EQ(As<Refused>(Parse(R"(iap-{"sku":"","coins":"100"})")).reason, "Deeplink purchase SKU is null.");
    EXPECT_EQ(As<Refused>(Parse(R"(iap-{"sku":"pack1"})")).reason, "Deeplink rewards could not be parsed.");
    EXPECT_TRUE(std::holds_alternative<Refused>(Parse(R"(iap-{"sku":"pack1","coins":"-100"})")));

    // The short form takes a sku and a number without JSON, and yields a kind of its own.
    const CoinPurchase simple = As<CoinPurchase>(Parse("iap-pack2-250"));
    EXPECT_EQ(simple.productId, "com.halvexmedia.blimksfernhollow.pack2");
    EXPECT_EQ(simple.coins, 250);
    // An action with "iap" and no number is logged and left.
    EXPECT_EQ(As<Refused>(Parse("iap-pack2")).reason, "Cannot parse IAM reward amount.");
    EXPECT_TRUE(std::holds_alternative<Refused>(Parse("iap-pack2--250")));

    const PurchaseByCoins booster =
        As<PurchaseByCoins>(Parse(R"(purchaseByCoins-{"boosterType":"colorClear","quantity":3,"cost":300})"));
    EXPECT_EQ(booster.booster, BoosterType::ColorClear);
    EXPECT_EQ(booster.cost, 300);
    // Each link breaks one rule: a negative cost, no cost, an unknown booster, a quantity of 0.
    // Where money or coins are spent, a bad number refuses the action and is not read as 0 as in a
    // grant.
    for (const std::string_view refused : {R"(purchaseByCoins-{"boosterType":"colorClear","quantity":3,"cost":-1})",
                                           R"(purchaseByCoins-{"boosterType":"colorClear","quantity":3})",
                                           R"(purchaseByCoins-{"boosterType":"hammer","quantity":3,"cost":1})",
                                           R"(purchaseByCoins-{"boosterType":"colorClear","quantity":0,"cost":1})"}) {
        EXPECT_TRUE(std::holds_alternative<Refused>(Parse(refused))) << refused;
    }
}

TEST(DeeplinkGrammarTest, MessageRewardsTakeEachKeyAndTheIdsBetweenCommas) {
    const RewardData rewards =
        ParseMessageRewards(R"({"blimkberries":5,"coins":"20","NPCUnlock":" a , ,b ","NPCCostume":"hat"})");
    std::vector<std::pair<BoosterType, std::string>> entries;
    for (const BoosterTouple& each : rewards.boosters) {
        // Each entry here fills at most one of the two ids, so joining them shows whichever is
        // set.
        entries.emplace_back(each.booster, each.NPCID + each.costumeId);
    }
    // The order is fixed and not that of the text, which names the berries before the coins. Ids
    // are trimmed and blank ones dropped, so " a , ,b " gives a and b.
    EXPECT_EQ(entries, (std::vector<std::pair<BoosterType, std::string>>{{BoosterType::CoinsSingle, ""},
                                                                         {BoosterType::BlimkberrySingle, ""},
                                                                         {BoosterType::NPCUnlock, "a"},
                                                                         {BoosterType::NPCUnlock, "b"},
                                                                         {BoosterType::NpcCostume, "hat"}}));
    EXPECT_TRUE(ParseMessageRewards("[1,2]").boosters.empty());
    EXPECT_TRUE(std::holds_alternative<Refused>(Parse(R"(grantRewards-{"coins":5000000})")));
    // At most a hundred items in one gift, however they are given.
    const auto gift = [](int characters, int costumes) {
        // The same id is repeated on purpose of the count: duplicates are not merged, so 60 and 40
        // give 100 entries.
        std::vector<std::string> ids(characters, "Lamp");
        std::vector<std::string> hats(costumes, "Hat");
        return fmt::format(R"(grantRewards-{{"NPCUnlock":"{}","NPCCostume":"{}"}})", Strings::Join(ids, ","),
                           Strings::Join(hats, ","));
    };
    // The limit includes 100 itself and covers characters and costumes together: 60 + 40 passes,
    // 100 + 1 does not.
    EXPECT_EQ(As<GrantRewards>(Parse(gift(60, 40))).rewards.boosters.size(), 100U);
    EXPECT_EQ(As<Refused>(Parse(gift(2000, 0))).reason, "The gift unlocks 2000 items, and one unlocks at most 100.");
    EXPECT_TRUE(std::holds_alternative<Refused>(Parse(gift(100, 1))));
    // The address begins after the JSON and keeps its own hyphen, so the link cannot simply be
    // split at the last one.
    const GrantRewards grant = As<GrantRewards>(Parse(R"(grantRewards-{"coins":5}-https://blimks.invalid/a-b)"));
    EXPECT_EQ(grant.url, "https://blimks.invalid/a-b");
}

TEST(DeeplinkGrammarTest, AnAdBoosterTakesTheKnownNamesWithTheirWeights) {
    // A weight of 0 is kept and one given as text is read. The unknown hammer and the negative
    // weight are dropped without refusing the rest.
    const AdBoosterReward reward =
        As<AdBoosterReward>(Parse(R"(adBoosterReward-{"superFill":0,"moreBubbles":"2","hammer":5,"colorClear":-1})"));
    EXPECT_EQ(reward.candidates,
              (std::vector<BoosterWeight>{{BoosterType::SuperFill, 0}, {BoosterType::MoreBubbles, 2}}));
}

/// Stands in for the village's HUD.
class OpenedScreen final : public IDeeplinkScreen {
public:
    [[nodiscard]] bool IsVillage() const override { return true; }
    void ShowCoinsGranted(int coins) override { shown.push_back(fmt::format("coins {}", coins)); }
    void GrantBooster(BoosterType booster, int amount) override {
        shown.push_back(fmt::format("{} {}", EnumName(booster), amount));
    }
    void OpenShop(bool conversion) override { shown.push_back(conversion ? "conversion" : "shop"); }
    void ShowPurchaseFailed() override { shown.push_back("failed"); }
    // Leaves no trace in the list, so a delivery cannot be checked through this screen.
    void DeliverPurchase(const Product&, const RewardData&, const FulfillAction&) override {}
    void Act(std::string_view word) override { shown.emplace_back(word); }

    // One list for all calls, so that their order across the different kinds is compared too.
    std::vector<std::string> shown;
};

class DeeplinksTest : public PublisherTest {};

TEST_F(DeeplinksTest, CoinsAreAddedOnceReadAndVillageActionsNeedTheirScreen) {
    StartSdk();
    Deeplinks::Process("grantCoins-50");
    Deeplinks::Process("grantCoins-x");
    Deeplinks::Process("showSettings");
    EXPECT_EQ(BlimkInventory::GetCoinCount(), 50);

    OpenedScreen screen;
    // The screen lives on the stack of this test and is handed over by address, so ClearScreen has
    // to run before it goes out of scope.
    Deeplinks::SetScreen(&screen);
    *Deeplinks::s_deeplinkProcessed = false;
    Deeplinks::Process("grantCoins-7-https://blimks.invalid/news");
    // A booster whose amount cannot be read, or is below 1, is neither granted nor shown as granted.
    Deeplinks::Process("grantBooster-superFill");
    Deeplinks::Process("grantBooster-rainbowBubble--3");
    Deeplinks::Process("grantBooster-rainbowBubble-0");
    Deeplinks::Process("grantBooster-rainbowBubble-2");
    // The bare word is kept as the saved link and does not reach the screen, while showShop-Coins
    // opens the shop at once.
    Deeplinks::Process("showShop");
    Deeplinks::Process("showShop-Coins");
    Deeplinks::Process("heartReceived");
    Deeplinks::ClearScreen(&screen);
    // The 50 coins from before the screen was set plus the 7 granted since.
    EXPECT_EQ(BlimkInventory::GetCoinCount(), 57);
    EXPECT_EQ(screen.shown, (std::vector<std::string>{"coins 7", "RainbowBubble 2", "conversion", "heartReceived"}));
    EXPECT_EQ(*Deeplinks::savedDeeplink, "showShop");
    EXPECT_EQ(Application::OpenedUrls().back(), "https://blimks.invalid/news");

    // Asked for, a saved link without a screen to open the store on lets the flow go on at once.
    bool completed = false;
    Deeplinks::ProcessSavedDeeplink([&] { completed = true; });
    EXPECT_TRUE(completed);
    // The flag was set to false above, so it is the processing since then that has raised it.
    EXPECT_TRUE(*Deeplinks::s_deeplinkProcessed);
}

TEST_F(DeeplinksTest, ASavedRewardIsReadOnceAsCoinsOrAsTheOffer) {
    StartSdk();
    Deeplinks::SaveRewardAmount("p.one", 250);
    Deeplinks::SaveRewardAmount("p.two", R"({"coins":"100","rainbowBubble":2})");
    // A plain number is read as coins and JSON as a list of rewards. Reading removes the entry, so
    // the same product gives nothing the second time and a reward cannot be delivered twice.
    EXPECT_EQ(Deeplinks::GetRewardData("p.one").boosters, (std::vector{BoosterTouple(BoosterType::CoinsSingle, 250)}));
    EXPECT_TRUE(Deeplinks::GetRewardData("p.one").boosters.empty());
    EXPECT_EQ(Deeplinks::GetRewardData("p.two").boosters.size(), 2U);
    EXPECT_FALSE(Preferences::HasKey("deepRewards_p.two"));
}

} // namespace
} // namespace Vektal
