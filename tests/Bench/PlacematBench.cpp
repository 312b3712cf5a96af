#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "engine/Data/Prefab.h"
#include "engine/Data/Resources.h"
#include "engine/Render/Screen.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Bench/Allocations.h"
#include "tests/Driver/HeadlessEngine.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>

namespace Vektal {
namespace {

constexpr int Characters = 40;
constexpr int Decorations = 20;

std::string Catalogue() {
    std::string yaml = "type: BlimkDatabase\nblimkDataCollection:\n";
    for (int index = 0; index < Characters; ++index) {
        yaml += fmt::format("  - {{ id: Walker{}, canWalk: true }}\n", index);
    }
    yaml += "decorationDataCollection:\n";
    for (int index = 0; index < Decorations; ++index) {
        yaml += fmt::format("  - {{ id: Thing{}, npcUnlockLocation: villageLocation }}\n", index);
    }
    return yaml;
}

/// The placemat of a location full to its sixty items, two thirds of them characters, which walk on their own; the
/// camera sees the middle of the grid, as the village's does.
PlacematViewModel& FullPlacemat() {
    Screen::SetWindowSize(Screen::ReferenceSize);
    Resources::AddText("Catalogues/NpcDatabase.asset.yaml", Catalogue());
    Resources::AddText("Bench/Placemat.prefab.yaml", R"(
children:
  Camera: { tag: MainCamera, Camera: { size: 8 } }
  Placemat:
    PlacematViewModel: { m_npcsParent: Items }
    children: { Items: { scale: 0.0076923 } }
)");
    BlimksSaveService::CreateInstance();
    LocationManager::CreateInstance(nullptr, nullptr);
    BlimksRequestService::CreateInstance(BlimksSaveService::Instance());
    BlimksPlayerData& record = BlimksSaveService::Record();
    record.placematPositions.npcs.clear();
    // The decorations stand in a row along the bottom, out of the walkers' way.
    for (int index = 0; index < Decorations; ++index) {
        const std::string id = fmt::format("Thing{}", index);
        record.placematPositions.npcs.emplace_back(id, id, LocationIds::Village, int2(index * 2, 0));
    }
    for (int index = 0; index < Characters; ++index) {
        const std::string id = fmt::format("Walker{}", index);
        record.placematPositions.npcs.emplace_back(id, id, LocationIds::Village,
                                                   int2(8 + index % 8 * 3, 4 + index / 8 * 4));
    }
    record.CurrentCollectionLocationId = LocationIds::Village;
    auto* placemat = Instantiate(Prefab::Load("Bench/Placemat"))->Find("Placemat")->GetComponent<PlacematViewModel>();
    placemat->SetModel(std::make_shared<LocalPlayerPlacematModel>());
    // What the item views do with a wave: play it, and let the character walk on.
    for (IPlacematNpcViewModel* npc : placemat->NpcViewModels()) {
        npc->PropertyChanged.Add(placemat, [npc](PropertyNotifier* /*sender*/, const std::string& name) {
            if (name == NpcNotice::DoAnimationName && !npc->DoAnimationName().empty()) {
                npc->SetDoAnimationName({});
                npc->SetShouldNotWalk(false);
            }
        });
    }
    return *placemat;
}

/// A minute of frames of the full placemat. Its goal is that of a level's logic: 1 ms at the 99th percentile.
void FrameOfAFullPlacemat(benchmark::State& state) {
    HeadlessEngine engine;
    const PlacematViewModel& placemat = FullPlacemat();
    for (int frame = 0; frame < 600; ++frame) {
        engine.Step();
    }
    std::vector<double> milliseconds;
    double walkers = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const auto began = std::chrono::steady_clock::now();
        engine.Step();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        walkers += static_cast<double>(std::ranges::count_if(
            placemat.NpcViewModels(), [](const IPlacematNpcViewModel* npc) { return npc->IsWalking(); }));
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["walkers"] = walkers / static_cast<double>(milliseconds.size());
    state.counters["items"] = static_cast<double>(placemat.NpcViewModels().size());
}
BENCHMARK(FrameOfAFullPlacemat)->Unit(benchmark::kMicrosecond)->Iterations(3600);

} // namespace
} // namespace Vektal
