#pragma once

#include "Blimks/PlayPopups/LeaderboardItem.h"
#include "engine/Core/Node.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Task.h"

#include <memory>

namespace Vektal {

class BlimksLeaderboardPopup;
class FacebookLoginFlowController;

class HeartService;
class Inbox;
class IPopup;
class MailboxPopup;
class MailItem;
class SendLivesPopup;
class Text;

/// The social side of the village's HUD: the mailbox with its unread badge, sending lives, the friends leaderboard
/// with a friend's details, and the settings with the mail to support. It sits beside the HUD.
class CollectionHudFriends : public Component {
public:
    static constexpr std::string_view collectionFriendsSceneName = "CollectionFriend";

    static void Describe(Fields<CollectionHudFriends>& fields);

    void Start() override;

    /// The friends' mail, the same for the whole run.
    [[nodiscard]] static Inbox& SharedInbox();

    void OnMailButtonClicked();
    void OpenMailboxPopup();
    void OpenSendLivesPopup();
    void HandleLeaderboardButtonClicked();
    void OpenSettingsPopup();
    /// A friend has started to play: they hear of it.
    void HandleLoginSuccess();
    void UpdateMailboxBadge();

    /// Keeps the popup from being touched while the player signs in to the social network.
    void StartSocialLogin(IPopup* popup);

    // Settings
    static void ToggleBgm(bool on);
    static void ToggleSfx(bool on);
    static void HandleSupportClickEvent();

    /// For the HUD: the settings' about button asks for the about popup.
    Event<> AboutRequested;

private:
    /// Back from a friend's village, the leaderboard comes again once the scene has settled.
    Routine ReopenLeaderboard();
    void InitializeInbox();
    void StopListening(MailboxPopup& popup);
    void CloseMailboxPopup();
    void OnMailboxItemAcceptClicked(MailItem* mailItem);
    void OnMailboxItemSendClicked(MailItem* mailItem);
    /// Takes the message out of the cloud's inbox, a gift's heart to the player or an ask's life to the friend; the
    /// mailbox waits meanwhile, and says when the cloud cannot be reached, with the row left as it was.
    void AnswerMail(MailItem* mailItem, bool sendLife);
    Task<> AnswerMailInCloud(Ref<MailboxPopup> popup, Ref<MailItem> mailItem, bool sendLife);
    void OnMailboxPopupSendLivesClicked();
    void CloseSendLivesPopup();

    void OpenLeaderboardPopup();
    /// While signed in to the social network: the player's row and a row for each friend whose record the cloud
    /// player store holds, ranked by the levels won (the most first).
    Task<> FillLeaderboard(Ref<BlimksLeaderboardPopup> popup);
    /// A row for each friend on the social network, while signed in.
    Task<> FillSendLives(Ref<SendLivesPopup> popup);
    void CloseLeaderboardPopup();
    void HandleOpenLeaderBoardInfoPopupEvent(const LeaderboardUserInfoData& data);
    void CloseLeaderboardUserInfoPopup();
    void HandleOpenFriendsCollectionScreen(const LeaderboardUserInfoData& playerData);

    void CloseSettingsPopup();
    void OnAboutButtonClicked();

    std::shared_ptr<FacebookLoginFlowController> m_loginFlow;
    Ref<HeartService> m_heartService;
    Ref<Node> m_mailboxBadgeObject;
    Ref<Text> m_mailboxBadgeText;
    /// The mail button waits for the mail that it asked for again.
    bool m_fetchingMail = false;
};

} // namespace Vektal
