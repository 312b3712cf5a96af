/*
 * Checks the numbers in a set of constant tables against fixed ranges and repairs the tables in
 * place. Hold runs the passes: Of looks up the range for a key, HoldEach treats the keyed tables,
 * and HoldCoinPacks and HoldStore treat the structured ones. A refused number goes back to its
 * default or a fixed fallback, or its entry is dropped, and Refuse logs which it was. The
 * reference is a freshly constructed ConstantTables, whose own numbers are not checked.
 */
#include "services/Constants/ConstantRanges.h"

#include "engine/Util/Strings.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/ConstantsLog.h"

#include <fmt/format.h>
#include <map>

namespace Vektal::ConstantRanges {
namespace {

using Keys = ConstantKeys;

// Well below 2,147,483,647, the largest 32-bit int, so a coin number in range also fits the int
// fields of the packs.
constexpr double MostCoins = 100'000'000;
constexpr double MostAmount = 1'000'000;
// 365 * 24 * 60.
constexpr double MinutesInAYear = 525'600;
// 365 * 24.
constexpr double HoursInAYear = 8'760;
constexpr double MostLevel = 100'000;

// The bounds themselves are valid values, here and in the ranges below.
constexpr NumberRange Flag{0, 1};
// Starts at 1 where Amount starts at 0, so a remote value cannot make a priced thing free.
constexpr NumberRange Price{1, MostAmount};
/// 0 for no sale.
constexpr NumberRange SalePrice{0, MostAmount};
constexpr NumberRange Amount{0, MostAmount};
constexpr NumberRange Coins{0, MostCoins};
constexpr NumberRange Level{0, MostLevel};
constexpr NumberRange Minutes{0, MinutesInAYear};
// For fractions: 0.3 is in range, 30 is not.
constexpr NumberRange Chance{0, 1};
constexpr NumberRange Multiplier{0, 100};
/// Below 0 for no limit.
constexpr NumberRange RequestLimit{-1, 1000};

// The table is built on the first call and then shared. The comparator std::less<> lets find take
// a string_view without building a string. A key missing here is not an error: unless it is a sale
// price, its numbers go unchecked, so a new numeric constant needs a line here to be held.
const std::map<std::string, NumberRange, std::less<>>& Ranges() {
    static const std::map<std::string, NumberRange, std::less<>> ranges{
        {Keys::NewUserCoins, Coins},
        {Keys::HeartRegenTime, {1, 24 * 60}},
        {Keys::MaxHeartLimit, {1, 99}},
        {Keys::RefillHeartsCost, Price},
        {Keys::LowCoinThreshold, Coins},
        {Keys::NewUserBerries, Coins},
        {Keys::AimlineBoosterPrice, Price},
        {Keys::MoreBubblesBoosterPrice, Price},
        {Keys::QueueExtendBoosterPrice, Price},
        {Keys::RainbowBubbleBoosterPrice, Price},
        {Keys::HorizontalZapBoosterPrice, Price},
        {Keys::VerticalZapBoosterPrice, Price},
        {Keys::SuperFillBoosterPrice, Price},
        {Keys::SuperFillInLevelBoosterPrice, Price},
        {Keys::StarShowerBoosterPrice, Price},
        {Keys::ColorClearBoosterPrice, Price},
        {Keys::MoreBubblesInGamePrice, Price},
        {Keys::SecondChanceCost, Price},
        {Keys::SecondChanceBubblesGiven, {1, 100}},
        {Keys::SecondChanceIncrement, Amount},
        {Keys::SecondChanceCost1, Price},
        {Keys::SecondChanceCost2, Price},
        {Keys::SecondChanceCost3, Price},
        {Keys::SecondChanceCost4, Price},
        {Keys::MoreBubblesInGameIsEnabled, Flag},
        {Keys::MoreBubblesInGameLevelUnlock, Level},
        {Keys::MoreBubblesInGameQuantity, {1, 100}},
        {Keys::MoreBubblesInGameBubblesLeftToActivate, {0, 100}},
        {Keys::Difficulty0BlimkberryBonus, Amount},
        {Keys::Difficulty1BlimkberryBonus, Amount},
        {Keys::Difficulty2BlimkberryBonus, Amount},
        {Keys::BubbleBonusBlimkberryMultiplier, {0, 1000}},
        {Keys::BubblesRemovedScoreMultiplier, Amount},
        {Keys::ItemRescueScoreMultiplier, Amount},
        {Keys::BubblesRemainingScoreMultiplier, Amount},
        {Keys::Difficulty0ScoreMultiplier, Multiplier},
        {Keys::Difficulty1ScoreMultiplier, Multiplier},
        {Keys::Difficulty2ScoreMultiplier, Multiplier},
        {Keys::BlimkBerriesRefreshDurationInMinutes, {1, MinutesInAYear}},
        {Keys::BlimkBerriesMinRewardAmount, Amount},
        {Keys::BlimkBerriesMaxRewardAmount, Amount},
        {Keys::BlimkDecorAllowDuplicateRequest, Flag},
        {Keys::BlimkDecorRequestAllowedPerLocation, RequestLimit},
        {Keys::BlimkDecorRequestAmountAllowed, RequestLimit},
        {Keys::BlimkDecorRequestDelay0InMinutes, Minutes},
        {Keys::BlimkDecorRequestDelay1InMinutes, Minutes},
        {Keys::BlimkDecorRequestDelay2InMinutes, Minutes},
        {Keys::BlimkDecorRequestNotifyDurationInMinutes, Minutes},
        {Keys::BlimkDecorRequestBySortIndexEnabled, Flag},
        {Keys::BlimkDecorRequestBlimkberryPriceBorderMultiplier, Multiplier},
        {Keys::BlimkDecorRequestBlimkberryPriceChanceValue, Chance},
        {Keys::BlimkDecorRequestChanceRange0, Chance},
        {Keys::BlimkDecorRequestChanceRange1, Chance},
        {Keys::BlimkDecorRequestChanceRange2, Chance},
        {Keys::DecorationPriceScalePercentage1, {1, 1000}},
        {Keys::DecorationPriceScalePercentage2, {1, 1000}},
        {Keys::DecorationPriceScalePercentage3, {1, 1000}},
        {Keys::LocationSaleIamHourLength, {0, HoursInAYear}},
        {Keys::ToviksQuestIsOn, Flag},
        {Keys::ToviksQuestRequiredLevel, Level},
        {Keys::ToviksQuestCooldown, {0, HoursInAYear}},
        {Keys::MissionRewardBlimksFirst, Flag},
        {Keys::MissionShowBlimkInBubbles, Flag},
        {Keys::StorePricesAscending, Flag},
        {Keys::OfferwallEnabled, Flag},
        {Keys::UseZendeskInsteadOfEmail, Flag},
        {Keys::FacebookConnectReward, Coins},
        {Keys::FacebookLikeRewardAmount, Coins},
        {Keys::FacebookLikeRewardEnabled, Flag},
        {Keys::FbLoginNativeOverride, Flag},
        {Keys::CollectionAdCoinsMinAmt, Amount},
        {Keys::CollectionAdCoinsMaxAmt, Amount},
        {Keys::CollectionAdBlimkberriesMinAmt, Amount},
        {Keys::CollectionAdBlimkberriesMaxAmt, Amount},
        {Keys::PreLevelRewardedAdToggle, Flag},
        {Keys::CollectionAdButtonGlimmer, Flag},
        {Keys::ChildLockInterstitials, Flag},
        {Keys::ChildLockRewarded, Flag},
        {Keys::ChildLockOfferwall, Flag},
        {Keys::AdBoosterPopupInGame, Flag},
        {Keys::AdFreeIsEnabled, Flag},
        {Keys::MaxLevelsAllowedToPlay, {1, MostLevel}},
        {Keys::RandomInGameBackground, Flag},
    };
    return ranges;
}

// Only logs. The caller makes the change described by the last argument, and must call this first,
// while the refused value is still there to report.
void Refuse(std::string_view what, double value, const NumberRange& range, std::string_view instead) {
    ConstantsLog::Error(
        fmt::format("The remote {} is {}, outside {} to {}: {}", what, value, range.min, range.max, instead));
}

/// Each number of a table back to its default where it is out of its range, or out of the table where it has none.
template <class Number, class RangeOf>
void HoldEach(OrderedMap<std::string, Number>& table, const OrderedMap<std::string, Number>& defaults, RangeOf rangeOf,
              std::string_view what) {
    // Keys are collected here and removed after the loop, because removing one inside it would
    // change the table being walked.
    std::vector<std::string> dropped;
    for (auto& [key, value] : table) {
        const std::optional<NumberRange> range = rangeOf(key);
        // No range means no opinion: the value stays as it came.
        if (!range || range->Holds(value)) {
            continue;
        }
        const std::string name = what.empty() ? key : fmt::format("{} {}", what, key);
        // For example, BOOSTERPRICE_AIMLINE at 0 is below 1 and returns to its default if the
        // defaults list it. BOOSTERPRICE_AIMLINE_SALE at -5 is below 0 and, with no default, is
        // dropped.
        if (const Number* fallback = defaults.Find(key)) {
            Refuse(name, value, *range, fmt::format("the default {} is kept", *fallback));
            value = *fallback;
        } else {
            Refuse(name, value, *range, "it is left out");
            dropped.push_back(key);
        }
    }
    for (const std::string& key : dropped) {
        table.Remove(key);
    }
}

/// A field of a coin pack: back to the pack's default.
void HoldField(int& field, int fallback, const NumberRange& range, std::string_view what) {
    if (!range.Holds(field)) {
        Refuse(what, field, range, fmt::format("the default {} is kept", fallback));
        field = fallback;
    }
}

// Packs are matched to their defaults by position, so the defaults need at least as many packs as
// the tables.
void HoldCoinPacks(ConstantTables& tables, const ConstantTables& defaults) {
    for (std::size_t index = 0; index < tables.CoinpackInfos.size(); ++index) {
        IapResource& pack = tables.CoinpackInfos.at(index);
        const IapResource& fallback = defaults.CoinpackInfos.at(index);
        // Names in the log count from 1: index 0 is COINPACK1.
        const std::string name = fmt::format("COINPACK{}", index + 1);
        HoldField(pack.coinAmount, fallback.coinAmount, Coins, name + " amount");
        HoldField(pack.discount, fallback.discount, {0, 100}, name + " discount");
        HoldField(pack.blimkberries, fallback.blimkberries, Coins, name + " blimkberries");
        // Each entry carries a pointer to the pack's field, so that HoldField can write through
        // it, and a copy of the default. The first entry spells out std::tuple to give the braced
        // ones their type.
        for (auto [field, fallbackField, label] : {
                 std::tuple{&pack.moreBubbles, fallback.moreBubbles, "moreBubbles"},
                 {&pack.rainbowBubble, fallback.rainbowBubble, "rainbowBubble"},
                 {&pack.superFill, fallback.superFill, "superFill"},
                 {&pack.unlimitedHearts, fallback.unlimitedHearts, "unlimitedHearts"},
                 {&pack.extraHearts, fallback.extraHearts, "extraHearts"},
                 {&pack.horizontalZap, fallback.horizontalZap, "horizontalZap"},
                 {&pack.verticalZap, fallback.verticalZap, "verticalZap"},
                 {&pack.colorClear, fallback.colorClear, "colorClear"},
                 {&pack.starShower, fallback.starShower, "starShower"},
             }) {
            HoldField(*field, fallbackField, Amount, fmt::format("{} {}", name, label));
        }
    }
}

/// Whether the store item can be offered: every value in range. An amount out of range is left out of the item.
bool HoldStoreItem(StoreItemData& item) {
    // These values are only read. One out of range refuses the whole item at once, whereas a bad
    // quantity further down costs just its own entry.
    for (auto [value, label] : {std::pair{item.coinValue, "coinValue"},
                                {item.saleCoinValue, "saleCoinValue"},
                                {item.blimkberryValue, "blimkberryValue"}}) {
        if (!Coins.Holds(value)) {
            Refuse(fmt::format("{} of the store item {}", label, item.id), value, Coins, "the item is not offered");
            return false;
        }
    }
    // The predicate logs as it decides, so each removed entry leaves a message. An amount of 0 is
    // in range and stays.
    item.boosterQuantityData.RemoveIf([&](const auto& entry) {
        const bool out = !Amount.Holds(entry.second);
        if (out) {
            Refuse(fmt::format("amount of {} in the store item {}", EnumName(entry.first), item.id), entry.second,
                   Amount, "it is left out");
        }
        return out;
    });
    item.decorationIdList.RemoveIf([&](const auto& entry) {
        const bool out = !Amount.Holds(entry.second);
        if (out) {
            Refuse(fmt::format("count of {} in the store item {}", entry.first, item.id), entry.second, Amount,
                   "it is left out");
        }
        return out;
    });
    // True even if both lists have lost entries, or all of them.
    return true;
}

void HoldStore(ConstantTables& tables) {
    // Null items are kept, so readers of the list still have to expect them. For the others,
    // HoldStoreItem may trim the item itself through the shared pointer, and anyone else holding
    // that item sees the change.
    std::erase_if(tables.StoreItemDataInfos,
                  [](const std::shared_ptr<StoreItemData>& item) { return item != nullptr && !HoldStoreItem(*item); });
    for (RetryOfferConfig& offer : tables.RetryOfferConfig) {
        const std::string name = "retry offer " + offer.offerId;
        // Never is both the lower bound and the fallback, so a refused count turns that trigger to
        // Never and the replacement is itself in range.
        HoldField(offer.loseTimes, RetryOfferConfig::Never, {RetryOfferConfig::Never, MostAmount}, name + " loseTimes");
        HoldField(offer.winTimes, RetryOfferConfig::Never, {RetryOfferConfig::Never, MostAmount}, name + " winTimes");
        // Falls back to 1, although 0 is also accepted by the level range.
        HoldField(offer.minLevel, 1, Level, name + " minLevel");
        if (offer.storeItem != nullptr && !HoldStoreItem(*offer.storeItem)) {
            // The offer stays in the list without its item, so code that uses an offer has to
            // check storeItem for null.
            offer.storeItem = nullptr;
        }
    }
}

} // namespace

std::optional<NumberRange> Of(std::string_view key) {
    // The table comes first, so a key listed there keeps its own range even if it also looks like
    // a sale price.
    if (const auto found = Ranges().find(key); found != Ranges().end()) {
        return found->second;
    }
    // The sale prices that only live-ops names.
    if (key.ends_with("_SALE") || key.starts_with("SECOND_CHANCE_COST_SALE_")) {
        return SalePrice;
    }
    // HoldEach reads this as leave the value alone, not as refuse it.
    return std::nullopt;
}

void Hold(ConstantTables& tables) {
    // Built anew on each call, so the fallbacks are the built-in numbers and not ones that an
    // earlier remote load has changed.
    const ConstantTables defaults;
    // Integers and floats share one range lookup. The empty label makes the log name the plain
    // key.
    HoldEach(tables.ints, defaults.ints, Of, "");
    HoldEach(tables.floats, defaults.floats, Of, "");
    HoldCoinPacks(tables, defaults);
    HoldStore(tables);
    // Wraps one fixed range as a lookup that ignores the key, for tables whose keys are not
    // constant names and would find nothing in Of.
    const auto always = [](NumberRange range) { return [range](std::string_view) { return std::optional(range); }; };
    // The limit is ten years of 365 days. A grace period of 4000 returns to its default, or is
    // removed if the defaults lack that key.
    HoldEach(tables.iapAdGracePeriods, defaults.iapAdGracePeriods, always({0, 3650}), "grace period in days of");
    HoldEach(tables.VersionedMaxLevelNumber, defaults.VersionedMaxLevelNumber, always({1, MostLevel}),
             "highest level of version");
    // Whether there is a sale is tested first, since the limit can only be read then. A bad limit
    // discards the whole sale window, so readers must handle its absence.
    if (tables.iamSaleInfo && !Amount.Holds(tables.iamSaleInfo->maxPurchases)) {
        Refuse("purchase limit of the sale window", tables.iamSaleInfo->maxPurchases, Amount, "the sale is not shown");
        tables.iamSaleInfo.reset();
    }
    // Weights have no fallback: a bad one removes its booster from the list, while a weight of 0
    // is in range and stays.
    std::erase_if(tables.BoosterWeightList, [](const BoosterWeight& each) {
        const bool out = !Amount.Holds(each.weight);
        if (out) {
            Refuse(fmt::format("weight of {}", EnumName(each.boosterType)), each.weight, Amount, "it is left out");
        }
        return out;
    });
}

} // namespace Vektal::ConstantRanges
