/*
 * Runs one game at a time through a file-wide pointer that the constructor sets, the destructor
 * clears and the static accessors read. After construction `Boot` loads the first scene, and then
 * `Step` takes each frame through a fixed order of scene changes, posted actions, hooks, component
 * steps and fiber resumptions. Hooks and posted actions go through `RunEach`, so one that throws
 * is logged and those after it still run.
 */
#include "engine/Core/Engine.h"

#include "engine/Core/Lifecycle.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Registry.h"
#include "engine/Core/SceneChanges.h"
#include "engine/Core/Time.h"

namespace Vektal {

namespace {

constinit Engine* running = nullptr;

// The static accessors other than `IsRunning` come through here, so using one while there is no
// engine throws instead of following a null pointer.
Engine& Running() {
    if (running == nullptr) {
        throw std::logic_error("no engine is running");
    }
    return *running;
}

template <class Actions>
void RunEach(const Actions& actions, std::string_view what) {
    for (const auto& action : actions) {
        try {
            action();
        } catch (...) {
            Log::CurrentException(what);
        }
    }
}

// The variable counts only if it holds an absolute path; otherwise the folder lies under HOME, or
// under the working directory if HOME is unset too. With XDG_DATA_HOME=/d the result is /d/blimks;
// without it and with HOME=/home/u it is /home/u/.local/share/blimks.
std::filesystem::path UserFolder(const char* variable, const char* fallback) {
    if (const char* folder = std::getenv(variable); folder != nullptr && *folder == '/') {
        return std::filesystem::path(folder) / "blimks";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / fallback / "blimks";
}

} // namespace

void EngineOptions::UseProfile(const std::filesystem::path& profile) {
    dataFolder = profile.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : profile / "data";
    configFolder = profile.empty() ? UserFolder("XDG_CONFIG_HOME", ".config") : profile / "config";
    logFolder = profile.empty() ? UserFolder("XDG_STATE_HOME", ".local/state") : profile / "logs";
}

Engine::Engine(const Registry& registry, EngineOptions options) : m_registry(registry), m_options(std::move(options)) {
    if (running != nullptr) {
        throw std::logic_error("an engine is running already");
    }
    std::filesystem::create_directories(m_options.dataFolder);
    Detail::ResetPerRunState();
    Time::Detail::Reset();
    // Set before the start hooks run, since a hook that uses a static accessor would throw without
    // it.
    running = this;
    Log::OpenFile(m_options.logFolder);
    RunEach(m_registry.atStart, "the engine's start");
}

Engine::~Engine() {
    // The callbacks and quit handlers come first, while the scenes still stand.
    Lifecycle::Broadcast("OnApplicationQuit", &Component::OnApplicationQuit);
    QuitEvent.InvokeSafely();
    Scenes::Detail::DestroyAll();
    Detail::Fiber::DropAll();
    m_posted.clear();
    Lifecycle::EndFrame();
    RunEach(m_registry.atStop, "the engine's stop");
    // A second pass, since the stop hooks and the destructors run since the first one can have
    // started new fibers.
    Detail::Fiber::DropAll();
    Detail::ResetPerRunState();
    Log::CloseFile();
    // Cleared last, so that the callbacks and hooks above can still reach the engine.
    running = nullptr;
}

void Engine::Boot(const std::string& firstScene, StartUp startUp) {
    if (startUp == StartUp::AfterFirstFrame) {
        Scenes::Detail::ReplaceNow(firstScene);
        m_framesBeforeStartUp = 1;
        return;
    }
    RunEach(m_registry.beforeFirstScene, "start-up");
    Scenes::Detail::ReplaceNow(firstScene);
    RunEach(m_registry.afterFirstScene, "start-up");
}

void Engine::Step(float seconds) {
    using Detail::Fiber;
    using Detail::ResumePoint;
    const auto run = [&](FramePhase phase) { RunEach(m_registry.FrameHooks(phase), "a frame hook"); };

    Time::Detail::BeginFrame(seconds);
    // The counter is tested before it goes down: after a deferred boot the first frame sees 1 and
    // leaves 0, the second sees 0, runs the hooks and leaves -1. From then on the first test fails
    // and the counter stays put.
    if (m_framesBeforeStartUp >= 0 && m_framesBeforeStartUp-- == 0) {
        RunEach(m_registry.beforeFirstScene, "start-up");
        RunEach(m_registry.afterFirstScene, "start-up");
    }
    Scenes::Detail::ApplyRequestedChanges();
    // The list is moved out before it is walked, so an action that posts another adds to a fresh
    // list, which waits for the next frame.
    RunEach(std::exchange(m_posted, {}), "a posted action");
    run(FramePhase::Services);
    run(FramePhase::Input);
    // The clock decides how often this runs, which can be several times in one frame or not at
    // all.
    while (Time::Detail::NextFixedStep()) {
        Lifecycle::Run(Vektal::Step::FixedUpdate);
        run(FramePhase::Physics);
        Fiber::ResumeDue(ResumePoint::FixedStep);
    }
    Lifecycle::Run(Vektal::Step::Update);
    // Waits that name no other point come due here, after the components' `Update` and before
    // animation.
    Fiber::ResumeDue(ResumePoint::Update);
    run(FramePhase::Animation);
    Lifecycle::Run(Vektal::Step::Animate);
    Lifecycle::Run(Vektal::Step::LateUpdate);
    run(FramePhase::Layout);
    Fiber::ResumeDue(ResumePoint::EndOfFrame);
    run(FramePhase::FrameEnd);
    Lifecycle::EndFrame();
}

void Engine::SetPaused(bool paused) {
    // Setting the same value again tells nobody. The flag changes before the callbacks, so
    // `IsPaused` already gives the new state inside them.
    if (std::exchange(m_paused, paused) != paused) {
        Lifecycle::Broadcast("OnApplicationPause", [&](Component& component) { component.OnApplicationPause(paused); });
        PauseEvent.InvokeSafely(paused);
    }
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(m_focused, focused) != focused) {
        Lifecycle::Broadcast("OnApplicationFocus",
                             [&](Component& component) { component.OnApplicationFocus(focused); });
    }
}

Engine& Engine::Current() {
    return Running();
}

bool Engine::IsRunning() {
    return running != nullptr;
}

const EngineOptions& Engine::Options() {
    return Running().m_options;
}

const Registry& Engine::Features() {
    return Running().m_registry;
}

bool Engine::IsPaused() {
    return Running().m_paused;
}

void Engine::RequestQuit() {
    Running().m_quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return Running().m_quitRequested;
}

void Engine::Post(std::function<void()> action) {
    Running().m_posted.push_back(std::move(action));
}

} // namespace Vektal
