#pragma once

#include "Blimks/Village/Hud/VillageHud.h"
#include "engine/Core/Node.h"
#include "engine/Core/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vektal {

class AboutPopup;
class BlimkDatabase;
class BlimksSaveService;
class Button;
class Canvas;
class ClosePopup;
class CoinCountHud;
class CoinFloatHud;
class ConfirmCancelPopup;
class ConfirmPopup;
class HeartCounter;
class HeartService;
class IconDatabase;
class LocationGoalHud;
class MissionCompleteHud;
class MissionGoalHud;
class IPopup;
class IPopupService;
class MissionService;
class PlacematViewModel;
class PlayButtonHud;
class ScrollView;
class StreakEventHUD;
class Text;

/// The village screen's heads-up display: the coin and berry counters, the hearts, the play button and its gate, and
/// the buttons round the edge. It owns no widget; the scene hands it each one, and those that a scene leaves out are
/// skipped. The popups it opens are fetched from the popup service by key; a button whose popup no feature has
/// registered yet hides, so that nothing on the screen is a button that does nothing.
class CollectionHudManager : public VillageHud {
public:
    /// A button and the popup that it opens.
    struct ButtonDestination {
        static void Describe(Fields<ButtonDestination>& fields);

        Ref<Node> button;
        std::string popup;
    };

    static void Describe(Fields<CollectionHudManager>& fields);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // The play gate
    void HandleGameplayRequested(bool checkAreaChallenges) override;
    using VillageHud::HandleGameplayRequested;
    void HandleBrusksChallengeGameplayRequested() override;
    void ShowPlayMissionButton();
    void ShowAllLevelsCompletedButton();
    void DisableMissionsPlayButton();
    void HandleAllLevelsCompletedButtonPressed();
    void OpenFTUEPlayButtonPopup() override;
    void PlayCoinCollectAnim();

    // Widgets the scene's flow shows
    void UpdateMissionGoalHud() override;
    void ShowMissionCompleteHud(std::function<void()> callback) override;
    void HideMissionCompleteHud() override;

    // The other hub
    /// Leaves for the map hub; the hearts go with the player, the coins and levels stay with each hub.
    void OpenMapHub();

    // Store, sales and events
    void HandleCoinShopRequested();
    void HandleCoinConversionShop();
    /// The berry bush's tap: the coin store, where the bush's harvest is picked.
    void OpenShop();
    /// After a harvest the store comes back, once its berries have had two seconds to fly.
    void OnBerriesFxEnd();
    [[nodiscard]] bool IsShopComingBack() const override { return m_shopComingBack.IsRunning(); }
    void OpenEventsCalendar();
    void OpenDailyGiftPopUp();
    /// The choose-one event's button shows while the event is on; its tap opens the rule popup.
    void CheckChooseOneEvent();
    void OpenChooseOneEvent();
    void CheckDailyGift();
    void OnStreakEventHudClicked();

    // Hearts, mail, friends and settings: the popups are their features'
    void OnHeartCounterPlusClicked();
    void OpenNoHeartsPopup();
    void OnMailButtonClicked();
    void HandleLeaderboardButtonClicked();
    void HandleSettingsButtonClicked();

    // Back key, exit and about
    void OnBackButton();
    void OpenAboutPopup();
    void ModifyScrollInput(bool isEnabled) override;
    [[nodiscard]] bool IsScrollEnabled() const override;
    [[nodiscard]] bool isInteractable() const { return m_isInteractable; }
    void SetInteractable(bool interactable);
    void RewardedAdFreeCoinsOnRewardedVideoFinished() { ModifyScrollInput(true); }
    void ListenForFreeCoinsVideo();

    // For the scene's flow
    [[nodiscard]] bool IsGameLaunching() const override { return m_isGameLaunching; }
    [[nodiscard]] PlayButtonHud* PlayButton() const override { return m_playButtonHud; }
    [[nodiscard]] PlacematViewModel* GetPlacematViewModel() const override { return m_placematViewModel; }
    [[nodiscard]] MissionGoalHud* MissionGoalRef() const { return m_missionGoalHud; }
    [[nodiscard]] LocationGoal* LocationGoalRef() const override;
    [[nodiscard]] Node* StreakEventSlot() const override { return m_streakEventHud; }
    [[nodiscard]] const IconDatabase* IconDB() const override { return m_iconDatabase; }
    [[nodiscard]] const BlimkDatabase* BlimkDB() const override { return m_blimkDatabase; }
    /// The streak event's button, when the scene has one.
    [[nodiscard]] StreakEventHUD* StreakHud() const;
    [[nodiscard]] static BlimksSaveService* saveService();
    [[nodiscard]] static IPopupService* popupService();

private:
    void HandleCoinUpdate(int delta, int newBalance, bool showFloaters, Vec2 worldPosition);
    void HandleBerryUpdate(int delta, int newBalance, bool showFloaters, Vec2 worldPosition);
    void HandlePlayButtonClick() { HandleGameplayRequested(true); }
    void TryPlayLevel();
    void PlayLevel();
    void OnMissionGoalHudClicked();
    void HandleOpenUrl(const std::string& url);
    void HandleOpenBruskChallenge();
    void CollectionPanesControllerOnOnLocationChange();
    /// Hides each button whose popup no feature has registered.
    void ShowButtonsWithDestinations();
    /// Opens a popup of the HUD's own over any other; its close shuts it again.
    void OpenOwnPopup(ClosePopup& popup);
    /// Unsubscribes the HUD from the popup and closes it.
    void CloseOwnPopup(IPopup* popup);
    Routine ProcessBackButton();
    void OpenExitPopup(IPopupService& popups);
    Routine ReopenShopAfterHarvest();
    void HandleConfirmExitPopup();
    void HandleCancelExitPopup();
    void CloseAboutPopup();
    void UnsubscribeFrom(AboutPopup& about);
    /// The play button or the all-levels button in its place; with only the play button, whether it takes taps.
    void ShowPlayButton(bool shown);
    void UpdateCoveredByDrawer();

    // Set in the scene
    Ref<HeartService> m_heartService;
    Ref<CoinCountHud> m_coinCountPrefab;
    Ref<CoinCountHud> m_berryCountPrefab;
    Ref<Node> m_floaterParent;
    Ref<CoinFloatHud> m_coinFloatHud;
    Ref<CoinFloatHud> m_berryFloatHud;
    Ref<HeartCounter> m_heartCounter;
    Ref<PlayButtonHud> m_playButtonHud;
    Ref<Button> m_allLevelsCompletedButton;
    Ref<Button> m_mailButton;
    Ref<MissionGoalHud> m_missionGoalHud;
    Ref<LocationGoalHud> m_locationGoalHud;
    Ref<MissionCompleteHud> m_missionCompleteHud;
    Ref<const IconDatabase> m_iconDatabase;
    Ref<const BlimkDatabase> m_blimkDatabase;
    Ref<PlacematViewModel> m_placematViewModel;
    Ref<ScrollView> m_placematScrollView;
    Ref<Node> m_shopButton;
    Ref<Canvas> m_graphicRaycaster;
    Ref<Node> m_eventWallButton;
    Ref<Node> m_buttonsParent;
    Ref<Node> m_buttonWimboEvent;
    Ref<Node> m_buttonDailyGift;
    Ref<Node> m_streakEventHud;
    Ref<Button> m_leaderboardButton;
    Ref<Button> m_settingsButton;
    Ref<Button> m_mapButton;
    std::vector<ButtonDestination> m_buttonDestinations;
    /// What the open drawer would leave peeking out between and above its tabs: hidden, and untouchable, while it is
    /// open. The counters and the columns' first buttons stand above it and stay.
    std::vector<Ref<Node>> m_coveredByDrawer;
    bool m_isCoveredByDrawer = false;

    // Working state
    Ref<CoinCountHud> m_coinCountHud;
    Ref<CoinCountHud> m_berryCountHud;
    MissionService* m_missionService = nullptr;
    bool m_isGameLaunching = false;
    bool m_isInteractable = true;
    bool backButtonProcessing = false;
    Ref<ClosePopup> m_comingSoonPopup;
    Ref<ConfirmPopup> m_ftuePlayPopup;
    RoutineHandle m_shopComingBack;
    Ref<ConfirmCancelPopup> m_exitPopup;
};

} // namespace Vektal
