/*
 * Enters the boss levels' types in the given registry in two groups, first the shooters, animation
 * classes and freeze ball with its art, then the state graph's steps, so a new type of either sort
 * joins its list here.
 */
#include "Blimks/Boss/BossActions.h"
#include "Blimks/Boss/BossAnimationController.h"
#include "Blimks/Boss/BossAnimationLoader.h"
#include "Blimks/Boss/BossBubbleShooter.h"
#include "Blimks/Boss/FreezeBallBubble.h"
#include "Blimks/Boss/SegmentActions.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterBoss(Registry& registry) {
    registry.Add<SegmentedBubbleShooter, BossBubbleShooter, BossAnimationLoader, BossAnimationController,
                 FreezeBallBubble, FreezeBallArtPoolable>();
    registry.Add<SegmentedBubbleShooterIsSegmentClear, SegmentedBubbleShooterLoadNextSegment,
                 BubbleShooterBossInstantiateAnim, BubbleShooterBossIntroAnim, BubbleShooterBossOnSegmentLoaded,
                 BubbleShooterBossOnHealthLoss, BubbleShooterBossDeathAnim>();
}

} // namespace Vektal
