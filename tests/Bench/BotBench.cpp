#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "tools/Levels/LevelPlayer.h"

#include <benchmark/benchmark.h>

namespace Vektal {
namespace {

/// The bot wins a hand-made level in the whole game, as blimks-levels measures one: a play each iteration, on one core.
/// The goal is 5 plays a second.
void BotPlaysALevel(benchmark::State& state) {
    const auto text = Files::Read(Resources::ShareFolder() / "Resources/LevelData/level_12.level");
    if (!text) {
        state.SkipWithError("level_12 is missing");
        return;
    }
    LevelPlayer player;
    std::uint64_t seed = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        if (player.Play(*text, ++seed, LevelPlayer::UnlimitedShots).end != PlayResult::End::Won) {
            state.SkipWithError("the bot lost");
            return;
        }
    }
    state.counters["plays"] = benchmark::Counter(static_cast<double>(seed), benchmark::Counter::kIsRate);
}
BENCHMARK(BotPlaysALevel)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vektal
