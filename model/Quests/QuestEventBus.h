#pragma once

#include "engine/Core/Event.h"
#include "model/Quests/QuestData.h"

namespace Vektal {

/// Where the whole game reports the things that quests count. It knows nothing of quests: whoever listens at that
/// moment hears, before `Publish` returns.
class QuestEventBus {
public:
    template <class Owner>
    using Handler = void (Owner::*)(QuestType eventId, int delta, const std::string& decorationId);

    /// Subscribing twice changes nothing. The subscription ends with its owner.
    template <class Owner>
    static void Subscribe(QuestType eventId, Owner* owner, Handler<Owner> callback) {
        if (owner == nullptr || callback == nullptr) {
            throw std::invalid_argument("callback");
        }
        Unsubscribe(eventId, owner, callback);
        ChannelOf(eventId).Add(owner, callback);
    }
    template <class Owner>
    static void Unsubscribe(QuestType eventId, Owner* owner, Handler<Owner> callback) {
        ChannelOf(eventId).Remove(owner, callback);
    }

    static void Publish(QuestType eventId, int delta, const std::string& decorationId = {});

private:
    static Event<QuestType, int, std::string>& ChannelOf(QuestType eventId);
};

} // namespace Vektal
