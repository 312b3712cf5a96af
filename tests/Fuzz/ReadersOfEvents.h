#pragma once

#include "tests/Fuzz/Readers.h"

namespace Vektal {

/// The downloaded table of seasonal events.
OutsideReader SeasonalEventsReader();
/// The downloaded definition of the choose-one event, played through once it reads.
OutsideReader ChooseOneEventReader();

} // namespace Vektal
