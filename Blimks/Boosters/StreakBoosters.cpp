/*
 * Answers whether the streak rests on a level by passing the shared booster catalogue to the
 * tutorials' level check.
 */
#include "Blimks/Boosters/StreakBoosters.h"

#include "Blimks/Boosters/SuperAndBoosterTutorials.h"
#include "services/Catalogues/BoosterDatabase.h"

namespace Vektal {

bool StreakBoosters::RestOnLevel(int levelIndex) {
    return SuperAndBoosterTutorials::IsSuperOrBoosterFtueAtLevelNumber(BoosterDatabase::Instance(), levelIndex);
}

} // namespace Vektal
