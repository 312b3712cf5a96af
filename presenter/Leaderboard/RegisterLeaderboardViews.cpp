/*
 * Adds the leaderboard's rows, podium places and two containing views to the registry it is given.
 */
#include "engine/Core/Registry.h"
#include "presenter/Leaderboard/CheckSocialContent.h"
#include "presenter/Leaderboard/LeaderboardPreview.h"

namespace Vektal {

void RegisterLeaderboardViews(Registry& registry) {
    registry.Add<CheckSocialContent, LeaderboardRow, LeaderboardPodiumItem, LeaderboardPreview>();
}

} // namespace Vektal
