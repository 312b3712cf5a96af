/*
 * Adds the play popups and the leaderboard row to the registry in one call; another class joins by
 * being named in its template list.
 */
#include "Blimks/PlayPopups/BossBeatenPopup.h"
#include "Blimks/PlayPopups/GymLevelsPopup.h"
#include "Blimks/PlayPopups/LeaderboardItem.h"
#include "Blimks/PlayPopups/LoadingBarPopup.h"
#include "Blimks/PlayPopups/SimplePopups.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterPlayPopups(Registry& registry) {
    registry.Add<BossBeatenPopup, GymLevelsPopup, LoadingBarPopup, ExitPopup, FlowPopup, FtueOnePanelPopup,
                 LeaderboardItem>();
}

} // namespace Vektal
