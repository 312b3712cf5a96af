#pragma once

#include "tests/Fuzz/Readers.h"

namespace Vektal {

/// The in-level tutorials' table.
OutsideReader TutorialTableReader();

} // namespace Vektal
