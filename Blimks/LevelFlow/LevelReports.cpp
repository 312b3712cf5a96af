/*
 * Gathers what is known about the level being played and sends it to the analytics and the in-app
 * messages. NoteLevelInStatistics writes the level's identity into the shared UserLevelStats
 * record, and both start events read it from there, so it has to run before them. The win and loss
 * reports keep the session's counts in the same record. The sales check stands apart and only asks
 * for a series of messages.
 */
#include "Blimks/LevelFlow/LevelReports.h"
#include "Blimks/Minimap/MinimapEventManager.h"
#include "Blimks/Tutorial/FtueManager.h"

#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "BubbleShooterFramework/Levels/Catalog/InfinityModeLevelDatabase.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "engine/Storage/Preferences.h"
#include "model/Hub/LevelTables.h"
#include "model/Hub/WardrobeTables.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "publisher/Messages/IAM.h"
#include "services/Constants/GameConstants.h"
#include "services/PlayerStore/PlayerDataManager.h"

#include <charconv>

namespace Vektal::LevelReports {

namespace {

constexpr float SecondsBetweenSalesChecks = 0.1f;

struct EndlessLevel {
    std::string difficulty;
    int number = 0;
};

// Splits the loaded level's text at the first comma: "hard,12" gives "hard" and 12. Without a
// comma the whole text is the difficulty, and the number stays 0, as it does when no digits follow
// the comma directly.
EndlessLevel LoadedEndlessLevel() {
    const std::string& info = InfinityModeLevelDatabase::LoadedInfinityLevelInfo();
    const std::size_t comma = info.find(',');
    EndlessLevel level{.difficulty = info.substr(0, comma)};
    if (comma != std::string::npos) {
        std::from_chars(info.data() + comma + 1, info.data() + info.size(), level.number);
    }
    return level;
}

void RequestMessage(const std::string& trigger, int levelNumber) {
    Halvex::IAM::Request(trigger, {{"levelNumber", std::to_string(levelNumber)}});
}

void SendEvent_SagaProgression(const BlimksActualGame& game) {
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    // Read from the shared record, so the statistics must already hold this win's result.
    const bool isFirstWin = UserLevelStats::Current().firstTimeCompleted;
    // A replay of a level whose state is above MaxStars sends nothing. Missing progress does not
    // hold the event back.
    if (!isFirstWin && game.Progress() != nullptr && game.Progress()->LevelState > LevelProgress::MaxStars) {
        return;
    }
    const auto levels = player.GetLevelsByProgression();
    // Only a first win names a level; a replay sends an empty name with the counts. Indexes 3 and
    // 4 are reported as one sum.
    AnalyticsManager::SendEvent_SagaProgression(isFirstWin ? fmt::format("level_{}", player.CurrentPlayerLevel) : "",
                                                levels[1], levels[2], levels[3] + levels[4]);
}

} // namespace

void NoteLevelInStatistics(const BlimksActualGame& game) {
    LevelStatistics& stats = UserLevelStats::Current();
    // The index starts at 0 and the reported number at 1, so index 0 is mission 1.
    stats.missionNumber = game.LevelIndex() + 1;
    stats.isBruskLevel = game.Kind() == LevelKind::Endless;
    if (stats.isBruskLevel) {
        const EndlessLevel level = LoadedEndlessLevel();
        stats.bruskLevelDifficulty = level.difficulty;
        stats.bruskLevelNumber = level.number;
    }
    stats.isMinimapLevel = game.Kind() == LevelKind::Minimap;
    if (stats.isMinimapLevel) {
        stats.minimapLevelNumber = stats.missionNumber;
        // With no event manager or no event, the id keeps the value that it had.
        if (MinimapEventManager* minimap = MinimapEventManager::Instance()) {
            if (const MinimapEventData* event = minimap->GetActiveOrUpcomingEvent()) {
                stats.minimapId = event->ID;
            }
        }
    }
}

void SendEvent_MissionStarted(const BlimksActualGame& game) {
    const LevelStatistics& stats = UserLevelStats::Current();
    // The kind of level is part of the event's name, so an endless level is sent as
    // "missionStarted_brusk". A level of neither special kind keeps the plain name and sends no
    // number of its own kind.
    std::string name = "missionStarted";
    AnalyticsParameters payload;
    payload.push_back({"elementName", std::string("levelStarted")});
    payload.push_back({"isBruskLevel", stats.isBruskLevel});
    payload.push_back({"isMinimapLevel", stats.isMinimapLevel});
    if (game.Kind() == LevelKind::Endless) {
        name += "_brusk";
        payload.push_back({"bruskLevelNumer", stats.bruskLevelNumber});
        payload.push_back({"bruskLevelDifficulty", stats.bruskLevelDifficulty});
    } else if (game.Kind() == LevelKind::Minimap) {
        name += "_minimap";
        payload.push_back({"miniMapLevelNumber", stats.minimapLevelNumber});
        payload.push_back({"minimapId", stats.minimapId});
    }
    // Endless levels are named by their own number and the others by the mission number, in both
    // cases as text.
    payload.push_back(
        {"missionName", std::to_string(stats.isBruskLevel ? stats.bruskLevelNumber : stats.missionNumber)});
    payload.push_back({"startingBubble", stats.bubblesBeginning});
    const FtueManager* tutorials = FtueManager::Instance();
    payload.push_back({"isTutorial", tutorials != nullptr && tutorials->IsCurrentLevelFtue()});
    // Straight from the table, because offline the built-in groups are all that there will be.
    const auto& constants = GameConstants::Tables().strings;
    // An empty data group is left out, whereas the structure group below is sent whenever the
    // table has it, even if empty.
    if (const auto* group = constants.Find(ConstantKeys::LevelDataGroup); group != nullptr && !group->empty()) {
        payload.push_back({"levelDataGroup", *group});
    }
    if (const auto* group = constants.Find(ConstantKeys::LevelStructureGroup)) {
        payload.push_back({"levelStructureGroup", *group});
    }
    Halvex::Analytics::Custom_Event(name, payload);
}

void SendEvent_LevelStart(const BlimksActualGame& game) {
    // The level's data must be loaded by now, since it is used without a check, as is the level
    // class below. Only the progress may be missing.
    const ILevelData& level = *game.GetLevelData();
    const LevelStatistics& stats = UserLevelStats::Current();
    // Capped at one below MaxStars, so a level that already has all its stars reports the same
    // pass as one that lacks the last. No progress counts as pass 0.
    const int pass =
        game.Progress() != nullptr ? std::min(game.Progress()->LevelState, LevelProgress::MaxStars - 1) : 0;
    AnalyticsManager::SendEvent_LevelStart(
        std::to_string(PlayerDataManager::Instance()->AttemptId), fmt::format("level_{}", stats.missionNumber),
        ParseEnum<GameMode>(level.gameMode).value_or(GameMode::PopBubbles), pass, game.LevelClass()->IsHardLevel,
        level.BubbleCount(), stats.bubblesNeededForSuper);
}

void ReportWin(const BlimksActualGame& game) {
    // The frame-rate measurement stops first, so that what follows the level is not counted in it.
    UserLevelStats::StopFPS();
    if (game.Kind() == LevelKind::Endless) {
        // An endless level is reported by the number in its own text, because its place in the
        // level list says nothing about the challenge.
        RequestMessage("iam.bruskchallenge.levelWin", LoadedEndlessLevel().number);
    } else {
        RequestMessage("iam.game.levelWin", game.LevelNumber());
    }
    if (game.LevelNumber() == 1) {
        Halvex::Analytics::Funnel_event(FunnelEvents::WIN_FIRST_LEVEL);
    }
    // The attempts at a level are counted across sessions in the preferences, so a win has to
    // clear them there as well as in the record.
    Preferences::SetInt(UserLevelStats::AttemptsKey, 0);
    LevelStatistics& stats = UserLevelStats::Current();
    stats.sessionSameLevelLose = 0;
    stats.sessionLastWin = true;
    ++stats.sessionWin;
    SendEvent_SagaProgression(game);
}

void ReportLoss(const BlimksActualGame& game) {
    UserLevelStats::StopFPS();
    const bool isBoss = FlatLevelData::GetIsBossLevel(game.GetLevelData().get());
    RequestMessage(isBoss ? "iam.game.bossLevelFail" : "iam.game.levelFail", game.LevelIndex() + 1);
    LevelStatistics& stats = UserLevelStats::Current();
    ++stats.sessionLose;
    // The first loss after a win starts again at 1, and each further one adds 1: win, loss, loss
    // gives 1 and then 2. This reads `sessionLastWin`, so it must come before the line that clears
    // it.
    stats.sessionSameLevelLose = stats.sessionLastWin ? 1 : stats.sessionSameLevelLose + 1;
    stats.sessionLastWin = false;
}

void SendEvent_UnlockedCostume(int unlockedLevel) {
    const auto& owned = PlayerDataManager::Instance()->PlayerInventory.characters;
    std::vector<std::string> unlocked;
    for (const auto& costume : HubScriptableObject::Get<BlimksCostumeList>()->Items) {
        // The level is a lower bound, so costumes opened earlier and still not owned are listed
        // again, not just those new at this level.
        if (costume->levelUnlock <= unlockedLevel && !owned.contains(costume->costumeName)) {
            unlocked.push_back(costume->costumeName);
        }
    }
    AnalyticsManager::SendEvent_Costume(unlocked, {}, {});
}

Routine CheckSpecialSalesOnLiveOps() {
    static constexpr std::array Triggers{"iam.screen.checkBlimksSale", "iam.screen.checkSales",
                                         "iam.screen.checkSales2",     "iam.screen.checkSales3",
                                         "iam.screen.checkSales4",     "iam.screen.checkSales5"};
    for (const char* trigger : Triggers) {
        Halvex::IAM::Request(trigger);
        // The requests are spaced out instead of sent in one burst. Six triggers at 0.1 seconds
        // each keep the routine running for at least 0.6 seconds.
        co_await Seconds(SecondsBetweenSalesChecks);
    }
}

} // namespace Vektal::LevelReports
