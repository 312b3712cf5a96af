#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/VillageFlow/Collection/CollectionController.h"
#include "Blimks/VillageFlow/Hud/CollectionHudManager.h"
#include "engine/Core/Scenes.h"
#include "engine/Graph/StateGraph.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

namespace Vektal {
namespace {

/// What the village scene shows: the "state" of its flow, whether its "hud" is `shown` or `hidden`, the level that
/// its "play" button starts (or `all-levels` when that button shows instead), and the "levelIndex" of the level
/// configuration that a launch wrote.
std::string ReadCollection(const std::string& detail) {
    if (detail == "levelIndex") {
        return std::to_string(
            BlimkGameInitializer::GetLevelConfiguration<int>(BlimkGameInitializer::levelIndexKey, -9));
    }
    const auto* controller = Scenes::FindComponent<CollectionController>();
    if (controller == nullptr) {
        throw std::invalid_argument("the village is not showing");
    }
    if (detail == "state") {
        const StateGraph* graph = controller->CollectionFSM();
        return graph != nullptr && !graph->ActiveStateName().empty() ? std::string(graph->ActiveStateName()) : "off";
    }
    if (detail == "hud") {
        const auto* hider = Scenes::FindComponent<CollectionHudHider>();
        return hider != nullptr && hider->IsShown() ? "shown" : "hidden";
    }
    if (detail == "play") {
        const PlayButtonHud* play = controller->Hud()->PlayButton();
        return play->GetNode()->IsActiveInHierarchy() ? std::to_string(play->level()) : "all-levels";
    }
    throw std::invalid_argument("no such reading of the village scene: " + detail);
}

/// `set collection.location ID` picks another location as the locations pane does: the record's current location
/// changes, the drawer tells of it (the HUD's goal then names the new location) and the flow hears
/// "LocationBackgroundChange".
void SetCollection(Driver& /*driver*/, const std::string& detail, const std::string& value) {
    auto* controller = Scenes::FindComponent<CollectionController>();
    if (detail != "location" || controller == nullptr) {
        throw std::invalid_argument("the village scene can only change its location, and only while it shows");
    }
    BlimksSaveService::Record().CurrentCollectionLocationId = value;
    CollectionPanesController::OnLocationChange.Invoke();
    controller->CollectionFSM()->SendEvent(CollectionController::LocationBackgroundChangeEvent);
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["collection"] = ReadCollection;
    vocabulary.settings["collection"] = SetCollection;
});

} // namespace
} // namespace Vektal
