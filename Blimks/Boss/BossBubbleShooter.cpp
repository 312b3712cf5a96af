/*
 * Keeps the boss's health in a segmented level. Freeze balls and captives are counted as they
 * drop, and life, victory and the end of a segment are worked out from those counts and the board.
 * Listeners to `BossLifeChanged` hear of it later, when the travelling bubble reaches its target,
 * so what they show can lag behind `BossLife`. Loading a level starts the counts again.
 */
#include "Blimks/Boss/BossBubbleShooter.h"

#include "Blimks/Boss/BossAnimationLoader.h"
#include "Blimks/Bubbles/BubbleType.h"
#include "Blimks/Bubbles/Magic/BlimksDuplicatorBubble.h"
#include "Blimks/Bubbles/Rescue/MovingBlimksBubble.h"
#include "Blimks/Bubbles/Rescue/NpcBubble.h"
#include "BubbleShooterFramework/Levels/GameMode.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void BossBubbleShooter::Describe(Fields<BossBubbleShooter>& fields) {
    fields.Base<BlimksBubbleShooter>();
    fields.Add("onCounterAttack", &BossBubbleShooter::BossCounterActivated);
}

bool BossBubbleShooter::HurtsBoss(const IBubble& bubble) {
    return bubble.GetBubbleType() == BubbleType::FreezeBall || IsTrappedCharacterCenter(&bubble);
}

void BossBubbleShooter::Awake() {
    SegmentedBubbleShooter::Awake();
    SegmentLoadedEvent.Add(this, [] { BlimksDuplicatorBubble::OnSegmentCleared(); });
}

BossAnimationLoader* BossBubbleShooter::GetBossAnimationLoader() const {
    return m_bossAnimationLoader;
}

void BossBubbleShooter::SetBossAnimationLoader(BossAnimationLoader* loader) {
    m_bossAnimationLoader = loader;
}

BossAnimationController* BossBubbleShooter::BossAnimController() const {
    // Null without a loader, and also while the loader has no boss yet.
    return m_bossAnimationLoader ? m_bossAnimationLoader->BossAnim() : nullptr;
}

void BossBubbleShooter::Load(const LevelDataPtr& levelData, int levelIndex, bool testing) {
    SegmentedBubbleShooter::Load(levelData, levelIndex, testing);
    m_totalBossHealth = levelData->blimksData.FreezeBallsRequired;
    m_freezeBallsDropped = 0;
    m_droppedNpcBubbles = 0;
    // Full life again, to match the counts above; a value left from the last level would give the
    // first counter-attack check a wrong starting point.
    countersRunUpToBossHealth = 1;
}

float BossBubbleShooter::BossLife() const {
    // One division, so that 3 points left of 10 is exactly the threshold of 30 percent.
    const int healthLeft = m_totalBossHealth - m_freezeBallsDropped;
    // With 10 points, 7 drops leave 0.3, and 12 drops give 0 rather than a negative life. A total
    // of 0 also ends here as 0, without a division.
    return healthLeft > 0 ? static_cast<float>(healthLeft) / static_cast<float>(m_totalBossHealth) : 0;
}

bool BossBubbleShooter::IsGameWon() {
    if (m_isWinCheatActivated) {
        return true;
    }
    // The level data holds the mode as text, so it is compared with the name of the enum value. In
    // that mode the count of freeze balls has no say.
    return GetLevelData()->gameMode == EnumName(GameMode::BossWithNpc) ? m_droppedNpcBubbles > 0
                                                                       : m_freezeBallsDropped >= m_totalBossHealth;
}

bool BossBubbleShooter::IsSegmentClear() {
    // A won game clears the segment even if freeze balls are left on the board.
    return IsGameWon() ||
           std::ranges::none_of(GetBoard()->Cells(), [](const IBubble* bubble) { return HurtsBoss(*bubble); });
}

void BossBubbleShooter::OnBubbleAddedOnBoard(IBubble* bubble) {
    SegmentedBubbleShooter::OnBubbleAddedOnBoard(bubble);
    auto* traveller = dynamic_cast<MovingBlimksBubble*>(bubble);
    // Reads and sets the mark in one step, so that a traveller added to the board a second time
    // does not get a second handler.
    if (traveller != nullptr && !std::exchange(traveller->IsRegistered, true)) {
        traveller->ReachedDestinationEvent.Add(this, &BossBubbleShooter::OnBubbleReachedTarget);
    }
}

void BossBubbleShooter::OnBubbleReachedTarget(IBubble* bubble) {
    if (HurtsBoss(*bubble)) {
        // A captive reports 0 whatever the count says: with 10 points and 4 drops, `BossLife`
        // alone would still give 0.6.
        BossLifeChanged.Invoke(IsTrappedCharacterCenter(bubble) ? 0 : BossLife());
    }
    dynamic_cast<MovingBlimksBubble&>(*bubble).ReachedDestinationEvent.RemoveAll(this);
}

void BossBubbleShooter::OnBubbleLauncherFinishedThrow(IBubble* thrownBubble, IBubble* hitBubble) {
    SegmentedBubbleShooter::OnBubbleLauncherFinishedThrow(thrownBubble, hitBubble);
    // Row 12 is already outside the field, so a bubble that ends its flight there is popped; one
    // in row 11 stays.
    if (thrownBubble->Row() >= BottomLineForBubbles) {
        thrownBubble->SchedulePop(0, true);
    }
}

void BossBubbleShooter::OnBubbleDropped(IBubble* bubble) {
    // Counted before the base class's handler, so that whatever this sets off already sees the new
    // life. A captive raises both counts.
    m_freezeBallsDropped += HurtsBoss(*bubble) ? 1 : 0;
    m_droppedNpcBubbles += IsTrappedCharacterCenter(bubble) ? 1 : 0;
    SegmentedBubbleShooter::OnBubbleDropped(bubble);
}

void BossBubbleShooter::OnBubblePopped(IBubble* bubble) {
    // Popping a captive frees it just as dropping does, but takes no point of health.
    m_droppedNpcBubbles += IsTrappedCharacterCenter(bubble) ? 1 : 0;
    SegmentedBubbleShooter::OnBubblePopped(bubble);
}

} // namespace Vektal
