/*
 * Reads the village location held in the player's record and how far the village view is blacked
 * out.
 */
#include "Blimks/Village/Collection/CollectionView.h"
#include "engine/Core/Scenes.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

#include <cmath>

namespace Vektal {
namespace {

const DriverExtension extension([](Vocabulary& vocabulary) {
    using Detail = const std::string&;
    vocabulary.readings["village-location"] = [](Detail) {
        // The save service is checked first, so the record is not touched before the service
        // exists.
        return BlimksSaveService::Instance() != nullptr ? BlimksSaveService::Record().CurrentCollectionLocationId
                                                        : std::string("none");
    };
    // In whole percent; none without the village's view.
    vocabulary.readings["blackout"] = [](Detail) {
        const auto* view = Scenes::FindComponent<CollectionView>();
        // Rounded to the nearest percent, not cut off: an alpha of 0.996 reads as 100.
        return view != nullptr ? std::to_string(static_cast<int>(std::lround(view->BlackoutAlpha() * 100)))
                               : std::string("none");
    };
});

} // namespace
} // namespace Vektal
