#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "tests/Driver/Commands/ShooterCommands.h"
#include "tests/Driver/Target.h"

#include <fmt/ostream.h>

namespace Vektal {
namespace {

/// A level that the bot loses this often in a row is broken, not hard.
constexpr int MostAttempts = 15;
/// Long enough for the heart that a loss has cost to grow again.
constexpr int BreakMinutes = 30;
/// A live-ops message may open over the tally.
constexpr double MessageSeconds = 1;
/// The stars fly into the chest after the avatar has landed, and may open it.
constexpr double StarFlightSeconds = 2;

void EnterLevel(Driver& driver, const Words& words) {
    if (!Target::Find("LevelInfoPopup")) {
        driver.Run("tap Level" + words.Text(0));
    }
    driver.Run("tap LevelInfoPopup/Panel/Actions/Play");
    driver.Run("wait-scene NewBlimksGameplay");
    driver.WaitUntil([] { return !LoadingScreen::IsLoading(); }, "the level's scene");
    if (const int level = BlimksActualGame::Current()->LevelNumber(); level != words.Integer(0)) {
        throw DriverError(fmt::format("level {} has started", level));
    }
}

void Retry(Driver& driver) {
    const Ref<BubbleShooter> lost = &CurrentShooter();
    driver.Run("tap MissionLoseContinue/Panel/Close");
    driver.Run("wait-for MissionLoseRetry");
    driver.Run(fmt::format("clock {}", BreakMinutes));
    driver.Run("tap MissionLoseRetry/Panel/Actions/Retry");
    driver.WaitUntil([&] { return !lost; }, "the next attempt");
}

void ReturnToMap(Driver& driver) {
    driver.Run("wait-for New_MissionTallyPopup");
    if (driver.TryWaitUntil([] { return Target::Find("InAppMessage").has_value(); }, MessageSeconds)) {
        driver.Run("tap InAppMessage/Panel/Close");
    }
    driver.Run("tap New_MissionTallyPopup/Panel/Actions/Continue");
    driver.Run("wait-scene NewCollection");
    driver.Run("wait-map");
    if (driver.TryWaitUntil([] { return Target::Find("StarChest_RewardPopup").has_value(); }, StarFlightSeconds)) {
        driver.Run("tap \"Tap to collect\"");
        driver.Run("wait-gone StarChest_RewardPopup");
    }
}

void PassLevel(Driver& driver, const Words& words) {
    if (words.Count() > 0) {
        EnterLevel(driver, words);
    }
    // The game seeds a level from the clock's milliseconds, which on the driver's steady clock of whole frames take few
    // values and come round again as attempts take alike long; so each attempt after the first is seeded as the level
    // tool seeds a play, from the bot's seed for it, and a loss is never played again.
    const std::uint64_t seed = driver.NextOptions().seed.value_or(0);
    for (int attempt = 1;; ++attempt) {
        AutoplayWithSeed(driver, seed + static_cast<std::uint64_t>(attempt) - 1);
        if (CurrentShooter().IsGameWon()) {
            fmt::print(driver.Output(), "level {} won at attempt {}\n", BlimksActualGame::Current()->LevelNumber(),
                       attempt);
            break;
        }
        if (attempt == MostAttempts) {
            throw DriverError(fmt::format("the bot lost {} times", attempt));
        }
        SeedNextLevel(seed + static_cast<std::uint64_t>(attempt));
        Retry(driver);
    }
    ReturnToMap(driver);
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["enter"] = EnterLevel;
    vocabulary.commands["pass"] = PassLevel;
});

} // namespace
} // namespace Vektal
