#pragma once

#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

/// For an `EngineTest` that does not boot: makes the core services, with the profile's player or a new one. The
/// configuration is the built-in one, and the cloud clients are off until `CoreServices::Connect` is awaited.
PlayerDataManager& ReadyPlayer();

/// The same, for a player who has won every level before `level` once and has been through their tutorials. Saves.
PlayerDataManager& ReadyPlayer(int level);

} // namespace Vektal
