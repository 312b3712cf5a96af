/*
 * Keeps the player's messages in memory, filled from the cloud store and keyed by message id.
 * FetchMessages checks that a fetch is possible and hands over to the Fetch coroutine, which
 * parses each entry and passes it to AddMessage. Deleted ids are remembered beside the messages,
 * so AddMessage can refuse them when a later answer repeats them.
 */
#include "Blimks/Mail/Inbox.h"

#include "engine/Core/Log.h"
#include "engine/Core/PerRun.h"
#include "engine/Storage/Preferences.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

PerRun<Inbox> s_inbox;

} // namespace

Inbox& Inbox::Shared() {
    return *s_inbox;
}

void Inbox::FetchMessages(std::function<void()> callback) {
    if (BlimksDynamoDB::Instance() == nullptr || BlimksSaveService::Instance() == nullptr ||
        BlimksSaveService::Record().playerId.empty()) {
        // A player whom the cloud store has not yet given an id may still have mail once it does.
        m_reached = m_reached || BlimksDynamoDB::Instance() == nullptr;
        // On this path the callback runs before FetchMessages returns, so a caller must be ready
        // for it by then.
        if (callback) {
            callback();
        }
        return;
    }
    Fetch(BlimksSaveService::Record().playerId, std::move(callback));
}

// The id is taken by value because the coroutine can outlive the caller's string while it waits.
Task<> Inbox::Fetch(std::string playerId, std::function<void()> callback) {
    const auto messages = co_await BlimksDynamoDB::Instance()->GetInboxForPlayer(std::move(playerId));
    // Once true this stays true, even if a later fetch fails. A failed one yields an empty list
    // below, and the callback still runs.
    m_reached = m_reached || messages.has_value();
    for (const InboxMessageData& data : messages.value_or(std::vector<InboxMessageData>{})) {
        InboxMessage message{.id = data.id, .senderId = data.senderId, .senderName = data.senderName};
        if (data.id.empty() || !TryParseMessageType(data.type, message.messageType)) {
            Log::Warning("Inbox: a message \"{}\" of the unknown kind \"{}\" is left out", data.id, data.type);
            continue;
        }
        AddMessage(std::move(message));
    }
    if (callback) {
        callback();
    }
}

void Inbox::AddMessage(InboxMessage message) {
    if (!m_deletedIds.contains(message.id)) {
        // The key is copied out first, since moving the message would otherwise empty the id it is
        // stored under.
        std::string id = message.id;
        m_messages.TryAdd(std::move(id), std::move(message));
    }
}

void Inbox::DeleteMessage(const std::string& id) {
    // Also one that a fetch on its way has still to bring.
    m_messages.Remove(id);
    m_deletedIds.insert(id);
}

void Inbox::MarkMessageAsRead(const std::string& id) {
    // An unknown id writes no preference either.
    if (InboxMessage* message = m_messages.Find(id)) {
        message->isRead = true;
        Preferences::SetInt(std::string(isReadKey) + id, 1);
    }
}

bool Inbox::TryParseMessageType(std::string_view text, MessageType& type) {
    if (text == "SentLife") {
        type = MessageType::heart;
        return true;
    }
    // The type is written even on failure: "Gift" gives heart and false, so callers must check the
    // result, as Fetch does.
    type = text == "RequestLife" ? MessageType::heartRequest : MessageType::heart;
    return text == "RequestLife";
}

} // namespace Vektal
