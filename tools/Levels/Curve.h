#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Vektal {

/// The bot's plays of one level with as many shots as it wants, from which its shots and win rate are chosen.
struct Spread {
    int plays = 0;
    /// The shots that each won play needed, fewest first.
    std::vector<int> wins;

    /// The share in percent of the plays that `shots` would have won.
    [[nodiscard]] int RateAt(int shots) const;
    /// The fewest shots with which the bot wins at least `rate` percent, or for a hard level the shots whose rate lies
    /// in the hard band and nearest to `rate`, where there are such.
    [[nodiscard]] int ShotsFor(int rate, bool hard) const;
};

/// Where the win rates of the map's levels belong: a sawtooth of easy and medium levels with a hard one now and then.
namespace Curve {

/// Levels up to this one are won by nine players in ten.
constexpr int GenerousUpTo = 10;
constexpr int GenerousRate = 90;
/// A hard level's rate is at least `HardFrom` and below `HardBelow`; every other level's is at least `HardBelow`.
constexpr int HardFrom = 10;
constexpr int HardBelow = 21;
/// A map level gives at least this many shots: one that the bot wins with fewer is hardly a level.
constexpr int FewestShots = 5;

/// How far `rate` lies outside the band of a map level that is or is not meant to be hard; 0 inside it.
int Miss(int level, bool hard, int rate);

/// One map level as measured: its rate and those of its `_b` and `_c`, where it has them.
struct Level {
    int level = 0;
    bool hard = false;
    std::array<std::optional<int>, 3> rates;
    int shots = FewestShots;
};

struct Faults {
    /// Levels whose rate misses their band.
    std::vector<std::string> missed;
    /// Variants that the bot wins no less often than the level before them.
    std::vector<std::string> notHarder;
    /// Levels with fewer than `FewestShots`.
    std::vector<std::string> brief;

    [[nodiscard]] bool Empty() const { return missed.empty() && notHarder.empty() && brief.empty(); }
    /// A line for each kind of fault, with their counts and names.
    [[nodiscard]] std::string Describe() const;
};

Faults FaultsOf(const std::vector<Level>& levels);

} // namespace Curve
} // namespace Vektal
