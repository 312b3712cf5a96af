#include "BubbleShooterFramework/Levels/LevelText.h"
#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Registry.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Render/Rendering.h"
#include "engine/Storage/TemporaryFolder.h"
#include "tests/Bench/Allocations.h"

#include <benchmark/benchmark.h>

namespace Vektal {
namespace {

/// A shooter and a full board of sixteen rows, with thirty shots, on an engine of its own.
class Level {
public:
    Level() : m_engine(AllFeatures(), Options(m_profile)) {
        std::string text = "shots: 30\n";
        for (int i = 0; i < 8; ++i) {
            text += "11111111111\n1111111111\n";
        }
        level = LevelText::Parse(text);
        Instantiate(Prefab::Load("Gameplay/CameraRig"));
        shooter = Instantiate<BubbleShooter>(Prefab::Load("Gameplay/Shooter"));
        shooter->SetBoard(Instantiate<IBoard>(Prefab::Load("Gameplay/Board")));
        shooter->GetComponent<StateGraph>()->SetVariable("SkipIntro", true);
    }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level() { Log::SetListener(m_outerListener); }

    void Step() { m_engine.Step(1.0f / 60); }

    LevelDataPtr level;
    BubbleShooter* shooter = nullptr;

private:
    static EngineOptions Options(const TemporaryFolder& profile) {
        EngineOptions options{.seed = 1, .simulated = true};
        options.UseProfile(profile.Path());
        return options;
    }

    TemporaryFolder m_profile;
    Engine m_engine;
    Log::Listener m_outerListener = Log::SetListener([](LogLevel /*level*/, std::string_view /*message*/) {});
};

/// Thirty shots, from the load to the last turn.
void PlayALevel(benchmark::State& state) {
    Level game;
    BubbleShooter* shooter = game.shooter;
    const LevelDataPtr& level = game.level;
    int frames = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        shooter->Init();
        shooter->Load(level, 0, true);
        shooter->StartGame();
        // Thirty shots take some thousands of frames; far more is a level that never ends.
        constexpr int MostFrames = 100'000;
        for (int played = 0; !shooter->GameIsOver(); ++frames, ++played) {
            if (played == MostFrames) {
                state.SkipWithError("the level did not end");
                return;
            }
            const Vec2 origin = shooter->GetBubbleQueue()->GetPositionOfSpawnPoint(0);
            shooter->GetBubbleLauncher()->ShootTowards(origin + Direction(static_cast<float>(40 + frames * 37 % 100)));
            game.Step();
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(PlayALevel)->Unit(benchmark::kMillisecond);

/// A steady frame, stepped and drawn, while the level waits for the first shot. The budget is no allocation.
void FrameOfALevelAtRest(benchmark::State& state) {
    constexpr int settlingFrames = 300;
    Level game;
    game.shooter->Init();
    game.shooter->Load(game.level, 0, true);
    game.shooter->StartGame();
    for (int i = 0; i < settlingFrames; ++i) {
        game.Step();
    }
    Rendering::DrawOffscreen();
    Allocations::Measure(state, [&] {
        game.Step();
        Rendering::DrawOffscreen();
    });
}
BENCHMARK(FrameOfALevelAtRest)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Vektal
