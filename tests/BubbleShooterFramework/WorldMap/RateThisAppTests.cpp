/*
 * Checks across simulated restarts that the rating prompt is offered on every second run until the
 * player has rated.
 */
#include "BubbleShooterFramework/WorldMap/RateThisAppManager.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using RateThisAppTest = EngineTest;

TEST_F(RateThisAppTest, ItAsksInEverySecondRunUntilThePlayerHasRated) {
    const auto nextRun = [&] {
        Restart();
        // A second manager within one run must not count as another run.
        Build("RateThisAppManager: {}");
        return Build("RateThisAppManager: {}")->GetComponent<RateThisAppManager>();
    };
    EXPECT_FALSE(nextRun()->CanPrompt());
    RateThisAppManager* manager = nextRun();
    EXPECT_TRUE(manager->CanPrompt());
    manager->NeverAskAgain();
    EXPECT_FALSE(manager->CanPrompt());
    // Takes back the refusal, so the fourth run may ask again.
    manager->RemindMeLater();
    EXPECT_FALSE(nextRun()->CanPrompt());
    manager = nextRun();
    EXPECT_TRUE(manager->CanPrompt());
    manager->Rate();
    EXPECT_FALSE(nextRun()->CanPrompt());
}

} // namespace
} // namespace Vektal
