/*
 * Decides what a chest, calendar day or challenge rank gives, tells tooltips what it could give,
 * and writes a granted reward into the player's record. Draws choose a row of the reward table by
 * pool, level and weight, fall back to a built-in default, and return a rolled copy.
 * UpdateInventory later grants those rolled amounts, so the reward that was shown has to be the
 * very one that is granted. The table comes from the prefab or the game's resources and is
 * replaced by a downloaded one when available. CreateInstance must run first, since it sets up the
 * save service, the table and the heart service that the other methods use.
 */
#include "Blimks/Rewards/RewardSystemService.h"

#include "Blimks/Rewards/DailyGiftRewards.h"

#include "Blimks/Village/Costumes/CostumesManager.h"
#include "BubbleShooterFramework/Util/IDownloadManager.h"
#include "BubbleShooterFramework/Util/MaxPlayableLevel.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "engine/Util/Random.h"
#include "model/Rewards/RewardData.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Catalogues/RewardDatabase.h"
#include "services/Constants/GameConstants.h"
#include "services/Hearts/HeartService.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

// The two groups are independent: the first selects the reward rows, the second the rhythm of the
// daily gift boxes. Both fall back to DefaultCohort when the constant is not set.
constexpr std::string_view CohortKey = "CHEST_REWARD_SHEET_GROUP";
constexpr std::string_view DailyGroupKey = "FTUE_ABTEST_GROUP";
constexpr std::string_view DefaultCohort = "CONTROL";

struct Causes {
    CoinEffector coins;
    BerryEffector berries;
};

// Coins and berries have separate lists of causes, and their names do not always match:
// SECONDCHANCE gives BUYSECONDCHANCE for coins but SECONDCHANCE for berries. The switch has no
// default, so a compiler can warn when a new type has no case; the last return catches such a
// value at run time.
Causes CausesOf(RewardSequenceType type) {
    using enum RewardSequenceType;
    switch (type) {
    case DAILYGIFT:
        return {CoinEffector::DAILYGIFT, BerryEffector::DAILYGIFT};
    case TOVIKQUEST:
        return {CoinEffector::NORMALTOVIKQUESTV2REWARD, BerryEffector::NORMALTOVIKQUESTV2REWARD};
    case BRUSKSCHALLENGE:
        return {CoinEffector::BRUSKCHALLENGE, BerryEffector::BRUSKCHALLENGE};
    case SEASONAL:
        return {CoinEffector::GIFTSEASONAL, BerryEffector::GIFTSEASONAL};
    case MISSION:
        return {CoinEffector::MISSION, BerryEffector::MISSION};
    case MINIMAP:
        return {CoinEffector::MINIMAP, BerryEffector::MINIMAP};
    case IAP:
        return {CoinEffector::BUYCOINS, BerryEffector::BUYBERRIES};
    case VIDEO_AD:
        return {CoinEffector::VIDEO_AD, BerryEffector::VIDEO_AD};
    case SECONDCHANCE:
        return {CoinEffector::BUYSECONDCHANCE, BerryEffector::SECONDCHANCE};
    case OTHER:
        return {CoinEffector::OTHER, BerryEffector::OTHER};
    case CHOOSEONEEVENT:
        return {CoinEffector::WIMBOPRANKEVENT, BerryEffector::WIMBOPRANKEVENT};
    case BLIMKCOLLECTION:
        return {CoinEffector::BLIMKCOLLECTION, BerryEffector::BLIMKCOLLECTION};
    case LOCATIONCOMPLETED:
        return {CoinEffector::LOCATIONCOMPLETED, BerryEffector::LOCATIONCOMPLETED};
    case FTUELOCATION:
        return {CoinEffector::FTUELOCATION, BerryEffector::FTUELOCATION};
    case AREACHALLENGE:
        return {CoinEffector::AREACHALLENGE, BerryEffector::AREACHALLENGE};
    }
    return {CoinEffector::OTHER, BerryEffector::OTHER};
}

// Low and High give the span of a tuple without rolling it. A random tuple of 25 to 50 gives 25
// and 50, and a fixed amount of 100 gives 100 for both.
int Low(const BoosterTouple& tuple) {
    return tuple.isQuantityRandom ? tuple.minQuantity : tuple.quantity;
}

int High(const BoosterTouple& tuple) {
    return tuple.isQuantityRandom ? tuple.maxQuantity : tuple.quantity;
}

// Both ends stay unset until the first Widen. Starting from 0 instead would pin the low end to 0
// for good: 25 to 50 widened by 51 to 100 has to give 25 to 100.
struct Range {
    std::optional<int> low;
    std::optional<int> high;

    void Widen(int least, int most) {
        low = std::min(low.value_or(least), least);
        high = std::max(high.value_or(most), most);
    }
};

// Coins, hearts and berries have ranges of their own in RangesOf, and a character is reported
// through hasNpc, so these four stay out of the booster count.
bool IsBooster(BoosterType type) {
    using enum BoosterType;
    return type != CoinsSingle && type != UnlimitedHearts && type != BlimkberrySingle && type != NPCUnlock;
}

} // namespace

void RewardSystemService::Describe(Fields<RewardSystemService>& fields) {
    fields.Add("m_rewardDatabase", &RewardSystemService::m_rewardDatabase);
    fields.Add("m_dailyRewardDataBase", &RewardSystemService::m_dailyRewardDataBase);
}

void RewardSystemService::CreateInstance(BlimksSaveService* saveService, IDownloadManager* downloadManager) {
    auto* service = Instantiate<RewardSystemService>(Prefab::Load("RewardSystemService"));
    Scenes::KeepAcrossScenes(service->GetNode());
    // Registered before Init, so that anything Init sets off can already find the service through
    // its instance.
    SetInstance(service);
    service->Init(saveService, downloadManager);
}

void RewardSystemService::Init(BlimksSaveService* saveService, IDownloadManager* downloadManager) {
    m_saveService = saveService;
    m_downloadManager = downloadManager;
    if (!m_rewardDatabase) {
        m_rewardDatabase = Resources::Load<RewardDatabase>("Catalogues/RewardDatabase");
    }
    // LoadedEvent tells only of scenes loaded from now on, so the current one is searched
    // directly.
    OnSceneLoaded();
    Scenes::LoadedEvent.Add(this, [this](const std::string& scene) {
        // Passing through the empty scene does not trigger a search; the heart service found
        // earlier is kept until a real scene arrives.
        if (scene != "EmptyScene") {
            OnSceneLoaded();
        }
    });
    // A table downloaded earlier is put to use at once, before the check for a newer one, so draws
    // do not have to wait for the network.
    LoadDownloadedTable();
    if (!m_downloadManager) {
        return;
    }
    if (m_downloadManager->IsInitialized()) {
        CheckForDownload();
    } else {
        m_downloadManager->InitializedEvent.Add(this, &RewardSystemService::CheckForDownload);
    }
}

// The events belong to other objects and hold callbacks into this one, so they are removed before
// it goes.
void RewardSystemService::OnDestroy() {
    Scenes::LoadedEvent.RemoveAll(this);
    if (m_downloadManager) {
        m_downloadManager->InitializedEvent.RemoveAll(this);
        m_downloadManager->DownloadResultEvent.RemoveAll(this);
    }
}

// Read anew for each draw and tooltip, so a group that changes while the game runs applies from
// the next call.
std::string RewardSystemService::Cohort() {
    return GameConstants::TryGetString(CohortKey).value_or(std::string(DefaultCohort));
}

// When a condition fails the table in use simply stays. Called from Init and again after a
// successful download.
void RewardSystemService::LoadDownloadedTable() {
    if (!m_downloadManager || !m_rewardDatabase || !m_downloadManager->IsDownloaded(RewardDatabase::jsonFile)) {
        return;
    }
    if (const auto path = m_downloadManager->GetDownloadedFilePath(RewardDatabase::jsonFile)) {
        m_rewardDatabase->LoadFromJsonFile(*path);
    }
}

// Init calls or subscribes this only after it has found a download manager, which is why the
// pointer is not tested here.
void RewardSystemService::CheckForDownload() {
    if (m_downloadManager->IsDownloadedAndUpToDate(RewardDatabase::jsonFile)) {
        return;
    }
    // Removing before adding keeps a single subscription if the check runs twice. It is in place
    // before the request, so that even an immediate result is heard.
    m_downloadManager->DownloadResultEvent.Remove(this, &RewardSystemService::OnDownloadResult);
    m_downloadManager->DownloadResultEvent.Add(this, &RewardSystemService::OnDownloadResult);
    m_downloadManager->RequestDownload(RewardDatabase::jsonFile, DownloadPriority::Normal);
}

void RewardSystemService::OnDownloadResult(const std::string& fileName, bool isSuccessful) {
    // The event carries a file name because the manager reports other downloads through it as
    // well. After a failure the current table stays in use.
    if (isSuccessful && fileName == RewardDatabase::jsonFile) {
        LoadDownloadedTable();
    }
}

void RewardSystemService::OnSceneLoaded() {
    // A scene without a heart service leaves the reference as it was; the grants test it before
    // use.
    if (auto* hearts = Scenes::FindComponent<HeartService>()) {
        m_heartService = hearts;
    }
}

// Draws

std::optional<RewardData> RewardSystemService::GetWeightedRandomRewardFromPool(int highestLevel, int pool) {
    std::vector<const RewardData*> options;
    int total = 0;
    for (const RewardData& row : m_rewardDatabase->GetRewards(Cohort())) {
        // One level above highestLevel is allowed, so that the level being played counts: with
        // highestLevel 9 a row that requires 10 may be drawn, one that requires 11 may not.
        if (row.pool == pool && row.GetRequiredLevel() <= highestLevel + 1) {
            options.push_back(&row);
            // A negative weight counts as 0 here and again in the loop below. The two have to
            // agree, or the draw would no longer match the total.
            total += std::max(row.weight, 0);
        }
    }
    // Covers both a pool without suitable rows and one whose rows have no weight. The caller
    // decides on the fallback.
    if (total <= 0) {
        return std::nullopt;
    }
    // Each row owns as many numbers as its weight. With weights 5, 3 and 2 the total is 10; a draw
    // of 6 is not below 5, so 5 is taken off, and the remaining 1 is below 3: the second row wins.
    int draw = RewardDice().Range(0, total);
    for (const RewardData* row : options) {
        const int weight = std::max(row->weight, 0);
        if (draw < weight) {
            // A copy is rolled, so the table's own row keeps its ranges for later draws and
            // tooltips.
            RewardData winner = row->Unrolled();
            winner.Roll(RewardDice());
            return winner;
        }
        draw -= weight;
    }
    return std::nullopt;
}

// The default chest type matters only when the pool yields nothing. Either way the ranges are
// copied and rolled once more here, and the amounts of this last roll are the ones to show and
// grant.
RewardData RewardSystemService::GetRewardForChestPool(int highestLevel, int chestPool, ChestType defaultChestType) {
    const std::optional<RewardData> drawn = GetWeightedRandomRewardFromPool(highestLevel, chestPool);
    RewardData reward = drawn ? drawn->Unrolled() : GetDefaultRewardForChestType(defaultChestType).Unrolled();
    reward.Roll(RewardDice());
    return reward;
}

RewardData RewardSystemService::GetRewardForChestType(int highestLevel, ChestType chestType) {
    RewardData reward;
    switch (chestType) {
    case ChestType::Brusk1:
        // Booster count and hours of the three Brusk chests are repeated in
        // GetPossibleRewardsForChestType; change them in both places or the tooltip will promise
        // something else.
        reward = GetRewardForBruskChest(6, 9);
        break;
    case ChestType::Brusk2:
        reward = GetRewardForBruskChest(5, 5);
        break;
    case ChestType::Brusk3:
        reward = GetRewardForBruskChest(4, 2);
        break;
    default:
        // A chest without a pool of its own gives its default, whatever rows a table may hold under -1.
        if (const int pool = GetPoolForChestType(chestType); pool >= 0) {
            reward = GetRewardForChestPool(highestLevel, pool, chestType);
        } else {
            reward = GetDefaultRewardForChestType(chestType);
        }
        break;
    }
    // Whichever branch filled it, the reward leaves with a fresh roll. This matters for the Brusk
    // chests, whose reward has not been rolled before this point.
    RewardData copy = reward.Unrolled();
    copy.Roll(RewardDice());
    return copy;
}

// Draws with repetition and counts equal picks together, so there may be fewer tuples than picks.
// Six picks could end as amounts of 3, 2 and 1 in three tuples, with the hearts added as a fourth.
RewardData RewardSystemService::GetRewardForBruskChest(int randomBoosterCount, int unlimitedHeartsHours) {
    BoosterAmounts picks;
    for (int i = 0; i < randomBoosterCount; ++i) {
        ++picks[BoosterTypePool[RewardDice().Index(BoosterTypePool.size())]];
    }
    RewardData reward;
    for (const auto& [type, count] : picks) {
        reward.boosters.emplace_back(type, count);
    }
    reward.boosters.emplace_back(BoosterType::UnlimitedHearts, unlimitedHeartsHours);
    return reward;
}

// Used when a chest has no pool or its pool yields nothing. From wood through silver to gold the
// ranges climb without overlapping, for coins 25-50, 51-100 and 101-150, so a better default chest
// never gives fewer coins. An unlisted type gives a single coin. The tooltips read their ranges
// from these same tuples.
RewardData RewardSystemService::GetDefaultRewardForChestType(ChestType chestType) {
    using enum BoosterType;
    RewardData reward;
    auto& tuples = reward.boosters;
    switch (chestType) {
    case ChestType::Wood:
        tuples = {{CoinsSingle, true, 25, 50}, {BlimkberrySingle, true, 20, 50}};
        break;
    case ChestType::Silver:
        tuples = {{CoinsSingle, true, 51, 100}, {BlimkberrySingle, true, 51, 80}};
        break;
    case ChestType::Gold:
        tuples = {{CoinsSingle, true, 101, 150}, {BlimkberrySingle, true, 81, 100}};
        break;
    case ChestType::Rainbow:
    case ChestType::BlimkInBubble:
        tuples = {{CoinsSingle, 100}};
        break;
    case ChestType::Jeweled:
        tuples = {{DragonFly, 3}, {UnlimitedHearts, 1}, {BlimkberrySingle, true, 101, 150}};
        break;
    default:
        tuples = {{CoinsSingle, 1}};
        break;
    }
    reward.Roll(RewardDice());
    return reward;
}

// The daily gift calendar

ChestType RewardSystemService::GetBoxTypeForDay(int streakDay) {
    // Players in the default group, or in none, get the weekly rhythm; another group gets the
    // calendar of 28 days.
    const bool weekly =
        GameConstants::TryGetString(DailyGroupKey).value_or(std::string(DefaultCohort)) == DefaultCohort;
    if (weekly) {
        // Streak days count from 1 and the remainder from 0. Day 4 gives 3 and a silver box, day 7
        // gives 6 and a gold one, and day 8 starts over with wood.
        const int day = (streakDay - 1) % 7;
        return day == 6 ? ChestType::Gold : day == 3 ? ChestType::Silver : ChestType::Wood;
    }
    const int day = (streakDay - 1) % 28;
    // These are streak days 7, 14, 21 and 28. The single silver box, at 24, falls on day 25.
    if (day == 6 || day == 13 || day == 20 || day == 27) {
        return ChestType::Gold;
    }
    return day == 24 ? ChestType::Silver : ChestType::Wood;
}

// Empty only when the calendar or the save service is missing. A day for which the calendar has no
// reward gives a rainbow chest instead.
std::optional<RewardData> RewardSystemService::GetRewardForDailyCalendar(int day) {
    if (!m_dailyRewardDataBase || m_saveService == nullptr) {
        return std::nullopt;
    }
    const BlimksPlayerData& record = m_saveService->GetPlayerData();
    auto reward = m_dailyRewardDataBase->GetReward(day % DailyGiftRewardsDatabase::CalendarDays, *this, record);
    // The draw itself allows one level more: a completed index of 10 is passed as 12, and rows
    // that require up to level 13 qualify.
    return reward ? reward : GetRewardForChestType(record.highestLevelCompletedIndex + 2, ChestType::Rainbow);
}

// Wraps the day just as GetRewardForDailyCalendar does, so both look at the same entry when the
// number runs past the end of the calendar.
bool RewardSystemService::IsDailyRewardChest(int day) const {
    return m_dailyRewardDataBase && m_dailyRewardDataBase->IsChestDay(day % DailyGiftRewardsDatabase::CalendarDays);
}

// Challenge ranks

ChestType RewardSystemService::GetChestTypeForBruskRank(int rank) {
    // The limits are inclusive: rank 100 still gets Brusk1, 101 gets Brusk2 and 1000 gets Brusk3.
    // Rank 0, a negative rank and anything above 1000 get a wooden chest.
    if (rank >= 1 && rank <= 100) {
        return ChestType::Brusk1;
    }
    if (rank >= 101 && rank <= 500) {
        return ChestType::Brusk2;
    }
    if (rank >= 501 && rank <= 1000) {
        return ChestType::Brusk3;
    }
    return ChestType::Wood;
}

RewardData RewardSystemService::GetRewardBasedOnRankForBrusksChallenge(int rank) {
    // The level is meant to exclude no row. It stays one below the maximum because the draw adds
    // 1, which would otherwise overflow. It matters only for the wooden chest, as the Brusk chests
    // ignore the level.
    return GetRewardForChestType(std::numeric_limits<int>::max() - 1, GetChestTypeForBruskRank(rank));
}

// Turns a rank into an offset from the challenge's base pool. Ranks outside 1 to 100 give 0, which
// is the base pool itself.
int RewardSystemService::GetConvertedRank(int rank) {
    if (rank >= 1 && rank <= 20) {
        return 1;
    }
    if (rank >= 21 && rank <= 50) {
        return 2;
    }
    return rank >= 51 && rank <= 100 ? 3 : 0;
}

RewardData RewardSystemService::GetRewardBasedOnRankForAreaChallenge(int challengeRewardPool, int rank) {
    // Each challenge takes four pools in a row. With a base of 40, rank 10 draws from 41, rank 30
    // from 42, rank 80 from 43 and rank 150 from 40. The level is one below the maximum because
    // the draw adds it back.
    return GetRewardForChestPool(MaxPlayableLevel::MaxLevelNumber - 1, challengeRewardPool + GetConvertedRank(rank),
                                 ChestType::Wood);
}

// Tooltip ranges

PossibleRewards RewardSystemService::RangesOf(const std::vector<const RewardData*>& rows) const {
    // Coins, hearts and berries are widened tuple by tuple, so a row without them does not pull
    // the minimum down to 0. Boosters are summed over a row first, since a tooltip shows how many
    // come together.
    Range coins;
    Range hearts;
    Range berries;
    Range boosters;
    for (const RewardData* row : rows) {
        int least = 0;
        int most = 0;
        for (const BoosterTouple& tuple : row->boosters) {
            switch (tuple.booster) {
            case BoosterType::CoinsSingle:
                coins.Widen(Low(tuple), High(tuple));
                break;
            case BoosterType::UnlimitedHearts:
                hearts.Widen(Low(tuple), High(tuple));
                break;
            case BoosterType::BlimkberrySingle:
                berries.Widen(Low(tuple), High(tuple));
                break;
            default:
                if (IsBooster(tuple.booster)) {
                    least += Low(tuple);
                    most += High(tuple);
                }
                break;
            }
        }
        // Done for a row without boosters as well, because getting none is a possible result. One
        // row with boosters of 1 and 2 and another with none give a range of 0 to 3.
        boosters.Widen(least, most);
    }
    PossibleRewards ranges;
    // A kind that no row mentioned is reported as 0 to 0.
    ranges.minCoins = coins.low.value_or(0);
    ranges.maxCoins = coins.high.value_or(0);
    ranges.minUnlimitedHearts = hearts.low.value_or(0);
    ranges.maxUnlimitedHearts = hearts.high.value_or(0);
    ranges.minBlimkberries = berries.low.value_or(0);
    ranges.maxBlimkberries = berries.high.value_or(0);
    ranges.minAnyBooster = boosters.low.value_or(0);
    ranges.maxAnyBooster = boosters.high.value_or(0);
    return ranges;
}

PossibleRewards RewardSystemService::GetPossibleRewardsForChestType(ChestType chestType) const {
    // These chests always hold the same number of boosters and hours, so both ends are equal;
    // which boosters they are is decided only when the reward is drawn.
    const auto fixed = [](int boosters, int hours) {
        return PossibleRewards{.minAnyBooster = boosters,
                               .maxAnyBooster = boosters,
                               .minUnlimitedHearts = hours,
                               .maxUnlimitedHearts = hours};
    };
    switch (chestType) {
    case ChestType::Brusk1:
        return fixed(6, 9);
    case ChestType::Brusk2:
        return fixed(5, 5);
    case ChestType::Brusk3:
        return fixed(4, 2);
    default:
        break;
    }
    const int pool = GetPoolForChestType(chestType);
    std::vector<const RewardData*> rows;
    for (const RewardData& row : m_rewardDatabase->GetRewards(Cohort())) {
        // Rows are taken whatever level they require, so the tooltip spans the whole pool and can
        // be wider than what a player at an early level may draw. A negative pool matches nothing,
        // as in GetRewardForChestType.
        if (pool >= 0 && row.pool == pool) {
            rows.push_back(&row);
        }
    }
    // Declared at this level because rows may keep a pointer to it until RangesOf has run; inside
    // the if block it would be gone too early.
    const RewardData fallback = GetDefaultRewardForChestType(chestType);
    if (rows.empty()) {
        rows.push_back(&fallback);
    }
    PossibleRewards ranges = RangesOf(rows);
    // Set from the chest type alone, not from the rows.
    ranges.hasNpc = chestType == ChestType::BlimkInBubble;
    return ranges;
}

PossibleRewards RewardSystemService::GetPossibleRewardsForChestPool(int pool) const {
    std::vector<const RewardData*> rows;
    bool hasNpc = false;
    for (const RewardData& row : m_rewardDatabase->GetRewards(Cohort())) {
        if (row.pool == pool) {
            rows.push_back(&row);
            // Unlike the version for chest types, this looks at the rows themselves: a single
            // NPCUnlock tuple in the pool is enough.
            hasNpc = hasNpc || std::ranges::any_of(row.boosters, [](const BoosterTouple& tuple) {
                         return tuple.booster == BoosterType::NPCUnlock;
                     });
        }
    }
    // Wood is also the fallback that GetRewardBasedOnRankForAreaChallenge passes to its draw, so
    // the tooltip and the prize agree for a pool without rows.
    const RewardData fallback = GetDefaultRewardForChestType(ChestType::Wood);
    if (rows.empty()) {
        rows.push_back(&fallback);
    }
    PossibleRewards ranges = RangesOf(rows);
    ranges.hasNpc = hasNpc;
    return ranges;
}

// Granting

void RewardSystemService::UpdateRewardDataInInventory(const RewardData& data, RewardSequenceType rewardSequenceType) {
    for (const BoosterTouple& tuple : data.boosters) {
        UpdateInventory(tuple, rewardSequenceType, {});
    }
}

// Grants a single tuple. Stocked kinds only raise a count in the record and return early; the
// switch below handles those that need a service, a catalogue check or a cause for the analytics.
// The purchase id is passed on only for IAP.
void RewardSystemService::UpdateInventory(const BoosterTouple& reward, RewardSequenceType type,
                                          std::string_view skuId) {
    if (!m_saveService) {
        Log::Error("No record to grant {} to", EnumName(reward.booster));
        return;
    }
    BlimksPlayerData& record = m_saveService->GetPlayerData();
    const bool purchase = type == RewardSequenceType::IAP;
    // The rolled amount is read here and never rolled again, so the tuple has to come from the
    // same reward the player was shown.
    const int amount = reward.GetRolledQuantity();
    const Causes causes = CausesOf(type);
    if (IsStocked(reward.booster)) {
        record.boosterInventory.Add(reward.booster, amount);
        return;
    }
    using enum BoosterType;
    switch (reward.booster) {
    case None:
        Log::Error("Unexpected BoosterType.None");
        return;
    case CoinsSingle:
        BlimkInventory::AddCoins(amount, causes.coins);
        return;
    case BlimkberrySingle:
        BlimkInventory::AddBerries(amount, causes.berries);
        return;
    case UnlimitedHearts:
        // The heart service comes from the loaded scene and may be absent. The hours are then not
        // granted, and the warning is the only trace.
        if (m_heartService) {
            m_heartService->GrantUnlimitedHeartsBooster(
                TimeSpan::FromHours(amount), purchase ? LifeEffector::Purchased : LifeEffector::StartUnlimited,
                purchase ? skuId : std::string_view{});
        } else {
            Log::Warning("No heart service to grant {} hours of unlimited hearts", amount);
        }
        return;
    case ExtraHearts:
        if (m_heartService) {
            m_heartService->AddExtraHeart(amount, purchase ? LifeEffector::Purchased : LifeEffector::Received,
                                          purchase ? skuId : std::string_view{});
        } else {
            Log::Warning("No heart service to grant {} hearts", amount);
        }
        return;
    case NPCUnlock: {
        const BlimkDatabase* catalogue = BlimkDatabase::Instance();
        if (catalogue == nullptr || catalogue->TryGetBasePlaceableData(reward.NPCID) == nullptr) {
            // Granting an id that the village cannot show would leave the record naming nothing.
            Log::Warning("The reward names \"{}\", which is no item of the village; skipped", reward.NPCID);
            return;
        }
        // A character the player already has is left alone: no second entry in the record and no
        // analytics.
        if (std::ranges::find(record.unlockedNPCs, reward.NPCID) != record.unlockedNPCs.end()) {
            return;
        }
        record.unlockedNPCs.push_back(reward.NPCID);
        // Sent after the id has been added, so that the update can include the new character.
        Halvex::Analytics::UpdatePlayerInventory();
        if (purchase) {
            Halvex::Analytics::Chest_Event(RewardSequenceType::IAP, ChestType::None, {}, reward.NPCID,
                                           MissionRewardVisual::NA, MissionRewardCadence::NA, skuId);
        }
        return;
    }
    case NpcCostume:
        if (CostumesManager* costumes = CostumesManager::Instance()) {
            if (costumes->GetCostumeData(reward.costumeId) == nullptr) {
                Log::Warning("The reward names the costume \"{}\", which the wardrobe does not have; skipped",
                             reward.costumeId);
                return;
            }
            costumes->AddCostumeToPlayer(reward.costumeId);
        }
        return;
    case SuperFillInLevel:
        // Accepted without an entry in the record; the case keeps it from reaching the error
        // below.
        return;
    default:
        Log::Error("Did not recognize reward BoosterTouple {}", EnumName(reward.booster));
        return;
    }
}

} // namespace Vektal
