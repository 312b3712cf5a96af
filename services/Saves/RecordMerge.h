#pragma once

#include "services/Record/BlimksPlayerData.h"

namespace Vektal {

/// Joins two copies of a player's record so that nothing gained is lost or counted twice. The result has no `playerId`
/// and no dated offers. To tidy a single record, merge it with itself.
BlimksPlayerData MergePlayerData(const BlimksPlayerData& local, const BlimksPlayerData& remote);

/// Of an item that both lists have, the longer list decides the place; the local one if they are equal.
PlacematPlayerData MergePlacematPositions(PlacematPlayerData local, PlacematPlayerData remote,
                                          const std::vector<std::string>& unlockedLocations);

} // namespace Vektal
