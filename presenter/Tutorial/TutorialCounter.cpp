/*
 * Both functions work on the player's stored FTUEStep: from a count of 3, Reach(5) raises it and
 * returns true, Reach(2) returns false.
 */
#include "presenter/Tutorial/TutorialCounter.h"

#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal::TutorialCounter {

bool Reach(int step) {
    int& count = PlayerDataManager::Instance()->FTUEStep;
    count = std::max(count, step);
    return count == step;
}

void Advance() {
    PlayerDataManager::Instance()->SendEvent_FTUE();
    PlayerDataManager::Instance()->IncreaseFTUEStep();
}

} // namespace Vektal::TutorialCounter
