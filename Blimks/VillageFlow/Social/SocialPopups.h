#pragma once

#include "Blimks/BasePopups/SettingsPopup.h"
#include "Blimks/PlayPopups/LeaderboardItem.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Data/Prefab.h"

#include <map>

namespace Vektal {

class BlimksDynamoDB;
struct LoadPlayerResult;

/// The village's settings: sound and music, the language, support, the about popup and the social network. It only
/// reports; the HUD acts.
class BlimkSettingsPopup : public Framework::SettingsPopup {
public:
    static void Describe(Fields<BlimkSettingsPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;

    Event<> FacebookClickEvent;
    Event<> SupportClickEvent;

private:
    void OnFacebookClicked() { FacebookClickEvent.Invoke(); }
    void OnSupportClicked() { SupportClickEvent.Invoke(); }
    /// Opens the social panel of the scene's save-progress widget, if it has one.
    static void OnSocialClicked();

    Ref<Button> m_facebookButton;
    Ref<Button> m_socialButton;
    Ref<Button> m_supportButton;
    Ref<Node> m_deleteAccountButton;
};

/// The friends leaderboard. It opens empty, with a word to play with friends, and asks a player who is not signed in
/// to connect; a row comes for each friend whose record is delivered, in the order of their ranks. A signed-in player
/// is never asked to connect, and with no friends to list keeps the word alone.
class BlimksLeaderboardPopup : public ClosePopup, public IPopupSample {
public:
    static void Describe(Fields<BlimksLeaderboardPopup>& fields);

    /// As the HUD opens it: empty.
    void FillWithSampleData() override { Init(nullptr); }

    void OnEnable() override;
    void OnDisable() override;

    void Init(BlimksDynamoDB* dynamoDB);
    void InitializeLeaderboard();
    void Reset();
    /// `playerLevel` is the friend's highest completed level index.
    void CreateOrUpdateLeaderboardItem(const std::string& fbId, int playerLevel, int playerRank,
                                       std::shared_ptr<const BlimksPlayerData> playerData, bool isActivePlayer);
    /// The answer to a friend's record asked of the cloud player store.
    void HandlePlayerLoadedById(const LoadPlayerResult& result);
    void ReorderLeaderboardItems();
    /// The rows in place of the word to play with friends. `someUnreachable`: a friend's record could not be had
    /// (the store was out or answered nothing readable), and a note under the rows says so.
    void ShowFriends(bool someUnreachable = false);
    /// The row of that friend; null without one.
    [[nodiscard]] LeaderboardItem* Item(const std::string& fbId) const;

    [[nodiscard]] int PlayersLoaded() const { return m_playersLoaded; }
    [[nodiscard]] const std::map<std::string, Ref<LeaderboardItem>>& Items() const { return m_leaderboardItems; }

    Event<LeaderboardUserInfoData> OpenSecondLeaderBoardPopupEvent;
    Event<> FacebookButtonClicked;

private:
    void OnFacebookClicked() { FacebookButtonClicked.Invoke(); }
    /// The connect button, only for a player who is not signed in.
    void ShowConnect() const;

    Ref<Node> m_leaderboardItemParent;
    Ref<Node> m_leaderboardNoFriends;
    Ref<Node> m_leaderboardPlayerInfoArea;
    Prefab m_leaderboardItem;
    Ref<Text> m_messageText;
    Ref<Text> m_noteText;
    Ref<Button> m_facebookButton;

    Ref<BlimksDynamoDB> m_dynamoDB;
    int m_playersLoaded = 0;
    std::map<std::string, int> m_friendsWithScoresDict;
    std::map<std::string, Ref<LeaderboardItem>> m_leaderboardItems;
};

/// A friend's name, rank and level, with a way into their village.
class BlimksLeaderboardUserInfoPopup : public ClosePopup, public IPopupSample {
public:
    static void Describe(Fields<BlimksLeaderboardUserInfoPopup>& fields);

    void FillWithSampleData() override { Init({"friend-pipkin", "Pipkin", 2, 57}); }

    void Init(LeaderboardUserInfoData data);
    /// A picture of anyone else is ignored.
    void HandlePictureCallback(std::string_view id, const Sprite& picture) const;

    [[nodiscard]] const LeaderboardUserInfoData& PlayerData() const { return m_playerData; }

    Event<LeaderboardUserInfoData> OpenCollectionFriendsEvent;

protected:
    void OnIntroStart() override;
    void OnOutroStart() override;

private:
    void OnHomeClicked() { OpenCollectionFriendsEvent.Invoke(m_playerData); }
    void OnHeartClicked();

    Ref<Text> m_userName;
    Ref<Text> m_userRank;
    Ref<Text> m_userLevel;
    Ref<Image> m_userFBSprite;
    Ref<Button> m_heartButton;
    Ref<Button> m_homeButton;
    LeaderboardUserInfoData m_playerData;
};

} // namespace Vektal
