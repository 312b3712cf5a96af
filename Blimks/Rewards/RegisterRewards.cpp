/*
 * Makes the reward classes and the village flow's reward actions known to the registry, and
 * connects the ad screen to its implementation.
 */
#include "Blimks/Rewards/AdRewards.h"
#include "Blimks/Rewards/BlimkRewardSequencePopup.h"
#include "Blimks/Rewards/DailyGiftRewards.h"
#include "Blimks/Rewards/RewardActions.h"
#include "Blimks/Rewards/RewardChestTooltip.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterRewards(Registry& registry) {
    registry.Add<RewardSystemService, RewardSequencePopup, BlimkRewardSequencePopup, RewardChestTooltip,
                 RewardChestTooltipButton, DailyGiftRewardsDatabase>();
    registry.Add<AddNewPlayerCoinsMaybeAction, CreditDiscontinuedBoostersAction, MissionRewardSequenceAction,
                 OpenAllLevelsCompletedAction, PayRewardsDueAction>();
    // The address of the shared AdRewards object is passed, so code that knows only AdRewardScreen
    // can work with it.
    AdRewardScreen::SetInstance(&AdRewards::Shared());
}

} // namespace Vektal
