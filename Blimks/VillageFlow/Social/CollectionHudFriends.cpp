/*
 * Runs the village's mailbox, life-sending list, friends leaderboard and settings as popups
 * fetched by key from the popup service. Opening one follows a pattern: fetch it, drop this
 * component's earlier subscriptions, add them anew and hand it to the service; closing drops them
 * before the popup goes. Work that waits on the cloud or the social network runs in coroutines
 * that hold their popup as a `Ref` and test it once the wait is over. The badge, the mail button
 * and the mailbox read the same shared inbox. A visit to a friend's village leaves through a saved
 * preference and a scene load, and `Start` uses such a preference to bring the leaderboard back.
 */
#include "Blimks/VillageFlow/Social/CollectionHudFriends.h"

#include "Blimks/Accounts/FacebookLoginFlowController.h"
#include "Blimks/Accounts/SocialConnect.h"
#include "Blimks/BasePopups/PausePopup.h"
#include "Blimks/BasePopups/SupportMail.h"
#include "Blimks/Mail/Inbox.h"
#include "Blimks/Mail/MailHearts.h"
#include "Blimks/Mail/MailItem.h"
#include "Blimks/Mail/MailboxPopup.h"
#include "Blimks/Mail/SendLivesPopup.h"
#include "Blimks/PlayPopups/EssentialCDNFilesPopupFlowController.h"
#include "Blimks/VillageFlow/Social/SocialPopups.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "engine/Util/Clock.h"
#include "model/Quests/QuestEventBus.h"
#include "platform/Platform.h"
#include "platform/Social/ISocialNetwork.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "publisher/Transactional/SocialFriends.h"
#include "publisher/Transactional/TransactionalManager.h"
#include "services/Downloads/EssentialCDNFilesManager.h"
#include "services/Hearts/HeartService.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/Saves/BlimksSaveService.h"

#include <memory>

namespace Vektal {

using Halvex::Analytics;

namespace {

/// A friend's village holds decorations from the downloaded bundles above this level.
constexpr int HighestFriendLevelWithoutBundles = 98;

// Dereferences the instance untested, so it is for paths that run while the popup service exists.
// The mail answer can outlast the village and tests the pointer itself instead.
IPopupService& Popups() {
    return *NewPopupService::Instance();
}

// The caller picks the type, which must fit the key. The opening methods take null as nothing to
// open and return without a notice.
template <class T>
T* Popup(std::string_view key) {
    return Popups().GetPopup<T>(key);
}

} // namespace

// The heart service and the badge's two parts are bound by name here and assigned nowhere in the
// code below. The login flow and the fetching flag are run-time state and stay out.
void CollectionHudFriends::Describe(Fields<CollectionHudFriends>& fields) {
    fields.Add("m_heartService", &CollectionHudFriends::m_heartService);
    fields.Add("m_mailboxBadgeObject", &CollectionHudFriends::m_mailboxBadgeObject);
    fields.Add("m_mailboxBadgeText", &CollectionHudFriends::m_mailboxBadgeText);
    fields.Method("OnMailButtonClicked", &CollectionHudFriends::OnMailButtonClicked);
    fields.Method("HandleLeaderboardButtonClicked", &CollectionHudFriends::HandleLeaderboardButtonClicked);
    fields.Method("OpenSettingsPopup", &CollectionHudFriends::OpenSettingsPopup);
    fields.Method("HandleLoginSuccess", &CollectionHudFriends::HandleLoginSuccess);
}

Inbox& CollectionHudFriends::SharedInbox() {
    return Inbox::Shared();
}

void CollectionHudFriends::Start() {
    MailHearts::SettleDue();
    // The preference is cleared before the routine starts, so one visit brings the leaderboard
    // back once and a later start of the village does not open it again.
    if (LeaderboardUserInfoData::PrefSetForSceneChange()) {
        LeaderboardUserInfoData::ClearPrefForSceneChange();
        StartRoutine(ReopenLeaderboard());
    }
    InitializeInbox();
}

// Lets four ends of frame pass, then goes through the button's handler and not straight to
// `OpenLeaderboardPopup`. The age and network checks therefore hold on the way back too, and the
// return is counted as an opening in the analytics.
Routine CollectionHudFriends::ReopenLeaderboard() {
    constexpr int EndsOfFrameToWait = 4;
    for (int frame = 0; frame < EndsOfFrameToWait; ++frame) {
        co_await EndOfFrame();
    }
    HandleLeaderboardButtonClicked();
}

// Shared by the mailbox, the leaderboard and the settings here, and by the heart popups through
// `CollectionHudHearts`. Each hands over itself as the popup that the sign-in starts from, and all
// of them use the one `m_loginFlow`.
void CollectionHudFriends::StartSocialLogin(IPopup* popup) {
    SignInFromPopup(*this, m_loginFlow, popup, [this] {
        HandleLoginSuccess();
        return true;
    });
}

// With no transactional manager the sign-in still succeeds; only the notification to friends is
// left out.
void CollectionHudFriends::HandleLoginSuccess() {
    if (TransactionalManager* pushes = TransactionalManager::instance) {
        pushes->SendNotifications(TransactionalManager::NotificationType::NewFriendPlaying);
    }
}

// The mailbox

void CollectionHudFriends::InitializeInbox() {
    // The badge first shows what the inbox already holds and is refreshed when the fetch reports
    // back. The callback keeps a `Ref` because the village may be gone by then.
    UpdateMailboxBadge();
    SharedInbox().FetchMessages([self = Ref(this)] {
        if (self) {
            self->UpdateMailboxBadge();
        }
    });
}

void CollectionHudFriends::UpdateMailboxBadge() {
    if (!m_mailboxBadgeObject || !m_mailboxBadgeText) {
        return;
    }
    // The unread messages come as a range without a count, so its length is measured. Three unread
    // messages show the badge with "3"; none sets "0" but hides the badge.
    const auto unread = static_cast<int>(std::ranges::distance(SharedInbox().GetUnreadMessages()));
    m_mailboxBadgeObject->SetActive(unread > 0);
    m_mailboxBadgeText->SetText(std::to_string(unread));
}

// Tries three ways in order: offline gives the notice, an inbox that has been reached opens at
// once, and otherwise the mail is fetched first.
void CollectionHudFriends::OnMailButtonClicked() {
    if (!Application::IsOnline()) {
        NetworkServiceErrorHandler::CallGenericNoInternetEvent();
        return;
    }
    if (SharedInbox().Reached()) {
        OpenMailboxPopup();
        return;
    }
    // The mail has not come from the cloud yet: an empty mailbox would say that nobody has written. It is asked for
    // again, and the mailbox opens with it, or the player hears that it cannot be reached.
    if (m_fetchingMail) {
        // Further taps during the fetch add no second request, so one answer leads to one opening
        // or one notice.
        return;
    }
    // Raised before the fetch, because the callback lowers it. Were the order turned round, a
    // callback that ran at once would leave the flag up and the button would ignore later taps.
    m_fetchingMail = true;
    // The lambda uses `this` directly, so `WhileAlive` has to tie it to the life of this
    // component.
    SharedInbox().FetchMessages(WhileAlive(this, [this] {
        m_fetchingMail = false;
        UpdateMailboxBadge();
        if (SharedInbox().Reached()) {
            OpenMailboxPopup();
        } else {
            NetworkServiceErrorHandler::CallGenericNoInternetEvent();
        }
    }));
}

void CollectionHudFriends::OpenMailboxPopup() {
    auto* popup = Popup<MailboxPopup>("MailboxPopup");
    if (popup == nullptr) {
        return;
    }
    popup->Init(SharedInbox(), BlimksSaveService::Record().earnedFacebookIncent);
    // The popup is looked up by key and may still carry handlers from an earlier opening. Without
    // this step one tap could run the same handler twice, and so answer one message twice.
    StopListening(*popup);
    popup->CloseEvent.Add(this, &CollectionHudFriends::CloseMailboxPopup);
    popup->SendLivesClicked.Add(this, &CollectionHudFriends::OnMailboxPopupSendLivesClicked);
    popup->FacebookClickEvent.Add(this, [this, popup] { StartSocialLogin(popup); });
    popup->MailItemAcceptClickEvent.Add(this, &CollectionHudFriends::OnMailboxItemAcceptClicked);
    popup->MailItemSendClickEvent.Add(this, &CollectionHudFriends::OnMailboxItemSendClicked);
    Popups().OpenAndGoToFrontOfQueue(popup);
    Analytics::Basic_Event("collection_inboxOpened");
}

// Removes just the handlers registered under `this`; other listeners keep theirs. An event that
// `OpenMailboxPopup` subscribes to has to be listed here as well.
void CollectionHudFriends::StopListening(MailboxPopup& popup) {
    popup.CloseEvent.RemoveAll(this);
    popup.SendLivesClicked.RemoveAll(this);
    popup.FacebookClickEvent.RemoveAll(this);
    popup.MailItemAcceptClickEvent.RemoveAll(this);
    popup.MailItemSendClickEvent.RemoveAll(this);
}

// Closing counts as reading: each message the inbox holds at that moment is marked, whether or not
// its row was touched. The badge is refreshed after that, or it would still show the old number.
void CollectionHudFriends::CloseMailboxPopup() {
    auto* popup = Popup<MailboxPopup>("MailboxPopup");
    StopListening(*popup);
    Popups().ClosePopup(popup);
    // The ids are copied out first, so the walk over the messages has ended before the first
    // `MarkMessageAsRead` changes the inbox that owns them.
    std::vector<std::string> ids;
    for (const Inbox::InboxMessage& message : SharedInbox().GetMessages()) {
        ids.push_back(message.id);
    }
    for (const std::string& id : ids) {
        SharedInbox().MarkMessageAsRead(id);
    }
    UpdateMailboxBadge();
    Analytics::Basic_Event("collection_inboxClosed");
}

// With full hearts the gift is not taken and its message stays for later. With a maximum of 5, a
// player at 5 stops here and one at 4 goes on to the cloud.
void CollectionHudFriends::OnMailboxItemAcceptClicked(MailItem* mailItem) {
    if (m_heartService->HeartsRemaining() >= m_heartService->MaxHearts()) {
        return;
    }
    AnswerMail(mailItem, false);
}

// The player's own hearts are not checked here, since the life goes to the friend.
void CollectionHudFriends::OnMailboxItemSendClicked(MailItem* mailItem) {
    AnswerMail(mailItem, true);
}

// Common path of accepting and sending, told apart by `sendLife`. The popup is locked before the
// request starts, so a row cannot be tapped again while its answer is under way.
void CollectionHudFriends::AnswerMail(MailItem* mailItem, bool sendLife) {
    auto* popup = Popup<MailboxPopup>("MailboxPopup");
    // The store's answer is bounded by its request's time-out; the spinner says why the mailbox waits.
    popup->SetInteractable(false);
    if (IPopupService* popups = NewPopupService::Instance()) {
        popups->SetLoadingIndicatorVisible(true);
    }
    // The popup and the row travel on as `Ref`s, because either can be gone when the answer
    // arrives.
    AnswerMailInCloud(popup, mailItem, sendLife);
}

Task<> CollectionHudFriends::AnswerMailInCloud(Ref<MailboxPopup> popup, Ref<MailItem> mailItem, bool sendLife) {
    // Hidden however the answer ends, also when the village goes before it comes.
    auto spinner = std::unique_ptr<void, void (*)(void*)>(this, [](void*) {
        // The guard owns nothing: `this` only gives the `unique_ptr` a value that is not null,
        // without which the deleter would not run. The deleter ignores its argument, so the
        // component is never freed here.
        if (IPopupService* popups = NewPopupService::Instance()) {
            popups->SetLoadingIndicatorVisible(false);
        }
    });
    // The answer and its heart go on without the mailbox; only the mailbox's own showing of it ends with the village.
    const InboxAnswer answer = co_await MailHearts::Answer(mailItem->mailId, mailItem->friendUserId, sendLife);
    // Runs the deleter now, before the popup is tested and before a notice can appear. The guard
    // is empty afterwards, so leaving the coroutine does not hide the indicator a second time.
    spinner.reset();
    if (!popup) {
        co_return;
    }
    // Unlocked before the answer is examined, so the mailbox can be used again after a failure as
    // well as after a success.
    popup->SetInteractable(true);
    if (answer == InboxAnswer::Unreached) {
        // The notice takes the mailbox's place; the row is still there when it comes back.
        NetworkServiceErrorHandler::CallGenericNoInternetEvent(WhileAlive(this, [this] { OpenMailboxPopup(); }));
        co_return;
    }
    // The row is tested apart from the popup, since it may have gone while the mailbox stayed.
    // Answers other than `Unreached` take the row away.
    if (mailItem) {
        popup->RemoveMailItem(mailItem);
    }
}

// The mailbox goes through its usual closing, so its messages are marked as read and its handlers
// dropped before the list of friends opens.
void CollectionHudFriends::OnMailboxPopupSendLivesClicked() {
    CloseMailboxPopup();
    OpenSendLivesPopup();
}

void CollectionHudFriends::OpenSendLivesPopup() {
    auto* popup = Popup<SendLivesPopup>("SendLivesPopup");
    if (popup == nullptr) {
        return;
    }
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, &CollectionHudFriends::CloseSendLivesPopup);
    Popups().OpenAndGoToFrontOfQueue(popup);
    // The popup opens without waiting for the network; its rows follow when the friends have been
    // loaded.
    FillSendLives(popup);
}

// While signed out this ends at once and adds no rows. The popup is tested again after the wait,
// because the player may have left meanwhile.
Task<> CollectionHudFriends::FillSendLives(Ref<SendLivesPopup> popup) {
    if (!Platform::SocialNetwork().IsLoggedIn()) {
        co_return;
    }
    const std::vector<SocialFriend> friends = co_await LoadSocialFriends();
    if (!popup) {
        co_return;
    }
    for (const SocialFriend& friendOnline : friends) {
        popup->CreateSendLifeItem(friendOnline.facebookId, friendOnline.name);
    }
}

void CollectionHudFriends::CloseSendLivesPopup() {
    auto* popup = Popup<SendLivesPopup>("SendLivesPopup");
    popup->CloseEvent.RemoveAll(this);
    Popups().ClosePopup(popup);
}

// The friends leaderboard

void CollectionHudFriends::HandleLeaderboardButtonClicked() {
    // The age check comes first and ends silently: a player who fails it gets neither the network
    // notice nor an analytics event.
    if (!CoppaCompliance::ThirteenOrOver()) {
        return;
    }
    if (!Application::IsOnline()) {
        NetworkServiceErrorHandler::CallGenericNoInternetEvent();
        return;
    }
    OpenLeaderboardPopup();
    Analytics::Basic_Event("collection_leaderboard");
}

// Also runs when a friend's details are closed, so the old handlers are removed before the new
// ones are added. The board is loaded afresh at each opening.
void CollectionHudFriends::OpenLeaderboardPopup() {
    auto* popup = Popup<BlimksLeaderboardPopup>("LeaderboardPopup");
    if (popup == nullptr) {
        return;
    }
    popup->FacebookButtonClicked.RemoveAll(this);
    popup->CloseEvent.RemoveAll(this);
    popup->OpenSecondLeaderBoardPopupEvent.RemoveAll(this);
    popup->FacebookButtonClicked.Add(this, [this, popup] { StartSocialLogin(popup); });
    popup->CloseEvent.Add(this, &CollectionHudFriends::CloseLeaderboardPopup);
    popup->OpenSecondLeaderBoardPopupEvent.Add(this, &CollectionHudFriends::HandleOpenLeaderBoardInfoPopupEvent);
    popup->Init(BlimksDynamoDB::Instance());
    Popups().OpenAndGoToFrontOfQueue(popup);
    // Started after the opening, because the fill gives up after its loads if the popup is not
    // active in the hierarchy.
    FillLeaderboard(popup);
}

// Gathers all records before it draws: load friend by friend, sort, create the rows, then pass the
// loaded answers on. While signed out it ends at once and leaves the popup as `Init` set it up;
// without a cloud store it shows the friends' view with no rows added.
Task<> CollectionHudFriends::FillLeaderboard(Ref<BlimksLeaderboardPopup> popup) {
    ISocialNetwork& social = Platform::SocialNetwork();
    BlimksDynamoDB* cloud = BlimksDynamoDB::Instance();
    if (!social.IsLoggedIn()) {
        co_return;
    }
    if (cloud == nullptr) {
        popup->ShowFriends();
        co_return;
    }
    const std::vector<SocialFriend> friends = co_await LoadSocialFriends();
    struct Row {
        std::string facebookId;
        std::string name;
        // Shared and constant, so the popup can hold the same record as the row without another
        // copy and neither can alter it.
        std::shared_ptr<const BlimksPlayerData> record;
        bool isActivePlayer = false;
    };
    // The player's row is a copy of the local save, so it needs no request and stays the same
    // during the waits below. It is put in first, which decides ties in the sort.
    std::vector<Row> rows{{social.FacebookId(), social.PlayerName(),
                           std::make_shared<const BlimksPlayerData>(BlimksSaveService::Record()), true}};
    std::vector<LoadPlayerResult> answers;
    bool someUnreachable = false;
    // Friends are loaded one at a time, so the wait grows with their number. Each ends in one of
    // three ways: a record gives a row, `notFound` leaves the friend out quietly, and another
    // failure sets `someUnreachable` while the loop goes on.
    for (const SocialFriend& friendOnline : friends) {
        LoadPlayerResult answer = co_await cloud->LoadPlayerById(friendOnline.facebookId, true, false);
        if (answer.playerData) {
            // The row is the friend's as the network names them, whatever the record says.
            answer.playerData->facebookId = friendOnline.facebookId;
            // The row copies the record before the whole answer is moved into `answers`; after the
            // move `answer` must not be read.
            rows.push_back({friendOnline.facebookId, friendOnline.name,
                            std::make_shared<const BlimksPlayerData>(*answer.playerData), false});
            answers.push_back(std::move(answer));
        } else if (!answer.notFound) {
            // The store was out or said nothing readable: the player is told, not shown a board without them.
            someUnreachable = true;
            Log::Warning("The friends leaderboard could not load a friend's record");
        }
    }
    // The popup may have been destroyed or merely closed during the loads. The `Ref` covers the
    // first case and the check on the hierarchy the second.
    if (!popup || !popup->GetNode()->IsActiveInHierarchy()) {
        co_return;
    }
    // The player's own row alone is no board: with no friend to list, the popup says so instead.
    if (rows.size() == 1 && !someUnreachable) {
        // With `rows` empty the loops below do nothing, and `ShowFriends(false)` alone decides
        // what is seen.
        rows.clear();
    }
    // The most levels come first, and the stable sort keeps the order of insertion among equals,
    // so the player stands above friends with the same level. With the player at 40 and friends at
    // 40 and 52, the order is 52, player, friend, ranked 1, 2 and 3; equal levels do not share a
    // rank.
    std::ranges::stable_sort(rows, [](const Row& a, const Row& b) {
        return a.record->highestLevelCompletedIndex > b.record->highestLevelCompletedIndex;
    });
    for (int rank = 1; const Row& row : rows) {
        popup->CreateOrUpdateLeaderboardItem(row.facebookId, row.record->highestLevelCompletedIndex, rank++, row.record,
                                             row.isActivePlayer);
        // Creating the item takes no name, so the item is looked up again by id to receive it.
        if (LeaderboardItem* item = popup->Item(row.facebookId)) {
            item->HandleUsernameCallback(row.name);
        }
    }
    // Passed on only now, so each answer reaches the popup after the row for its friend has been
    // made.
    for (const LoadPlayerResult& answer : answers) {
        popup->HandlePlayerLoadedById(answer);
    }
    popup->ShowFriends(someUnreachable);
}

// The handlers go before `ClosePopup`, so the closing cannot call back into this component through
// them.
void CollectionHudFriends::CloseLeaderboardPopup() {
    auto* popup = Popup<BlimksLeaderboardPopup>("LeaderboardPopup");
    popup->FacebookButtonClicked.RemoveAll(this);
    popup->CloseEvent.RemoveAll(this);
    popup->OpenSecondLeaderBoardPopupEvent.RemoveAll(this);
    Popups().ClosePopup(popup);
}

// The details take the board's place instead of lying over it, which is why the board is closed
// first.
void CollectionHudFriends::HandleOpenLeaderBoardInfoPopupEvent(const LeaderboardUserInfoData& data) {
    CloseLeaderboardPopup();
    auto* popup = Popup<BlimksLeaderboardUserInfoPopup>("LeaderboardUserInfoPopup");
    if (popup == nullptr) {
        return;
    }
    popup->CloseEvent.RemoveAll(this);
    popup->OpenCollectionFriendsEvent.RemoveAll(this);
    // Closing the details leads one step back, to a newly filled board. Visiting the friend closes
    // them through `CloseLeaderboardUserInfoPopup` directly, so the board does not open on the way
    // out.
    popup->CloseEvent.Add(this, [this] {
        CloseLeaderboardUserInfoPopup();
        OpenLeaderboardPopup();
    });
    popup->OpenCollectionFriendsEvent.Add(this, &CollectionHudFriends::HandleOpenFriendsCollectionScreen);
    popup->Init(data);
    Popups().OpenAndGoToFrontOfQueue(popup);
}

void CollectionHudFriends::CloseLeaderboardUserInfoPopup() {
    auto* popup = Popup<BlimksLeaderboardUserInfoPopup>("LeaderboardUserInfoPopup");
    popup->CloseEvent.RemoveAll(this);
    popup->OpenCollectionFriendsEvent.RemoveAll(this);
    Popups().ClosePopup(popup);
}

void CollectionHudFriends::HandleOpenFriendsCollectionScreen(const LeaderboardUserInfoData& playerData) {
    CloseLeaderboardUserInfoPopup();
    // A friend at level 98 can be visited without the bundles; from 99 on they must all be there.
    // If they are not, the download flow starts and the visit ends here, with no quest progress
    // and no saved preference.
    if (playerData.level > HighestFriendLevelWithoutBundles && !EssentialCDNFilesManager::AreAllFilesDownloaded()) {
        auto flow = std::make_shared<EssentialCDNFilesPopupFlowController>();
        flow->isDismissableBeforeFinishing = true;
        flow->StartFlow();
        return;
    }
    QuestEventBus::Publish(QuestType::visitFriend, 1);
    // Saved before the load, since the scene change ends this component and the preference is what
    // carries the friend's data across. The load timer also starts first, so that it covers the
    // whole load.
    LeaderboardUserInfoData::SaveDataToPref(playerData);
    Analytics::BeginTrackLoadTime(LoadTimeTrackType::COLLECTION_FRIEND);
    LoadingScreen::LoadLevel(std::string(collectionFriendsSceneName));
}

// Settings

void CollectionHudFriends::OpenSettingsPopup() {
    auto* popup = Popup<BlimkSettingsPopup>("SettingsPopup");
    if (popup == nullptr) {
        return;
    }
    // Must stay ahead of the subscriptions below, because it would remove them again.
    CloseSettingsPopup(); // only its subscriptions, if it is not open
    popup->CloseEvent.Add(this, &CollectionHudFriends::CloseSettingsPopup);
    popup->BgmToggleEvent.Add(this, &CollectionHudFriends::ToggleBgm);
    popup->SfxToggleEvent.Add(this, &CollectionHudFriends::ToggleSfx);
    popup->SupportClickEvent.Add(this, &CollectionHudFriends::HandleSupportClickEvent);
    popup->AboutButtonClicked.Add(this, &CollectionHudFriends::OnAboutButtonClicked);
    popup->FacebookClickEvent.Add(this, [this, popup] { StartSocialLogin(popup); });
    // The settings close the other popups, whereas the mailbox, the life-sending list and the
    // leaderboard go to the front of the queue.
    Popups().OpenAndCloseOthers(popup);
    Analytics::Basic_Event("collection_settingsOpened");
}

// Serves both as the reset before an opening and as the real closing. The `IsOn` test keeps the
// reset from closing a popup that is not showing and from counting a close that did not happen.
void CollectionHudFriends::CloseSettingsPopup() {
    auto* popup = Popup<BlimkSettingsPopup>("SettingsPopup");
    popup->CloseEvent.RemoveAll(this);
    popup->BgmToggleEvent.RemoveAll(this);
    popup->SfxToggleEvent.RemoveAll(this);
    popup->SupportClickEvent.RemoveAll(this);
    popup->AboutButtonClicked.RemoveAll(this);
    popup->FacebookClickEvent.RemoveAll(this);
    if (popup->IsOn()) {
        Popups().ClosePopup(popup);
        Analytics::Basic_Event("collection_settingsClosed");
    }
}

// The settings are gone before the event is raised; whoever listens to `AboutRequested` opens the
// next popup.
void CollectionHudFriends::OnAboutButtonClicked() {
    CloseSettingsPopup();
    AboutRequested.Invoke();
}

void CollectionHudFriends::ToggleBgm(bool on) {
    // Through the core store's switch, which sets the volume and is kept, as the map hub's is.
    Framework::PausePopup::SetMusicOn(on);
}

void CollectionHudFriends::ToggleSfx(bool on) {
    Framework::PausePopup::SetSfxOn(on);
}

void CollectionHudFriends::HandleSupportClickEvent() {
    const std::string& facebookId = BlimksSaveService::Record().facebookId;
    const std::string socialId = facebookId.empty() ? "(Not Logged In)" : facebookId + " (Not Logged In)";
    SupportMail::Open(
        SupportMail::StandardDetails({{"Facebook ID", socialId}, {"Player ID", BlimksSaveService::Record().playerId}}));
}

} // namespace Vektal
