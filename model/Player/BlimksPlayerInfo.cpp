/*
 * Answers summary questions about the player's record: the application version, the number of
 * boosters held and a readable dump of the main fields.
 */
#include "model/Player/BlimksPlayerInfo.h"

#include "engine/System/Application.h"

#include <fmt/core.h>

namespace Vektal {

std::string BlimksPlayerInfo::Version() {
    return Application::Version();
}

int BlimksPlayerInfo::GetTotalBoosters() const {
    using enum BoosterType;
    int total = 0;
    // The types are listed by hand, so a new booster counts only once it is added here.
    for (const BoosterType type :
         {MoreBubbles, QueueExtend, RainbowBubble, SuperFill, VerticalZap, HorizontalZap, ColorClear}) {
        total += boosterInventory.GetQuantity(type);
    }
    return total;
}

std::string BlimksPlayerInfo::Dump() const {
    // A missing ledger prints as `null`, an empty one as nothing. Each entry ends in a comma and a
    // space, the last one too, as in `(key, 5), `.
    std::string ledger = "null";
    if (coinTransactions) {
        ledger.clear();
        for (const auto& [key, amount] : *coinTransactions) {
            ledger += fmt::format("({}, {}), ", key, amount);
        }
    }
    return fmt::format("playerId: {}\nappleId: {}\ncloudBackendId: {}\nhighestLevelCompletedIndex: {}\n"
                       "coinTransactions: {}\nhearts: {}\nheartReplenishStartTime: {}\n",
                       playerId, appleId, cloudBackendId, highestLevelCompletedIndex, ledger, hearts,
                       heartReplenishStartTime.ToString());
}

} // namespace Vektal
