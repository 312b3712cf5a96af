#include "Blimks/Challenges/ChallengeActions.h"
#include "Blimks/Challenges/ChallengeManager.h"
#include "Blimks/Challenges/ChallengeModeHUD.h"
#include "Blimks/Challenges/WinLevelAreaChallengeController.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterChallenges(Registry& registry) {
    registry.Add<AreaChallengeManager, ChallengeManager, RewardPlayerIfAreaChallengeCompleteAction,
                 RewardPlayerIfChallengeCompleteAction, PopAreaChallengeLeaderboardFirstTimeAction,
                 PopBrusksLeaderboardFirstTimeAction, SetUpChallengeButtonsAction>();
    registry.Add<ChallengeLeaderboardItem, ChallengeLeaderboardPopup, ChallengeEndPopup, AreaChallengeAdvisePopup,
                 ChallengeModeHUD, WinLevelAreaChallengeController>();
}

} // namespace Vektal
