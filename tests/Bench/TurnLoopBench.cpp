#include "BubbleShooterFramework/Levels/LevelText.h"
#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Registry.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Storage/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace Vektal {
namespace {

/// Thirty shots at a full board of sixteen rows, from the load to the last turn.
void PlayALevel(benchmark::State& state) {
    const TemporaryFolder profile;
    EngineOptions options{.seed = 1, .simulated = true};
    options.UseProfile(profile.Path());
    Engine engine(AllFeatures(), options);
    const auto outerListener = Log::SetListener([](LogLevel /*level*/, std::string_view /*message*/) {});

    std::string text = "shots: 30\n";
    for (int i = 0; i < 8; ++i) {
        text += "11111111111\n1111111111\n";
    }
    const LevelDataPtr level = LevelText::Parse(text);
    Instantiate(Prefab::Load("Gameplay/CameraRig"));
    auto* shooter = Instantiate<BubbleShooter>(Prefab::Load("Gameplay/Shooter"));
    shooter->SetBoard(Instantiate<IBoard>(Prefab::Load("Gameplay/Board")));
    shooter->GetComponent<StateGraph>()->SetVariable("SkipIntro", true);

    int frames = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        shooter->Init();
        shooter->Load(level, 0, true);
        shooter->StartGame();
        for (; !shooter->GameIsOver(); ++frames) {
            const Vec2 origin = shooter->GetBubbleQueue()->GetPositionOfSpawnPoint(0);
            shooter->GetBubbleLauncher()->ShootTowards(origin + Direction(static_cast<float>(40 + frames * 37 % 100)));
            engine.Step(1.0f / 60);
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    Log::SetListener(outerListener);
}
BENCHMARK(PlayALevel)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vektal
