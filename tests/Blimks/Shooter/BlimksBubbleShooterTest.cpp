#include "Blimks/Shooter/TurnLock.h"
#include "tests/Support/BlimksLevelTest.h"

namespace Vektal {
namespace {

using BlimksBubbleShooterTest = BlimksLevelTest;

TEST_F(BlimksBubbleShooterTest, TheTurnWaitsForEveryTurnLock) {
    Play("start: G\nG R B B . . . . . . .");
    std::optional<TurnLock> first(*At(0, 0));
    std::optional<TurnLock> second(*At(0, 0));
    FireAt(0, 1);
    first.reset();
    RunSeconds(3);
    EXPECT_FALSE(Launcher().IsReady());
    second.reset();
    WaitForTurn();
    EXPECT_EQ(Picture(), "GRBB/G");
}

} // namespace
} // namespace Vektal
