/*
 * Turns the command line into engine options and offers a bare engine for work that needs settings
 * but no game. AddTo ties the options to the object's fields, parsing fills them, and ForEngine
 * translates those that concern the engine. The scene and the window's size stay behind for the
 * caller to read.
 */
#include "app/GameOptions.h"

#include "engine/Core/Registry.h"
#include "engine/Storage/TemporaryFolder.h"
#include "engine/System/Application.h"
#include "engine/Util/Strings.h"

#include <CLI/App.hpp>

namespace Vektal {
namespace {

constexpr int LargestSide = 8192;

Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // "540x960" gives 540 and 960. A lone "540" has one part, so the length becomes 0, as it
        // does for text that is no number, and the check below refuses it.
        const int length = sides.size() == 2 ? Strings::ParseInt(sides[index]).value_or(0) : 0;
        if (length < 1 || length > LargestSide) {
            throw CLI::ValidationError("--size", "give a width and a height in pixels, such as 540x960");
        }
        return length;
    };
    return {side(0), side(1)};
}

/// The version is a setting, and settings need an engine.
std::string VersionLine() {
    std::string line;
    // The text is copied out, since the engine is gone when the call returns.
    WithBareEngine([&] { line = "Blimks " + Application::Version(); });
    return line;
}

} // namespace

void WithBareEngine(const std::function<void()>& work) {
    // Locals go in reverse order, so the engine ends before the registry and the folder it was
    // given.
    const TemporaryFolder profile;
    const Registry noFeatures;
    EngineOptions options;
    options.UseProfile(profile.Path());
    const Engine engine(noFeatures, options);
    work();
}

void GameOptions::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--profile", profile, "Keep saves, settings and logs in this folder")->type_name("DIR");
    commandLine.add_option("--services", services, "Use the blimks-services at this address")->type_name("URL");
    commandLine.add_option("--scene", scene, "Start in this scene, such as an editor")->type_name("NAME");
    // A plain option could not split the text, so a callback does it; its ValidationError leaves
    // parse as a ParseError.
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "The window's size")
        ->type_name("WxH");
    commandLine.add_flag("--developer", developer, "Switch on the developer tools");
    // The function itself is passed, so the bare engine starts only if the version is asked for.
    commandLine.set_version_flag("--version", &VersionLine, "Print the version and exit");
}

EngineOptions GameOptions::ForEngine() const {
    EngineOptions options;
    options.UseProfile(profile);
    // Without an address the setting is not touched, rather than set to an empty one.
    if (!services.empty()) {
        options.settings["services.url"] = services;
    }
    if (developer) {
        options.settings["application.developer"] = "true";
    }
    return options;
}

} // namespace Vektal
