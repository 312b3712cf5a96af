#include "Blimks/Bubbles/BlimkGenericPopEffectPoolable.h"
#include "Blimks/Shooter/TurnLock.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "model/Quests/QuestEventBus.h"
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

TEST_F(BlimksBubbleShooterTest, TenPopsGiveFireworksOnceAndNineDoNot) {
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
    EXPECT_EQ(Picture(), "*");
}

TEST_F(BlimksBubbleShooterTest, ASecondLevelOnTheSameShooterCollectsFromNothing) {
    constexpr std::string_view Level = "mode: RescueBlimk\ni = Item\nG..R\n...i";
    Play(Level);
    At(3, 1)->SchedulePop(0, false);
    RunSeconds(3.2);
    ASSERT_EQ(GameShooter().TotalCollectionCollected(), 1);
    EXPECT_EQ(m_didWin, true);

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
        EXPECT_EQ(reports, seconds > 1 ? expected : 0);
        PoolManager::PoolObject(effect->GetNode());
        EXPECT_EQ(reports, expected);
        effect->EffectReachedTarget.Remove(subscription);
    }
}

} // namespace
} // namespace Vektal
