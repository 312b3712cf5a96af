#pragma once

#include "services/Record/BlimksPlayerData.h"

namespace Vektal {

/// Moves to storage whatever an unlocked location has no room for.
void CorrectPlacematData(PlacematPlayerData& placements, const std::vector<std::string>& unlockedLocations);

/// Makes everything that is placed owned, and gives each owned character a placement, in storage.
void FixUnlockedNpcData(BlimksPlayerData& record);

/// Gives back what the record's `backupData` holds and takes everything out of storage. Once for each record, unless
/// forced; a marker in `swrveIds` tells support what was done.
void ApplyBackupData(BlimksPlayerData& record, bool force);

} // namespace Vektal
