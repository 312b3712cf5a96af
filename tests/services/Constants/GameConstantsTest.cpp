#include "services/Constants/GameConstants.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Json.h"
#include "platform/LiveOps/ILiveOps.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/Constants/ConstantRanges.h"
#include "services/Constants/GameConstantsUtils.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/StandIns.h"

namespace Vektal {

namespace {

using Keys = GameConstants::Keys;
using Ids = std::vector<std::string>;
using enum BoosterType;

std::string Product(std::string_view suffix) {
    return fmt::format("{}{}", GameConstantsUtils::ProductIdPrefix(), suffix);
}

class Constants : public EngineTest {
protected:
    static void Apply(std::string_view json) {
        GameConstants::OnSwrveResourcesUpdated(UserResources::FromJson(ParseJson(json).value()));
    }

    /// Takes whatever the live-ops stand-in serves.
    void Connect() {
        // The callback writes to this local by reference, so the wait must see it set before the
        // function goes on to read the resources. A failed ASSERT here leaves this helper but not
        // the test that called it.
        bool delivered = false;
        Platform::LiveOps().Init({});
        Platform::LiveOps().Identify("player", [&](auto&, auto&) { delivered = true; }, {});
        ASSERT_TRUE(RunUntil([&] { return delivered; }));
        GameConstants::OnSwrveResourcesUpdated(Platform::LiveOps().Resources());
    }
};

TEST_F(Constants, AnswerFromTheDefaultsAndLogWhatIsAmiss) {
    EXPECT_EQ(GameConstants::Tables().ints.size(), 85);
    EXPECT_EQ(GameConstants::Tables().strings.size(), 49);
    EXPECT_EQ(GameConstants::GetInt(Keys::MaxHeartLimit), 5);
    EXPECT_EQ(GameConstants::GetFloat(Keys::Difficulty1ScoreMultiplier), 1.5f);
    EXPECT_EQ(Logged("before ConstantsLoaded"), 0);

    EXPECT_EQ(GameConstants::TryGetInt(Keys::MaxHeartLimit), 5);
    // THEME holds a string, so asking for it as an int counts as a missing key and gives 0. A
    // missing string gives "-", an empty key gives an empty string, and TryGetString misses
    // without a log line.
    EXPECT_EQ(GameConstants::GetInt(Keys::Theme), 0);
    EXPECT_EQ(GameConstants::GetString("NOTHING"), "-");
    EXPECT_EQ(GameConstants::GetString(""), "");
    EXPECT_FALSE(GameConstants::TryGetString("QUIET"));
    EXPECT_EQ(Logged("QUIET"), 0);
    for (const char* line : {"TryGetInt is running before ConstantsLoaded", "GetInt cannot find key THEME",
                             "GetString cannot find key NOTHING", "GetString got a null or empty key"}) {
        EXPECT_EQ(Logged(line), 1) << line;
    }
}

TEST_F(Constants, ReadRanges) {
    using Limits = std::numeric_limits<int>;
    // A range with one open end is filled up with the limit of int on that side.
    EXPECT_EQ(GameConstants::TryGetIntRange(Keys::BlimkDecorRequestBlimkberryRange0), (IntRange{Limits::min(), 10000}));
    EXPECT_EQ(GameConstants::TryGetIntRange(Keys::BlimkDecorRequestBlimkberryRange2),
              (IntRange{100001, Limits::max()}));
    // The two ends are put in order, so 500-100 becomes 100 to 500, and the third number is
    // ignored. A single number or a non-number gives no range.
    EXPECT_EQ(IntRange::Parse("500-100-7"), (IntRange{100, 500}));
    EXPECT_FALSE(IntRange::Parse("5"));
    EXPECT_FALSE(IntRange::Parse("a-5"));
}

TEST_F(Constants, ServedValuesLastForOneRun) {
    StandIns::SetLiveOpsResources(R"({"HEART_COST": {"HEART_COST": "700"},
        "BOOSTERPRICE_AIMLINE": {"BOOSTERPRICE_AIMLINE_SALE": "350"},
        "BOOSTERPRICE_STARSHOWER": {"BOOSTERPRICE_STARSHOWER_SALE": "99"}})");
    Connect();
    EXPECT_TRUE(GameConstants::ConstantsLoaded());
    EXPECT_EQ(GameConstants::GetInt(Keys::RefillHeartsCost), 700);
    // No full booster price is served here, so 700 and 299 are defaults and just the sale prices
    // are remote. The DragonFly sale of 99 arrives under the STARSHOWER name, which is the key for
    // that booster.
    EXPECT_EQ(BoosterDatabase::GetCoinCost(Aimline), 700);
    EXPECT_EQ(BoosterDatabase::GetCoinCostSale(Aimline), 350);
    EXPECT_EQ(BoosterDatabase::GetCoinCost(DragonFly), 299);
    EXPECT_EQ(BoosterDatabase::GetCoinCostSale(DragonFly), 99);
    EXPECT_EQ(BoosterDatabase::GetCoinCost(NpcCostume), BoosterDatabase::NoPrice);
    EXPECT_EQ(Logged("Local: 1100  |  Remote: 700"), 1);

    Restart();
    StandIns::SetLiveOpsResources("{}");
    Connect();
    EXPECT_EQ(GameConstants::GetInt(Keys::RefillHeartsCost), 1100);
    EXPECT_EQ(BoosterDatabase::GetCoinCostSale(Aimline), 0);
}

// Four passes run and none leaves the constants loaded: an empty set, a cost of 7.5 that is no
// int, a default grace period of "soon", and a flag of "yes". In the second pass the heart limit
// of 7 is read before the cost fails, so it stays although the pass is cut short, while the cost
// keeps its default of 1100.
TEST_F(Constants, AValueThatDoesNotConvertEndsThePassAndKeepsEarlierWrites) {
    GameConstants::OnSwrveResourcesUpdated(UserResources());
    StandIns::SetLiveOpsResources(R"({"HEART_COST": {"HEART_COST": "7.5"}, "HEART_LIMIT": {"HEART_LIMIT": "7"}})");
    Connect();
    Apply(R"({"IAD_GRACE_PERIODS": {"coinpack1": "3", "DEFAULT": "soon"}})");
    Apply(R"({"NOTIFICATION_RULES": {"allowSendHearts": "yes"}})");

    EXPECT_EQ(Logged("OnSwrveResourcesUpdated received "), 4);
    EXPECT_FALSE(GameConstants::ConstantsLoaded());
    EXPECT_EQ(GameConstants::GetInt(Keys::MaxHeartLimit), 7);
    EXPECT_EQ(GameConstants::GetInt(Keys::RefillHeartsCost), 1100);
}

TEST_F(Constants, ALaterPassReplacesListsAndRaisesTheEventAgain) {
    int raised = 0;
    // The listener counts a call just when ConstantsLoaded is already true, so a total of 2 also
    // shows that the flag is set before the event is raised.
    GameConstants::ConstantsLoadedEvent.Add([&] { raised += GameConstants::ConstantsLoaded() ? 1 : 0; });
    for (const int value : {3, 4}) {
        // The passes serve 3 and then 4, and lists must be rebuilt, not added to: one booster
        // weight and one retry offer remain, both with 4. Of the offer ids, the empty one, the one
        // without a resource and the one without an id are skipped. The bundle of the remaining
        // offer does not exist, so its store item is a blank one with an empty id, not null.
        Apply(fmt::format(R"({{"IAD_GRACE_PERIODS": {{"coinpack1": "{0}"}},
            "AD_BOOSTER_REWARD_CONFIG": {{"isEnabled": "TRUE", "starShower": "{0}", "superFill": "x"}},
            "RETRY_OFFER_CONFIG": {{"OFFERS_IDS": "One,,Missing,Nameless"}}, "Nameless": {{"enable": "true"}},
            "One": {{"id": "one", "loseTimes": "{0}", "bundleId": "Missing"}},
            "SECOND_CHANCE_COST_1": {{"SECOND_CHANCE_COST_SALE_1": "{1}"}}}})",
                          value, value == 3 ? 500 : 0));
    }
    const ConstantTables& tables = GameConstants::Tables();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(GameConstants::GetInterstitialGracePeriod(Product("coinpack1")), 4);
    EXPECT_EQ(GameConstants::GetInterstitialGracePeriod(Product("coinpack2")), 30);
    EXPECT_EQ(tables.BoosterWeightList, (std::vector<BoosterWeight>{{DragonFly, 4}}));
    ASSERT_EQ(tables.RetryOfferConfig.size(), 1);
    EXPECT_EQ(tables.RetryOfferConfig[0].loseTimes, 4);
    EXPECT_EQ(tables.RetryOfferConfig[0].storeItem->id, "");
    // The second pass serves a sale price of 0, which does not replace the 500 of the first.
    EXPECT_EQ(GameConstants::GetInt(Keys::SecondChanceCostSale1), 500);
}

TEST_F(Constants, StructuredResourcesHaveTheirOwnDefaults) {
    // The first data group lacks resourceInUse and is passed over for the second, which has "1".
    // For the structure group the flag is "true", which does not count, so CONTROL stays.
    // COINPACK3 serves no suffix of its own and gets coinpack1, and a sale with a start date but
    // no end date is dropped and logged.
    Apply(
        R"({"LEVEL_DATA_GROUP_1": {"LEVEL_DATA_GROUP": "A"}, "LEVEL_DATA_GROUP_2": {"resourceInUse": "1", "LEVEL_DATA_GROUP": "B"},
        "LEVEL_STRUCTURE_GROUP_2": {"resourceInUse": "true", "LEVEL_STRUCTURE_GROUP": "B"},
        "THEME": {}, "COINPACK3": {"superFill": "2"}, "IAM_SALEBTN_TRIGGER": {"START_DATE": "2027-01-01"},
        "SCORE_CALCULATION_ATTRIBUTES": {"ITEM_RESCUE_SCORE_MULTIPLIER": "41"}})");
    EXPECT_EQ(GameConstants::GetString(Keys::LevelDataGroup), "B");
    EXPECT_EQ(GameConstants::GetString(Keys::LevelStructureGroup), "CONTROL");
    EXPECT_EQ(GameConstants::GetString(Keys::Theme), "Theme");
    EXPECT_EQ(GameConstants::GetInt(Keys::UseZendeskInsteadOfEmail), 0);
    EXPECT_EQ(GameConstants::GetInt(Keys::ItemRescueScoreMultiplier), 41);
    EXPECT_EQ(GameConstants::Tables().CoinpackInfos[2].skuSuffix, "coinpack1");
    EXPECT_FALSE(GameConstants::Tables().iamSaleInfo);
    EXPECT_EQ(Logged("Failure to parse IAM Sale dates."), 1);
}

TEST_F(Constants, TheHighestLevelGoesByVersion) {
    Apply(R"({"MAX_LEVELS_ALLOWED_TO_PLAY": {"1.1.9": "175", "3.0": "soon"}})");
    // The full version 1.1.9 has its own entry of 175, while 1.1.7 falls back to the 150 of 1.1.
    // Texts that are no version get 500, and just one of the two is logged as unexpected. For 0.9
    // and 3.0 there is no usable entry, as "soon" is no number, and they get 100.
    const OrderedMap<std::string, int> cases{{"1.1.9", 175},    {"1.1.7", 150}, {"DEV BUILD", 500},
                                             {"nonsense", 500}, {"0.9", 100},   {"3.0", 100}};
    for (const auto& [version, level] : cases) {
        Settings::Override("application.version", version);
        EXPECT_EQ(GameConstants::GetMaxLevel(), level) << version;
    }
    EXPECT_EQ(Logged("Unexpected shortVersion"), 1);
}

TEST_F(Constants, FindProductsByTheirIds) {
    AllowError("The remote amount of VerticalZap is -2, outside 0 to 1000000: it is left out");
    Apply(R"json({"STORE_ITEM_CONFIG": {"LONG_BUNDLE_PRIORITY": "STORE_ITEM_BUNDLE_PACK1,STORE_ITEM_BUNDLE_PACK3"},
        "STORE_ITEM_BUNDLE_PACK1_2.03": {"sku": "b1", "blimkId": "A , B", "blimkId2": "C", "blimkId4": "D",
            "decorationId": "Acorn(2), Tulip (0)", "unlimitedhearts": "24", "NPCUnlock": "1", "SuperFill": "x", "VerticalZap": "-2"},
        "STORE_ITEM_BUNDLE_PACK3_2.03": {"sku": "b3"},
        "STORE_ITEM_LTO_BUNDLE_PACK1": {"sku": "lto", "endDate": "2027-02-01T08:00:00Z"},
        "STORE_ITEM_LTO_BUNDLE_PACK2": {"sku": "lto2", "replacesBundlePack": "STORE_ITEM_BUNDLE_PACK1"}})json");

    // An id with the prefix is found in mixed case, but a bare suffix has to match in case, so
    // COINPACK2 gives 0 coins.
    EXPECT_EQ(GameConstants::GetCoinQuantityForIap(Product("CoinPack2")), 3300);
    EXPECT_EQ(GameConstants::GetCoinQuantityForIap("coinpack2"), 3300);
    EXPECT_EQ(GameConstants::GetCoinQuantityForIap("COINPACK2"), 0);
    // The lto bundle is among the known items, yet is not returned: unlike lto2, it names no pack
    // that it replaces.
    EXPECT_EQ(GameConstants::GetStoreItemDataInfo(Product("lto")), nullptr);
    EXPECT_EQ(GameConstants::GetStoreItemDataInfo(Product("b3")), nullptr);
    EXPECT_EQ(Logged("Unable to find store item data for b3. Known: b1, lto, lto2"), 1);
    // A limited bundle in the place of one that shows is found: its purchase must know what it gives.
    ASSERT_NE(GameConstants::GetStoreItemDataInfo(Product("lto2")), nullptr);
    EXPECT_EQ(GameConstants::GetStoreItemDataInfo(Product("lto2"))->id, "STORE_ITEM_LTO_BUNDLE_PACK2");
    // The end date is 08:00 UTC, which is midnight in wall time, eight hours behind.
    EXPECT_EQ(GameConstants::Tables().StoreItemDataInfos.at(1)->limitedTimeOfferEndTime.WallTime(),
              DateTime(2027, 2, 1));

    const auto bundle = GameConstants::GetStoreItemDataInfo(Product("b1"));
    ASSERT_NE(bundle, nullptr);
    // Ids are trimmed around the comma. The numbered attributes are read until the first gap, so
    // without blimkId3 the D of blimkId4 is not reached.
    EXPECT_EQ(bundle->blimkIdBackups, (std::vector<Ids>{{"A", "B"}, {"C"}}));
    // Acorn(2) becomes two entries of one, Tulip (0) none, and A and B one each; the backup C is
    // not given. The SuperFill of "x" and the VerticalZap of -2 are left out without spoiling the
    // rest.
    EXPECT_EQ(GameConstantsUtils::CreateBoosterToupleInStoreItemData(*bundle),
              (std::vector<BoosterTouple>{{UnlimitedHearts, 24},
                                          {NPCUnlock, 1, "Acorn"},
                                          {NPCUnlock, 1, "Acorn"},
                                          {NPCUnlock, 1, "A"},
                                          {NPCUnlock, 1, "B"}}));
}

/// Each number from live-ops outside its range is logged, and the default kept or the entry left out.
TEST_F(Constants, NumbersOutOfTheirRangeAreLoggedAndTheDefaultKept) {
    AllowError("The remote ");
    Apply(R"json({"HEART_LIMIT": {"HEART_LIMIT": "-5"}, "HEART_REGEN_TIME": {"HEART_REGEN_TIME": "0"},
        "HEART_COST": {"HEART_COST": "700"}, "BOOSTERPRICE_AIMLINE": {"BOOSTERPRICE_AIMLINE": "-1",
        "BOOSTERPRICE_AIMLINE_SALE": "99999999"}, "SECOND_CHANCE_COST_1": {"SECOND_CHANCE_COST_SALE_1": "2000000000"},
        "BLIMK_DECOR_REQUEST_CHANCE_RANGE_1": {"BLIMK_DECOR_REQUEST_CHANCE_RANGE_1": "7.5"},
        "DIFFICULTY_1_SCORE_MULTIPLIER": {"DIFFICULTY_1_SCORE_MULTIPLIER": "-3"},
        "MORE_BUBBLES_IN_GAME_CONFIG": {"Quantity": "-10"},
        "COINPACK1": {"amount": "-100", "discount": "500", "superFill": "3"},
        "IAD_GRACE_PERIODS": {"coinpack1": "-3", "DEFAULT": "99999"},
        "MAX_LEVELS_ALLOWED_TO_PLAY": {"1.1": "-1", "2.0": "0"},
        "AD_BOOSTER_REWARD_CONFIG": {"isEnabled": "true", "superFill": "-2", "starShower": "1"},
        "IAM_SALEBTN_TRIGGER": {"PURCHASE_LIMIT": "-1", "START_DATE": "2027-01-01", "END_DATE": "2027-02-01"},
        "STORE_ITEM_COIN_PACK1": {"isEnabled": "true", "sku": "c1", "coinValue": "-500"},
        "STORE_ITEM_COIN_PACK2": {"isEnabled": "true", "sku": "c2", "coinValue": "500"}})json");
    ASSERT_TRUE(GameConstants::ConstantsLoaded());

    const ConstantTables& tables = GameConstants::Tables();
    const std::vector<std::pair<const char*, int>> ints{
        {Keys::MaxHeartLimit, 5},         {Keys::HeartRegenTime, 30},       {Keys::RefillHeartsCost, 700},
        {Keys::AimlineBoosterPrice, 700}, {"BOOSTERPRICE_AIMLINE_SALE", 0}, {Keys::MoreBubblesInGameQuantity, 10}};
    for (const auto& [key, value] : ints) {
        EXPECT_EQ(GameConstants::GetInt(key), value) << key;
    }
    // GetInt would answer 0 for an absent key as well, so the table itself is asked whether the
    // refused price was written.
    EXPECT_FALSE(tables.ints.contains("SECOND_CHANCE_COST_SALE_1"));
    EXPECT_EQ(GameConstants::GetFloat(Keys::BlimkDecorRequestChanceRange1), 0.75f);
    EXPECT_EQ(GameConstants::GetFloat(Keys::Difficulty1ScoreMultiplier), 1.5f);
    EXPECT_EQ(tables.CoinpackInfos[0].coinAmount, 1000);
    EXPECT_EQ(tables.CoinpackInfos[0].discount, 0);
    EXPECT_EQ(tables.CoinpackInfos[0].superFill, 3);
    EXPECT_EQ(GameConstants::GetInterstitialGracePeriod(Product("coinpack1")), 30);
    EXPECT_TRUE(tables.iapAdGracePeriods.empty());
    // The refused -1 leaves the default 150 for 1.1, and the refused 0 adds no entry for 2.0.
    EXPECT_EQ(tables.VersionedMaxLevelNumber, (OrderedMap<std::string, int>{{"0.0", 500}, {"1.0", 120}, {"1.1", 150}}));
    EXPECT_EQ(tables.BoosterWeightList, (std::vector<BoosterWeight>{{DragonFly, 1}}));
    // Both dates are good here; the purchase limit of -1 alone drops the sale.
    EXPECT_FALSE(tables.iamSaleInfo);
    ASSERT_EQ(tables.StoreItemDataInfos.size(), 1U);
    EXPECT_EQ(tables.StoreItemDataInfos[0]->id, "STORE_ITEM_COIN_PACK2");
    EXPECT_EQ(Logged("The remote HEART_LIMIT is -5, outside 1 to 99: the default 5 is kept"), 1);
    // Seventeen served numbers are out of range: eight plain constants, amount and discount of
    // COINPACK1, two grace periods, two level limits, one booster weight, the purchase limit and
    // one coin value. Good values beside them, such as the superFill of 3, are still taken and add
    // no line.
    EXPECT_EQ(Logged("The remote "), 17);
}

/// Where a feature reads a live-ops number itself, one outside its range is logged and the feature's default given.
TEST_F(Constants, AnAttributeOutOfItsRangeGivesTheDefault) {
    AllowError("The live-ops attribute");
    UserResource rules;
    rules.attributes = {{"playsPerView", "-4"}, {"maxViews", "7"}, {"cadence", "99999999"}};
    EXPECT_EQ(rules.GetIntWithin("playsPerView", 1, 100, 3), 3);
    EXPECT_EQ(rules.GetIntWithin("maxViews", 0, 100), 7);
    EXPECT_EQ(rules.GetIntWithin("cadence", 0, 1000, 60), 60);
    // An absent attribute gives the default without a log line, so the count below stays at two.
    EXPECT_EQ(rules.GetIntWithin("absent", 0, 100, 5), 5);
    EXPECT_EQ(Logged("The live-ops attribute playsPerView is -4, outside 1 to 100: 3 is kept"), 1);
    EXPECT_EQ(Logged("The live-ops attribute"), 2);
    EXPECT_EQ(GameConstantsUtils::GetBoostersQuantityFromDictionary(
                  UserResource{.attributes = {{"SuperFill", "2"}, {"RainbowBubble", "-3"}, {"ColorClear", "2000000"}}}),
              (BoosterAmounts{{SuperFill, 2}}));
}

/// Every number of the constants has its range, and every default lies in it.
TEST_F(Constants, EachNumberHasARangeThatHoldsItsDefault) {
    // Newly built tables hold the defaults, so nothing needs to be served. A constant added
    // without a range, or with a default outside it, fails here with its key in the message.
    const ConstantTables defaults;
    for (const auto& [key, value] : defaults.ints) {
        const auto range = ConstantRanges::Of(key);
        ASSERT_TRUE(range) << key;
        EXPECT_TRUE(range->Holds(value)) << key;
    }
    for (const auto& [key, value] : defaults.floats) {
        const auto range = ConstantRanges::Of(key);
        ASSERT_TRUE(range) << key;
        EXPECT_TRUE(range->Holds(value)) << key;
    }
}

TEST_F(Constants, ParseGoods) {
    using namespace GameConstantsUtils;
    using Counts = OrderedMap<std::string, int>;
    EXPECT_EQ(GetDecorationQuantityFromString("BigAcorn(3), Tulip (12),Lamp"),
              (Counts{{"BigAcorn", 3}, {"Tulip", 12}, {"Lamp", 1}}));
    // A count that is no number, or a second pair of brackets, drops the entry. Brackets without a
    // name in front are read as a name, so (3) gives one "3".
    EXPECT_EQ(GetDecorationQuantityFromString("Lamp(x),Lamp(2)(3),(3)"), (Counts{{"3", 1}}));
    // In parsed JSON the amount has to be a number and the name has to match in case, so "3" and
    // dragonfly are left out.
    EXPECT_EQ(GetBoostersQuantityFromHashtable(
                  ParseJson(R"({"SuperFill": 2, "Aimline": 1, "ColorClear": "3", "dragonfly": 4})").value()),
              (BoosterAmounts{{Aimline, 1}, {SuperFill, 2}}));
    EXPECT_EQ(CreateBoosterToupleInIapResource({.moreBubbles = 5, .rainbowBubble = 3, .npcUnlock = "Baker"}),
              (std::vector<BoosterTouple>{{MoreBubbles, 5}, {RainbowBubble, 3}, {NPCUnlock, 1, "Baker"}}));
    EXPECT_EQ(StubStoreItemData().size(), 26);
}

TEST_F(Constants, TheShippedResourcesStockTheStoreAndCanSwitchEverythingOn) {
    const auto optional = Files::Read(Resources::ShareFolder() / "content/live-ops/optional/EverythingOn.json");
    StandIns::SetLiveOpsResources(optional.value());
    Connect();
    ASSERT_TRUE(GameConstants::ConstantsLoaded());

    const ConstantTables& tables = GameConstants::Tables();
    for (const ShortStoreLayout& layout : {tables.StoreItemLayout, tables.StoreGameplayItemLayout}) {
        for (const Ids& ids : {layout.shortBundleIds, layout.shortCoinIds, layout.longBundleIds, layout.longCoinIds}) {
            EXPECT_FALSE(ids.empty());
            for (const std::string& id : ids) {
                // An id in a layout without an item would count 0, and an item listed twice would
                // count 2.
                EXPECT_EQ(std::ranges::count(tables.StoreItemDataInfos, id, &StoreItemData::id), 1) << id;
            }
        }
    }
    for (const auto& item : tables.StoreItemDataInfos) {
        EXPECT_TRUE(item->storeItemNameKey.empty() || Terms::Has(item->storeItemNameKey)) << item->id;
    }
    EXPECT_EQ(GameConstants::GetMaxLevel(), 500);
    EXPECT_TRUE(tables.iamSaleInfo);
    // The retry offer has to lead to a real item with coins, not to the blank one that a missing
    // bundle gives.
    EXPECT_GT(tables.RetryOfferConfig.at(0).storeItem->coinValue, 0);
}

} // namespace

} // namespace Vektal
