#include "Blimks/Mail/MailHearts.h"

#include "Blimks/Mail/Inbox.h"
#include "Blimks/Mail/MailboxPopup.h"
#include "engine/Core/Log.h"
#include "engine/Core/PerRun.h"
#include "engine/Util/Clock.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Transactional/TransactionalManager.h"
#include "services/Hearts/HeartService.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>
#include <set>

namespace Vektal::MailHearts {

using Halvex::Analytics;

namespace {

/// The messages whose answer is on its way in this run; a settling leaves them to it.
PerRun<std::set<std::string>> s_asking;
/// Gifts paid in this run: a row of one that a mailbox still shows gives nothing more.
PerRun<std::set<std::string>> s_paid;
/// One more for each answer begun, so that a settling knows whether the inbox that it read is older than an answer.
PerRun<int> s_answersBegun{0};
PerRun<bool> s_settling{false};

/// The heart push to the friend with that player id, whose record gives their social id.
Task<> TellFriendOfHeart(std::string playerId) {
    BlimksDynamoDB* cloud = BlimksDynamoDB::Instance();
    if (playerId.empty() || cloud == nullptr) {
        co_return;
    }
    const LoadPlayerResult answer = co_await cloud->LoadPlayerById(playerId);
    TransactionalManager* pushes = TransactionalManager::instance;
    if (pushes == nullptr || !answer.playerData || answer.playerData->facebookId.empty()) {
        Log::Info("No heart push: the friend's record gives no social id");
        co_return;
    }
    pushes->SendNotifications(TransactionalManager::NotificationType::HeartSent,
                              std::vector<std::string>{answer.playerData->facebookId});
}

/// The heart of a gift that the cloud has let go of, once, with what goes with it.
void Pay(PlayerDataManager& store, const std::string& mailId) {
    const std::string* sender = store.MailHeartsDue.Find(mailId);
    const std::string friendId = sender != nullptr ? *sender : std::string();
    if (!store.PayMailHeart(mailId)) {
        return;
    }
    s_paid->insert(mailId);
    if (BlimksSaveService::Instance() != nullptr && !friendId.empty()) {
        BlimksSaveService::Record().recentHeartsRecieved[friendId] =
            DateTimeOffset(Clock::UtcNow()) + TimeSpan::FromDays(1);
    }
    *MailboxPopup::HeartsInMailbox = std::max(*MailboxPopup::HeartsInMailbox - 1, 0);
    Analytics::Lives_Event(LifeEffector::Received, -1);
    Log::Info("A friend's gift gave a heart");
}

void Forget(PlayerDataManager& store, const std::string& mailId) {
    if (store.MailHeartsDue.Remove(mailId)) {
        store.SavePlayerData();
    }
}

std::string PlayerId() {
    return BlimksSaveService::Instance() != nullptr ? BlimksSaveService::Record().playerId : std::string();
}

} // namespace

Task<InboxAnswer> Answer(std::string mailId, std::string friendId, bool sendLife) {
    PlayerDataManager* asking = PlayerDataManager::Instance();
    if (asking == nullptr) {
        co_return InboxAnswer::Unreached;
    }
    if (!sendLife && s_paid->contains(mailId)) {
        co_return InboxAnswer::Gone;
    }
    // A gift that is due already was asked for before, and its answer may have been lost on the way.
    const bool askedBefore = !sendLife && asking->MailHeartsDue.Find(mailId) != nullptr;
    if (!sendLife && !askedBefore) {
        asking->MailHeartsDue.TryAdd(mailId, friendId);
        asking->SavePlayerData();
    }
    ++*s_answersBegun;
    s_asking->insert(mailId);
    BlimksDynamoDB* cloud = BlimksDynamoDB::Instance();
    const InboxAnswer answer =
        cloud != nullptr ? co_await cloud->AnswerInboxMessage(PlayerId(), mailId, sendLife) : InboxAnswer::Unreached;
    s_asking->erase(mailId);
    // The store as it is now: the game may have started again meanwhile.
    PlayerDataManager* store = PlayerDataManager::Instance();
    if (store == nullptr || answer == InboxAnswer::Unreached) {
        // Still due: the next start finds out from the cloud's inbox whether it was taken.
        co_return answer;
    }
    Inbox::Shared().DeleteMessage(mailId);
    if (sendLife) {
        if (answer == InboxAnswer::Answered) {
            TellFriendOfHeart(friendId);
            Analytics::Lives_Event(LifeEffector::Sent, 1);
        }
    } else if (answer == InboxAnswer::Answered || askedBefore) {
        Pay(*store, mailId);
    } else {
        // Taken by somebody else's answer, on another device: its heart was given there.
        Forget(*store, mailId);
    }
    co_return answer;
}

Task<> SettleDue() {
    PlayerDataManager* store = PlayerDataManager::Instance();
    BlimksDynamoDB* cloud = BlimksDynamoDB::Instance();
    const std::string playerId = PlayerId();
    if (store == nullptr || store->MailHeartsDue.empty() || cloud == nullptr || playerId.empty() || *s_settling) {
        co_return;
    }
    *s_settling = true;
    const int answersBefore = *s_answersBegun;
    const auto messages = co_await cloud->GetInboxForPlayer(playerId);
    *s_settling = false;
    store = PlayerDataManager::Instance();
    if (!messages || store == nullptr) {
        co_return;
    }
    std::vector<std::string> due;
    for (const auto& [mailId, sender] : store->MailHeartsDue) {
        due.push_back(mailId);
    }
    for (const std::string& mailId : due) {
        if (s_asking->contains(mailId)) {
            continue;
        }
        const bool held = std::ranges::any_of(*messages, [&](const InboxMessageData& m) { return m.id == mailId; });
        if (!held) {
            Inbox::Shared().DeleteMessage(mailId);
            Pay(*store, mailId);
        } else if (*s_answersBegun == answersBefore) {
            // The cloud never took it: the row is offered again.
            Forget(*store, mailId);
        }
    }
}

} // namespace Vektal::MailHearts
