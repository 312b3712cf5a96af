/*
 * Builds the starting record and works out values from it, such as berry conversion, booster
 * totals, best scores and the daily gift's place in its streak. Balances are not stored as
 * numbers: they are sums over ledgers, to which AddCoins and AddBlimkBerries book entries. The two
 * gift queries read the streak without advancing it.
 */
#include "services/Record/BlimksPlayerData.h"

#include "engine/System/Application.h"
#include "engine/Util/Saturating.h"
#include "services/Constants/GameConstants.h"

#include <cmath>

namespace Vektal {
namespace {

constexpr int StartingHearts = 5;
constexpr int2 TovikTile{30, 5};
constexpr int2 HouseTile{33, 23};
constexpr int GiftCycleDays = 28;
constexpr int ControlGroupGiftCycleDays = 7;

/// Up to `mostCoins`, coins are worth `rate` berries each, plus `base`. The jumps between the bands are intended.
struct ConversionBand {
    int mostCoins;
    float rate;
    int base;
};
constexpr std::array<ConversionBand, 3> ConversionBands{
    {{10'000, 1, 0}, {100'000, 0.5f, 10'000}, {400'000, 0.1f, 60'000}}};
constexpr int BerriesAboveTheBands = 25'000;

NpcPlacematData StartingPlacement(const std::string& id, int2 tile) {
    return {id, id, LocationIds::Village, tile};
}

} // namespace

BlimksPlayerData BlimksPlayerData::ForNewPlayer() {
    BlimksPlayerData record;
    record.hearts = StartingHearts;
    record.highestLevelCompletedIndex = NoLevelCompleted;
    record.UnlockedCollectionLocations = {LocationIds::Village};
    record.placematPositions.npcs = {StartingPlacement("TovikBlimk", TovikTile),
                                     StartingPlacement("BlimkHouse", HouseTile)};
    record.unlockedNPCs = {"TovikBlimk", "BlimkHouseBlueDecor"};
    return record;
}

std::string BlimksPlayerData::GetVersion() {
    return Application::Version();
}

std::string BlimksPlayerData::Dump() const {
    std::string ledger;
    for (const auto& [id, amount] : coinTransactions) {
        ledger += fmt::format("({}, {}), ", id, amount);
    }
    const auto line = [](std::string_view name, const auto& value) { return fmt::format("{}: {}\n", name, value); };
    return line("playerId", playerId) + line("facebookId", facebookId) + line("appleId", appleId) +
           line("highestLevelCompletedIndex", highestLevelCompletedIndex) + line("coinTransactions", ledger) +
           line("hearts", hearts) + line("heartReplenishStartTime", heartReplenishStartTime.ToString()) +
           line("Placemat positions count:", placematPositions.npcs.size());
}

void BlimksPlayerData::AddCoins(int value, std::string_view transactionId) {
    Ledgers::Book(coinTransactions, value, transactionId, "-NEGATIVECOINSPARDON");
}

void BlimksPlayerData::AddBlimkBerries(int value, std::string_view transactionId) {
    Ledgers::Book(blimkBerryTransactions, value, transactionId, "-NEGATIVEBLIMKBERRIESPARDON");
}

int BlimksPlayerData::ConvertCoinsToBerries(int coinValue) {
    for (const ConversionBand& band : ConversionBands) {
        if (coinValue <= band.mostCoins) {
            // Rounded up before the base is added: 10,001 coins give 5,000.5, so 5,001 + 10,000 =
            // 15,001.
            return static_cast<int>(std::ceil(static_cast<float>(coinValue) * band.rate)) + band.base;
        }
    }
    return BerriesAboveTheBands;
}

int BlimksPlayerData::GetTotalBoosters() const {
    using enum BoosterType;
    int total = 0;
    // Only the types listed here count, so a new booster has to be added by hand.
    for (const auto type : {MoreBubbles, Aimline, RainbowBubble, SuperFill, VerticalZap, HorizontalZap, ColorClear}) {
        AddSaturating(total, boosterInventory.GetQuantity(type));
    }
    return total;
}

void BlimksPlayerData::AddEncounteredQuest(const std::string& questId) {
    if (const auto met = std::ranges::find(encounteredQuests, questId, &QuestCountPair::id);
        met != encounteredQuests.end()) {
        ++met->count;
    } else {
        encounteredQuests.push_back({.id = questId});
    }
}

bool BlimksPlayerData::AddLevelScore(int levelId, int score) {
    const auto [entry, added] = levelScores.try_emplace(levelId);
    // The flag lets a first score in even when it is no better than the default of the fresh
    // entry. After 500, another 500 returns false and 501 is stored.
    if (!added && entry->second.score >= score) {
        return false;
    }
    entry->second.score = score;
    return true;
}

std::optional<int> BlimksPlayerData::GetDailyGiftDay() const {
    if (dailyGiftLastTimeAwarded == DateTimeOffset()) {
        return 0;
    }
    const DateTime today = Clock::Today();
    // Also covers an award dated after today, as when the clock was set back.
    if (dailyGiftLastTimeAwarded.LocalDateTime().Date() >= today) {
        return std::nullopt;
    }
    // With a streak of 4, a gift yesterday makes today day 5; a longer gap starts again at 0.
    return dailyGiftLastTimeAwarded.WallTime().Date() == today.AddDays(-1) ? dailyGiftStreak + 1 : 0;
}

int BlimksPlayerData::GetDailyGiftActualDay() const {
    const bool control = GameConstants::GetString(ConstantKeys::FtueAbtestGroup) == "CONTROL";
    // A streak of 6 gives day 7, but 7 % 7 = 0 in the control group; a streak of 27 gives 0 in
    // both. Missed days do not matter here, as no date is read.
    return (dailyGiftStreak + 1) % (control ? ControlGroupGiftCycleDays : GiftCycleDays);
}

} // namespace Vektal
