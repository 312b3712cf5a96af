/*
 * Fills one leaderboard row and keeps the preferences that carry a friend's details, and a request
 * to reopen the leaderboard, across a scene change. `Init` stores the row's id, level and rank,
 * and has to come before the picture callback, which compares the id it gets with the stored one.
 * The name arrives by callbacks of its own. A tap on a friend's name sends the row's data out as
 * an event, and the row opens nothing itself.
 */
#include "Blimks/PlayPopups/LeaderboardItem.h"

#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Player/LevelProgress.h"

namespace Vektal {

namespace {

/// The first letter, however many bytes that takes.
std::string Initial(const std::string& name) {
    // In UTF-8 each byte after a character's first has the bits 10xxxxxx. "É" is C3 89: 89 & C0
    // gives 80, so the second byte still belongs to the letter.
    const auto continues = [](unsigned char byte) { return (byte & 0xC0U) == 0x80U; };
    // The search starts at the second byte, so the name must not be empty.
    // `HandleFirstLastNameCallback` turns empty names away before it calls this.
    return {name.begin(), std::find_if_not(name.begin() + 1, name.end(), continues)};
}

// These strings name the stored values. A changed spelling, even of an odd one, would lose what
// was saved under the old key.
constexpr std::string_view FriendIdKey = "Pref_FacebookFriendsID";
constexpr std::string_view FriendNameKey = "Pref_FacebookFriendsName";
constexpr std::string_view FriendRankKey = "Pref_FacebookFriendsRank";
constexpr std::string_view FriendLevelKey = "Pref_FacebookFriendsLevel";
constexpr std::string_view ReopenLeaderboardKey = "CollectionOpenLoaderboardsPref";

} // namespace

void LeaderboardUserInfoData::SaveDataToPref(const LeaderboardUserInfoData& data) {
    Preferences::SetString(FriendIdKey, data.facebookId);
    Preferences::SetString(FriendNameKey, data.userName);
    Preferences::SetInt(FriendRankKey, data.rank);
    Preferences::SetInt(FriendLevelKey, data.level);
}

LeaderboardUserInfoData LeaderboardUserInfoData::LoadDataFromPref() {
    return {Preferences::GetString(FriendIdKey), Preferences::GetString(FriendNameKey),
            Preferences::GetInt(FriendRankKey), Preferences::GetInt(FriendLevelKey)};
}

void LeaderboardUserInfoData::SavePrefForSceneChange() {
    Preferences::SetInt(ReopenLeaderboardKey, 1);
}

bool LeaderboardUserInfoData::PrefSetForSceneChange() {
    return Preferences::GetInt(ReopenLeaderboardKey) == 1;
}

void LeaderboardUserInfoData::ClearPrefForSceneChange() {
    Preferences::SetInt(ReopenLeaderboardKey, 0);
}

void LeaderboardItem::Describe(Fields<LeaderboardItem>& fields) {
    fields.Add("m_rankText", &LeaderboardItem::m_rankText);
    fields.Add("m_nameText", &LeaderboardItem::m_nameText);
    fields.Add("m_levelText", &LeaderboardItem::m_levelText);
    fields.Add("m_playerImage", &LeaderboardItem::m_playerImage);
    fields.Add("m_nameButton", &LeaderboardItem::m_nameButton);
    fields.Add("m_medals", &LeaderboardItem::m_medals);
    fields.Add("m_crown", &LeaderboardItem::m_crown);
    fields.Add("m_crownCountText", &LeaderboardItem::m_crownCountText);
    fields.Add("m_rankAnimator", &LeaderboardItem::m_rankAnimator);
    fields.Add("m_shareButton", &LeaderboardItem::m_shareButton);
}

void LeaderboardItem::Start() {
    m_nameButton->ClickEvent.Add(this, &LeaderboardItem::HandleNameButtonClicked);
}

void LeaderboardItem::Init(std::string facebookId, int playerLevel, int playerRank,
                           std::shared_ptr<const BlimksPlayerData> playerData, bool isActivePlayer,
                           int numberOfCrowns) {
    m_facebookId = std::move(facebookId);
    // The index is turned into a level number once, here. The text, the getter and the tap event
    // all use the converted value.
    m_playerLevel = LevelNumberAfter(playerLevel);
    m_playerData = std::move(playerData);
    m_isActivePlayer = isActivePlayer;
    m_levelText->SetParameter("LevelID", std::to_string(m_playerLevel));
    UpdateRank(playerRank);
    // The share button is optional. It is hidden on the player's own row and left as it is on a
    // friend's.
    if (m_shareButton && isActivePlayer) {
        m_shareButton->SetActive(false);
    }

    const bool hasCrowns = numberOfCrowns > 0;
    m_crown->SetActive(hasCrowns);
    m_crownCountText->SetText(hasCrowns ? std::to_string(numberOfCrowns) : "");
    m_rankAnimator->SetBool("Small", hasCrowns);
}

void LeaderboardItem::UpdateRank(int playerRank) {
    m_playerRank = playerRank;
    m_rankText->SetText(std::to_string(playerRank));
    // Medals are matched to ranks by their order in the list: rank 2 lights only the second, and a
    // rank beyond the list, such as 4 with three medals, lights none.
    for (int rank = 1; Node * medal : m_medals) {
        medal->SetActive(playerRank == rank++);
    }
}

void LeaderboardItem::HandlePictureCallback(std::string_view facebookId, const Sprite& picture) const {
    // The check for an empty id keeps a picture without an owner off a row whose own id is empty.
    if (!facebookId.empty() && facebookId == m_facebookId && picture) {
        m_playerImage->SetOverrideSprite(picture);
    }
}

void LeaderboardItem::HandleUsernameCallback(std::string_view name) const {
    m_nameText->SetText(name);
}

void LeaderboardItem::HandleFirstLastNameCallback(const std::string& firstName, const std::string& lastName) const {
    if (firstName.empty() || lastName.empty()) {
        // At most one of the two names has text here, so joining them gives that one in full, or
        // nothing.
        HandleUsernameCallback(firstName + lastName);
        return;
    }
    const std::string initial = Initial(lastName);
    // "Ana" and "Smith" become "Ana S."; with the last name "S" nothing was cut off, so it stays
    // "Ana S" without the dot.
    HandleUsernameCallback(fmt::format("{} {}{}", firstName, initial, initial == lastName ? "" : "."));
}

void LeaderboardItem::HandleNameButtonClicked() {
    if (!m_isActivePlayer) {
        // The name sent is the one on show, so it may already be shortened.
        OpenSecondLeaderBoardPopupEvent.Invoke({m_facebookId, m_nameText->GetText(), m_playerRank, m_playerLevel});
    }
}

int LeaderboardItem::CompareTo(const LeaderboardItem* other) const {
    // Rank 2 against rank 5 gives -1 and sorts first; a null row counts as lower than this one.
    if (other == nullptr || other->m_playerRank < m_playerRank) {
        return 1;
    }
    return other->m_playerRank == m_playerRank ? 0 : -1;
}

} // namespace Vektal
