#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/OrderedMap.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Vektal {

class Registry;

struct EngineOptions {
    /// The user's XDG folders, or sub-folders of `profile` if that is not empty.
    void UseProfile(const std::filesystem::path& profile);

    /// Saves and downloads.
    std::filesystem::path dataFolder;
    /// Holds "settings.yaml".
    std::filesystem::path configFolder;
    std::filesystem::path logFolder;
    /// Searched ahead of the built-in resources.
    std::vector<std::filesystem::path> extraResourceFolders;
    /// Settings from the command line, which win over the files.
    OrderedMap<std::string, std::string> settings;
    std::optional<std::uint64_t> seed;
    /// No window and no sound device, and every clock follows the frames: tests, the driver and the bot.
    bool simulated = false;
};

/// When the start-up hooks run as the game boots.
enum class StartUp : std::uint8_t {
    /// Around the waking of the first scene.
    AroundFirstScene,
    /// At the start of the frame after the first, before the scene changes that it applies: for a first scene that
    /// needs none of what they start, as a boot screen that only shows a picture, so that its first frame is drawn
    /// without waiting for them.
    AfterFirstFrame,
};

/// One run of the game, from start to quit. There is one at a time; when it goes, so does every node, routine,
/// task and `PerRun` value. It knows no window: whoever owns it feeds it input, steps it and draws.
class Engine {
public:
    Engine(const Registry& registry, EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Tells the components that the application quits, then destroys them.
    ~Engine();

    /// Loads the first scene, and runs the start-up hooks around it or after its first frame.
    void Boot(const std::string& firstScene, StartUp startUp = StartUp::AroundFirstScene);
    /// One frame, `seconds` after the last.
    void Step(float seconds);
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    [[nodiscard]] static bool IsRunning();
    /// The one that is running; throws if there is none.
    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static const EngineOptions& Options();
    [[nodiscard]] static const Registry& Features();
    [[nodiscard]] static bool IsPaused();
    /// Asks the owner to stop after this frame.
    static void RequestQuit();
    [[nodiscard]] static bool IsQuitRequested();
    /// Runs `action` early in the next frame.
    static void Post(std::function<void()> action);

    /// For what is not a component; raised after the components' own callbacks.
    static inline Event<bool> PauseEvent;
    static inline Event<> QuitEvent;

private:
    const Registry& m_registry;
    EngineOptions m_options;
    std::vector<std::function<void()>> m_posted;
    bool m_paused = false;
    bool m_focused = true;
    bool m_quitRequested = false;
    /// Frames to step before the start-up hooks run, where they wait for the first frame; -1 once they have run.
    int m_framesBeforeStartUp = -1;
};

} // namespace Vektal
