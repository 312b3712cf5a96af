#pragma once

#include "tests/Fuzz/Readers.h"

namespace Vektal {

/// The action text of a campaign's button or a push's deep link, read as the game reads it before acting.
OutsideReader DeeplinkReader();
/// The action of a campaign's button as the message listener takes it in before the message appears.
OutsideReader MessageActionReader();

} // namespace Vektal
