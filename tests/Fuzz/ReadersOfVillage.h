#pragma once

#include "tests/Fuzz/Readers.h"

namespace Vektal {

/// The downloaded price table of village items.
OutsideReader PricesReader();
/// The downloaded configuration of the village's locations.
OutsideReader LocationConfigReader();
/// The placements of a saved collection record.
OutsideReader PlacementsReader();

} // namespace Vektal
