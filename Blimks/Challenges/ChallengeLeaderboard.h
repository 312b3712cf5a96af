#pragma once

#include "Blimks/Challenges/ChallengeManager.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Core/Enum.h"
#include "engine/Core/Node.h"
#include "engine/Data/Prefab.h"
#include "engine/UI/Scrolling/RecyclingList.h"
#include "model/Rewards/RewardData.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Vektal {

class Animator;
class Button;
class FacebookLoginFlowController;
class Image;
class RewardChestTooltipButton;
class ScrollView;
class Text;
struct LeaderboardData;

/// A row of a challenge's leaderboard.
struct ChallengeRowData {
    /// -1: an empty row.
    int playerRank = -1;
    std::string playerId;
    std::string facebookId;
    int playerScore = 0;
    int playerCrowns = 0;
    bool isActivePlayer = false;
    bool isTimeExpired = false;
};

/// The rows that a leaderboard shows: the leading 200 by rank, then the player's own row when the player ranks below
/// them, and the row to open the list at.
struct ChallengeStandings {
    static constexpr int TopRows = 200;

    std::array<ChallengeRowData, TopRows + 1> slots;
    int firstShownIndex = 0;
    /// The player's rank among the leading rows, when the player is among them.
    std::optional<int> rankAmongTop;

    /// None for an answer that failed. A row whose rank lies outside 1 to 200 is left out, so that it never takes the
    /// player's own row. `emptyRowsActive` marks the filler rows as the area list does, which hides them.
    static ChallengeStandings Build(const std::optional<std::vector<LeaderboardData>>& top,
                                    const std::optional<LeaderboardData>& own, const std::string& playerId,
                                    bool expired, bool emptyRowsActive);
};

/// Which challenge a screen belongs to.
enum class ChallengeScreenKind { Area, LevelCap };
DESCRIBE_ENUM(ChallengeScreenKind, Area, LevelCap);

[[nodiscard]] ChallengeManagerBase* ManagerFor(ChallengeScreenKind kind);

/// How a zone dresses a screen: its header, picture and name.
struct AreaChallengeZoneConfig {
    static void Describe(Fields<AreaChallengeZoneConfig>& fields);

    int zone = 0;
    Ref<Node> headerTransform;
    Sprite zoneSprite;
    std::string textKey;
};

/// The first config of the zone, else the last of zone 0; the headers passed on the way are hidden.
const AreaChallengeZoneConfig* PickZoneConfig(const std::vector<AreaChallengeZoneConfig>& configs, int zone);

/// One row of a challenge leaderboard.
class ChallengeLeaderboardItem : public Component {
public:
    static constexpr const char* DEFAULT_ACTIVE_PLAYER_NAME_KEY = "AreaChallenge_You";
    static constexpr int StartState = 0;
    static constexpr int ActiveState = 1;
    static constexpr int DeactiveState = 2;

    static void Describe(Fields<ChallengeLeaderboardItem>& fields);

    void OnEnable() override;
    void ScrollCellContent(const ChallengeRowData* row);
    void ForceCellContent(const ChallengeRowData& row) { ScrollCellContent(&row); }
    void UpdateRank(int rank);
    void ResetData();
    /// The name of a row: "You" on the player's own area row, else "player#" and the id's first five letters.
    [[nodiscard]] static std::string NameOf(const ChallengeRowData& row, bool areaList, bool viewerIsMinor);
    /// "First L." from a social network's names.
    [[nodiscard]] static std::string FormatName(const std::string& first, const std::string& last);

    [[nodiscard]] int PlayerRank() const { return m_playerRank; }
    [[nodiscard]] bool IsActivePlayer() const { return m_isActivePlayer; }

private:
    void SetState(int state);

    ChallengeScreenKind m_kind = ChallengeScreenKind::Area;
    Ref<Text> m_rankText;
    Ref<Text> m_nameText;
    Ref<Text> m_scoreText;
    Ref<Node> m_starIcon;
    Ref<Animator> m_animator;
    Ref<Text> m_crownsText;
    Ref<Node> m_crownsObject;
    Ref<Node> m_activePlayerBorder;
    Ref<RewardChestTooltipButton> m_chestTooltip;
    std::string m_activePlayerNameKey = DEFAULT_ACTIVE_PLAYER_NAME_KEY;
    int m_currentAnimatorState = StartState;
    int m_playerRank = 0;
    bool m_isActivePlayer = false;
    RewardData m_tooltipReward;
};

/// A challenge's leaderboard: its objective and countdown, the leading players, the player's own row, and Play,
/// Home and Collect. Whoever opens it calls `InitPopup` first and listens to the button events.
class ChallengeLeaderboardPopup : public ClosePopup, public IPopupSample, public IListSource {
public:
    static void Describe(Fields<ChallengeLeaderboardPopup>& fields);

    /// Three rivals and the player, for the popup browser.
    void FillWithSampleData() override;

    void InitPopup(std::optional<ActiveChallengeState> data, std::string currentUserId, bool isVictoryPopup);

    void OnEnable() override;
    void OnDisable() override;
    void OnIntroStart() override;
    void OnIntroEnd() override;
    void OnOutroStart() override;
    void Update() override;
    /// Makes a row ahead, hidden, so that the opening waits for the rows' pictures.
    void MakeParts() override;

    /// The list keeps cells only for the rows in sight.
    int GetNumberOfCells(RecyclingList& scroller) override;
    float GetCellViewSize(RecyclingList& scroller, int dataIndex) override;
    CellView* GetCellView(RecyclingList& scroller, int dataIndex) override;

    Event<> PlayButtonClickedEvent;
    Event<> HomeButtonClickedEvent;
    Event<> CollectButtonClickedEvent;

    /// The rows on show, once both answers are in.
    [[nodiscard]] const ChallengeStandings* Standings() const { return m_standings ? &*m_standings : nullptr; }
    [[nodiscard]] bool IsLoading() const { return m_loading; }

private:
    [[nodiscard]] ChallengeManagerBase* Manager() const { return ManagerFor(m_kind); }
    Task<> LoadStandings(std::string challengeId, std::string playerId, bool expired);
    void ShowRows();
    void ClearRows();
    void HandleExpired();
    void ShowButtons(bool home, bool play, bool collect);
    void OnPlay();
    void OnHome() { HomeButtonClickedEvent.Invoke(); }
    void OnCollect() { CollectButtonClickedEvent.Invoke(); }
    void OnSocialLogin();

    ChallengeScreenKind m_kind = ChallengeScreenKind::Area;
    Ref<Button> m_homeButton;
    Ref<Button> m_playButton;
    Ref<Button> m_collectButton;
    Ref<Button> m_socialLoginButton;
    /// The offer to connect to the social network, with its button.
    Ref<Node> m_nonFBStuff;
    std::shared_ptr<FacebookLoginFlowController> m_loginFlow;
    Ref<Text> m_timerText;
    Ref<Text> m_objectiveText;
    Ref<RecyclingList> m_list;
    Ref<Node> m_ownRowParent;
    Ref<Node> m_loadingPanelObject;
    Ref<Text> m_noteText;
    Prefab m_rowPrefab;
    Ref<Image> m_zoneImage;
    Ref<Text> m_zoneText;
    std::vector<AreaChallengeZoneConfig> m_zoneConfigs;

    std::optional<ActiveChallengeState> m_activeChallengeData;
    std::optional<ChallengeStandings> m_standings;
    std::string m_currentPlayerId;
    bool m_challengeExpired = false;
    bool m_isVictoryFlow = false;
    bool m_loading = false;
    int m_loadGeneration = 0;
    /// The slots of the leading rows that the list shows, in order.
    std::vector<int> m_shownSlots;
    /// A row that is never shown: its pictures come with the popup's, before the first rows do.
    Ref<Node> m_picturesRow;
};

/// Shows the player's final rank in an ended challenge, before its reward.
class ChallengeEndPopup : public ClosePopup, public IPopupSample {
public:
    static void Describe(Fields<ChallengeEndPopup>& fields);

    void FillWithSampleData() override { ShowRank(21); }

    /// The spinner in place of the rank, until `ShowRank`.
    void ShowLoading();
    void ShowRank(int rank);

private:
    Ref<Text> m_rankText;
    Ref<Node> m_loadingOverlay;
};

/// The first-time notice of an area challenge: its zone, what counts, and the way to the leaderboard.
class AreaChallengeAdvisePopup : public ClosePopup, public IPopupSample {
public:
    static void Describe(Fields<AreaChallengeAdvisePopup>& fields);

    void FillWithSampleData() override {}

    void OnEnable() override;
    void OnDisable() override;
    /// Its leaderboard button: the leaderboard, which runs `closeCallback` when it closes.
    void OpenLeaderboard();

    std::function<void()> closeCallback;

private:
    void OnCloseClicked() override;

    /// What the running challenge counts, as its leaderboard says it, in the body's "{objective}".
    void ShowObjective() const;

    Ref<Image> m_zoneImage;
    Ref<Text> m_zoneText;
    Ref<Text> m_bodyText;
    Ref<Button> m_leaderboardButton;
    std::vector<AreaChallengeZoneConfig> m_zoneImagesConfigs;
    std::string m_zoneNameBaseKey = "AreaChallenge_Info_1";
};

/// After an endless level's tally: the level-cap leaderboard, set up as the level flow's own (its Collect button once
/// the challenge has ended). Play runs `onPlay`; its close, Home and Collect buttons run `onHome`. False, with nothing
/// done, when there is no such popup. `owner` holds the subscriptions.
bool OpenLevelCapLeaderboardAfterLevel(const Object& owner, std::function<void()> onPlay, std::function<void()> onHome);

} // namespace Vektal
