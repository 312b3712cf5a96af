/*
 * Plays short levels written as text and watches how the hero and the sounds answer a shot, a loss
 * and a second chance. The helpers reach the hero through the current board at each call, so they
 * follow whichever level was played last.
 */
#include "Blimks/Characters/BaseNpcAnimationController.h"
#include "engine/Audio/PlayedSounds.h"
#include "engine/Skeleton/Skeleton.h"
#include "tests/Support/BlimksLevelTest.h"

namespace Vektal {
namespace {

class LevelActionsTest : public BlimksLevelTest {
protected:
    [[nodiscard]] BaseNpcAnimationController& Hero() const { return *GameBoard().BlimkAnim(); }
    [[nodiscard]] Skeleton& Figure() const { return *Hero().GetComponent<Skeleton>(); }
    // Reads the clip on the current track, so one must be playing.
    [[nodiscard]] std::string Clip() const { return Figure().Tracks().Current()->Name(); }
};

TEST_F(LevelActionsTest, TheHighestPraiseThatAShotReachesIsCalledOut) {
    struct Case {
        const char* reds;
        int nice, great;
    };
    // Ten reds and the shot make eleven, enough for the first praise. Eighteen reds reach the
    // second, and then the first stays silent.
    for (const Case& c : {Case{"G . . . R R", 0, 0}, Case{"G R R R R R R R R R R", 1, 0},
                          Case{"G R R R R R R R R R R\n . R R R R . R R R R", 0, 1}}) {
        Play(fmt::format("start: R\n{}", c.reds));
        // Sounds of the round before must not count.
        PlayedSounds::Clear();
        Shoot(90);
        RunFrames(2);
        EXPECT_EQ(PlayedSounds::Count("Shooter/Praise1"), c.nice) << c.reds;
        EXPECT_EQ(PlayedSounds::Count("Shooter/Praise2"), c.great) << c.reds;
        EXPECT_EQ(Clip() == "Hit", c.nice + c.great > 0) << c.reds;
    }
}

TEST_F(LevelActionsTest, TheHeroGetsUpAgainAfterASecondChance) {
    // With a single shot that clears nothing, the level is lost at once.
    Play("shots: 1\nstart: R\nR G G G G G G");
    Shoot(90);
    EXPECT_EQ(Clip(), "Lose");
    Shooter().SecondChance();
    WaitForTurn();
    EXPECT_EQ(Clip(), "Idle");
}

TEST_F(LevelActionsTest, TheHeroCallsBackOnceAndMakesDoWithoutAClipOrSkin) {
    Play("R G");
    RunFrames(2);
    int calls = 0;
    // A clip that does not exist calls back immediately, so a caller that waits for it is not left
    // hanging.
    Hero().PlaySuperBlimkAnim("NoSuchClip", [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    Hero().Lose([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    RunSeconds(5);
    // Plays the losing clip again without a callback; the total of 2 shows that the earlier
    // callback was not run a second time.
    Hero().LoopSuperBlimkAnim("Lose");
    RunSeconds(5);
    EXPECT_EQ(calls, 2);

    Hero().SetSkin("Winter");
    EXPECT_EQ(Figure().SkinName(), "Winter");
    // An unknown skin falls back to the default one instead of keeping Winter.
    Hero().SetSkin("Chef");
    EXPECT_EQ(Figure().SkinName(), "_Default");

    Hero().Idle();
    EXPECT_TRUE(RunUntil([this] { return Clip() != "Idle"; }, 600)) << "the idles never vary";
}

} // namespace
} // namespace Vektal
