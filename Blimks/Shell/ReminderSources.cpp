/*
 * Gives the local notifications three callbacks that answer from the game's services: the time
 * left in the challenge, the starts of coming events and the end of a request cooldown. Attaching
 * only stores the functions; a manager is looked up when its callback runs. A missing challenge,
 * minimap or request manager leads to no answer or no entries, not to an error.
 */
#include "Blimks/Shell/ReminderSources.h"

#include "Blimks/Challenges/ChallengeManager.h"
#include "Blimks/Events/Seasonal/SeasonalEventManager.h"
#include "Blimks/Events/StreakEventsManager.h"
#include "Blimks/Minimap/MinimapEventManager.h"
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "publisher/Notifications/LocalNotifications.h"

namespace Vektal {
namespace {

using Ids = LocalNotifications::Ids;
using UpcomingStart = LocalNotifications::UpcomingStart;

constexpr int EventLookAheadDays = 7;

std::optional<TimeSpan> ChallengeRemaining() {
    ChallengeManager* challenge = ChallengeManager::Instance();
    // The saved challenge's state also makes its definition the one in use.
    const auto state = challenge != nullptr ? challenge->GetCurrentChallengeState() : std::nullopt;
    return state && challenge->challengeIsInProgress() ? state->timeRemaining() : std::nullopt;
}

std::vector<UpcomingStart> UpcomingEvents() {
    std::vector<UpcomingStart> events;
    // The streak and seasonal lookups report that nothing was found by an empty id, so each adds
    // at most one entry.
    if (const StreakEventData streak = StreakEventsManager::GetNextStreakEventsData(EventLookAheadDays);
        !streak.id.empty()) {
        events.push_back({Ids::StreakEvent, streak.ParsedStartDate(), streak.requiredLevel});
    }
    if (const SeasonalEventData seasonal = SeasonalEventManager::GetNextSeasonalEventInDays(EventLookAheadDays);
        !seasonal.ID.empty()) {
        events.push_back({Ids::LevelChallenge, seasonal.parsedStartTime, seasonal.requiredLevel});
    }
    if (const MinimapEventManager* minimap = MinimapEventManager::Instance(); minimap != nullptr) {
        for (const MinimapEventData* event : minimap->GetAllMinimapEvents()) {
            // Only the Halloween and Long types have a reminder id, and an event of another type
            // is skipped. Unlike the two lookups above, this one passes no limit of days, and two
            // events of one type give two entries with the same id.
            const std::optional<Ids> id = event->type == MinimapEventType::Halloween ? std::optional(Ids::Castle)
                                          : event->type == MinimapEventType::Long    ? std::optional(Ids::BerryHill)
                                                                                     : std::nullopt;
            if (id) {
                events.push_back({*id, event->parsedStartTime(), event->requiredLevel});
            }
        }
    }
    return events;
}

std::optional<DateTime> RequestCooldownEnd(DateTimeOffset lastRequest, int blimkberries) {
    const BlimksRequestService* requests = BlimksRequestService::Instance();
    return requests != nullptr ? std::optional(requests->GetCooldownTime(lastRequest, blimkberries).UtcDateTime())
                               : std::nullopt;
}

} // namespace

void AttachReminderSources() {
    LocalNotifications::Sources& sources = LocalNotifications::GameSources();
    sources.challengeRemaining = ChallengeRemaining;
    sources.upcomingEvents = UpcomingEvents;
    sources.requestCooldownEnd = RequestCooldownEnd;
}

} // namespace Vektal
