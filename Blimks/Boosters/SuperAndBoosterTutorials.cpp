/*
 * Decides whether a level number holds a tutorial, first by the fixed super levels and then by the
 * levels that the booster catalogue requires.
 */
#include "Blimks/Boosters/SuperAndBoosterTutorials.h"

#include "services/Catalogues/BoosterDatabase.h"

#include <algorithm>

namespace Vektal {

bool SuperAndBoosterTutorials::IsSuperOrBoosterFtueAtLevelNumber(const BoosterDatabase* boosters, int levelNumber) {
    if (std::ranges::find(SuperFtueLevels, levelNumber) != std::end(SuperFtueLevels)) {
        return true;
    }
    // Without a catalogue only the fixed list counts: 15 still gives true, 16 gives false.
    if (boosters == nullptr) {
        return false;
    }
    const std::vector<int> required = boosters->GetRequiredLevelArrayForAllBoosters();
    return std::ranges::find(required, levelNumber) != required.end();
}

} // namespace Vektal
