#include "Blimks/Events/Seasonal/SeasonalEventHUD.h"
#include "Blimks/Events/Seasonal/SeasonalEventManager.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "engine/Core/Scenes.h"
#include "engine/Util/Strings.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

namespace Vektal {
namespace {

/// The seasonal event: the active `id` (or `none`), its `progress`, whether it is `seen` and `paid` (`yes` or `no`),
/// the `played` ids with commas (or `none`), whether the goal is `complete`, the pay-to-win `cost` now, whether the
/// event is `running` on the server's clock, the count of the level being played (`in-level`, or `none`), and whether
/// the village's `hud` is `shown` or `hidden`.
std::string ReadSeasonal(const std::string& detail) {
    const BlimksPlayerData& record = BlimksSaveService::Record();
    const auto yesNo = [](bool value) { return std::string(value ? "yes" : "no"); };
    const auto state = SeasonalEventManager::GetCurrentSeasonalEventState();
    if (detail == "id") {
        return record.activeSeasonalEventId.empty() ? "none" : record.activeSeasonalEventId;
    }
    if (detail == "progress") {
        return std::to_string(record.activeSeasonalEventProgress);
    }
    if (detail == "seen") {
        return yesNo(record.activeSeasonalEventPlayerHasSeen);
    }
    if (detail == "paid") {
        return yesNo(record.activeSeasonalEventPaidToWin);
    }
    if (detail == "played") {
        std::string played;
        for (const std::string& id : record.seasonalEventsPlayed) {
            played += (played.empty() ? "" : ",") + id;
        }
        return played.empty() ? "none" : played;
    }
    if (detail == "complete") {
        return yesNo(SeasonalEventManager::HasCompletedSeasonalEvent());
    }
    if (detail == "cost") {
        return state ? std::to_string(state->PayToWinCost()) : "none";
    }
    if (detail == "running") {
        return yesNo(state && SeasonalEventManager::seasonalEventInProgress());
    }
    if (detail == "in-level") {
        if (const auto* shooter = Scenes::FindComponent<BlimksBubbleShooter>()) {
            for (const auto& count : shooter->LevelCounts()) {
                if (const auto* seasonal = dynamic_cast<const SeasonalLevelCount*>(count.get())) {
                    return std::to_string(seasonal->State().progress);
                }
            }
        }
        return "none";
    }
    if (detail == "hud") {
        const SeasonalEventHUD* hud = SeasonalEventHUD::Instance();
        return hud != nullptr && hud->IsShown() ? "shown" : "hidden";
    }
    throw DriverError(fmt::format("the seasonal event has no \"{}\"", detail));
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.readings["seasonal"] = ReadSeasonal;
    // `set seasonal.progress N`: the active event's progress, saved as a won level saves it. `set seasonal.event ID`
    // makes that event of the cohort's table the active one, seen, whatever its dates, as its activation would.
    vocabulary.settings["seasonal"] = [](Driver& /*driver*/, const std::string& detail, const std::string& value) {
        if (detail == "event") {
            ActiveSeasonalEvent active(value, SeasonalEventManager::currentCohort(), 0, true, false);
            SeasonalEventManager::SetNewSeasonalEventData(active, true);
            if (!SeasonalEventManager::GetCurrentSeasonalEventState()) {
                throw DriverError(fmt::format("the seasonal table has no event \"{}\"", value));
            }
            return;
        }
        auto state = SeasonalEventManager::GetCurrentSeasonalEventState();
        if (detail != "progress" || !state) {
            throw DriverError(fmt::format("the seasonal event cannot set \"{}\" now", detail));
        }
        state->progress = Strings::ParseInt(value).value_or(0);
        SeasonalEventManager::SetNewSeasonalEventData(*state, true);
    };
});

} // namespace
} // namespace Vektal
