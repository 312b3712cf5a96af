#pragma once

#include "tests/Fuzz/Readers.h"

namespace Vektal {

/// The downloaded price table of village items.
OutsideReader PricesReader();
/// The downloaded configuration of the village's locations.
OutsideReader LocationConfigReader();
/// The placements of a saved collection record.
OutsideReader PlacementsReader();
/// A friend's collection record, as a visit to their village reads it.
OutsideReader FriendRecordReader();

} // namespace Vektal
