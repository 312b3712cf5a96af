/*
 * Adds the level flow's types to the registry it is given, in two groups: the game with its
 * initializer and flow steps, then the actions, animations and reactions. A new type of either
 * kind has to join a list to be registered here.
 */
#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "Blimks/LevelFlow/HeartsFlow.h"
#include "Blimks/LevelFlow/LevelActions.h"
#include "Blimks/LevelFlow/LevelDeeplinks.h"
#include "Blimks/LevelFlow/LossFlow.h"
#include "Blimks/LevelFlow/PreLevelFlow.h"
#include "Blimks/LevelFlow/VictoryFlow.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterLevelFlow(Registry& registry) {
    registry
        .Add<BlimkGameInitializer, BlimksActualGame, VictoryFlow, LossFlow, PreLevelFlow, HeartsFlow, LevelDeeplinks>();
    registry.Add<BlimkCheckAdBoosterRewardAction, BubbleShooterAnimSuperBlimkLose, BubbleShooterAnimSuperBlimkReaction,
                 BubbleShooterAnimSuperBlimkWin, BubbleShooterHideGameplayHudAction, BubbleShooterWinZoomAction,
                 PlayFeedbackReaction, PlaySuperBlimkAnimAction>();
}

} // namespace Vektal
