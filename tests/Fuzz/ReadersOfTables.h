#pragma once

#include "tests/Fuzz/Readers.h"

namespace Vektal {

/// The downloaded tables of quests, rewards, events, the minimap, challenges and the store; the campaigns of in-app
/// messages; and what the events editor reads.
std::vector<OutsideReader> TableReaders();

} // namespace Vektal
