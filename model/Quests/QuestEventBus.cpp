/*
 * Keeps a separate channel for each quest type and passes a report only to its own type's
 * listeners.
 */
#include "model/Quests/QuestEventBus.h"

#include "engine/Core/PerRun.h"

#include <map>

namespace Vektal {

namespace {
// Inserting into a `std::map` leaves references valid, so a handler may open another type's
// channel during `Invoke`.
PerRun<std::map<QuestType, Event<QuestType, int, std::string>>> channels;
} // namespace

void QuestEventBus::Publish(QuestType eventId, int delta, const std::string& decorationId) {
    ChannelOf(eventId).Invoke(eventId, delta, decorationId);
}

Event<QuestType, int, std::string>& QuestEventBus::ChannelOf(QuestType eventId) {
    return (*channels)[eventId];
}

} // namespace Vektal
