#pragma once

#include "tests/Fuzz/Readers.h"

namespace Vektal {

/// The `.level` text.
OutsideReader LevelTextReader();
/// A level of either kind, as it is played for its first turns.
OutsideReader LevelPlayReader();

} // namespace Vektal
