/*
 * Keeps two independent flags, one for super fill and one for more bubbles; asking about a type
 * reads its flag and lowers it in the same step. Other booster types change neither flag and are
 * never blocked.
 */
#include "Blimks/Boosters/RewardedBoosterHelper.h"

#include <utility>

namespace Vektal {

// The or keeps a mark that is already set, so marking one type does not drop the other's. Marking
// twice still skips only one use.
void RewardedBoosterHelper::SetBlockincrement(BoosterType type) {
    *s_blockSuperFill |= type == BoosterType::SuperFill;
    *s_blockMoreBubbles |= type == BoosterType::MoreBubbles;
}

bool RewardedBoosterHelper::ShouldBlockIncrement(BoosterType type) {
    if (type == BoosterType::SuperFill) {
        return std::exchange(*s_blockSuperFill, false);
    }
    if (type == BoosterType::MoreBubbles) {
        return std::exchange(*s_blockMoreBubbles, false);
    }
    return false;
}

void RewardedBoosterHelper::Clear() {
    *s_blockSuperFill = false;
    *s_blockMoreBubbles = false;
}

} // namespace Vektal
