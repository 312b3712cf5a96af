#include "publisher/Transactional/TransactionalManager.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/Settings.h"
#include "engine/Text/Terms.h"
#include "engine/Util/Strings.h"
#include "platform/Http/IHttpClient.h"
#include "platform/LiveOps/ILiveOps.h"
#include "platform/Platform.h"
#include "publisher/Sdk/HalvexLog.h"
#include "publisher/Transactional/SocialFriends.h"
#include "services/Constants/GameConstants.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>
#include <set>

namespace Vektal {

using Halvex::HalvexLog;

namespace {

/// Whether the list holds the id.
bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

using Type = TransactionalManager::NotificationType;

bool IsAllowed(Type type) {
    const NotificationRules& rules = GameConstants::Tables().NotificationRules;
    switch (type) {
    case Type::PassedFriend:
        return rules.allowPassedFriend;
    case Type::NewFriendPlaying:
        return rules.allowNewFriendPlaying;
    case Type::HeartSent:
        return rules.allowSendHearts;
    case Type::HeartRequested:
        return rules.allowHeartsRequested;
    case Type::BlimkUnlocked:
        return rules.allowUnlockedBlimk;
    }
    return false;
}

const Object* LogSource() {
    return TransactionalManager::instance;
}

/// The push key of a setting: "keys.push.sentHeartAndroid".
std::string Key(std::string_view name) {
    return Settings::GetString(fmt::format("keys.push.{}", name));
}

/// Sends the form, and logs an error answer; nothing is tried again.
Task<> Post(std::string liveOpsId, HttpRequest request) {
    const HttpResponse response = co_await Platform::Http().Send(std::move(request));
    if (!response.error.empty()) {
        HalvexLog::Warning(LogSource(), "Error sending push to SwrveID " + liveOpsId + "\nResponse: " + response.error +
                                            " " + response.body);
    }
}

/// The posting routine: nothing without an id, a key and a text, or without a user after the id's first ':'.
bool PostPush(const std::string& liveOpsId, const std::string& key, std::string message) {
    if (liveOpsId.empty() || key.empty() || message.empty()) {
        return false;
    }
    message = Strings::Replace(message, "{name}", "Your friend");
    const size_t colon = liveOpsId.find(':');
    if (colon == std::string::npos || colon + 1 == liveOpsId.size()) {
        return false;
    }
    Post(liveOpsId,
         HttpRequest::PostForm(Settings::GetString("services.pushUrl"),
                               {{"push_key", key}, {"user", liveOpsId.substr(colon + 1)}, {"message", message}}));
    return true;
}

/// The text of the key in the friend's language, or in the game's own when the friend's has none; "NO_KEY" when the
/// text does not exist at all.
std::string Message(std::string_view key, const std::string& language) {
    if (const std::string* text = language.empty() ? nullptr : Terms::Find(key, language)) {
        return *text;
    }
    return Localization::HasTextId(key) ? Localization::GetText(key) : "NO_KEY";
}

struct Push {
    std::string_view textKey;
    std::string_view nameFallback;
    /// Keys of the Android and the iOS devices; one key serves both when they are the same.
    std::string_view androidKey;
    std::string_view iosKey;
    std::vector<std::pair<std::string, std::string>> placeholders = {};
};

bool Send(const Push& push, const std::string& liveOpsId, const std::string& language, const std::string& name) {
    if (liveOpsId.empty()) {
        return false;
    }
    std::string message = Message(push.textKey, language);
    if (message.empty()) {
        return false;
    }
    message = Strings::Replace(message, "{name}", name.empty() ? std::string(push.nameFallback) : name);
    for (const auto& [placeholder, value] : push.placeholders) {
        message = Strings::Replace(message, placeholder, value);
    }
    if (message.find("NO_KEY") != std::string::npos) {
        HalvexLog::Error(LogSource(), "Aborting transactional push. Could not retrieve message to send: NO KEY");
        return false;
    }
    std::string key;
    if (liveOpsId.find("android") != std::string::npos) {
        key = Key(push.androidKey);
    } else if (liveOpsId.find("ios") != std::string::npos) {
        key = Key(push.iosKey);
    }
    if (key.empty()) {
        HalvexLog::Error(LogSource(), "No API key to use for transactional push. Aborting.");
        return false;
    }
    return PostPush(liveOpsId, key, message);
}

} // namespace

namespace TransactionalNotification {

bool SendNewFriendPlaying(const std::string& liveOpsId, const std::string& language, const std::string& name) {
    return Send({"PUSH_NewFriendPlaying", "A new friend", "newFriendPlaying", "newFriendPlaying"}, liveOpsId, language,
                name);
}

bool SendSentHeart(const std::string& liveOpsId, const std::string& language, const std::string& name) {
    return Send({"PUSH_SentHeart", "Your friend", "sentHeartAndroid", "sentHeartIos"}, liveOpsId, language, name);
}

bool SendRequestedHeart(const std::string& liveOpsId, const std::string& language, const std::string& name) {
    return Send({"PUSH_RequestedHeart", "Your friend", "requestHeart", "requestHeart"}, liveOpsId, language, name);
}

bool SendPassedFriend(const std::string& liveOpsId, const std::string& language, const std::string& name, int level) {
    return Send({"PUSH_PassedLevel",
                 "Your friend",
                 "passedFriendAndroid",
                 "passedFriendIos",
                 {{"{level}", std::to_string(level)}}},
                liveOpsId, language, name);
}

bool SendNewBlimk(const std::string& liveOpsId, const std::string& language, const std::string& name,
                  const std::string& blimkName) {
    return Send({"PUSH_NewBlimk", "Your friend", "newBlimkAndroid", "newBlimkIos", {{"{blimk}", blimkName}}}, liveOpsId,
                language, name);
}

} // namespace TransactionalNotification

void TransactionalManager::Describe(Fields<TransactionalManager>& fields) {
    fields.Add("localPlayerFirstName", &TransactionalManager::localPlayerFirstName);
}

void TransactionalManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

bool TransactionalManager::SendNotifications(NotificationType type, std::optional<std::vector<std::string>> idsToPush,
                                             std::string localizedBlimkName) {
    if (!IsAllowed(type)) {
        return false;
    }
    if (type == Type::BlimkUnlocked && localizedBlimkName.empty()) {
        HalvexLog::Warning(this, "Invalid Blimks name. Aborting transactional push.");
        return false;
    }
    if (type == Type::NewFriendPlaying && Preferences::HasKey(HasSentNewFriendPushKey)) {
        HalvexLog::Log(this, "Already sent NewFriendPlaying notification. Aborting transactional push.");
        return false;
    }
    if ((type == Type::HeartSent || type == Type::HeartRequested) && (!idsToPush || idsToPush->empty())) {
        HalvexLog::Warning(this, "No IDs supplied for heart notification. Aborting transactional push.");
        return false;
    }
    m_currentType = type;
    m_idsToPush = std::move(idsToPush);
    m_localizedBlimkName = std::move(localizedBlimkName);
    LoadFriends(++m_request);
    return true;
}

Task<> TransactionalManager::LoadFriends(int request) {
    ISocialNetwork& social = Platform::SocialNetwork();
    BlimksDynamoDB* cloud = BlimksDynamoDB::Instance();
    if (!social.IsLoggedIn() || cloud == nullptr) {
        HalvexLog::Log(this, "Not signed in to the social network. No transactional push.");
        co_return;
    }
    if (localPlayerFirstName.empty()) {
        localPlayerFirstName = social.PlayerName();
    }
    const std::vector<SocialFriend> friends = co_await LoadSocialFriends();
    for (const SocialFriend& friendOnline : friends) {
        // Heart pushes go only to the chosen friends: the others need not be loaded.
        if (m_idsToPush && !Holds(*m_idsToPush, friendOnline.facebookId)) {
            continue;
        }
        LoadPlayerResult answer = co_await cloud->LoadPlayerById(friendOnline.facebookId, true, false);
        if (request != m_request) {
            co_return;
        }
        if (answer.playerData) {
            answer.playerData->facebookId = friendOnline.facebookId;
        }
        HandleFriendDataLoaded(answer.isSuccessful, answer.notFound, answer.isCorrupted,
                               answer.playerData ? &*answer.playerData : nullptr);
    }
}

Task<> TransactionalManager::AskFriendsForHearts() {
    if (!Platform::SocialNetwork().IsLoggedIn()) {
        HalvexLog::Log(this, "Not signed in to the social network. No one to ask for hearts.");
        co_return;
    }
    std::vector<std::string> ids;
    for (const SocialFriend& friendOnline : co_await LoadSocialFriends()) {
        ids.push_back(friendOnline.facebookId);
    }
    SendNotifications(Type::HeartRequested, std::move(ids));
}

void TransactionalManager::HandleFriendDataLoaded(bool success, bool notFound, bool corrupted,
                                                  const BlimksPlayerData* record) {
    if (!success || notFound || corrupted || record == nullptr) {
        HalvexLog::Log(this, "A friend's record could not be loaded. No transactional push to them.");
        return;
    }
    SendNotificationToPlayer(record);
}

int TransactionalManager::SendNotificationToPlayer(const BlimksPlayerData* friendRecord) {
    const BlimksPlayerData* local = BlimksSaveService::RecordIfAny();
    if (friendRecord == nullptr || local == nullptr || BlimksSaveService::Instance() == nullptr ||
        friendRecord->playerId.empty() || local->playerId.empty()) {
        HalvexLog::Warning(this, "Null object(s). Aborting transactional push.");
        return 0;
    }
    if (friendRecord->playerId == local->playerId) {
        return 0;
    }
    if (friendRecord->swrveIds.empty()) {
        HalvexLog::Log(this, "The friend has no device to push to.");
        return 0;
    }
    if (m_currentType == Type::PassedFriend &&
        friendRecord->highestLevelCompletedIndex != local->highestLevelCompletedIndex - 1) {
        return 0;
    }
    if ((m_currentType == Type::HeartSent || m_currentType == Type::HeartRequested) &&
        (!m_idsToPush || !Holds(*m_idsToPush, friendRecord->facebookId))) {
        return 0;
    }
    if (m_currentType == Type::NewFriendPlaying) {
        Preferences::SetInt(HasSentNewFriendPushKey, 1);
        Preferences::Save();
    }
    // The player's own device is never addressed.
    std::set<std::string> handled;
    if (const std::string own = Platform::LiveOps().UserId(); !own.empty()) {
        handled.insert("android:" + own);
    }
    int started = 0;
    for (const std::string& id : friendRecord->swrveIds) {
        if (id.empty()) {
            HalvexLog::Error(this, "missing swrveId");
            continue;
        }
        if (!handled.insert(id).second) {
            continue;
        }
        const std::string& language = friendRecord->playerLanguage;
        bool sent = false;
        switch (m_currentType) {
        case Type::PassedFriend:
            sent = TransactionalNotification::SendPassedFriend(id, language, localPlayerFirstName,
                                                               local->highestLevelCompletedIndex + 1);
            break;
        case Type::NewFriendPlaying:
            sent = TransactionalNotification::SendNewFriendPlaying(id, language, localPlayerFirstName);
            break;
        case Type::HeartSent:
            sent = TransactionalNotification::SendSentHeart(id, language, localPlayerFirstName);
            break;
        case Type::HeartRequested:
            sent = TransactionalNotification::SendRequestedHeart(id, language, localPlayerFirstName);
            break;
        case Type::BlimkUnlocked:
            sent = TransactionalNotification::SendNewBlimk(id, language, localPlayerFirstName, m_localizedBlimkName);
            break;
        default:
            HalvexLog::Error(
                this, fmt::format("Unaccounted for notification type: {}. Aborting push.", EnumName(m_currentType)));
            break;
        }
        started += sent ? 1 : 0;
    }
    return started;
}

} // namespace Vektal
