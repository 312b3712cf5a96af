#include "Blimks/Minimap/MinimapEventManager.h"
#include "Blimks/Minimap/MinimapMap.h"
#include "engine/Core/Scenes.h"
#include "engine/Render/Image.h"
#include "engine/Util/Saturating.h"
#include "engine/Util/Strings.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

namespace Vektal {
namespace {

/// What `minimap.NAME` reads: the current `event` (or `none`), its `state` (`coming-soon`, `running` or `none`), the
/// `progress` and `outcome` of the record, the `popups` shown (`ftue`, `time-out` with commas, or `none`), the `played`
/// events with commas, the `prize` picture (its sprite, or `hidden`), the `node.N` state of a level on the map screen,
/// and whether its play button is `ready`.
std::string ReadMinimap(const std::string& name) {
    MinimapEventManager* manager = MinimapEventManager::Instance();
    const MinimapEventData* event = manager != nullptr ? manager->GetActiveOrUpcomingEvent() : nullptr;
    const BlimksPlayerData& record = BlimksSaveService::Record();
    auto* map = Scenes::FindComponent<MinimapViewModel>();
    if (name == "event") {
        return event != nullptr ? event->ID : "none";
    }
    if (name == "state") {
        return manager == nullptr        ? "none"
               : manager->isComingSoon() ? "coming-soon"
               : manager->isActive()     ? "running"
                                         : "none";
    }
    if (name == "progress") {
        return std::to_string(record.activeMinimapEventProgress);
    }
    if (name == "outcome") {
        return record.activeMinimapEventLastLevelOutcome.empty() ? "none" : record.activeMinimapEventLastLevelOutcome;
    }
    if (name == "popups") {
        std::vector<std::string> shown;
        if (record.activeMinimapEventFTUEPopupShown) {
            shown.emplace_back("ftue");
        }
        if (record.activeMinimapEventTimeOutPopupShown) {
            shown.emplace_back("time-out");
        }
        return shown.empty() ? "none" : Strings::Join(shown, ",");
    }
    if (name == "played") {
        return record.minimapEventsPlayed.empty() ? "none" : Strings::Join(record.minimapEventsPlayed, ",");
    }
    if (name == "ready") {
        return map != nullptr && map->ButtonAnimationsDone() ? "yes" : "no";
    }
    if (name == "prize" && map != nullptr && map->SelectedTemplate() != nullptr) {
        const Image* picture = map->SelectedTemplate()->PrizePicture();
        return picture == nullptr || !picture->GetNode()->IsActiveInHierarchy() ? "hidden" : picture->GetSprite().Id();
    }
    if (name.starts_with("node.") && map != nullptr && map->SelectedTemplate() != nullptr) {
        return std::to_string(map->SelectedTemplate()->NodeState(Words::Parse(name.substr(5)).Integer(0)));
    }
    throw DriverError(fmt::format("the minimap event has no reading '{}'", name));
}

/// `minimap.progress N` makes N levels of the current event won, with no outcome left to show, and counts as a
/// send-back to the first level, so that a sync keeps it over the cloud's copy; `minimap.played IDS`
/// (with commas, or `none`) are the events that are over for the player, and none is active; `minimap.type TYPE` shows
/// the current event in that theme, until the table is read again; `minimap.popups seen` (or
/// `unseen`) counts the first-time and last-hours popups of the event, or of the next one chosen, as shown.
void SetMinimap(Driver& driver, const std::string& name, const std::string& value) {
    driver.Game();
    BlimksPlayerData& record = BlimksSaveService::Record();
    if (name == "progress") {
        record.activeMinimapEventProgress = Words::Parse(value).Integer(0);
        record.activeMinimapEventLastLevelOutcome.clear();
        AddSaturating(record.activeMinimapEventSendBacks, 1);
    } else if (name == "played") {
        record.minimapEventsPlayed =
            value == "none" ? std::vector<std::string>{} : Strings::Split(value, ',', Strings::EmptyParts::Remove);
        record.activeMinimapEventId.clear();
    } else if (name == "type") {
        // The table again, with the current event in another theme, so that its map shows that theme's template.
        MinimapEventManager* manager = MinimapEventManager::Instance();
        const MinimapEventData* event = manager != nullptr ? manager->GetActiveOrUpcomingEvent() : nullptr;
        const std::optional<MinimapEventType> type = ParseEnum<MinimapEventType>(value);
        if (event == nullptr || !type) {
            throw DriverError(fmt::format("minimap.type cannot be set to '{}'", value));
        }
        MinimapEventCohort cohort;
        cohort.name = manager->cohort();
        for (const MinimapEventData* each : manager->GetAllMinimapEvents()) {
            cohort.minimapEvents.push_back(*each);
            if (each->ID == event->ID) {
                cohort.minimapEvents.back().type = *type;
            }
        }
        auto table = std::make_unique<MinimapEventDatabase>();
        table->SetCohorts({std::move(cohort)});
        manager->SetDatabase(std::move(table));
    } else if (name == "popups" && (value == "seen" || value == "unseen")) {
        record.activeMinimapEventFTUEPopupShown = value == "seen";
        record.activeMinimapEventTimeOutPopupShown = value == "seen";
    } else {
        throw DriverError(fmt::format("minimap.{} cannot be set to '{}'", name, value));
    }
    BlimksSaveService::Instance()->Save(false);
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["minimap"] = ReadMinimap;
    vocabulary.settings["minimap"] = SetMinimap;
});

} // namespace
} // namespace Vektal
