/*
 * Supplies the values that the game runs on until remote ones replace them. The constructor fills
 * three maps, split by value type, along with the coin packs and the level caps; the other tables
 * start empty or at the defaults of their own types. A scalar is found by its key within the map
 * of one type, so a constant has to stand in the map that its reader searches:
 * `GameConstants::GetInt` looks in `ints` alone. The helpers build their tables anew on each call,
 * so a new `ConstantTables` holds the defaults even after another one has been changed.
 */
#include "services/Constants/ConstantTables.h"

#include "services/Constants/ConstantKeys.h"

namespace Vektal {

namespace {

using Keys = ConstantKeys;

// The slots count from 1, so the last key that `DefaultStrings` makes is "AB_COHORT_20". A read of
// a higher slot finds no default.
constexpr int GenericCohortSlots = 20;

// Holds the whole-number constants, with switches kept as 0 or 1. Each booster price has a partner
// whose key is the price's key plus "_SALE"; a new price needs its partner too, or a read of the
// sale key logs a missing key. The four numbered second-chance costs climb from 1000 to 2500 in
// steps of 500, which matches `SecondChanceCost` and `SecondChanceIncrement`, but they are written
// out separately: changing one set leaves the other as it was.
OrderedMap<std::string, int> DefaultInts() {
    return {
        {Keys::NewUserCoins, 1000},
        {Keys::HeartRegenTime, 30},
        {Keys::MaxHeartLimit, 5},
        {Keys::RefillHeartsCost, 1100},
        {Keys::LowCoinThreshold, 50},
        {Keys::NewUserBerries, 1000},
        {Keys::AimlineBoosterPrice, 700},
        {Keys::MoreBubblesBoosterPrice, 499},
        {Keys::QueueExtendBoosterPrice, 350},
        {Keys::RainbowBubbleBoosterPrice, 599},
        {Keys::HorizontalZapBoosterPrice, 1499},
        {Keys::VerticalZapBoosterPrice, 999},
        {Keys::SuperFillBoosterPrice, 399},
        {Keys::SuperFillInLevelBoosterPrice, 799},
        {Keys::StarShowerBoosterPrice, 299},
        {Keys::ColorClearBoosterPrice, 1999},
        // No booster is on sale unless live-ops says so.
        {std::string(Keys::AimlineBoosterPrice) + "_SALE", 0},
        {std::string(Keys::MoreBubblesBoosterPrice) + "_SALE", 0},
        {std::string(Keys::QueueExtendBoosterPrice) + "_SALE", 0},
        {std::string(Keys::RainbowBubbleBoosterPrice) + "_SALE", 0},
        {std::string(Keys::HorizontalZapBoosterPrice) + "_SALE", 0},
        {std::string(Keys::VerticalZapBoosterPrice) + "_SALE", 0},
        {std::string(Keys::SuperFillBoosterPrice) + "_SALE", 0},
        {std::string(Keys::SuperFillInLevelBoosterPrice) + "_SALE", 0},
        {std::string(Keys::StarShowerBoosterPrice) + "_SALE", 0},
        {std::string(Keys::ColorClearBoosterPrice) + "_SALE", 0},
        {Keys::MoreBubblesInGamePrice, 750},
        {Keys::SecondChanceCost, 1000},
        {Keys::SecondChanceBubblesGiven, 5},
        {Keys::SecondChanceIncrement, 500},
        {Keys::SecondChanceCost1, 1000},
        {Keys::SecondChanceCost2, 1500},
        {Keys::SecondChanceCost3, 2000},
        {Keys::SecondChanceCost4, 2500},
        {Keys::MoreBubblesInGameIsEnabled, 0},
        {Keys::MoreBubblesInGameLevelUnlock, 35},
        {Keys::MoreBubblesInGameQuantity, 10},
        {Keys::MoreBubblesInGameBubblesLeftToActivate, 10},
        {Keys::Difficulty0BlimkberryBonus, 10},
        {Keys::Difficulty1BlimkberryBonus, 30},
        {Keys::Difficulty2BlimkberryBonus, 60},
        {Keys::BubbleBonusBlimkberryMultiplier, 5},
        {Keys::BubblesRemovedScoreMultiplier, 3},
        {Keys::ItemRescueScoreMultiplier, 40},
        {Keys::BubblesRemainingScoreMultiplier, 65},
        {Keys::BlimkBerriesRefreshDurationInMinutes, 720},
        {Keys::BlimkBerriesMinRewardAmount, 50},
        {Keys::BlimkBerriesMaxRewardAmount, 100},
        {Keys::BlimkDecorAllowDuplicateRequest, 0},
        {Keys::BlimkDecorRequestAllowedPerLocation, 2},
        {Keys::BlimkDecorRequestAmountAllowed, 1},
        {Keys::BlimkDecorRequestDelay0InMinutes, 2160},
        {Keys::BlimkDecorRequestDelay1InMinutes, 1080},
        {Keys::BlimkDecorRequestDelay2InMinutes, 540},
        {Keys::BlimkDecorRequestNotifyDurationInMinutes, 180},
        {Keys::BlimkDecorRequestBySortIndexEnabled, 1},
        {Keys::DecorationPriceScalePercentage1, 100},
        {Keys::DecorationPriceScalePercentage2, 100},
        {Keys::DecorationPriceScalePercentage3, 100},
        {Keys::LocationSaleIamHourLength, 0},
        {Keys::ToviksQuestIsOn, 1},
        {Keys::ToviksQuestRequiredLevel, 23},
        {Keys::ToviksQuestCooldown, 8},
        {Keys::MissionRewardBlimksFirst, 0},
        {Keys::MissionShowBlimkInBubbles, 0},
        {Keys::StorePricesAscending, 0},
        {Keys::OfferwallEnabled, 0},
        {Keys::UseZendeskInsteadOfEmail, 1},
        {Keys::FacebookConnectReward, 0},
        {Keys::FacebookLikeRewardAmount, 3000},
        {Keys::FacebookLikeRewardEnabled, 1},
        {Keys::FbLoginNativeOverride, 0},
        {Keys::CollectionAdCoinsMinAmt, 0},
        {Keys::CollectionAdCoinsMaxAmt, 0},
        {Keys::CollectionAdBlimkberriesMinAmt, 0},
        {Keys::CollectionAdBlimkberriesMaxAmt, 0},
        {Keys::PreLevelRewardedAdToggle, 0},
        {Keys::CollectionAdButtonGlimmer, 0},
        {Keys::ChildLockInterstitials, 0},
        {Keys::ChildLockRewarded, 1},
        {Keys::ChildLockOfferwall, 0},
        {Keys::AdBoosterPopupInGame, 0},
        {Keys::AdFreeIsEnabled, 0},
        {Keys::MaxLevelsAllowedToPlay, 100},
        {Keys::RandomInGameBackground, 0},
    };
}

// Holds the text constants, some of which have a form that other code takes apart. The three berry
// ranges are written for `IntRange::Parse` and meet without a gap or an overlap: 10000 falls in
// the first, 10001 and 100000 in the second, 100001 in the third. When one border moves, its
// neighbour has to move with it. `ChooseOneEventEnable` is a switch kept as text, so `GetInt` does
// not find it.
OrderedMap<std::string, std::string> DefaultStrings() {
    OrderedMap<std::string, std::string> strings{
        {Keys::BlimkDecorRequestBlimkberryRange0, "-10000"},
        {Keys::BlimkDecorRequestBlimkberryRange1, "10001-100000"},
        {Keys::BlimkDecorRequestBlimkberryRange2, "100001-"},
        {Keys::ToviksQuestSheetGroup, "CONTROL"},
        {Keys::ToviksQuestDifficultyCadence, "easy, easy, easy, easy, medium, medium, hard, easy, medium, medium, "
                                             "hard, hard, hard, hard, easy, medium, hard, easy, medium, hard"},
        {Keys::CoinStoreLayoutCohort, "CONTROL"},
        {Keys::IAPBundleDataGroup, "CONTROL"},
        {Keys::StoreItemBundlePackGroup, "CONTROL"},
        {Keys::StoreItemCoinPackGroup, "CONTROL"},
        {Keys::StoreItemCoinConversionGroup, "CONTROL"},
        {Keys::AdFreeLifetimePurchaseSku, ""},
        {Keys::SeasonalDataGroup, "A"},
        {Keys::MinimapEventGroup, "A"},
        {Keys::UnlimitedHeartsEventGroup, "CONTROL"},
        {Keys::NpcItemPriceGroup, "CONTROL"},
        {Keys::StreakEventsGroup, "A"},
        {Keys::ChestRewardSheetGroup, "CONTROL"},
        {Keys::ABInfinteLives, "CONTROL"},
        {Keys::ChooseOneEventEnable, "False"},
        {Keys::LevelDataGroup, "CONTROL"},
        {Keys::NotificationCoinsReadyCohort, "A"},
        {Keys::AimLineGroup, "CONTROL"},
        {Keys::LevelStructureGroup, "CONTROL"},
        {Keys::FtueDataGroup, "CONTROL"},
        {Keys::VelvinaLevel0Group, "CONTROL"},
        {Keys::LevelEndAction, "B"},
        {Keys::FtueAbtestGroup, "CONTROL"},
        {Keys::GameplayBlimkSkin, "_Default"},
        {Keys::Theme, "THEME"},
    };
    // The generic cohorts differ only in their number, so their keys are built here; until a
    // remote value arrives each of them is "CONTROL".
    for (int slot = 1; slot <= GenericCohortSlots; ++slot) {
        strings["AB_COHORT_" + std::to_string(slot)] = "CONTROL";
    }
    return strings;
}

// Holds the fractional constants. The chance ranges 0 to 2 carry the same numbers as the berry
// ranges in `DefaultStrings`, so a range added there has no chance value until one is added here.
OrderedMap<std::string, float> DefaultFloats() {
    return {
        {Keys::Difficulty0ScoreMultiplier, 1.0f},
        {Keys::Difficulty1ScoreMultiplier, 1.5f},
        {Keys::Difficulty2ScoreMultiplier, 2.0f},
        {Keys::BlimkDecorRequestBlimkberryPriceBorderMultiplier, 1.5f},
        {Keys::BlimkDecorRequestBlimkberryPriceChanceValue, 0.5f},
        {Keys::BlimkDecorRequestChanceRange0, 0.75f},
        {Keys::BlimkDecorRequestChanceRange1, 0.75f},
        {Keys::BlimkDecorRequestChanceRange2, 0.75f},
    };
}

// The order matters: the first `StoreCoinpackCount` entries, "coinpack1" to "coinpack6", are the
// packs of the coin store, so a new pack of another kind belongs after them. Only the suffix and
// the coins are given; the remaining fields keep the defaults of `IapResource`, such as no
// discount and the banner "NONE". The suffixes are in lower case because product ids are lowered
// before they are compared with them. `CoinpackCount` has to grow with the list: too many entries
// do not compile, and too few leave packs with an empty suffix at the end.
std::array<IapResource, ConstantTables::CoinpackCount> DefaultCoinpacks() {
    return {{
        {"coinpack1", 1000},
        {"coinpack2", 3300},
        {"coinpack3", 13000},
        {"coinpack4", 26500},
        {"coinpack5", 68000},
        {"coinpack6", 145000},
        {"starterpack", 2000},
        {"whalepack1", 11550},
        {"whalepack2", 6600},
        {"locationpack1", 13000},
        {"locationpack2", 26500},
        {"locationpack3", 42000},
    }};
}

} // namespace

// The level caps are keyed by "major.minor", the short form that `GameConstants::GetMaxLevel`
// falls back to, so one entry serves all patch releases: 1.1.3 gets 150 through "1.1". The key
// "0.0" is the one that development builds end up with.
ConstantTables::ConstantTables()
    : ints(DefaultInts()),
      strings(DefaultStrings()),
      floats(DefaultFloats()),
      CoinpackInfos(DefaultCoinpacks()),
      VersionedMaxLevelNumber{{"0.0", 500}, {"1.0", 120}, {"1.1", 150}} {}

} // namespace Vektal
