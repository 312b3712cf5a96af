/*
 * Picks one colour at random, in proportion to the weights of the entries that the pool allows.
 */
#include "BubbleShooterFramework/Colors/ColorWeight.h"

#include "engine/Util/Random.h"

namespace Vektal {

BubbleColorMask DrawColor(std::span<const ColorWeight> weights, BubbleColorMask pool) {
    auto entries = weights | std::views::filter(
                                 [pool](ColorWeight entry) { return entry.weight > 0 && IsColor(pool, entry.color); });
    double total = 0;
    for (const ColorWeight entry : entries) {
        total += entry.weight;
    }
    double ticket = Random::Play().NextDouble() * total;
    // The last entry also takes what rounding leaves over.
    BubbleColorMask drawn = BubbleColorMask::colorless;
    // With weights 1 and 3, a ticket of 2.5 passes the first entry, drops to 1.5 and stops at the
    // second.
    for (const ColorWeight entry : entries) {
        drawn = entry.color;
        if (ticket < entry.weight) {
            break;
        }
        ticket -= entry.weight;
    }
    return drawn;
}

} // namespace Vektal
