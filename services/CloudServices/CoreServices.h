#pragma once

#include "engine/Core/Task.h"

/// What every scene can count on, whichever the game starts from: the core player store with its player, `ConfigData`,
/// and the clients of the cloud game services. Both functions have been called before the first scene wakes.
namespace Vektal::CoreServices {

/// Instantiates the prefab "CoreServices" and loads the player, or makes a new one. Does nothing the second time.
void Create();

/// Sets up the remote configuration, the economy and the leaderboards, one after the other. It never fails: what cannot
/// be reached stays off. A call during a set-up joins it; a later call repeats it.
Task<> Connect();

} // namespace Vektal::CoreServices
