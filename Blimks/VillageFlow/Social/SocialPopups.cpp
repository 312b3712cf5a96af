/*
 * Runs three village popups: settings, the friends leaderboard and the details of one friend.
 * Clicks mostly leave as events for the owner to act on; the save-progress panel and the heart
 * push are handled here. The leaderboard is emptied by Init, gains rows through
 * CreateOrUpdateLeaderboardItem, is sorted again as records arrive, and swaps its placeholder for
 * the rows in ShowFriends. A row's event is passed on through the leaderboard, so a listener needs
 * to know only the popup. Each popup adds its listeners when it appears and removes them when it
 * goes.
 */
#include "Blimks/VillageFlow/Social/SocialPopups.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "platform/Platform.h"
#include "platform/Social/ISocialNetwork.h"
#include "publisher/Accounts/AppleSignInService.h"
#include "publisher/Transactional/TransactionalManager.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"

namespace Vektal {

void BlimkSettingsPopup::Describe(Fields<BlimkSettingsPopup>& fields) {
    fields.Base<Framework::SettingsPopup>();
    fields.Add("m_facebookButton", &BlimkSettingsPopup::m_facebookButton);
    fields.Add("m_socialButton", &BlimkSettingsPopup::m_socialButton);
    fields.Add("m_supportButton", &BlimkSettingsPopup::m_supportButton);
    fields.Add("m_deleteAccountButton", &BlimkSettingsPopup::m_deleteAccountButton);
}

void BlimkSettingsPopup::OnEnable() {
    SettingsPopup::OnEnable();
    Listen(m_facebookButton, &BlimkSettingsPopup::OnFacebookClicked);
    Listen(m_supportButton, &BlimkSettingsPopup::OnSupportClicked);
    // The social button is optional, so a popup laid out without one still works.
    if (m_socialButton) {
        m_socialButton->ClickEvent.Add(this, &BlimkSettingsPopup::OnSocialClicked);
    }
    // Checked only on enabling: signing in or out with Apple while the popup is open shows on the
    // button the next time it is enabled.
    m_deleteAccountButton->SetActive(AppleSignInService::IsLoggedInToApple());
}

void BlimkSettingsPopup::OnDisable() {
    StopListening(m_facebookButton, &BlimkSettingsPopup::OnFacebookClicked);
    StopListening(m_supportButton, &BlimkSettingsPopup::OnSupportClicked);
    // Undoes the Add of OnEnable; otherwise the handler would stay registered while the popup is
    // disabled.
    if (m_socialButton) {
        m_socialButton->ClickEvent.RemoveAll(this);
    }
    SettingsPopup::OnDisable();
}

void BlimkSettingsPopup::OnSocialClicked() {
    // The panel sits hidden in the popup until it is asked for.
    if (Node* saveProgress = Scenes::Search([](Node& node) { return node.Tag() == "SaveProgress"; }, true)) {
        // The node is shown and its animator enabled before the trigger is set, so the opening
        // animation is asked of a panel that is already active.
        saveProgress->SetActive(true);
        if (auto* animator = saveProgress->GetComponent<Animator>()) {
            animator->SetEnabled(true);
            animator->SetTrigger("opensocial");
        }
    }
}

void BlimksLeaderboardPopup::Describe(Fields<BlimksLeaderboardPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_leaderboardItemParent", &BlimksLeaderboardPopup::m_leaderboardItemParent);
    fields.Add("m_leaderboardNoFriends", &BlimksLeaderboardPopup::m_leaderboardNoFriends);
    fields.Add("m_leaderboardPlayerInfoArea", &BlimksLeaderboardPopup::m_leaderboardPlayerInfoArea);
    fields.Add("m_leaderboardItem", &BlimksLeaderboardPopup::m_leaderboardItem);
    fields.Add("m_messageText", &BlimksLeaderboardPopup::m_messageText);
    fields.Add("m_noteText", &BlimksLeaderboardPopup::m_noteText);
    fields.Add("m_facebookButton", &BlimksLeaderboardPopup::m_facebookButton);
}

void BlimksLeaderboardPopup::OnEnable() {
    ClosePopup::OnEnable();
    Listen(m_facebookButton, &BlimksLeaderboardPopup::OnFacebookClicked);
}

void BlimksLeaderboardPopup::OnDisable() {
    StopListening(m_facebookButton, &BlimksLeaderboardPopup::OnFacebookClicked);
    ClosePopup::OnDisable();
}

// A null store is accepted, since the pointer is only kept here; the sample data passes one. The
// count restarts here because Reset leaves it alone.
void BlimksLeaderboardPopup::Init(BlimksDynamoDB* dynamoDB) {
    m_dynamoDB = dynamoDB;
    m_playersLoaded = 0;
    InitializeLeaderboard();
}

// The message text, the placeholder and the info area must be assigned, as they are used without a
// check, while the connect button and the note may be absent.
void BlimksLeaderboardPopup::InitializeLeaderboard() {
    Reset();
    m_messageText->SetText(Localization::GetText("Connect to Facebook!"));
    // A signed-in player is never asked to connect: the word to play with friends shows alone until their friends'
    // rows take its place, and stays if there are none.
    ShowConnect();
    m_leaderboardNoFriends->SetActive(true);
    m_leaderboardPlayerInfoArea->SetActive(false);
}

void BlimksLeaderboardPopup::ShowConnect() const {
    if (m_facebookButton) {
        m_facebookButton->GetNode()->SetActive(!Platform::SocialNetwork().IsLoggedIn());
    }
}

// Destroys the row nodes before dropping the references to them. The scores are cleared too, so
// that a friend delivered again after a reset counts as new and triggers a sort.
void BlimksLeaderboardPopup::Reset() {
    for (const auto& [id, item] : m_leaderboardItems) {
        if (item) {
            DestroyImmediate(item->GetNode());
        }
    }
    m_leaderboardItems.clear();
    m_friendsWithScoresDict.clear();
    if (m_noteText) {
        m_noteText->GetNode()->SetActive(false);
    }
}

// A friend who already has a row only gets the new rank; the level, the record and the active flag
// passed with it are ignored until a Reset makes room for a new row.
void BlimksLeaderboardPopup::CreateOrUpdateLeaderboardItem(const std::string& fbId, int playerLevel, int playerRank,
                                                           std::shared_ptr<const BlimksPlayerData> playerData,
                                                           bool isActivePlayer) {
    // Without an id there is no key for the row, so nothing is created.
    if (fbId.empty()) {
        return;
    }
    // An entry whose row is gone fails the second test, and the new row then takes its place under
    // the same id.
    if (const auto found = m_leaderboardItems.find(fbId); found != m_leaderboardItems.end() && found->second) {
        found->second->UpdateRank(playerRank);
        return;
    }
    auto* item = Instantiate<LeaderboardItem>(m_leaderboardItem, m_leaderboardItemParent);
    item->OpenSecondLeaderBoardPopupEvent.Add(
        this, [this](const LeaderboardUserInfoData& data) { OpenSecondLeaderBoardPopupEvent.Invoke(data); });
    item->GetNode()->SetLocalScale(Vec2(1));
    // Read before the call below, which moves playerData away: arguments are evaluated in no fixed
    // order, so reading it there could find a null pointer. A friend without a record has 0
    // crowns.
    const int crowns = playerData ? playerData->challengeCrownsAcquired : 0;
    item->Init(fbId, playerLevel, playerRank, std::move(playerData), isActivePlayer, crowns);
    m_leaderboardItems[fbId] = item;
}

// Creates no row; it records the friend's level and sorts the rows that exist. An answer without
// data is not counted. If the same friend is delivered twice, m_playersLoaded rises by 2, but only
// the first delivery adds a score and sorts.
void BlimksLeaderboardPopup::HandlePlayerLoadedById(const LoadPlayerResult& result) {
    if (!result.playerData) {
        return;
    }
    ++m_playersLoaded;
    if (m_friendsWithScoresDict
            .try_emplace(result.playerData->facebookId, result.playerData->highestLevelCompletedIndex)
            .second) {
        ReorderLeaderboardItems();
    }
}

// Collects the live rows in id order, sorts them by CompareTo and writes that order to the nodes.
// The sort is stable, so rows that compare equal stay in id order.
void BlimksLeaderboardPopup::ReorderLeaderboardItems() {
    std::vector<LeaderboardItem*> items;
    for (const auto& [id, item] : m_leaderboardItems) {
        if (item) {
            items.push_back(item);
        }
    }
    std::ranges::stable_sort(items,
                             [](const LeaderboardItem* a, const LeaderboardItem* b) { return a->CompareTo(b) < 0; });
    // Indices are given from 0 upwards: with three rows, the first in the sorted list gets 0 and
    // the last 2.
    for (int index = 0; LeaderboardItem * item : items) {
        item->GetNode()->SetSiblingIndex(index++);
    }
}

// Call it once the rows have been created, because an empty m_leaderboardItems is what keeps the
// placeholder visible. Calling it again with false hides a note shown earlier.
void BlimksLeaderboardPopup::ShowFriends(bool someUnreachable) {
    ReorderLeaderboardItems();
    ShowConnect();
    m_leaderboardNoFriends->SetActive(m_leaderboardItems.empty());
    if (m_noteText) {
        m_noteText->GetNode()->SetActive(someUnreachable);
        if (someUnreachable) {
            m_noteText->SetText(Localization::GetText("FriendsLeaderboard_Offline"));
        }
    }
}

LeaderboardItem* BlimksLeaderboardPopup::Item(const std::string& fbId) const {
    const auto found = m_leaderboardItems.find(fbId);
    return found != m_leaderboardItems.end() ? found->second.Get() : nullptr;
}

void BlimksLeaderboardUserInfoPopup::Describe(Fields<BlimksLeaderboardUserInfoPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_userName", &BlimksLeaderboardUserInfoPopup::m_userName);
    fields.Add("m_userRank", &BlimksLeaderboardUserInfoPopup::m_userRank);
    fields.Add("m_userLevel", &BlimksLeaderboardUserInfoPopup::m_userLevel);
    fields.Add("m_userFBSprite", &BlimksLeaderboardUserInfoPopup::m_userFBSprite);
    fields.Add("m_heartButton", &BlimksLeaderboardUserInfoPopup::m_heartButton);
    fields.Add("m_homeButton", &BlimksLeaderboardUserInfoPopup::m_homeButton);
}

// Must run before the intro starts, since OnIntroStart reads the friend's id to decide on the
// heart button. The texts are set from the member because the parameter has been moved from.
void BlimksLeaderboardUserInfoPopup::Init(LeaderboardUserInfoData data) {
    m_playerData = std::move(data);
    m_userName->SetText(m_playerData.userName);
    m_userRank->SetText(std::to_string(m_playerData.rank));
    m_userLevel->SetText(std::to_string(m_playerData.level));
}

// Listening lasts from the start of the intro to the start of the outro, so a click while the
// popup is closing does nothing.
void BlimksLeaderboardUserInfoPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    Listen(m_homeButton, &BlimksLeaderboardUserInfoPopup::OnHomeClicked);
    Listen(m_heartButton, &BlimksLeaderboardUserInfoPopup::OnHeartClicked);
    if (m_heartButton) {
        // The player's own row has no one to send to.
        m_heartButton->SetInteractable(!m_playerData.facebookId.empty() &&
                                       m_playerData.facebookId != Platform::SocialNetwork().FacebookId());
    }
}

// Without a transactional manager nothing is sent and the button stays usable. After a send it is
// disabled, and the next OnIntroStart decides afresh.
void BlimksLeaderboardUserInfoPopup::OnHeartClicked() {
    TransactionalManager* pushes = TransactionalManager::instance;
    if (pushes == nullptr || !m_heartButton->IsInteractable()) {
        return;
    }
    pushes->SendNotifications(TransactionalManager::NotificationType::HeartSent,
                              std::vector<std::string>{m_playerData.facebookId});
    // One heart a visit.
    m_heartButton->SetInteractable(false);
}

void BlimksLeaderboardUserInfoPopup::OnOutroStart() {
    StopListening(m_homeButton, &BlimksLeaderboardUserInfoPopup::OnHomeClicked);
    StopListening(m_heartButton, &BlimksLeaderboardUserInfoPopup::OnHeartClicked);
    ClosePopup::OnOutroStart();
}

// The id is compared because a picture may belong to another friend. The empty check matters when
// the popup itself has no id: two empty ids would otherwise match. A missing picture leaves the
// current one in place.
void BlimksLeaderboardUserInfoPopup::HandlePictureCallback(std::string_view id, const Sprite& picture) const {
    if (picture && !id.empty() && id == m_playerData.facebookId) {
        m_userFBSprite->SetOverrideSprite(picture);
    }
}

} // namespace Vektal
