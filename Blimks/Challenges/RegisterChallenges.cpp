/*
 * Connects the challenges to the rest of the game: the counting of levels, the registry of
 * components and flow steps, and the drawer's request to open a leaderboard.
 */
#include "Blimks/Challenges/ChallengeActions.h"
#include "Blimks/Challenges/ChallengeManager.h"
#include "Blimks/Challenges/ChallengeModeHUD.h"
#include "Blimks/Challenges/WinLevelAreaChallengeController.h"
#include "Blimks/Village/Panes/DrawerEvents.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterChallenges(Registry& registry) {
    // The level-cap challenge counts before the area one.
    LevelCount::Add([]() -> std::unique_ptr<LevelCount> {
        // Looked up whenever a count is asked for, not at registration, so the manager need not
        // exist yet when this is set up. Without one there is no count.
        ChallengeManager* manager = ChallengeManager::Instance();
        return manager != nullptr ? manager->CountLevel() : nullptr;
    });
    LevelCount::Add([]() -> std::unique_ptr<LevelCount> {
        AreaChallengeManager* manager = AreaChallengeManager::Instance();
        return manager != nullptr ? manager->CountLevel() : nullptr;
    });
    registry.Add<AreaChallengeManager, ChallengeManager, RewardPlayerIfAreaChallengeCompleteAction,
                 RewardPlayerIfChallengeCompleteAction, PopAreaChallengeLeaderboardFirstTimeAction,
                 PopBrusksLeaderboardFirstTimeAction, SetUpChallengeButtonsAction>();
    registry.Add<ChallengeLeaderboardItem, ChallengeLeaderboardPopup, ChallengeEndPopup, AreaChallengeAdvisePopup,
                 ChallengeModeHUD, WinLevelAreaChallengeController>();
    // The button is also searched for at each call. If there is none, the request does nothing;
    // otherwise it acts like a tap on the icon.
    DrawerEvents::OpenChallengeLeaderboard = [](bool area) {
        if (ChallengeModeHUD* button =
                ChallengeModeHUD::Find(area ? ChallengeScreenKind::Area : ChallengeScreenKind::LevelCap)) {
            button->OpenLeaderboard({});
        }
    };
}

} // namespace Vektal
