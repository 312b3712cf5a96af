#include "Blimks/Village/Costumes/CostumesManager.h"
#include "Blimks/Village/Panes/Locations/LocationsPane.h"
#include "Blimks/VillageFlow/Panes/Characters/BlimksPaneView.h"
#include "Blimks/VillageFlow/Panes/Wardrobe/WardrobePane.h"
#include "engine/Core/Scenes.h"
#include "engine/Text/Text.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Vektal {
namespace {

const char* Shown(const Node* node) {
    return node != nullptr && node->IsActiveInHierarchy() ? "shown" : "hidden";
}

template <class Pane>
Pane& FindPane(std::string_view name) {
    if (Pane* pane = Scenes::FindComponent<Pane>(true)) {
        return *pane;
    }
    throw DriverError(fmt::format("the village has no {} pane", name));
}

std::string Joined(const std::vector<std::string>& ids) {
    std::string joined;
    for (const std::string& id : ids) {
        joined += (joined.empty() ? "" : ",") + id;
    }
    return joined.empty() ? "none" : joined;
}

/// The wardrobe: the "character" on show, its "listed" costumes in order, whether the preview's "buy" and "wear"
/// buttons are `shown`, the costume that a character wears ("worn.ID", or `none`) and whether a costume is
/// "owned.ID" (`yes` or `no`).
std::string ReadWardrobe(const std::string& detail) {
    if (detail.starts_with("worn.")) {
        const std::string worn = CostumesManager::Instance()->GetSelectedCostume(detail.substr(5));
        return worn.empty() ? "none" : worn;
    }
    if (detail.starts_with("owned.")) {
        const std::vector<std::string>& owned = BlimksSaveService::Record().ownedCostumes;
        return std::ranges::find(owned, detail.substr(6)) != owned.end() ? "yes" : "no";
    }
    auto& pane = FindPane<WardrobePaneView>("wardrobe");
    if (detail == "character") {
        return pane.SelectedBlimk();
    }
    if (detail == "listed") {
        return Joined(pane.ListedCostumes());
    }
    if (detail == "buy" || detail == "wear") {
        return Shown(pane.GetNode()->Find(detail == "buy" ? "Stage/Buy" : "Stage/Wear"));
    }
    throw std::invalid_argument("no such reading of the wardrobe: " + detail);
}

/// The locations pane: its "theme", its "cells" in order, and the look of a location's cell ("cell.ID": `locked`,
/// `first-seen`, `seen`, `current`, `coming-soon`, or `none` without a cell).
std::string ReadLocations(const std::string& detail) {
    auto& pane = FindPane<LocationsPaneView>("locations");
    if (detail == "theme") {
        return pane.CurrentThemeId();
    }
    if (detail == "cells") {
        return Joined(pane.CellIds());
    }
    if (detail.starts_with("cell.")) {
        const LocationItemView* cell = pane.Cell(detail.substr(5));
        static constexpr std::array names{"none", "locked", "first-seen", "seen", "current", "coming-soon"};
        return cell != nullptr ? names.at(static_cast<std::size_t>(cell->ShownState())) : "none";
    }
    throw std::invalid_argument("no such reading of the locations pane: " + detail);
}

/// The characters pane: its "rows" in order, how many "cells" it shows, the mission bar's "mission" text (or
/// `hidden`), and whether the buying "card" is `shown`.
std::string ReadCharacters(const std::string& detail) {
    auto& pane = FindPane<BlimksPaneView>("characters");
    if (detail == "rows") {
        std::vector<std::string> ids;
        for (const BlimksItemData& row : pane.Rows()) {
            ids.push_back(row.blimkId);
        }
        return Joined(ids);
    }
    if (detail == "mission") {
        const Node* count = pane.GetNode()->Find("Mission/Bar/Count");
        if (count == nullptr || !count->IsActiveInHierarchy()) {
            return "hidden";
        }
        return count->GetComponent<Text>()->GetText();
    }
    if (detail == "cells") {
        return std::to_string(pane.Grid().Cells().size());
    }
    if (detail == "card") {
        return Shown(pane.GetNode()->Find("Detail"));
    }
    throw std::invalid_argument("no such reading of the characters pane: " + detail);
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["wardrobe"] = ReadWardrobe;
    vocabulary.readings["locations"] = ReadLocations;
    vocabulary.readings["characters"] = ReadCharacters;
});

} // namespace
} // namespace Vektal
