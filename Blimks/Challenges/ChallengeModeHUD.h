#pragma once

#include "Blimks/Challenges/ChallengeLeaderboard.h"
#include "Blimks/Village/Collection/AfterTheStoryAction.h"
#include "engine/Graph/GraphAction.h"

namespace Vektal {

class VillageHud;
class StateGraph;

/// What dresses the area challenge's button for a zone.
struct AreaChallengeZoneButtonImageConfig {
    static void Describe(Fields<AreaChallengeZoneButtonImageConfig>& fields);

    int zone = 0;
    Sprite buttonSprite;
    std::string buttonTextKey;
};

/// A challenge's button on the village screen, with its countdown: it opens the leaderboard, the first-time notice
/// (area only) or, after the end, the village flow's reward step.
class ChallengeModeHUD : public Component {
public:
    static void Describe(Fields<ChallengeModeHUD>& fields);

    [[nodiscard]] static ChallengeModeHUD* Find(ChallengeScreenKind kind);

    void InitHUD();
    void HideHUD();
    void Update() override;
    /// `closeCallbackAction`, when given, runs once when the leaderboard that this opens closes. False when nothing
    /// opened and the village flow was not asked for the reward, so that the callback will never run.
    bool OpenLeaderboard(std::function<void()> closeCallbackAction);
    void HandleIconClicked() { OpenLeaderboard({}); }
    /// The area challenge's notice; `closeCallbackAction` runs when a leaderboard opened from it closes.
    /// False when there is no notice to open.
    bool OpenAreaChallengeAdvise(std::function<void()> closeCallbackAction);
    void CloseChallengeLeaderboard();

    [[nodiscard]] ChallengeScreenKind Kind() const { return m_kind; }

private:
    [[nodiscard]] ChallengeManagerBase* Manager() const { return ManagerFor(m_kind); }
    void HandlePlayChallengeLeaderboard();
    void HandleCollectButtonChallengeLeaderboard();
    void Unsubscribe();
    [[nodiscard]] const char* RewardEvent() const;

    ChallengeScreenKind m_kind = ChallengeScreenKind::Area;
    Ref<VillageHud> m_collectionHud;
    Ref<Text> m_challengeTimer;
    Ref<Animator> m_challengeHudAnimator;
    Ref<StateGraph> m_collectionFSM;
    Ref<Node> m_pulsingIcon;
    Ref<Text> m_zoneButtonText;
    Ref<Image> m_zoneButtonImage;
    std::vector<AreaChallengeZoneButtonImageConfig> m_zoneButtonImageConfigs;
    bool m_customizeZoneButtonImage = true;

    std::optional<ActiveChallengeState> m_activeChallengeData;
    Ref<ChallengeLeaderboardPopup> m_challengeLeaderboardPopup;
    std::function<void()> m_closeCallback;
};

/// Village flow step: sets up the two challenge buttons. The level-cap one shows for a player at the last level or
/// with a level-cap challenge saved; the area one shows, while no level-cap challenge runs, for a player with an area
/// challenge saved or running.
class SetUpChallengeButtonsAction : public GraphAction {
public:
    void OnEnter() override;
};

/// Village flow step: the first time at a running challenge, its notice (area) or its leaderboard (level cap); it
/// finishes when that closes. Leaving the notice by its close button finishes it too. It comes after the tutorial's
/// beats, and waits while a beat still holds the screen (one whose lines are still told), so as not to open over it.
class PopChallengeFirstTimeActionBase : public AfterTheStoryAction {
public:
    void OnExit() override;

protected:
    [[nodiscard]] virtual ChallengeScreenKind Kind() const = 0;
    void Open() override;

private:
    Ref<ClosePopup> m_notice;
};

class PopAreaChallengeLeaderboardFirstTimeAction : public PopChallengeFirstTimeActionBase {
protected:
    [[nodiscard]] ChallengeScreenKind Kind() const override { return ChallengeScreenKind::Area; }
};

class PopBrusksLeaderboardFirstTimeAction : public PopChallengeFirstTimeActionBase {
protected:
    [[nodiscard]] ChallengeScreenKind Kind() const override { return ChallengeScreenKind::LevelCap; }
};

} // namespace Vektal
