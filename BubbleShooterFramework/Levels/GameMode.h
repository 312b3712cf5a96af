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

enum class Boss { Vorrask, Skarn, Kravik };

/// Whom a level of this mode fights: the boss that the mode names, Skarn for a boss mode that names no one. Modes
/// without a boss have Vorrask, whose face the popups show where no boss is meant.
inline Boss BossOf(std::string_view name) {
    if (name == EnumName(GameMode::BossVorrask)) {
        return Boss::Vorrask;
    }
    if (name == EnumName(GameMode::BossKravik)) {
        return Boss::Kravik;
    }
    return IsBossGameMode(name) ? Boss::Skarn : Boss::Vorrask;
}

/// Of three things, the one that goes with `boss`.
template <class T>
const T& ForBoss(Boss boss, const T& vorrask, const T& skarn, const T& kravik) {
    return boss == Boss::Skarn ? skarn : boss == Boss::Kravik ? kravik : vorrask;
}

} // namespace GameModeUtils
} // namespace Vektal
