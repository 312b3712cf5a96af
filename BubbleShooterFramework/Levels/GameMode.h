#pragma once

#include "engine/Core/Enum.h"

namespace Vektal {

/// A level's goal. Level files hold it by name.
enum class GameMode { PopBubbles = 1, RescueBlimk, BossOnly, BossWithNpc, BossVorrask, BossSkarn, BossKravik };
DESCRIBE_ENUM(GameMode, PopBubbles, RescueBlimk, BossOnly, BossWithNpc, BossVorrask, BossSkarn, BossKravik);

namespace GameModeUtils {

constexpr bool IsBossGameMode(GameMode mode) {
    return mode >= GameMode::BossOnly && mode <= GameMode::BossKravik;
}

/// Only for the exact name of a boss mode.
inline bool IsBossGameMode(std::string_view name) {
    const auto mode = ParseEnum<GameMode>(name);
    return mode && IsBossGameMode(*mode) && EnumName(*mode) == name;
}

} // namespace GameModeUtils
} // namespace Vektal
