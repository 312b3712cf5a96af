#include "Blimks/Challenges/ChallengeActions.h"
#include "Blimks/Challenges/ChallengeManager.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterChallenges(Registry& registry) {
    registry.Add<AreaChallengeManager, ChallengeManager, RewardPlayerIfAreaChallengeCompleteAction,
                 RewardPlayerIfChallengeCompleteAction>();
}

} // namespace Vektal
