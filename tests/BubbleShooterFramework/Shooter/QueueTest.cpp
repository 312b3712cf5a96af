/*
 * Checks which colours the queue hands out, how its bubbles swap, rotate and refill, and what the
 * low-shots warning and the closing fireworks do. Most tests script the queue with a "start:"
 * line, act through taps, keys or shots, wait for the turn and then compare the colours from the
 * active bubble backwards. The first test draws from the colour rules directly.
 */
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Queue/BubbleFireworkLauncher.h"
#include "engine/Audio/PlayedSounds.h"
#include "engine/Render/Camera.h"
#include "engine/Text/Text.h"
#include "tests/Support/LevelTest.h"

#include <gmock/gmock.h>

namespace Vektal {
namespace {

using enum BubbleColorMask;
using testing::ElementsAre;

class QueueTest : public LevelTest {
protected:
    [[nodiscard]] std::vector<BubbleColorMask> Colors() const {
        std::vector<BubbleColorMask> colors;
        std::ranges::transform(Queue().Bubbles(), std::back_inserter(colors), &IBubble::GetBubbleColorMask);
        return colors;
    }
    [[nodiscard]] Vec2 Slot(int index) const {
        return Camera::Main()->WorldToScreen(Queue().GetPositionOfSpawnPoint(index));
    }
    // Waits for the turn first, because bubbles still on the move are not yet at their spawn
    // points. The bubble at index i must sit at spawn point i, and the active one must be at full
    // size.
    void ExpectInSlots() {
        WaitForTurn();
        for (int i = 0; i < Queue().Length(); ++i) {
            EXPECT_LT(glm::distance(Queue().Bubbles()[i]->GetNode()->Position(), Queue().GetPositionOfSpawnPoint(i)),
                      0.001f)
                << i;
        }
        EXPECT_NEAR(Queue().ActiveBubble()->GetNode()->WorldScale().x, 1, 0.001f);
    }
};

TEST_F(QueueTest, NoColourComesThreeTimesRunningOrStaysAwayForLong) {
    QueueColorRules rules;
    // Green's weight is so small that plain weighted drawing would hardly ever pick it. Finding it
    // in every run of 12 shows that the rules force a colour that has been away too long.
    rules.SetBubbleWeights(std::vector<ColorWeightPair>{{red, 1000}, {blue, 1000}, {green, 0.0001f}});
    std::vector<BubbleColorMask> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.push_back(rules.GetNextColor(red | blue | green | teal, colorless));
    }
    for (std::size_t i = 0; i + 12 < drawn.size(); ++i) {
        EXPECT_FALSE(drawn[i] == drawn[i + 1] && drawn[i] == drawn[i + 2]) << i;
        EXPECT_THAT(std::span(drawn).subspan(i, 12), testing::Contains(green)) << i;
    }
    EXPECT_EQ(std::ranges::count(drawn, teal), 0) << "it has no weight";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rules.GetNextColor(teal, colorless), teal) << "but is the only one left";
    }
    // With no colour allowed, the second argument is the answer.
    EXPECT_EQ(rules.GetNextColor(colorless, blue), blue);
}

TEST_F(QueueTest, ScriptedColoursAndQueuedOnesMustBeOnTheBoard) {
    Play("start: R R P\nR R . G");
    EXPECT_THAT(Colors(), ElementsAre(red, red));
    // The shot makes three reds and clears them, leaving green alone on the board. Both the queued
    // red and the scripted purple that would come next have to turn green.
    ShootAt(0, 1);
    EXPECT_THAT(Colors(), ElementsAre(green, green));
    ExpectInSlots();
}

TEST_F(QueueTest, TapAndSpaceSwapUntilOneBubbleIsLeft) {
    Play("shots: 2\nstart: R G\nR . G");
    Tap(Slot(1));
    ExpectInSlots();
    EXPECT_THAT(Colors(), ElementsAre(green, red));
    PressKey(Key::Space);
    ExpectInSlots();
    EXPECT_THAT(Colors(), ElementsAre(red, green));

    // A press that leaves the slot and comes back is no tap, and Space does nothing while shooting
    // is the sole input allowed. Neither may add to the two swaps counted at the end.
    Press(Slot(1));
    MoveTo({100, 50});
    MoveTo(Slot(1));
    Release();
    InputLocker::SetAllowedInputs(InputLocker::Inputs::SHOOT);
    PressKey(Key::Space);
    InputLocker::Reset();

    Shoot(90);
    Tap(Slot(1));
    PressKey(Key::Space);
    ExpectInSlots();
    EXPECT_THAT(Colors(), ElementsAre(green));
    EXPECT_EQ(PlayedSounds::Count("Shooter/Swap"), 2);
}

TEST_F(QueueTest, AnExtendedQueueRotatesAllFour) {
    Play("start: R G B Y P\nR G B Y P");
    Queue().Extend();
    ASSERT_TRUE(Queue().Swap());
    ExpectInSlots();
    // The swap moves the front bubble to the back and the others up by one. After green is shot,
    // the scripted purple fills the fourth slot.
    EXPECT_THAT(Colors(), ElementsAre(green, blue, yellow, red));
    Shoot(70);
    ExpectInSlots();
    EXPECT_THAT(Colors(), ElementsAre(blue, yellow, red, purple));
}

TEST_F(QueueTest, AnInsertedBubbleHidesTheLastUntilItIsShot) {
    Play("start: R G\nR G B");
    const IBubble* last = Queue().Bubbles().back();
    Queue().InsertBubbleInQueue(NormalBubbleType)->SetBubbleColorMask(blue);
    Queue().Reposition();
    // The last bubble is switched off but keeps its place in the queue, so it can return unchanged
    // once the inserted one is shot.
    EXPECT_FALSE(last->GetNode()->IsActiveSelf());
    Shoot(90);
    ExpectInSlots();
    EXPECT_THAT(Colors(), ElementsAre(red, green));
    EXPECT_TRUE(last->GetNode()->IsActiveSelf());
}

TEST_F(QueueTest, TheWarningSoundsTwiceAtFiveShotsLeft) {
    Play("shots: 7\nstart: R G B Y\nR . G . B . Y . P");
    // None of these shots makes a match. They leave 6, 5 and 4 in turn, so the warning starts with
    // the second shot, and the third must not add to its two sounds.
    ShootAt(10, 0);
    EXPECT_EQ(PlayedSounds::Count("Shooter/LowWarning"), 0);
    ShootAt(0, 1);
    ShootAt(2, 1);
    RunSeconds(3);
    EXPECT_EQ(PlayedSounds::Count("Shooter/LowWarning"), 2);
    EXPECT_EQ(Queue().GetNode()->Find("Stump/Counter/Number")->GetComponent<Text>()->GetText(), "4");
}

TEST_F(QueueTest, FireworksEndOnceAndLeaveNoBubbleBehind) {
    Play("R G");
    BubbleFireworkLauncher& fireworks = *Shooter().GetFireworkLauncher();
    int ends = 0;
    int pops = 0;
    fireworks.BubbleFireworkEndEvent.Add([&] { ++ends; });
    fireworks.BubblePopEndedEvent.Add([&](IBubble* /*bubble*/) { ++pops; });
    fireworks.StartBubbleFireworks(30);
    RunSeconds(6);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(pops, 30);
    EXPECT_EQ(Scenes::FindComponents<IBubble>().size(), 2);
    EXPECT_EQ(PlayedSounds::Count("Shooter/Pop"), 0);

    // With nothing to launch, the end is announced within the call itself, before another frame
    // runs.
    fireworks.StartBubbleFireworks(0);
    EXPECT_EQ(ends, 2);
}

} // namespace
} // namespace Vektal
