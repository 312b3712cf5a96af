#pragma once

#include "tests/Fuzz/Readers.h"

namespace Vektal {

/// The downloaded table of seasonal events.
OutsideReader SeasonalEventsReader();

} // namespace Vektal
