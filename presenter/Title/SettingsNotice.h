#pragma once

#include "engine/Core/Task.h"

namespace Vektal {

/// Tells the player, once in a run, that their settings file or one of its values was not used and why, and waits
/// until they have dismissed it. Done at once when the file was used, or was told of already.
Task<> TellOfUnusedSettings();

} // namespace Vektal
