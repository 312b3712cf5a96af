/*
 * Chooses the shots for a level from a bot's plays and checks the measured levels against their
 * bands. Spread turns the shots that won plays needed into rates and back. FaultsOf uses Miss to
 * find levels outside their band, compares variants with their predecessors, and gathers names
 * that Describe prints.
 */
#include "tools/Levels/Curve.h"

#include <algorithm>
#include <cstdlib>

namespace Vektal {

// Rounds down: three wins in eight plays give 37. Without plays the divisor is 1, so an empty
// spread gives 0.
int Spread::RateAt(int shots) const {
    const auto won = std::ranges::count_if(wins, [&](int needed) { return needed <= shots; });
    return static_cast<int>(won * 100 / std::max(plays, 1));
}

int Spread::ShotsFor(int rate, bool hard) const {
    if (wins.empty()) {
        return 1;
    }
    // Plays that need the same shots win or lose together, so the rates to be had are those at each won play's shots.
    if (hard) {
        // Say ten plays were won with 12, 15 and 20 shots, which give 10, 20 and 30 %. A hard
        // level aiming at 18 takes 15 shots. On a tie the fewer shots stay, since only a smaller
        // distance replaces them.
        std::optional<int> nearest;
        for (const int shots : wins) {
            const int at = RateAt(shots);
            if (at >= Curve::HardFrom && at < Curve::HardBelow &&
                (!nearest || std::abs(at - rate) < std::abs(RateAt(*nearest) - rate))) {
                nearest = shots;
            }
        }
        if (nearest) {
            return *nearest;
        }
    }
    // Relies on `wins` being sorted, so that the first match is the smallest. A hard level without
    // a rate in its band ends up here too.
    for (const int shots : wins) {
        if (RateAt(shots) >= std::max(rate, Curve::HardFrom)) {
            return shots;
        }
    }
    // The rate is out of reach, so this takes the shots with which every won play is won.
    return wins.back();
}

namespace Curve {

int Miss(int level, bool hard, int rate) {
    // Tested before `hard`, so the flag has no effect on these levels: level 3 at 85 % misses by
    // 5.
    if (level >= 1 && level <= GenerousUpTo) {
        return std::max(GenerousRate - rate, 0);
    }
    if (hard) {
        // The upper bound is exclusive, so 20 still fits and 25 misses by 5.
        return rate < HardFrom ? HardFrom - rate : std::max(rate - (HardBelow - 1), 0);
    }
    return std::max(HardBelow - rate, 0);
}

std::string Describe(std::string_view what, const std::vector<std::string>& names) {
    std::string line = std::to_string(names.size()) + " " + std::string(what);
    for (std::size_t index = 0; index < names.size(); ++index) {
        line += (index == 0 ? ": " : ", ") + names[index];
    }
    return line + "\n";
}

std::string Faults::Describe() const {
    return Curve::Describe("levels miss their band", missed) +
           Curve::Describe("variants are not harder than the level before them", notHarder) +
           Curve::Describe("levels are over in fewer than " + std::to_string(FewestShots) + " shots", brief);
}

Faults FaultsOf(const std::vector<Level>& levels) {
    Faults faults;
    for (const Level& level : levels) {
        const std::string name = "level_" + std::to_string(level.level);
        // A level that was not measured, or whose number is below 1, has no band to miss.
        if (level.rates[0] && level.level >= 1 && Miss(level.level, level.hard, *level.rates[0]) > 0) {
            faults.missed.push_back(name + " (" + std::to_string(*level.rates[0]) + " %)");
        }
        if (level.shots < FewestShots) {
            faults.brief.push_back(name + " (" + std::to_string(level.shots) + ")");
        }
        for (std::size_t variant = 1; variant < level.rates.size(); ++variant) {
            const std::optional<int>& easier = level.rates[variant - 1];
            const std::optional<int>& rate = level.rates[variant];
            // An equal rate counts as a fault, and so does a variant whose predecessor has no rate
            // to compare with.
            if (rate && (!easier || *rate >= *easier)) {
                faults.notHarder.push_back(name + (variant == 1 ? "_b" : "_c") + " (" + std::to_string(*rate) +
                                           " % after " + (easier ? std::to_string(*easier) : "-") + " %)");
            }
        }
    }
    return faults;
}

} // namespace Curve
} // namespace Vektal
