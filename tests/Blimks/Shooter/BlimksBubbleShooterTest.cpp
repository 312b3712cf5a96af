/*
 * Plays small boards written as text and checks when a turn ends, how a level is won or lost and
 * what listeners hear. The level tests load a board with Play, fire or pop bubbles, let game time
 * run, then compare the board picture, the counters or m_didWin. The last two tests drive a pooled
 * pop effect directly and watch for its arrival.
 */
#include "Blimks/Bubbles/BlimkGenericPopEffectPoolable.h"
#include "Blimks/Bubbles/Board/TurnLock.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Util/Random.h"
#include "model/Quests/QuestEventBus.h"
#include "tests/Support/BlimksLevelTest.h"

#include <gmock/gmock.h>

namespace Vektal {
namespace {

using BlimksBubbleShooterTest = BlimksLevelTest;

TEST_F(BlimksBubbleShooterTest, TheTurnWaitsForEveryTurnLock) {
    Play("start: G\nG R B B . . . . . . .");
    // Two locks on one bubble, held in optionals so that each can be let go at a chosen moment.
    // With one released, the launcher must still be waiting after three seconds.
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

TEST_F(BlimksBubbleShooterTest, TenPopsGiveFireworksOnceAndNineDoNot) {
    // Eight reds and the shot make 9 pops and no show; ten reds and the shot make 11 and a single
    // show.
    for (const auto& [row, expected] : {std::pair("G . R R R R R R R R .", 0), std::pair("G R R R R R R R R R R", 1)}) {
        Play(fmt::format("start: R\n{}", row));
        int shows = 0;
        GameShooter().BonusFireworksStartedEvent.Add([&] { ++shows; });
        ShootAt(5, 1);
        EXPECT_EQ(shows, expected);
    }
}

TEST_F(BlimksBubbleShooterTest, QuestsHearOfEachPopOnce) {
    struct Listener : Object {
        void Hear(QuestType type, int delta, const std::string& /*decorationId*/) { heard[type] += delta; }
        OrderedMap<QuestType, int> heard;
    } listener;
    for (const QuestType type : {QuestType::popAnyBubble, QuestType::popYellowBubble, QuestType::beatLevel}) {
        QuestEventBus::Subscribe(type, &listener, &Listener::Hear);
    }
    Play("start: T Y\n. T T . . . . Y Y . .");
    ShootAt(1, 1);
    // Reports the first 3 pops in the middle of the level, so the later report must add just the 3
    // yellow ones: 6 in all, not 9.
    GameShooter().TriggerNewBubblesPoppedQuest();
    ShootAt(7, 1);
    EXPECT_EQ(m_didWin, true);
    EXPECT_EQ(listener.heard,
              (OrderedMap<QuestType, int>{
                  {QuestType::popAnyBubble, 6}, {QuestType::popYellowBubble, 3}, {QuestType::beatLevel, 1}}));
}

TEST_F(BlimksBubbleShooterTest, ObstaclesMayRemainOnAWonBoard) {
    Play("start: R\nw = Wood\nw . . . R R . . . . .");
    ShootAt(4, 1);
    EXPECT_EQ(m_didWin, true);
    // The wood is still on the board, yet popping the reds has won the level.
    EXPECT_EQ(Picture(), "*");
}

TEST_F(BlimksBubbleShooterTest, ASecondLevelOnTheSameShooterCollectsFromNothing) {
    constexpr std::string_view Level = "mode: RescueBlimk\ni = Item\nG..R\n...i";
    Play(Level);
    At(3, 1)->SchedulePop(0, false);
    RunSeconds(3.2);
    ASSERT_EQ(GameShooter().TotalCollectionCollected(), 1);
    EXPECT_EQ(m_didWin, true);

    // Cleared so that the win asserted at the end is the second level's and not left over from the
    // first.
    m_didWin.reset();
    Shooter().Init();
    Shooter().Load(LevelText::Parse(Level), 0, true);
    Start();
    EXPECT_EQ(GameShooter().TotalCollectionCollected(), 0);
    EXPECT_FALSE(Shooter().IsGameWon());
    At(3, 1)->SchedulePop(0, false);
    RunSeconds(3.2);
    EXPECT_EQ(GameShooter().TotalCollectionCollected(), 1);
    EXPECT_EQ(m_didWin, true);
}

TEST_F(BlimksBubbleShooterTest, ALostLevelGoesOnWithASecondChance) {
    Play("shots: 1\nR G B . . . . . . . .");
    Shoot(90);
    EXPECT_EQ(m_didWin, false);
    Shooter().SecondChance();
    WaitForTurn();
    EXPECT_EQ(Queue().BubbleCount(), 5);
    EXPECT_TRUE(Launcher().IsReady());
}

TEST_F(BlimksBubbleShooterTest, APopEffectReportsOnceForEachTargetWhetherOrNotItArrives) {
    Play("R G B . . . . . . . .");
    Node* target = Node::Create("Target");
    for (const auto& [aimedAt, seconds, expected] :
         {std::tuple(target, 2.0, 1), std::tuple(target, 0.1, 1), std::tuple<Node*, double, int>(nullptr, 2, 0)}) {
        auto* effect = PoolManager::GetInstance<BlimkGenericPopEffectPoolable>(Prefab::Load("Bubbles/Pops/Red"));
        int reports = 0;
        const Subscription subscription = effect->EffectReachedTarget.Add([&] { ++reports; });
        effect->InitTarget(aimedAt);
        RunSeconds(seconds);
        // The flight cut off at 0.1 seconds has reported nothing yet; its report comes when the
        // effect goes back to the pool. A flight that arrived must not report again then, and one
        // without a target stays silent.
        EXPECT_EQ(reports, seconds > 1 ? expected : 0);
        PoolManager::PoolObject(effect->GetNode());
        EXPECT_EQ(reports, expected);
        // The pool may hand out the same effect in the next round, and the handler refers to a
        // local counter that is gone by then.
        effect->EffectReachedTarget.Remove(subscription);
    }
}

// The flight decides whether a pop fills the meter before the next shot, so it must not hang on what else has shown.
TEST_F(BlimksBubbleShooterTest, APopEffectFliesToItsTargetAsLongWhateverTheLooksDrewBefore) {
    Play("R G B . . . . . . . .");
    Node* target = Node::Create("Target");
    target->SetPosition({0, 3});
    std::vector<int> frames;
    for (const int drawnBefore : {0, 1, 2, 50}) {
        // The same seed starts each round, then up to 50 extra cosmetic draws move that generator
        // on.
        Random::Seed(7);
        for (int draw = 0; draw < drawnBefore; ++draw) {
            Random::Cosmetic().NextBits();
        }
        auto* effect = PoolManager::GetInstance<BlimkGenericPopEffectPoolable>(Prefab::Load("Bubbles/Pops/Red"));
        bool arrived = false;
        const Subscription subscription = effect->EffectReachedTarget.Add([&] { arrived = true; });
        effect->InitTarget(target);
        effect->GetNode()->GetComponentInChildren<ParticleSystem>()->Restart();
        int frame = 0;
        for (; !arrived && frame < 600; ++frame) {
            RunFrames();
        }
        frames.push_back(frame);
        effect->EffectReachedTarget.Remove(subscription);
        PoolManager::PoolObject(effect->GetNode());
    }
    // An effect that never arrives ends the count at 600, so four such rounds would be equal; this
    // check rules that out.
    EXPECT_LT(frames.front(), 600);
    EXPECT_THAT(frames, testing::Each(frames.front()));
}

} // namespace
} // namespace Vektal
