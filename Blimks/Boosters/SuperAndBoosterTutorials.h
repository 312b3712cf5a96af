#pragma once

namespace Vektal {

class BoosterDatabase;

/// What the level asks of the tutorials of a super or of a booster, for whatever stands back while they show (the HUD's
/// offers, the streak's boosters): which levels hold one, and what the running one is doing. The tutorials themselves
/// are `FtueManager`'s, which derives from this and tells where it is.
class SuperAndBoosterTutorials {
public:
    static constexpr int SuperFtueLevels[] = {1, 2, 15, 25, 45};

    virtual ~SuperAndBoosterTutorials() = default;

    /// The level has a super or booster tutorial: one of `SuperFtueLevels`, or a booster's unlock level (the number of
    /// levels to complete). Its callers pass the level's index, from 0, so that a booster's level is the first on which
    /// it can be used.
    [[nodiscard]] static bool IsSuperOrBoosterFtueAtLevelNumber(const BoosterDatabase* boosters, int levelNumber);

    /// The tutorials, or null before they have come up.
    [[nodiscard]] static const SuperAndBoosterTutorials* Running() {
        return s_running != nullptr ? s_running() : nullptr;
    }
    static void TellWhereTheyAre(const SuperAndBoosterTutorials* (*running)()) { s_running = running; }

    /// A tutorial shows on `SuperBuyFtueLevel`: the super fill costs nothing.
    [[nodiscard]] virtual bool IsSuperBuyFTUE() const = 0;
    /// A tutorial of this level has granted an in-game booster.
    [[nodiscard]] virtual bool isBoosterFtue() const = 0;
    /// A tutorial popup is on screen.
    [[nodiscard]] virtual bool IsFtueShown() const = 0;
    /// The booster that a tutorial granted has been shot.
    [[nodiscard]] virtual bool HasShotBooster() const = 0;

private:
    static inline const SuperAndBoosterTutorials* (*s_running)() = nullptr;
};

} // namespace Vektal
