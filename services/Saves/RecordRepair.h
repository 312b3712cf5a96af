#pragma once

#include "services/Record/BlimksPlayerData.h"

namespace Vektal {

/// Moves to storage whatever an unlocked location has no room for.
void CorrectPlacematData(PlacematPlayerData& placements, const std::vector<std::string>& unlockedLocations);

/// Makes everything that is placed owned, and gives each owned character a placement, in storage.
void FixUnlockedNpcData(BlimksPlayerData& record);

/// Brings the placements whose tile is off the grid back onto it, and puts those in storage on tile (0, 0). The
/// placemat then finds the nearest tile where the whole footprint fits. One that names an item that the catalogue does
/// not know is kept as it is: it is not shown and blocks nothing, and a later catalogue may know it.
void RepairPlacements(PlacematPlayerData& placements);

/// Gives back what the record's `backupData` holds and takes everything out of storage. Once for each record, unless
/// forced; a marker in `swrveIds` tells support what was done.
void ApplyBackupData(BlimksPlayerData& record, bool force);

} // namespace Vektal
