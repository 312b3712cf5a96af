#pragma once

#include "engine/Core/Engine.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Prefab.h"
#include "engine/Storage/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Vektal {

/// A test with its own engine and a fresh temporary profile. No scene is loaded and no start-up hook has run until
/// `Boot`. An exception in a callback fails it, and so does a logged error that it has not allowed.
class EngineTest : public testing::Test {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

protected:
    /// Starts the game as the program does, from `scene`, with the first-time screens of the stand-in's running
    /// challenges counted as seen: the challenges' own tests show them.
    void Boot(const std::string& scene);
    /// Quits, and starts a new engine on the same profile.
    void Restart();
    [[nodiscard]] Engine& GetEngine() { return *m_engine; }
    [[nodiscard]] const std::filesystem::path& Profile() const { return m_profile.Path(); }

    void RunFrames(int frames = 1);
    void RunSeconds(double seconds);
    /// False if the condition did not come true within `seconds` of game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 60);
    template <class T>
    T Await(Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); })) << "the task never ended";
        return task.Result();
    }

    /// Instantiates a prefab written in the test.
    Node* Build(std::string yaml, Node* parent = nullptr);
    /// Lets a component of the test's own be named in its YAML.
    template <class... Types>
    void Register() {
        (RegisterType(TypeOf<Types>()), ...);
    }

    /// Tolerates logged errors and exceptions that contain `text`.
    void AllowError(std::string text) { m_allowedErrors.push_back(std::move(text)); }
    /// How many lines logged so far, at any level, contain `text`.
    [[nodiscard]] int Logged(std::string_view text) const;

    /// What the next `Restart` starts with.
    EngineOptions m_options;

private:
    void RegisterType(const TypeInfo& type);
    void OnLog(LogLevel level, std::string_view message);

    TemporaryFolder m_profile;
    std::unique_ptr<Registry> m_registry;
    std::unique_ptr<Engine> m_engine;
    std::vector<std::string> m_log;
    std::vector<std::string> m_allowedErrors;
    Log::Listener m_outerListener;
    int m_builtPrefabs = 0;
};

} // namespace Vektal
