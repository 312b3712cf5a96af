#pragma once

#include "engine/Core/Engine.h"
#include "engine/Core/Math.h"

#include <functional>
#include <string_view>

namespace CLI {
class App;
}

namespace Vektal {

/// The command line that the game and the driver share.
struct GameOptions {
    /// Declares the options, `--version` included; parsing then fills this object, which must still be there.
    void AddTo(CLI::App& commandLine);
    [[nodiscard]] EngineOptions ForEngine() const;

    /// Empty for the user's own folders.
    std::string profile;
    /// Empty for the built-in stand-ins.
    std::string services;
    /// The first scene unless told otherwise: a boot screen that shows the village title's picture.
    static constexpr std::string_view BootScene = "Boot";
    std::string scene{BootScene};
    std::optional<Vec2> size;
    bool developer = false;
};

/// Runs `work` with an engine of no features on a temporary profile: for settings and texts, where the player's own
/// folders must be left alone or cannot be used.
void WithBareEngine(const std::function<void()>& work);

} // namespace Vektal
