/*
 * Starts a regular level, wins it, sets the shots left and reads the high score, through the
 * shooter helpers shared with other commands.
 */
#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "model/Player/LevelProgress.h"
#include "tests/Driver/Commands/ShooterCommands.h"

namespace Vektal {
namespace {

std::string HighScore(const std::string& /*detail*/) {
    const BlimksActualGame* game = BlimksActualGame::Current();
    if (game == nullptr) {
        throw DriverError("no level is being played");
    }
    // A game without a progress record reads as 0; no game at all is an error.
    return std::to_string(game->Progress() != nullptr ? game->Progress()->HighScore : 0);
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["level"] = [](Driver& driver, const Words& words) {
        // Scripts count levels from 1 and the game from 0: `level 1` configures index 0.
        const int levelIndex = words.Integer(0) - 1;
        StartLevel(driver, words.Count() > 1 ? words.Text(1) : "",
                   [levelIndex] { BlimkGameInitializer::ConfigureRegularLevel(levelIndex); });
    };
    vocabulary.commands["win"] = [](Driver& driver, const Words& /*words*/) {
        // The cheat waits for the player's turn, and the command returns only when the game is
        // over, so the next line can rely on the win.
        WaitForTurn(driver);
        CurrentShooter().ActivateWinCheat();
        driver.WaitUntil([] { return CurrentShooter().GameIsOver(); }, "the win");
    };
    vocabulary.settings["shots"] = [](Driver& driver, const std::string& /*detail*/, const std::string& value) {
        WaitForTurn(driver);
        CurrentShooter().GetBubbleQueue()->SetBubbleCount(Words::Parse(value).Integer(0));
    };
    vocabulary.readings["high-score"] = HighScore;
});

} // namespace
} // namespace Vektal
