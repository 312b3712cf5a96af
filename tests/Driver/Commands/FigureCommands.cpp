// What the characters on the screen are playing: `clips.Walk` counts the skeletons that play "Walk", `figures` the
// village's figures that have a skeleton.
#include "Blimks/Characters/CollectNpcAnimController.h"
#include "engine/Core/Scenes.h"
#include "engine/Skeleton/Skeleton.h"
#include "tests/Driver/Driver.h"

namespace Vektal {

namespace {

const DriverExtension extension([](Vocabulary& vocabulary) {
    auto& readings = vocabulary.readings;
    readings["clips"] = [](const std::string& clip) {
        const auto skeletons = Scenes::FindComponents<Skeleton>();
        return std::to_string(std::ranges::count_if(skeletons, [&](Skeleton* skeleton) {
            const TrackEntry* entry = skeleton->Tracks().Current();
            return entry != nullptr && entry->Name() == clip;
        }));
    };
    readings["figures"] = [](const std::string& /*detail*/) {
        const auto figures = Scenes::FindComponents<CollectNpcAnimController>();
        return std::to_string(std::ranges::count_if(
            figures, [](CollectNpcAnimController* figure) { return figure->SkeletonAnimator() != nullptr; }));
    };
});

} // namespace

} // namespace Vektal
