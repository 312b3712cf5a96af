#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Util/DateTime.h"

namespace Vektal {

class Text;

/// Reached from the village's settings: the game's version and the ways out that support and developers use. The
/// developer entries show only in a developer build.
class AboutPopup : public ClosePopup, public IPopupSample {
public:
    static void Describe(Fields<AboutPopup>& fields);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The time until interstitials may come again, as "1d02h03m04s", or "Ads Should Be Shown".
    [[nodiscard]] static std::string AdsGracePeriodText(DateTime end, DateTime now);

    /// As for a tester.
    void FillWithSampleData() override;
    /// Shows or hides the placemat grid's overlay, and says which on the button.
    void ToggleCollectionGrid();
    // Switches that the developers' panel keeps but that change nothing in this game.
    void ToggleUseStubStore() {}
    void ToggleQuestShuffleCheat() {}
    void ToggleIgnoreMaxLevel() {}
    void ToggleQuestType() {}

    Event<> NewDailyGiftRequested;
    Event<> SupportClickEvent;
    Event<> ABTestingCheatClickedEvent;
    Event<> GymLevelsClickedEvent;
    Event<> GoToTitleClickedEvent;
    Event<> ResetCollectionScreenClickedEvent;

private:
    void OnSupportClicked() { SupportClickEvent.Invoke(); }
    void OnABTestingCheatClicked() { ABTestingCheatClickedEvent.Invoke(); }
    void OnGymLevelsClicked() { GymLevelsClickedEvent.Invoke(); }
    void OnGoToTitleClicked() { GoToTitleClickedEvent.Invoke(); }
    void OnResetCollectionScreenClicked() { ResetCollectionScreenClickedEvent.Invoke(); }

    Ref<Button> m_supportButton;
    Ref<Button> m_abTestingButton;
    Ref<Button> m_gymLevelsButton;
    Ref<Button> m_goToTitleButton;
    Ref<Button> m_resetCollectionButton;
    /// What only developers see.
    Ref<Node> m_developerEntries;
    Ref<Text> m_adsGracePeriod;
    /// Says whether this player is flagged as a tester.
    Ref<Text> m_testerText;
    /// Whether the time servers have answered, and how many files wait for their download.
    Ref<Text> m_serverStatusText;
    Ref<Text> m_downloadQueueCountText;
    Ref<Button> m_collectionGridButton;
    Ref<Button> m_stubCoinStoreButton;
    Ref<Button> m_allowQuestShuffleButton;
    Ref<Button> m_ignoreMaxLevelButton;
    Ref<Button> m_forceQuestTypeButton;
    /// The quest type to force; -1, none, each time the popup opens.
    int m_questTypeIndex = -1;
};

/// Says that the next levels are still being made.
class BlimksComingSoonPopup : public ClosePopup {};

/// Shown once every level is won: the level-cap challenge, and a link to the game's page for news of more levels.
class AllLevelsCompletedPopup : public ClosePopup {
public:
    static void Describe(Fields<AllLevelsCompletedPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;

    static inline Event<> OpenBruskChallenge;
    static inline Event<std::string> OpenUrl;

private:
    void OnChallengeClicked() { OpenBruskChallenge.Invoke(); }
    void OnLinkClicked();

    Ref<Button> m_challengeButton;
    Ref<Button> m_linkButton;
    /// The name of the setting that holds the address.
    std::string m_urlSetting = "rating.storePageUrl";
};

} // namespace Vektal
