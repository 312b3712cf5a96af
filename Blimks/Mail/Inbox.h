#pragma once

#include "engine/Core/Object.h"
#include "engine/Core/OrderedMap.h"
#include "engine/Core/Task.h"

#include <functional>
#include <ranges>
#include <set>
#include <string>
#include <string_view>

namespace Vektal {

/// The friends' messages to the player, by id, in the order in which they came: lives that were given and lives that
/// are asked for. It is filled from the cloud player store, and a message leaves it only when it is deleted.
class Inbox : public Object {
public:
    enum class MessageType { heart, heartRequest };

    struct InboxMessage {
        std::string id;
        MessageType messageType = MessageType::heart;
        /// The sender's social id.
        std::string senderId;
        std::string senderName;
        bool isRead = false;
    };

    /// Followed by a message's id, the preference that marks it read.
    static constexpr std::string_view isReadKey = "Inbox_isRead_";

    /// The player's inbox, one for the run: the village's mail button and the hearts that mail brings share it.
    [[nodiscard]] static Inbox& Shared();

    [[nodiscard]] int messageCount() const { return static_cast<int>(m_messages.size()); }

    /// Adds what the player's friends have left since the last fetch, then calls back; at once without a player or a
    /// cloud store. A failed fetch changes nothing.
    void FetchMessages(std::function<void()> callback);
    /// Whether a fetch of this run has had the cloud store's answer (or there is no cloud store): until then an empty
    /// inbox does not mean that no mail waits.
    [[nodiscard]] bool Reached() const { return m_reached; }
    /// Keeps the first message of each id, and leaves out one that was deleted.
    void AddMessage(InboxMessage message);

    [[nodiscard]] auto GetMessages() const { return m_messages | std::views::values; }
    [[nodiscard]] auto GetMessagesByType(MessageType type) const {
        return GetMessages() | std::views::filter([type](const InboxMessage& m) { return m.messageType == type; });
    }
    [[nodiscard]] auto GetUnreadMessages() const {
        return GetMessages() | std::views::filter([](const InboxMessage& m) { return !m.isRead; });
    }
    [[nodiscard]] const InboxMessage* GetMessage(const std::string& id) const { return m_messages.Find(id); }

    /// Also sets the preference of `isReadKey`.
    void MarkMessageAsRead(const std::string& id);
    void DeleteMessage(const std::string& id);

    /// "SentLife" and "RequestLife"; anything else is a heart, and false.
    static bool TryParseMessageType(std::string_view text, MessageType& type);

private:
    Task<> Fetch(std::string playerId, std::function<void()> callback);

    OrderedMap<std::string, InboxMessage> m_messages;
    /// So that a message answered in this run does not come back with a fetch that began before the answer arrived.
    std::set<std::string> m_deletedIds;
    bool m_reached = false;
};

} // namespace Vektal
