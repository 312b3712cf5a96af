/*
 * Fetches a challenge's standings, lays them out as leaderboard rows and runs the popups around
 * them, for both the area challenge and the level-cap one. A popup is first given its challenge
 * state through InitPopup; when its intro ends it loads the rankings, Build turns the answers into
 * fixed slots, and the scrolling list asks back for one cell per filled slot. The player's own row
 * lives in the extra slot after the leading ones and is drawn apart from the list. A generation
 * counter discards answers that arrive after the popup closes or loads again, while Update watches
 * the clock and switches the popup to its ended state. The end popup and the first-time notice are
 * simpler screens that only show a rank or an objective.
 */
#include "Blimks/Challenges/ChallengeLeaderboard.h"

#include "Blimks/Accounts/FacebookLoginFlowController.h"
#include "Blimks/Accounts/SocialConnect.h"

#include "Blimks/Challenges/ChallengeModeHUD.h"
#include "Blimks/Rewards/RewardChestTooltip.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Village/Hud/VillageHud.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Scrolling/ScrollView.h"
#include "engine/UI/Widgets/Button.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/Saves/BlimksSaveService.h"

#include <fmt/format.h>

namespace Vektal {

using Halvex::Analytics;

// Every kind other than Area gets the level-cap manager. The result is checked for null by the
// callers here, which then carry on as if no challenge were in use.
ChallengeManagerBase* ManagerFor(ChallengeScreenKind kind) {
    if (kind == ChallengeScreenKind::Area) {
        return AreaChallengeManager::Instance();
    }
    return ChallengeManager::Instance();
}

// The rows

ChallengeStandings ChallengeStandings::Build(const std::optional<std::vector<LeaderboardData>>& top,
                                             const std::optional<LeaderboardData>& own, const std::string& playerId,
                                             bool expired, bool emptyRowsActive) {
    // Slots 0 to TopRows - 1 hold ranks 1 to TopRows, and slot TopRows holds the player's own row
    // when they rank below those. A slot that nobody fills keeps rank -1, which the rest of the
    // code reads as empty.
    ChallengeStandings standings;
    for (ChallengeRowData& slot : standings.slots) {
        // On an empty row this flag means "hide": ScrollCellContent switches off the node of an
        // empty row that carries it, and only blanks the row otherwise.
        slot.isActivePlayer = emptyRowsActive;
    }
    // No answer about the player counts as unranked, the same as a rank below 1, so the list then
    // opens at its top.
    const int ownRank = own ? own->playerRank : -1;
    ChallengeRowData& ownSlot = standings.slots[TopRows];
    // Only a rank beyond the leading rows earns the separate row; a player within them would
    // otherwise appear twice. With a TopRows of 50, rank 51 fills this slot and rank 50 leaves a
    // placeholder.
    if (own && ownRank > TopRows) {
        ownSlot = {ownRank, playerId, "", own->playerScore, own->playerCrowns, true, expired};
    } else if (own) {
        // The player is among the leading rows, or unranked: the placeholder row, which hides itself.
        ownSlot = {.isActivePlayer = true};
    }
    for (const LeaderboardData& row : top.value_or(std::vector<LeaderboardData>{})) {
        // Ranks count from 1 and slots from 0, so rank 1 goes to slot 0. Skipping ranks outside
        // the range keeps the index within the leading slots. If two rows claim the same rank, the
        // later one replaces the earlier.
        if (row.playerRank < 1 || row.playerRank > TopRows) {
            continue;
        }
        const bool isPlayer = row.playerId == playerId;
        standings.slots[row.playerRank - 1] = {row.playerRank,   row.playerId, row.facebookId, row.playerScore,
                                               row.playerCrowns, isPlayer,     expired};
        // This comes from the list itself, not from the separate rank request, and stays unset
        // when the player isn't in the list. LoadStandings passes it on to the manager.
        if (isPlayer) {
            standings.rankAmongTop = row.playerRank;
        }
    }
    // Picks the slot at which the list should open: the top for an unranked player, near the end
    // for one below the list, otherwise the player's own slot. Rank 7 gives index 6.
    if (ownRank < 1) {
        standings.firstShownIndex = 0;
    } else if (ownRank > TopRows) {
        standings.firstShownIndex = TopRows - 2;
    } else {
        standings.firstShownIndex = ownRank - 1;
    }
    return standings;
}

void AreaChallengeZoneConfig::Describe(Fields<AreaChallengeZoneConfig>& fields) {
    fields.Add("zone", &AreaChallengeZoneConfig::zone);
    fields.Add("headerTransform", &AreaChallengeZoneConfig::headerTransform);
    fields.Add("zoneSprite", &AreaChallengeZoneConfig::zoneSprite);
    fields.Add("textKey", &AreaChallengeZoneConfig::textKey);
}

// Returns the entry for the zone, else the entry for zone 0, else null. With entries for zones 0
// and 3, asking for 3 gives the second and asking for 9 gives the first. The pointer leads into
// the caller's vector, so it must not outlive that vector or be kept across a change to it.
const AreaChallengeZoneConfig* PickZoneConfig(const std::vector<AreaChallengeZoneConfig>& configs, int zone) {
    const AreaChallengeZoneConfig* fallback = nullptr;
    for (const AreaChallengeZoneConfig& config : configs) {
        if (config.headerTransform) {
            // The header goes off even for the entry about to be returned; DressForZone switches
            // the chosen one on again afterwards.
            config.headerTransform->SetActive(false);
        }
        if (config.zone == zone) {
            return &config;
        }
        // Remembered rather than returned, since an exact match may still follow.
        if (config.zone == 0) {
            fallback = &config;
        }
    }
    return fallback;
}

namespace {

/// What the first-time notice says the rankings count when no challenge is in use.
const std::string ObjectiveWithoutChallenge = "AreaChallenge_WinLevels";

/// Dresses a screen for the zone of the challenge in use; zone 0 without one.
void DressForZone(const std::vector<AreaChallengeZoneConfig>& configs, Image* image, Text* text,
                  const std::string& nameFormatKey) {
    const ChallengeModeData* challenge =
        AreaChallengeManager::Instance() != nullptr ? AreaChallengeManager::Instance()->challengeData() : nullptr;
    const AreaChallengeZoneConfig* config = PickZoneConfig(configs, challenge != nullptr ? challenge->zone : 0);
    // With neither a matching entry nor a zone 0 entry, the image and text keep whatever they
    // showed before.
    if (config == nullptr) {
        return;
    }
    if (config->headerTransform) {
        config->headerTransform->SetActive(true);
    }
    if (image != nullptr && config->zoneSprite) {
        image->SetSprite(config->zoneSprite);
    }
    if (text == nullptr) {
        return;
    }
    const std::string zoneName = Localization::GetText(config->textKey);
    std::string shown = zoneName;
    if (!nameFormatKey.empty()) {
        // The pattern is translated text known only at run time, so it can't be checked when
        // compiling. A translation with a broken placeholder throws here, and the bare zone name
        // is shown instead of letting the exception escape from the popup.
        try {
            shown = fmt::format(fmt::runtime(Localization::GetText(nameFormatKey)), zoneName);
        } catch (const fmt::format_error&) {
            shown = zoneName;
        }
    }
    text->SetText(shown);
}

} // namespace

// A row

void ChallengeLeaderboardItem::Describe(Fields<ChallengeLeaderboardItem>& fields) {
    fields.Add("m_kind", &ChallengeLeaderboardItem::m_kind);
    fields.Add("m_rankText", &ChallengeLeaderboardItem::m_rankText);
    fields.Add("m_nameText", &ChallengeLeaderboardItem::m_nameText);
    fields.Add("m_scoreText", &ChallengeLeaderboardItem::m_scoreText);
    fields.Add("m_starIcon", &ChallengeLeaderboardItem::m_starIcon);
    fields.Add("m_animator", &ChallengeLeaderboardItem::m_animator);
    fields.Add("m_crownsText", &ChallengeLeaderboardItem::m_crownsText);
    fields.Add("m_crownsObject", &ChallengeLeaderboardItem::m_crownsObject);
    fields.Add("m_activePlayerBorder", &ChallengeLeaderboardItem::m_activePlayerBorder);
    fields.Add("m_chestTooltip", &ChallengeLeaderboardItem::m_chestTooltip);
    fields.Add("m_activePlayerNameKey", &ChallengeLeaderboardItem::m_activePlayerNameKey);
}

// Sends the remembered state to the animator again whenever the row is enabled, so that a row
// switched off and on, as recycled cells are, comes back in the state it was last given.
void ChallengeLeaderboardItem::OnEnable() {
    SetState(m_currentAnimatorState);
}

// The state is stored even without an animator, because OnEnable reads it back later.
void ChallengeLeaderboardItem::SetState(int state) {
    m_currentAnimatorState = state;
    if (m_animator) {
        m_animator->SetInteger("State", state);
    }
}

void ChallengeLeaderboardItem::ResetData() {
    if (m_activePlayerBorder) {
        m_activePlayerBorder->SetActive(false);
    }
    if (m_nameText) {
        m_nameText->SetText("");
    }
    if (m_scoreText) {
        m_scoreText->SetText("");
    }
    if (m_rankText) {
        m_rankText->SetText("0");
    }
    if (m_starIcon) {
        m_starIcon->SetActive(false);
    }
    if (m_crownsObject) {
        m_crownsObject->SetActive(false);
    }
}

// Chooses the name without touching any widget. The tag uses at most the first five characters of
// the id, so "1a7f3c" becomes "player#1a7f3". The area list also has a localized name for the
// player's own row, used only when that text exists. A minor never gets the social placeholder:
// even a row with a social id falls back to the tag, or to "unknownID" when the id is empty.
std::string ChallengeLeaderboardItem::NameOf(const ChallengeRowData& row, bool areaList, bool viewerIsMinor) {
    const std::string tagged = "player#" + row.playerId.substr(0, 5);
    if (areaList) {
        std::string base = row.playerId.empty() ? "unknownID" : tagged;
        if (row.isActivePlayer && Localization::HasTextId(DEFAULT_ACTIVE_PLAYER_NAME_KEY)) {
            base = Localization::GetText(DEFAULT_ACTIVE_PLAYER_NAME_KEY);
        }
        // Nothing in the game fills the names of social rows.
        return viewerIsMinor || row.facebookId.empty() ? base : "Loading ...";
    }
    if (viewerIsMinor) {
        return row.playerId.empty() ? "unknownID" : tagged;
    }
    return row.facebookId.empty() ? tagged : "Loading ...";
}

// Shortens the last name to its first character: "Sam" and "Reed" give "Sam R.", while a last name
// of just "R" gives "Sam R" with no full stop, since nothing was cut. If either part is empty, the
// other is returned whole.
std::string ChallengeLeaderboardItem::FormatName(const std::string& first, const std::string& last) {
    if (last.empty()) {
        return first;
    }
    if (first.empty()) {
        return last;
    }
    return first + " " + last.substr(0, 1) + (last.size() >= 2 ? "." : "");
}

// Fills the row from a slot. Null or rank -1 blanks it, and the placeholder of the active player
// also disappears altogether. Rank 0 isn't empty: LoadStandings uses it for a player whose rank is
// unknown, and that row is shown.
void ChallengeLeaderboardItem::ScrollCellContent(const ChallengeRowData* row) {
    if (row == nullptr || row->playerRank == -1) {
        ResetData();
        SetState(DeactiveState);
        if (row != nullptr && row->isActivePlayer) {
            GetNode()->SetActive(false);
        }
        return;
    }
    // A recycled row may have been hidden by its previous content, so it has to be switched on
    // again before it is filled.
    GetNode()->SetActive(true);
    SetState(row->isTimeExpired ? DeactiveState : ActiveState);
    const bool areaList = m_kind == ChallengeScreenKind::Area;
    if (m_nameText) {
        m_nameText->SetText(NameOf(*row, areaList, CoppaCompliance::IsMinor()));
    }
    if (m_scoreText) {
        m_scoreText->SetText(Localization::ConvertInt(row->playerScore));
    }
    UpdateRank(row->playerRank);
    // Crowns are shown from one upwards; the number is still written below while its holder is
    // hidden.
    if (m_crownsObject) {
        m_crownsObject->SetActive(row->playerCrowns >= 1);
    }
    if (m_crownsText) {
        m_crownsText->SetText(std::to_string(row->playerCrowns));
    }
    if (m_activePlayerBorder) {
        m_activePlayerBorder->SetActive(row->isActivePlayer);
    }
    m_isActivePlayer = row->isActivePlayer;
}

// Shows the rank and makes the chest tooltip match it, so a row's rank and promised reward change
// together.
void ChallengeLeaderboardItem::UpdateRank(int rank) {
    m_playerRank = rank;
    if (m_rankText) {
        m_rankText->SetText(std::to_string(rank));
    }
    if (m_starIcon) {
        // The star marks ranks 1 to 100 inclusive, so rank 0, used for an unknown rank, has none.
        m_starIcon->SetActive(rank >= 1 && rank <= 100);
    }
    RewardSystemService* rewards = RewardSystemService::Instance();
    if (!m_chestTooltip || rewards == nullptr) {
        return;
    }
    // The level-cap challenge maps a rank straight to a chest type. The other branch needs the
    // reward pool of the current challenge as well, and uses pool 0 when there is none.
    if (m_kind == ChallengeScreenKind::LevelCap) {
        m_chestTooltip->SetChestType(RewardSystemService::GetChestTypeForBruskRank(rank));
        return;
    }
    const ChallengeModeData* challenge = ManagerFor(m_kind) != nullptr ? ManagerFor(m_kind)->challengeData() : nullptr;
    // Kept in a member rather than a local because the tooltip is handed its address, which has to
    // stay valid after this method returns.
    m_tooltipReward =
        rewards->GetRewardBasedOnRankForAreaChallenge(challenge != nullptr ? challenge->rewardPool : 0, rank);
    m_chestTooltip->SetRewardData(&m_tooltipReward);
}

// The leaderboard

void ChallengeLeaderboardPopup::Describe(Fields<ChallengeLeaderboardPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_kind", &ChallengeLeaderboardPopup::m_kind);
    fields.Add("m_homeButton", &ChallengeLeaderboardPopup::m_homeButton);
    fields.Add("m_playButton", &ChallengeLeaderboardPopup::m_playButton);
    fields.Add("m_collectButton", &ChallengeLeaderboardPopup::m_collectButton);
    fields.Add("m_socialLoginButton", &ChallengeLeaderboardPopup::m_socialLoginButton);
    fields.Add("m_nonFBStuff", &ChallengeLeaderboardPopup::m_nonFBStuff);
    fields.Add("m_timerText", &ChallengeLeaderboardPopup::m_timerText);
    fields.Add("m_objectiveText", &ChallengeLeaderboardPopup::m_objectiveText);
    fields.Add("m_list", &ChallengeLeaderboardPopup::m_list);
    fields.Add("m_ownRowParent", &ChallengeLeaderboardPopup::m_ownRowParent);
    fields.Add("m_loadingPanelObject", &ChallengeLeaderboardPopup::m_loadingPanelObject);
    fields.Add("m_noteText", &ChallengeLeaderboardPopup::m_noteText);
    fields.Add("m_rowPrefab", &ChallengeLeaderboardPopup::m_rowPrefab);
    fields.Add("m_zoneImage", &ChallengeLeaderboardPopup::m_zoneImage);
    fields.Add("m_zoneText", &ChallengeLeaderboardPopup::m_zoneText);
    fields.Add("m_zoneConfigs", &ChallengeLeaderboardPopup::m_zoneConfigs);
}

// Prepares the popup before it opens; the rankings are loaded later, in OnIntroEnd. The expired
// and victory flags have to be set before HandleExpired runs, since it raises the first and reads
// the second to decide about the collect button.
void ChallengeLeaderboardPopup::InitPopup(std::optional<ActiveChallengeState> data, std::string currentUserId,
                                          bool isVictoryPopup) {
    m_standings.reset();
    if (m_playButton) {
        m_playButton->GetNode()->SetActive(true);
        // Play is visible but can't be pressed until LoadStandings has finished, and stays that
        // way if the challenge is over.
        m_playButton->SetInteractable(false);
    }
    m_challengeExpired = false;
    m_activeChallengeData = std::move(data);
    m_isVictoryFlow = isVictoryPopup;
    m_currentPlayerId = std::move(currentUserId);
    if (m_kind == ChallengeScreenKind::Area) {
        DressForZone(m_zoneConfigs, m_zoneImage, m_zoneText, "");
    }
    if (!m_activeChallengeData) {
        HandleExpired();
    }
    ChallengeManagerBase* manager = Manager();
    if (manager != nullptr && manager->challengeData() != nullptr && m_objectiveText) {
        m_objectiveText->SetText(Localization::GetText(manager->challengeData()->blurbId));
    }
    // After a level, the time left picks the buttons: with 30 seconds left the player gets home
    // and play, with 0 only collect. Outside that flow play stands alone, unless HandleExpired has
    // already run, in which case its choice is left as it is.
    if (m_isVictoryFlow) {
        const auto remaining = m_activeChallengeData ? m_activeChallengeData->timeRemaining() : std::nullopt;
        const bool ended = remaining && remaining->TotalSeconds() <= 0;
        ShowButtons(!ended, !ended, ended);
    } else if (!m_challengeExpired) {
        ShowButtons(false, true, false);
    }
}

// Shows made-up rankings without a manager or the cloud. Leaving the challenge state empty makes
// Update return early, so the fixed timer text isn't overwritten. As long as the current player id
// is empty, the intro neither clears these rows nor loads real ones over them.
void ChallengeLeaderboardPopup::FillWithSampleData() {
    m_activeChallengeData.reset();
    m_isVictoryFlow = false;
    m_challengeExpired = false;
    if (m_objectiveText) {
        m_objectiveText->SetText(Localization::GetText("AreaChallenge_PopBubbles"));
    }
    if (m_zoneText) {
        m_zoneText->SetText(Localization::GetText("AreaZoneName_Jungle"));
    }
    if (m_timerText) {
        m_timerText->SetText("2" + Localization::GetText("DaysAbbreviation") + " 23" +
                             Localization::GetText("HoursAbbreviation"));
    }
    std::vector<LeaderboardData> top;
    // Scores fall by 450 a rank: 119550, 119100 and 118650.
    for (const int rank : {1, 2, 3}) {
        top.push_back({.playerId = fmt::format("{}a7f3", rank),
                       .playerRank = rank,
                       .playerScore = 120000 - rank * 450,
                       .playerCrowns = 3});
    }
    // Rank 250 is meant to lie beyond the leading rows, so that the separate own row shows in the
    // sample too.
    m_standings = ChallengeStandings::Build(top, LeaderboardData{.playerRank = 250, .playerScore = 3100}, "sample",
                                            false, m_kind == ChallengeScreenKind::Area);
    ShowRows();
    ShowButtons(false, true, false);
}

void ChallengeLeaderboardPopup::ShowButtons(bool home, bool play, bool collect) {
    if (m_homeButton) {
        m_homeButton->GetNode()->SetActive(home);
    }
    if (m_playButton) {
        m_playButton->GetNode()->SetActive(play);
    }
    if (m_collectButton) {
        m_collectButton->GetNode()->SetActive(collect);
    }
}

void ChallengeLeaderboardPopup::OnEnable() {
    ClosePopup::OnEnable();
    Listen(m_playButton, &ChallengeLeaderboardPopup::OnPlay);
    Listen(m_homeButton, &ChallengeLeaderboardPopup::OnHome);
    Listen(m_collectButton, &ChallengeLeaderboardPopup::OnCollect);
    Listen(m_socialLoginButton, &ChallengeLeaderboardPopup::OnSocialLogin);
}

void ChallengeLeaderboardPopup::OnDisable() {
    StopListening(m_playButton, &ChallengeLeaderboardPopup::OnPlay);
    StopListening(m_homeButton, &ChallengeLeaderboardPopup::OnHome);
    StopListening(m_collectButton, &ChallengeLeaderboardPopup::OnCollect);
    StopListening(m_socialLoginButton, &ChallengeLeaderboardPopup::OnSocialLogin);
    ClosePopup::OnDisable();
}

void ChallengeLeaderboardPopup::OnSocialLogin() {
    SignInFromPopup(*this, m_loginFlow, this, [this] {
        if (m_nonFBStuff) {
            m_nonFBStuff->SetActive(false);
        }
        // In the village the scene loads again with the player linked; elsewhere the popup stays open.
        if (Scenes::ActiveName() != "Collection") {
            return false;
        }
        // The listeners of these buttons are dropped before the scene is loaded again, so that a
        // late click can't reach handlers belonging to the scene being left.
        PlayButtonClickedEvent.Clear();
        HomeButtonClickedEvent.Clear();
        CollectButtonClickedEvent.Clear();
        return true;
    });
}

void ChallengeLeaderboardPopup::OnIntroStart() {
    ClosePopup::OnIntroStart();
    // Takes away rows from an earlier opening while the popup slides in. An empty id marks sample
    // data, whose rows have to stay.
    if (!m_currentPlayerId.empty()) {
        ClearRows();
    }
}

void ChallengeLeaderboardPopup::OnIntroEnd() {
    ClosePopup::OnIntroEnd();
    if (m_nonFBStuff) {
        // Offered to everyone old enough, linked or not: a linked player may sign in again (the reward is paid once).
        m_nonFBStuff->SetActive(!CoppaCompliance::IsMinor());
    }
    // Sample rows are already in place and there is no player to ask the cloud about.
    if (m_currentPlayerId.empty() && m_standings) {
        return;
    }
    ChallengeManagerBase* manager = Manager();
    const ChallengeModeData* challenge = manager != nullptr ? manager->challengeData() : nullptr;
    const auto remaining = m_activeChallengeData ? m_activeChallengeData->timeRemaining() : std::nullopt;
    // A missing challenge state or an unknown remaining time counts as expired, which gives the
    // rows their inactive look.
    const bool expired = !remaining || remaining->TotalSeconds() <= 0;
    // With no challenge there is no id to ask for. Standings built from nothing contain only empty
    // slots, so ShowRows clears the list and hides the loading panel.
    if (challenge == nullptr) {
        m_standings = ChallengeStandings::Build(std::nullopt, std::nullopt, m_currentPlayerId, expired,
                                                m_kind == ChallengeScreenKind::Area);
        ShowRows();
        return;
    }
    LoadStandings(challenge->ID, m_currentPlayerId, expired);
}

void ChallengeLeaderboardPopup::OnOutroStart() {
    // Makes any load still waiting stale, so that its answer doesn't fill a popup that is on its
    // way out.
    ++m_loadGeneration;
    ClosePopup::OnOutroStart();
}

// Loads both rankings and then shows them. The strings are taken by value because a coroutine goes
// on after its caller has returned, when references to the caller's data might no longer hold.
// Each call takes a new generation number, so the latest call wins: if a second load starts during
// the first, the first finds 2 where it holds 1 and stops without changing anything.
Task<> ChallengeLeaderboardPopup::LoadStandings(std::string challengeId, std::string playerId, bool expired) {
    const int generation = ++m_loadGeneration;
    m_loading = true;
    // While the standings are empty GetNumberOfCells answers 0, so the list can't ask for cells of
    // the previous load.
    m_standings.reset();
    if (m_loadingPanelObject) {
        m_loadingPanelObject->SetActive(true);
    }
    if (m_noteText) {
        m_noteText->GetNode()->SetActive(false);
    }
    BlimksDynamoDB* cloud = BlimksDynamoDB::Instance();
    std::optional<std::vector<LeaderboardData>> top;
    std::optional<LeaderboardData> own;
    if (cloud != nullptr) {
        auto topTask = cloud->GetChallengeTopNPlayers(challengeId);
        auto ownTask = cloud->GetChallengeRankForPlayer(challengeId, playerId);
        top = co_await topTask;
        own = co_await ownTask;
    }
    // Has to come after the last wait and before any member is written. A stale load leaves even
    // the loading panel alone, as that now belongs to the newer load.
    if (generation != m_loadGeneration) {
        co_return;
    }
    m_loading = false;
    m_standings = ChallengeStandings::Build(top, own, playerId, expired, m_kind == ChallengeScreenKind::Area);
    // The place found in the list replaces the rank the manager holds. A player outside the
    // leading rows leaves it unchanged.
    if (m_standings->rankAmongTop && Manager() != nullptr) {
        Manager()->playerRank = *m_standings->rankAmongTop;
    }
    // No answer and an empty answer both count as failed but get different notes: offline for the
    // first, empty for the second.
    const bool failed = !top || top->empty();
    if (failed && m_noteText) {
        // What the cloud answered is unusable or empty: the player sees their own row and why the rest is missing.
        m_noteText->GetNode()->SetActive(true);
        m_noteText->SetText(Localization::GetText(top ? "ChallengeLeaderboard_Empty" : "ChallengeLeaderboard_Offline"));
    }
    // Build fills this id only when the player ranks below the leading rows; that row already has
    // the cloud's numbers and is kept.
    if (failed && !m_standings->slots[ChallengeStandings::TopRows].playerId.empty()) {
        // The own row is already the one to show.
    } else if (failed) {
        const BlimksPlayerData& record = BlimksSaveService::Record();
        const int progress =
            m_kind == ChallengeScreenKind::Area ? record.areaChallengeProgress : record.challengeProgress;
        // Uses the player's cloud entry if it came, else the progress in the save. Without an
        // entry and with 40 saved, the row shows rank 0 and score 40. The rank is 0 and not -1
        // because ShowRows leaves out a row with -1.
        m_standings->slots[ChallengeStandings::TopRows] = {own && own->playerRank > 0 ? own->playerRank : 0,
                                                           playerId,
                                                           "",
                                                           own ? own->playerScore : progress,
                                                           own ? own->playerCrowns : 0,
                                                           true,
                                                           expired};
    }
    ShowRows();
    // The challenge can be played whatever the rankings answered.
    if (m_playButton && !m_challengeExpired) {
        m_playButton->SetInteractable(true);
    }
}

// The index list is emptied before the reload, since the list asks GetNumberOfCells during it and
// has to hear 0. The popup also registers as the list's source here, which is why ShowRows calls
// this before its own reload.
void ChallengeLeaderboardPopup::ClearRows() {
    m_shownSlots.clear();
    if (m_list) {
        m_list->SetSource(this);
        m_list->ReloadData();
    }
    if (m_ownRowParent) {
        for (Node* child : m_ownRowParent->Children()) {
            DestroyImmediate(child);
        }
    }
}

void ChallengeLeaderboardPopup::MakeParts() {
    ClosePopup::MakeParts();
    // The check on the member allows one hidden copy of the row at most, however often this is
    // called.
    if (!m_picturesRow && m_rowPrefab) {
        m_picturesRow = Instantiate(m_rowPrefab, GetNode());
        m_picturesRow->SetActive(false);
    }
}

// Rebuilds everything from the standings. The loading panel is hidden and the old rows are cleared
// first, so even an early return leaves an empty list and not an outdated one.
void ChallengeLeaderboardPopup::ShowRows() {
    if (m_loadingPanelObject) {
        m_loadingPanelObject->SetActive(false);
    }
    ClearRows();
    if (!m_standings || !m_rowPrefab || !m_list) {
        return;
    }
    int playerRow = 0;
    for (int index = 0; index < ChallengeStandings::TopRows; ++index) {
        // Empty slots make no cells, in either list.
        if (m_standings->slots[index].playerRank == -1) {
            continue;
        }
        if (index < m_standings->firstShownIndex) {
            // Counts the filled rows above the opening slot, because gaps make no cells and slot
            // numbers would overshoot. For rank 5 with no gaps this ends at 4.
            playerRow = static_cast<int>(m_shownSlots.size()) + 1;
        }
        // Maps a cell to its slot: if only ranks 1 and 3 are filled the list holds 0 and 2, and
        // cell 1 shows slot 2.
        m_shownSlots.push_back(index);
    }
    // The list opens at the player's row, a few rows down so that the player above shows too.
    const auto shown = static_cast<int>(m_shownSlots.size());
    // The list takes a position from 0 to 1. With ten rows and four above the player it is (4 - 2)
    // / 9, about 0.22. The clamp brings the negative result of the first two places to 0, and a
    // single row skips the division, which would be by zero.
    m_list->ReloadData(
        shown > 1 ? std::clamp(static_cast<float>(playerRow - 2) / static_cast<float>(shown - 1), 0.0f, 1.0f) : 0.0f);
    const ChallengeRowData& own = m_standings->slots[ChallengeStandings::TopRows];
    if (own.playerRank != -1 && m_ownRowParent) {
        Instantiate<ChallengeLeaderboardItem>(m_rowPrefab, m_ownRowParent)->ForceCellContent(own);
    }
}

int ChallengeLeaderboardPopup::GetNumberOfCells(RecyclingList& /*scroller*/) {
    return m_standings ? static_cast<int>(m_shownSlots.size()) : 0;
}

float ChallengeLeaderboardPopup::GetCellViewSize(RecyclingList& /*scroller*/, int /*dataIndex*/) {
    // The height of a row.
    constexpr float RowHeight = 112;
    return RowHeight;
}

// The index counts cells, not ranks, so it passes through m_shownSlots before the standings are
// read. Both lookups check their bounds and throw if the two ever disagree.
CellView* ChallengeLeaderboardPopup::GetCellView(RecyclingList& scroller, int dataIndex) {
    CellView* cell = scroller.GetCellView(m_rowPrefab);
    if (auto* item = cell->GetNode()->GetComponent<ChallengeLeaderboardItem>(); item != nullptr && m_standings) {
        item->ScrollCellContent(&m_standings->slots.at(static_cast<std::size_t>(m_shownSlots.at(dataIndex))));
    }
    return cell;
}

// Watches the clock each frame. Once the challenge has expired it only keeps play disabled, so
// HandleExpired runs once per expiry and not every frame.
void ChallengeLeaderboardPopup::Update() {
    ClosePopup::Update();
    if (m_challengeExpired) {
        if (m_playButton) {
            m_playButton->SetInteractable(false);
        }
        return;
    }
    if (!m_activeChallengeData) {
        return;
    }
    const auto remaining = m_activeChallengeData->timeRemaining();
    if (remaining && remaining->TotalSeconds() > 0) {
        if (m_timerText) {
            m_timerText->SetText(m_activeChallengeData->TimeRemainingText());
        }
    } else {
        HandleExpired();
    }
}

// Puts the popup in its ended state, either at once from InitPopup when there is no challenge or
// from Update when time runs out. The flag also stops a load that finishes later from enabling
// play again.
void ChallengeLeaderboardPopup::HandleExpired() {
    if (m_timerText) {
        m_timerText->SetText(Localization::GetText("EndedBChallenge") + " 0" +
                             Localization::GetText("MinutesAbbreviation") + " 0" +
                             Localization::GetText("SecondsAbbreviation"));
    }
    m_challengeExpired = true;
    if (m_objectiveText) {
        m_objectiveText->SetText(Localization::GetText("Challenge_Ended"));
    }
    if (m_playButton) {
        m_playButton->SetInteractable(false);
    }
    ChallengeManagerBase* manager = Manager();
    // Collect replaces the other buttons only if a reward is due or the popup follows a level.
    // Otherwise the buttons stay as they were, with play disabled.
    if ((manager != nullptr && manager->ShouldRewardPlayerIfChallengeComplete()) || m_isVictoryFlow) {
        ShowButtons(false, false, true);
    }
}

// Only announces the click; closing the popup and starting a level are left to whoever listens.
void ChallengeLeaderboardPopup::OnPlay() {
    if (m_kind == ChallengeScreenKind::Area) {
        Analytics::Basic_Event("AreaChallengeLeaderboardPopup_Play");
    }
    PlayButtonClickedEvent.Invoke();
}

// The end popup

void ChallengeEndPopup::Describe(Fields<ChallengeEndPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_rankText", &ChallengeEndPopup::m_rankText);
    fields.Add("m_loadingOverlay", &ChallengeEndPopup::m_loadingOverlay);
}

// Goes before ShowRank: the old number is wiped so that a reopened popup doesn't show the previous
// rank under the overlay.
void ChallengeEndPopup::ShowLoading() {
    if (m_loadingOverlay) {
        m_loadingOverlay->SetActive(true);
    }
    if (m_rankText) {
        m_rankText->SetText("");
    }
}

void ChallengeEndPopup::ShowRank(int rank) {
    if (m_rankText) {
        // An unknown rank such as -1 is shown as 0.
        m_rankText->SetText(std::to_string(std::max(rank, 0)));
    }
    if (m_loadingOverlay) {
        m_loadingOverlay->SetActive(false);
    }
}

// The first-time notice

void AreaChallengeAdvisePopup::Describe(Fields<AreaChallengeAdvisePopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_zoneImage", &AreaChallengeAdvisePopup::m_zoneImage);
    fields.Add("m_zoneText", &AreaChallengeAdvisePopup::m_zoneText);
    fields.Add("m_bodyText", &AreaChallengeAdvisePopup::m_bodyText);
    fields.Add("m_leaderboardButton", &AreaChallengeAdvisePopup::m_leaderboardButton);
    fields.Add("m_zoneImagesConfigs", &AreaChallengeAdvisePopup::m_zoneImagesConfigs);
    fields.Add("m_zoneNameBaseKey", &AreaChallengeAdvisePopup::m_zoneNameBaseKey);
    fields.Method("OpenLeaderboard", &AreaChallengeAdvisePopup::OpenLeaderboard);
}

void AreaChallengeAdvisePopup::OnEnable() {
    ClosePopup::OnEnable();
    DressForZone(m_zoneImagesConfigs, m_zoneImage, m_zoneText, m_zoneNameBaseKey);
    ShowObjective();
    Listen(m_leaderboardButton, &AreaChallengeAdvisePopup::OpenLeaderboard);
}

void AreaChallengeAdvisePopup::ShowObjective() const {
    if (!m_bodyText) {
        return;
    }
    const ChallengeModeData* challenge =
        AreaChallengeManager::Instance() != nullptr ? AreaChallengeManager::Instance()->challengeData() : nullptr;
    // Without a challenge (the popup browser's sample) it speaks of levels won, the plainest of the goals.
    const std::string& objective =
        challenge != nullptr && !challenge->blurbId.empty() ? challenge->blurbId : ObjectiveWithoutChallenge;
    m_bodyText->SetParameter("objective", Localization::GetText(objective));
}

void AreaChallengeAdvisePopup::OnDisable() {
    StopListening(m_leaderboardButton, &AreaChallengeAdvisePopup::OpenLeaderboard);
    ClosePopup::OnDisable();
}

void AreaChallengeAdvisePopup::OnCloseClicked() {
    ClosePopup::OnCloseClicked();
    Analytics::Basic_Event("AreaChallengeAdvisePopup_close");
    NewPopupService::Instance()->ClosePopup(this);
}

void AreaChallengeAdvisePopup::OpenLeaderboard() {
    Analytics::Basic_Event("AreaChallengeAdvisePopup_open_leaderboard");
    // Opening goes through the area challenge's HUD button, which is also given this popup's close
    // callback. If that button isn't found, only the analytics event is sent.
    if (auto* button = ChallengeModeHUD::Find(ChallengeScreenKind::Area)) {
        button->OpenLeaderboard(closeCallback);
    }
}

// Shows the level-cap leaderboard after a level and sends the player on to play or home. False
// means no popup could be had: neither callback will run, so the caller has to move on itself. The
// owner's address identifies the listeners, and the owner has to stay alive while they are
// attached.
bool OpenLevelCapLeaderboardAfterLevel(const Object& owner, std::function<void()> onPlay,
                                       std::function<void()> onHome) {
    IPopupService* popups = NewPopupService::Instance();
    auto* popup =
        popups != nullptr ? popups->GetPopup<ChallengeLeaderboardPopup>("BrusksChallengeLeaderboardPopup") : nullptr;
    if (popup == nullptr) {
        return false;
    }
    ChallengeManager* levelCap = ChallengeManager::Instance();
    popup->InitPopup(levelCap != nullptr ? levelCap->GetCurrentChallengeState() : std::nullopt,
                     BlimksSaveService::Record().playerId, true);
    // The listeners come off all four events before the popup closes. Were they still attached, a
    // close event raised by the closing would run the home path as well, even after the player had
    // pressed play.
    const auto close = [popups, popup, listener = &owner] {
        for (Event<>* event : {&popup->CloseEvent, &popup->PlayButtonClickedEvent, &popup->HomeButtonClickedEvent,
                               &popup->CollectButtonClickedEvent}) {
            event->RemoveAll(listener);
        }
        popups->ClosePopup(popup);
    };
    const auto home = [close, onHome] {
        close();
        if (onHome) {
            onHome();
        }
    };
    // Closing, home and collect all lead home. Earlier listeners of this owner are removed first,
    // so that opening the same popup again doesn't run the callback twice.
    for (Event<>* event : {&popup->CloseEvent, &popup->HomeButtonClickedEvent, &popup->CollectButtonClickedEvent}) {
        event->RemoveAll(&owner);
        event->Add(&owner, home);
    }
    popup->PlayButtonClickedEvent.RemoveAll(&owner);
    popup->PlayButtonClickedEvent.Add(&owner, [close, onPlay] {
        close();
        if (onPlay) {
            onPlay();
        }
    });
    popups->OpenAndCloseOthers(popup);
    return true;
}

} // namespace Vektal
