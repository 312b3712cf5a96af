#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Enum.h"
#include "engine/Core/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace Vektal {

class BlimksPlayerData;

/// Tells a friend, on the friend's own device, that the player passed them, started playing, sent or asked for a
/// heart, or unlocked a character. It holds one request at a time; friends' records, loaded from the cloud player store
/// for each new request, are served with it one by one. It sits on the persistent "Halvex" node.
class TransactionalManager : public Component {
public:
    enum class NotificationType {
        PassedFriend = 0,
        NewFriendPlaying = 1,
        HeartSent = 2,
        HeartRequested = 3,
        BlimkUnlocked = 4
    };
    friend DESCRIBE_ENUM(NotificationType, PassedFriend, NewFriendPlaying, HeartSent, HeartRequested, BlimkUnlocked);
    static constexpr const char* HasSentNewFriendPushKey = "Halvex_HasSentNewFriendPush";

    /// The one that lasts for the run, or null.
    static inline TransactionalManager* instance = nullptr;

    static void Describe(Fields<TransactionalManager>& fields);

    void Awake() override { instance = this; }
    void OnDestroy() override;

    /// Checks and keeps the request, then loads the friends to serve it. False when it was refused.
    bool SendNotifications(NotificationType type, std::optional<std::vector<std::string>> idsToPush = std::nullopt,
                           std::string localizedBlimkName = {});
    /// Asks every friend on the social network for hearts (nothing while signed out).
    Task<> AskFriendsForHearts();
    /// One friend's record has been loaded.
    void HandleFriendDataLoaded(bool success, bool notFound, bool corrupted, const BlimksPlayerData* record);
    /// Pushes the pending request to each of the friend's devices it is meant for; the number of pushes started.
    int SendNotificationToPlayer(const BlimksPlayerData* friendRecord);

    std::string localPlayerFirstName;

private:
    Task<> LoadFriends(int request);

    NotificationType m_currentType = NotificationType::PassedFriend;
    std::optional<std::vector<std::string>> m_idsToPush;
    std::string m_localizedBlimkName;
    /// Counts requests, so that friends loaded for an older one are not served twice.
    int m_request = 0;
};

/// Formats and posts one push to one device: the live-ops id is "platform:user", the text is the friend's language's.
namespace TransactionalNotification {

/// False when nothing was sent; each refusal is logged.
bool SendNewFriendPlaying(const std::string& liveOpsId, const std::string& language, const std::string& name);
bool SendSentHeart(const std::string& liveOpsId, const std::string& language, const std::string& name);
bool SendRequestedHeart(const std::string& liveOpsId, const std::string& language, const std::string& name);
bool SendPassedFriend(const std::string& liveOpsId, const std::string& language, const std::string& name, int level);
bool SendNewBlimk(const std::string& liveOpsId, const std::string& language, const std::string& name,
                  const std::string& blimkName);

} // namespace TransactionalNotification

} // namespace Vektal
