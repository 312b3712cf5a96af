#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/Village/Panes/Decorations/DecorationDetailView.h"
#include "Blimks/Village/Panes/Decorations/DecorationsPaneView.h"
#include "engine/Core/Scenes.h"
#include "model/Village/PlaceableData.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

#include <algorithm>

namespace Vektal {
namespace {

/// Of the drawer's decorations pane: the "copies.ID" of a decoration that the record holds, placed or stored, and the
/// "placed.ID" of them that stand in a location; the
/// decoration on its open detail "card" (or "none"); the "theme" of the page shown (or "none"); and the "price.ID" that
/// the pane asks for it now.
std::string ReadDecorations(const std::string& detail) {
    if (detail.starts_with("placed.")) {
        const std::string id = detail.substr(7);
        const auto& npcs = BlimksSaveService::Record().placematPositions.npcs;
        return std::to_string(std::ranges::count_if(npcs, [&](const NpcPlacematData& entry) {
            return entry.npcId == id && entry.location != LocationIds::Inventory;
        }));
    }
    if (detail.starts_with("copies.")) {
        const std::string id = detail.substr(7);
        const auto& npcs = BlimksSaveService::Record().placematPositions.npcs;
        return std::to_string(
            std::ranges::count_if(npcs, [&](const NpcPlacematData& entry) { return entry.npcId == id; }));
    }
    const auto* pane = Scenes::FindComponent<DecorationsPaneView>(true);
    if (detail == "card") {
        const DecorationDetailView* card = pane != nullptr ? pane->DetailView() : nullptr;
        return card != nullptr && card->GetNode()->IsActiveInHierarchy() && card->NpcData() != nullptr
                   ? card->NpcData()->id
                   : "none";
    }
    if (detail == "theme") {
        return pane != nullptr && pane->IsShown() && !pane->CurrentTheme().empty() ? pane->CurrentTheme() : "none";
    }
    if (detail.starts_with("price.")) {
        const DecorationItemRow row = pane != nullptr ? pane->Lists().FindRow(detail.substr(6)) : nullptr;
        return row ? std::to_string(row->npcItemPrice) : "none";
    }
    throw std::invalid_argument("no such reading of the decorations pane: " + detail);
}

/// `set decorations.focus ID`: the drawer opens its decorations on one, as a character's request bubble has it do.
void SetDecorations(Driver& /*driver*/, const std::string& detail, const std::string& value) {
    CollectionPanesController* drawer = CollectionPanesController::Instance();
    if (detail != "focus" || drawer == nullptr) {
        throw std::invalid_argument("the decorations pane can only be focused, in the village");
    }
    drawer->ShowDecoration(value);
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["decorations"] = ReadDecorations;
    vocabulary.settings["decorations"] = SetDecorations;
});

} // namespace
} // namespace Vektal
