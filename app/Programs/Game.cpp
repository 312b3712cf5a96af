#include "app/Boot/CannotStart.h"
#include "app/GameOptions.h"
#include "engine/Core/Registry.h"
#include "engine/Core/Scenes.h"
#include "engine/Render/Rendering.h"
#include "engine/Render/Sprite.h"
#include "engine/Storage/ProfileLock.h"
#include "engine/System/Application.h"
#include "engine/Window/SdlHost.h"
#include "engine/Window/Window.h"

#include <CLI/CLI.hpp>
#include <malloc.h>

namespace Vektal {
namespace {

/// A failure that the player has been shown already.
struct Told {};

constexpr std::string_view CannotRun = "Blimks cannot run.";

/// Says why the game cannot go on, on standard error and in a dialog of its own.
[[noreturn]] void Tell(const std::exception& error) {
    // There is a display, and a player who started the game from it may never see standard error.
    fmt::print(stderr, "{} {}\n", CannotRun, error.what());
    CannotStart text;
    WithBareEngine([&] {
        Application::SetHost(std::make_unique<SdlHost>());
        text = Explain(error);
    });
    Window::Tell(text.title, text.message);
    throw Told();
}

void Play(const GameOptions& options) {
    // Declared first, so that it outlives the engine; it is opened only once the engine has begun to decode the
    // first scene's pictures, which then decode while it opens.
    std::optional<Window> window;
    try {
        const EngineOptions engineOptions = options.ForEngine();
        const ProfileLock lock(engineOptions.dataFolder);
        Engine engine(AllFeatures(), engineOptions);
        if (!Scenes::Exists(options.scene)) {
            throw std::runtime_error(fmt::format("There is no scene called \"{}\".", options.scene));
        }
        Rendering::DecodeAhead(*Scenes::ReadAsleep(options.scene));
        window.emplace("Blimks", options.size);
        window->Open(Sprite::Get("Title/AppIcon"));
        // The boot screen shows only the village title's picture: the services start in the frame after it, before
        // the title that it gives way to is loaded, so that the window shows it without waiting for them.
        engine.Boot(options.scene,
                    options.scene == GameOptions::BootScene ? StartUp::AfterFirstFrame : StartUp::AroundFirstScene);
        window->Run(engine);
    } catch (const GraphicsError& error) {
        // A window that could not be made has no display to show a dialog on, or no GL: standard error says why.
        if (!window) {
            throw;
        }
        Tell(error);
    } catch (const std::exception& error) {
        Tell(error);
    }
}

} // namespace
} // namespace Vektal

int main(int argc, char** argv) {
    // Every thread that allocates would otherwise get a heap of its own, up to eight a core, and the drawing threads
    // and the pictures' decoders each leave theirs holding pages long after: a few megabytes in all. They allocate
    // little and seldom at once, so two heaps serve them without waiting on each other.
    mallopt(M_ARENA_MAX, 2);
    CLI::App commandLine("Blimks, a bubble shooter.", "blimks");
    Vektal::GameOptions options;
    options.AddTo(commandLine);
    try {
        commandLine.parse(argc, argv);
        Vektal::Play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error);
    } catch (const Vektal::Told&) {
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} {}\n", Vektal::CannotRun, error.what());
        return EXIT_FAILURE;
    }
}
