#pragma once

namespace Vektal {

class BoosterDatabase;

/// Which levels hold the tutorial of a super or of a booster, for whatever in a level stands back on them (the HUD's
/// offers, the streak's boosters); the tutorials themselves are `FtueManager`'s, which derives from this.
struct SuperAndBoosterTutorials {
    static constexpr int SuperFtueLevels[] = {1, 2, 15, 25, 45};

    /// The level has a super or booster tutorial: one of `SuperFtueLevels`, or a booster's unlock level (the number of
    /// levels to complete). Its callers pass the level's index, from 0, so that a booster's level is the first on which
    /// it can be used.
    [[nodiscard]] static bool IsSuperOrBoosterFtueAtLevelNumber(const BoosterDatabase* boosters, int levelNumber);
};

} // namespace Vektal
