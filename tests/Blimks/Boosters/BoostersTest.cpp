/*
 * Plays short levels to check how boosters change the shot queue, the stock, the super meter and
 * the aim line, and how the booster button shows its state. Choices reach a level by several ways:
 * preference flags, the shooter's own list, the streak sequence and the level configuration. Tests
 * that must listen or choose between loading and starting call Load and Start apart, the others
 * call Play. Stock is kept in the player's inventory, except for the start boosters, which come
 * from the save record.
 */
#include "Blimks/Boosters/BoosterButton.h"
#include "Blimks/Boosters/InLevelBoosters.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Game/BaseGameInitializer.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "engine/Core/Time.h"
#include "engine/Storage/Preferences.h"
#include "engine/UI/Signals.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/BlimksLevelTest.h"

namespace Vektal {
namespace {

// Ten shots and one row of eleven bubbles in which no two neighbours share a colour. The counts
// below start from these ten.
constexpr std::string_view Level = "shots: 10\nR G B R G B R G B R G";

class BoostersTest : public BlimksLevelTest {
protected:
    // Gives a reference into the live inventory, so a test can both set the stock and see what the
    // game took from it.
    static int& Stock(const char* key) { return PlayerDataManager::Instance()->PlayerInventory.boosters[key]; }
};

TEST_F(BoostersTest, OneIsAnExtraShotUntilItIsTakenBack) {
    Play(Level);
    const IBubble* front = Queue().ActiveBubble();
    for (const InLevelBooster& booster : InLevelBoosters) {
        SCOPED_TRACE(booster.storeKey);
        Stock(booster.storeKey) = 3;
        GameShooter().ActivateBooster(booster.type);
        EXPECT_EQ(GameShooter().ActiveBooster(), booster.type);
        EXPECT_EQ(Stock(booster.storeKey), 2);
        EXPECT_EQ(Queue().BubbleCount(), 11);
        // Of these boosters only ColorClear moves the board's bubbles to the SinkHole layer while
        // it is active. Taking it back must return them to the Board layer.
        EXPECT_EQ(At(0, 0)->GetNode()->Layer() == ObjectLayer::SinkHole, booster.type == BoosterType::ColorClear);

        GameShooter().DeactivateBooster(booster.type);
        // The second call must do nothing: the stock stays at 3, not 4, and the queue at 10, not
        // 9.
        GameShooter().DeactivateBooster(booster.type);
        EXPECT_EQ(Stock(booster.storeKey), 3);
        EXPECT_EQ(Queue().BubbleCount(), 10);
        // The same bubble as before must be at the front, not just one more of the same kind.
        EXPECT_EQ(Queue().ActiveBubble(), front);
        EXPECT_EQ(At(0, 0)->GetNode()->Layer(), ObjectLayer::Board);
    }
}

TEST_F(BoostersTest, ThePrelevelOnesComeInOrderAndLastOneLevel) {
    for (const char* flag :
         {PrelevelBoosterFlags::ExtraBubbles, PrelevelBoosterFlags::Dragonfly, PrelevelBoosterFlags::AimLine}) {
        Preferences::SetInt(flag, 1);
    }
    Load(Level);
    const double start = Time::Now();
    double shotsAdded = 0;
    std::vector<double> arrivals;
    // Each change overwrites the time, so the check below is on the last change of the count.
    Queue().BubbleCountChangeEvent.Add([&](int, bool) { shotsAdded = Time::Now() - start; });
    Signals::Listen(&Shooter(), "Gameplay", "BubbleBoosterActivation", [&](const Signal&) {
        arrivals.push_back(Time::Now() - start);
        // The aim line must still be off as each bubble booster arrives. It is on only once Start
        // has returned.
        EXPECT_FALSE(BlimksBubbleShooter::AimLineActive());
    });
    Start();

    EXPECT_EQ(Queue().BubbleCount(), 13);
    EXPECT_NEAR(shotsAdded, 2, 0.1);
    EXPECT_EQ(GetBoard().GetCells(1).size(), 5U);
    ASSERT_EQ(arrivals.size(), 5U);
    EXPECT_NEAR(arrivals.front(), 3, 0.1);
    // Five arrivals have four gaps of 0.25 seconds, so the last comes a second after the first.
    EXPECT_NEAR(arrivals.back() - arrivals.front(), 4 * 0.25, 0.08);
    EXPECT_TRUE(BlimksBubbleShooter::AimLineActive());

    // No flag is set again before this second level, so its ten shots and missing aim line show
    // that the first one used them up.
    Play(Level);
    EXPECT_FALSE(BlimksBubbleShooter::AimLineActive());
    EXPECT_EQ(Queue().BubbleCount(), 10);
}

TEST_F(BoostersTest, TheVillagesChoicePlaysAsTheMapsDoesAndABoosterChosenByBothPlaysOnce) {
    Preferences::SetInt(PrelevelBoosterFlags::ExtraBubbles, 1);
    Load(Level);
    // MoreBubbles is chosen here and by the flag above. Playing it once gives 10 + 3 = 13 shots;
    // twice would give 16.
    GameShooter().prelevelBoosters = {BoosterType::SuperFill, BoosterType::MoreBubbles, BoosterType::DragonFly};
    Start();

    EXPECT_EQ(Queue().BubbleCount(), 13);
    EXPECT_EQ(GetBoard().GetCells(1).size(), 5U);
    EXPECT_EQ(Super().FillValue(), 1.0f);
    EXPECT_EQ(Preferences::GetInt(PrelevelBoosterFlags::ExtraBubbles), 0);
    EXPECT_EQ(UserLevelStats::Current().boostersUsed_streakPlusThreeBubbles, 0) << "not a streak's gift";
}

TEST_F(BoostersTest, AStreakPlaysTheRewardsItHasReachedAndItsZapNeedsNoStock) {
    Play(Level);
    Stock(InventoryKeys::HorizontalZapBooster) = 0;
    // With 2 reached, the first two rewards play and the third does not. The zap adds its one
    // shot, 10 + 1 = 11, and MoreBubbles adds none.
    const RoutineHandle sequence = GameShooter().StartRoutine(GameShooter().ActivateStreakBoosterSequence(
        {BoosterType::HorizontalZap, BoosterType::IncreasedSuperFillRate, BoosterType::MoreBubbles}, 2));
    // The handle turns false when the routine has ended, so the checks below see its whole effect.
    ASSERT_TRUE(RunUntil([&] { return !sequence; }));
    EXPECT_EQ(Super().FillMultiplier(), 1.15f);
    EXPECT_EQ(Queue().BubbleCount(), 11);
    EXPECT_TRUE(GameShooter().IsStreakBooster(Queue().ActiveBubble()));
    EXPECT_EQ(Stock(InventoryKeys::HorizontalZapBooster), 0);
}

TEST_F(BoostersTest, BubblesBoughtOnTheLastShotRefillTheQueue) {
    Play("shots: 1\nR G B . . . . . . . .");
    GameShooter().ActivateAddMoreBubbles(5);
    // The launcher has to wait while the bought bubbles come in. The one shot left and the five
    // bought then make six.
    EXPECT_FALSE(Launcher().IsReady());
    WaitForTurn();
    EXPECT_EQ(Queue().BubbleCount(), 6);
    EXPECT_EQ(Queue().Length(), 2);
}

TEST_F(BoostersTest, TheStartBoostersLeaveTheCollectionRecord) {
    BlimksSaveService::CreateInstance();
    auto& inventory = BlimksSaveService::Record().boosterInventory;
    // Both kinds are in stock but only DragonFly is chosen, so it alone drops from 2 to 1.
    inventory.items = {{BoosterType::DragonFly, 2}, {BoosterType::MoreBubbles, 2}};
    BaseGameInitializer::SetLevelConfiguration("startBoosters", std::vector{BoosterType::DragonFly});
    Play(Level);
    EXPECT_EQ(inventory.GetQuantity(BoosterType::DragonFly), 1);
    EXPECT_EQ(inventory.GetQuantity(BoosterType::MoreBubbles), 2);
}

TEST_F(BoostersTest, TheButtonShowsItsStockAndRefusesTapsWhenLockedOrEnforced) {
    ToolTipService::CreateInstance();
    Node* slot = BuildUi(R"(
Slot:
  base: UI/Slot
  BoosterButton: { m_button: ., m_quantityText: Count/Label, m_quantityBackground: Count, m_buyMorePlus: Plus, m_boosterActiveHighlight: Selected }
  children: { Plus: {} })")
                     ->Find("Slot");
    auto* button = slot->GetComponent<BoosterButton>();
    int clicks = 0;
    button->Clicked.Add([&] { ++clicks; });
    const auto shown = [&] {
        // The label is asked through the hierarchy because it sits under Count, the background,
        // and is hidden along with it.
        return std::pair(slot->Find("Count/Label")->IsActiveInHierarchy(), slot->Find("Plus")->IsActiveSelf());
    };

    EXPECT_EQ(shown(), std::pair(false, true));
    button->SetQuantity(3);
    EXPECT_EQ(shown(), std::pair(true, false));
    Tap(slot);
    EXPECT_EQ(clicks, 1);

    slot->SetActive(false);
    // Set while the slot is off, then the slot comes on, so the button also has to cope with a
    // change made while it is inactive.
    button->SetIsBoosterActive(true);
    slot->SetActive(true);
    RunFrames(1);
    button->EnforceActive();
    // Once enforced, the booster cannot be switched off, and the tap that follows raises no click.
    button->SetIsBoosterActive(false);
    EXPECT_TRUE(button->IsBoosterActive());
    Tap(slot);

    slot->SetActive(false);
    slot->SetActive(true);
    button->SetIsLocked(true);
    // The quantity is still 3, but a locked button shows neither the count nor the plus.
    EXPECT_EQ(shown(), std::pair(false, false));
    Tap(slot);
    // Still the one click from before: the enforced and the locked taps added none, and the locked
    // one brought up the tooltip.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ToolTipService::Instance()->GetToolTip("BoosterLockedToolTip")->GetNode()->IsActiveInHierarchy());
}

} // namespace
} // namespace Vektal
