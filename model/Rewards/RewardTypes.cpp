/*
 * Gives the pool number that belongs to a chest type, and writes a range of possible rewards as
 * one line of text.
 */
#include "model/Rewards/RewardTypes.h"

#include "engine/Util/Strings.h"

#include <fmt/core.h>

namespace Vektal {

int ChestPools::PoolOf(ChestType chest) {
    switch (chest) {
    case ChestType::Wood:
        return woodChestPoolNumber;
    case ChestType::Silver:
        return silverChestPoolNumber;
    case ChestType::Gold:
        return goldChestPoolNumber;
    case ChestType::Rainbow:
        return rainbowChestPoolNumber;
    case ChestType::Jeweled:
        return jeweledChestPoolNumber;
    case ChestType::BlimkInBubble:
        return blimkInBubblePoolNumber;
    // Types without a case, such as `Brusk1`, end here, so compare the result with `NoPool` before
    // using it as a pool.
    default:
        return NoPool;
    }
}

std::string PossibleRewards::ToString() const {
    // The nine arguments fill the placeholders by position, so a new field must go into the text
    // and the list at the same place.
    return fmt::format(
        "[PossibleRewards: minCoins={}, maxCoins={}, minAnyBooster={}, maxAnyBooster={}, "
        "minUnlimitedHearts={}, maxUnlimitedHearts={}, hasNpc={}, minBlimkberries={}, maxBlimkberries={}]",
        minCoins, maxCoins, minAnyBooster, maxAnyBooster, minUnlimitedHearts, maxUnlimitedHearts,
        Strings::FromBool(hasNpc), minBlimkberries, maxBlimkberries);
}

} // namespace Vektal
