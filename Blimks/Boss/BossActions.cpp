/*
 * Drives the boss through the steps of a level: loading, entrance, casting freeze balls, striking
 * back and death. Each step looks up the shooter and its animation controller when it needs them,
 * and ends by calling `Finish`, at once or from a callback, an event or a routine. The strike-back
 * compares the boss's life with the value stored on the shooter, then places all its bubbles
 * before any of their entrances plays.
 */
#include "Blimks/Boss/BossActions.h"

#include "Blimks/Boss/BossAnimationController.h"
#include "Blimks/Boss/BossAnimationLoader.h"
#include "Blimks/Boss/BossBubbleShooter.h"
#include "Blimks/Boss/CounterAttacks.h"
#include "Blimks/Boss/FreezeBallBubble.h"
#include "BubbleShooterFramework/Levels/GameMode.h"
#include "engine/Core/Time.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {
constexpr float CastWindUpSeconds = 0.8f;
constexpr float LowHealthLife = 0.25f;
constexpr double LongestWaitForCalm = 1;
} // namespace

// The cast is checked at run time, so a shooter of another kind gives null.
BossBubbleShooter* BossAction::BossShooter() const {
    return dynamic_cast<BossBubbleShooter*>(GetBubbleShooter());
}

BossAnimationController* BossAction::Boss() const {
    return BossShooter() != nullptr ? BossShooter()->BossAnimController() : nullptr;
}

void BubbleShooterBossInstantiateAnim::OnEnter() {
    BossAnimationLoader* loader = BossShooter() != nullptr ? BossShooter()->GetBossAnimationLoader() : nullptr;
    if (loader == nullptr) {
        Finish();
        return;
    }
    // The callback may get null, for a boss that could not be loaded or a load already under way.
    // The step finishes then too, which is why the argument is ignored.
    loader->LoadBossAnimation(WhileAlive(this, [this](BossAnimationController* /*boss*/) { Finish(); }),
                              GameModeUtils::BossOf(BossShooter()->GetLevelData()->gameMode));
}

void BubbleShooterBossIntroAnim::OnEnter() {
    if (BossAnimationController* boss = Boss()) {
        boss->Intro();
    }
    Finish();
}

Routine BubbleShooterBossOnSegmentLoaded::CastFreezeBalls() {
    std::vector<Ref<FreezeBallBubble>> balls;
    for (IBubble* bubble : GetBoard()->Cells()) {
        if (auto* ball = dynamic_cast<FreezeBallBubble*>(bubble)) {
            balls.emplace_back(ball);
        }
    }
    // Set before any ball casts, since each completed animation counts it down and the last one
    // finishes the step: with 3 balls, the third event does.
    m_freezeBallsCount = static_cast<int>(balls.size());
    if (balls.empty()) {
        Finish();
        co_return;
    }
    // The wind-up belongs to the boss's own animation, so without a boss the balls cast straight
    // away.
    if (BossAnimationController* boss = Boss()) {
        boss->Cast();
        co_await Seconds(CastWindUpSeconds);
    }
    for (FreezeBallBubble* ball : balls) {
        // Listens before the animation starts, so that one which completes at once is still
        // counted.
        Listen(ball, &FreezeBallBubble::CastAnimationCompleted, [this](IBubble* /*ball*/) {
            if (--m_freezeBallsCount == 0) {
                Finish();
            }
        });
        ball->PlayCastAnimation();
    }
}

void BubbleShooterBossOnHealthLoss::OnEnter() {
    BossBubbleShooter* shooter = BossShooter();
    if (shooter == nullptr) {
        Finish();
        return;
    }
    const float life = shooter->BossLife();
    // Stores the present life and keeps the former one. If life falls from 0.8 to 0.5, this entry
    // looks at that stretch and the next one starts from 0.5.
    const float lifeBefore = std::exchange(shooter->countersRunUpToBossHealth, life);
    if (life <= LowHealthLife && Boss() != nullptr) {
        Boss()->LowHealth();
    }
    StartRoutine(
        StrikeBack(CounterAttacks::FindDue(shooter->GetLevelData()->blimksData.BossCounterAttacks, lifeBefore, life)));
}

Routine BubbleShooterBossOnHealthLoss::StrikeBack(std::vector<CounterAttackSetting> attacks) {
    BossBubbleShooter& shooter = *BossShooter();
    const double deadline = Time::Now() + LongestWaitForCalm;
    // Lets falling and popping bubbles settle before cells are chosen, but gives up after
    // `LongestWaitForCalm`. With no attack due there is nothing to wait for.
    while (!attacks.empty() && (shooter.BubblesAreDropping() || shooter.BubblesArePopping()) &&
           Time::Now() < deadline) {
        co_await NextFrame();
    }
    co_await NextFixedStep();

    // The list is a member and would still hold the bubbles of the step's last run.
    m_bubblesToAnimate.clear();
    for (const CounterAttackSetting& attack : attacks) {
        co_await Place(attack);
    }
    GetBoard()->RepositionBubbles();

    // Neither the event nor the boss's gesture comes unless at least one bubble was placed.
    if (!m_bubblesToAnimate.empty()) {
        shooter.RaiseBossCounterEvent();
        if (BossAnimationController* boss = Boss()) {
            boss->RaiseBubbles();
        }
        for (IBubble* bubble : m_bubblesToAnimate) {
            CounterAttacks::PlayEntrance(*bubble);
        }
    }
    co_await NextFrame();
    Finish();
}

Routine BubbleShooterBossOnHealthLoss::Place(CounterAttackSetting attack) {
    IBoard& board = *GetBoard();
    std::vector<VectorHex> freeCells = CounterAttacks::FindValidPositions(board);
    // Limits the attack to the room on the board: 5 attacks with 3 free cells become 3.
    const int count = std::min<int>(attack.numberOfAttacks, static_cast<int>(freeCells.size()));
    for (int i = 0; i < count; ++i) {
        const auto kind = CounterAttacks::PickBubble(attack);
        // An empty pick uses up its turn but no cell, so fewer than `count` bubbles may appear.
        if (!kind) {
            continue;
        }
        // The list cannot be empty here: each turn removes at most one cell, and `count` is no
        // larger than the number at the start.
        const auto cell = freeCells.begin() + Random::Play().Range(0, static_cast<int>(freeCells.size()));
        const Ref<IBubble> bubble = CounterAttacks::PlaceUnseen(board, *kind, *cell);
        // Keeps two bubbles of this attack out of one cell. The iterator is invalid from here on;
        // the next attack searches the board afresh.
        freeCells.erase(cell);
        m_bubblesToAnimate.push_back(bubble);
        co_await NextFixedStep();
        if (IBubble* cover = CounterAttacks::TryCover(board, *bubble, attack.coverPercent)) {
            m_bubblesToAnimate.emplace_back(cover);
        }
    }
}

void BubbleShooterBossDeathAnim::OnEnter() {
    if (BossAnimationController* boss = Boss()) {
        boss->Die();
    }
    Finish();
}

} // namespace Vektal
