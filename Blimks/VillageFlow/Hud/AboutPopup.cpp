/*
 * Drives two popups: the about popup with its developer readouts, and the one for a player who has
 * won every level. Both bind their buttons in OnEnable and release them in OnDisable, after the
 * base class has done its own part. Most clicks do no work here but are raised as events, so
 * whoever listens decides what opens. The readouts are filled in once per opening, from the save
 * record, the server time and the download manager, and then stand still until the popup is
 * enabled again.
 */
#include "Blimks/VillageFlow/Hud/AboutPopup.h"

#include "Blimks/Challenges/ChallengeManager.h"
#include "Blimks/Village/PlacematView/GridDebugDisplay.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Settings.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Clock.h"
#include "services/Downloads/DownloadManager.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void AboutPopup::Describe(Fields<AboutPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_supportButton", &AboutPopup::m_supportButton);
    fields.Add("m_abTestingButton", &AboutPopup::m_abTestingButton);
    fields.Add("m_gymLevelsButton", &AboutPopup::m_gymLevelsButton);
    fields.Add("m_goToTitleButton", &AboutPopup::m_goToTitleButton);
    fields.Add("m_resetCollectionButton", &AboutPopup::m_resetCollectionButton);
    fields.Add("m_developerEntries", &AboutPopup::m_developerEntries);
    fields.Add("m_adsGracePeriod", &AboutPopup::m_adsGracePeriod);
    fields.Add("m_testerText", &AboutPopup::m_testerText);
    fields.Add("m_serverStatusText", &AboutPopup::m_serverStatusText);
    fields.Add("m_downloadQueueCountText", &AboutPopup::m_downloadQueueCountText);
    fields.Add("m_collectionGridButton", &AboutPopup::m_collectionGridButton);
    fields.Add("m_stubCoinStoreButton", &AboutPopup::m_stubCoinStoreButton);
    fields.Add("m_allowQuestShuffleButton", &AboutPopup::m_allowQuestShuffleButton);
    fields.Add("m_ignoreMaxLevelButton", &AboutPopup::m_ignoreMaxLevelButton);
    fields.Add("m_forceQuestTypeButton", &AboutPopup::m_forceQuestTypeButton);
}

// Only the node is switched on; the word itself is written by OnEnable. OnEnable also sets the
// node's state from the record, so sample data has to be filled in after it to have an effect.
void AboutPopup::FillWithSampleData() {
    if (m_testerText) {
        m_testerText->GetNode()->SetActive(true);
    }
}

// The flag belongs to GridDebugDisplay and not to the popup, so it keeps its value when the popup
// closes. The label is written after the flip and therefore names the new state: from hidden, one
// press gives "True".
void AboutPopup::ToggleCollectionGrid() {
    *GridDebugDisplay::IsVisible = !*GridDebugDisplay::IsVisible;
    if (m_collectionGridButton) {
        if (Text* label = m_collectionGridButton->GetComponentInChildren<Text>(true)) {
            label->SetText(*GridDebugDisplay::IsVisible ? "True" : "False");
        }
    }
}

// An end equal to now already counts as over, and the early return keeps negative spans away from
// the format. With 93784 seconds left the parts are 1 day, 2 hours, 3 minutes and 4 seconds,
// giving "1d02h03m04s"; the days alone are not padded.
std::string AboutPopup::AdsGracePeriodText(DateTime end, DateTime now) {
    if (end <= now) {
        return "Ads Should Be Shown";
    }
    const TimeSpan left = end - now;
    return fmt::format("{}d{:02}h{:02}m{:02}s", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
}

void AboutPopup::Awake() {
    ClosePopup::Awake();
    // The developers' rows, the ads' readout among them, which speaks only English, are for a developer build alone.
    if (m_developerEntries) {
        // Read on waking and not at each opening, so a changed setting does not reach a popup that
        // is already awake.
        m_developerEntries->SetActive(Settings::GetBool("application.developer"));
    }
}

// A button bound here needs its matching StopListening in OnDisable, with the same button and
// method, because this runs again at every opening.
void AboutPopup::OnEnable() {
    ClosePopup::OnEnable();
    Listen(m_supportButton, &AboutPopup::OnSupportClicked);
    Listen(m_abTestingButton, &AboutPopup::OnABTestingCheatClicked);
    Listen(m_gymLevelsButton, &AboutPopup::OnGymLevelsClicked);
    Listen(m_goToTitleButton, &AboutPopup::OnGoToTitleClicked);
    Listen(m_resetCollectionButton, &AboutPopup::OnResetCollectionScreenClicked);
    Listen(m_collectionGridButton, &AboutPopup::ToggleCollectionGrid);
    Listen(m_stubCoinStoreButton, &AboutPopup::ToggleUseStubStore);
    Listen(m_allowQuestShuffleButton, &AboutPopup::ToggleQuestShuffleCheat);
    Listen(m_ignoreMaxLevelButton, &AboutPopup::ToggleIgnoreMaxLevel);
    Listen(m_forceQuestTypeButton, &AboutPopup::ToggleQuestType);
    m_questTypeIndex = -1;
    if (m_serverStatusText) {
        m_serverStatusText->SetText(ServerTime::IsServerTimeFetched() ? "Server time: fetched"
                                                                      : "Server time: not fetched");
    }
    if (m_downloadQueueCountText) {
        const DownloadManager* downloads = DownloadManager::Instance();
        // Without a download manager the line reads "Downloads waiting: 0", the same as for an
        // empty queue.
        m_downloadQueueCountText->SetText(
            fmt::format("Downloads waiting: {}", downloads != nullptr ? downloads->QueuedCount() : 0));
    }
    const BlimksPlayerData& record = BlimksSaveService::Record();
    if (m_testerText) {
        // The word is written for everyone; the node's active state is what tells a tester from
        // other players.
        m_testerText->SetText("Tester");
        m_testerText->GetNode()->SetActive(record.isTester);
    }
    if (m_adsGracePeriod) {
        // Now is taken in UTC, so the recorded end date has to be in UTC too, or the time left
        // would be off by the zone's offset.
        m_adsGracePeriod->SetText(AdsGracePeriodText(record.interstitialGracePeriodEndDate, Clock::UtcNow()));
    }
}

void AboutPopup::OnDisable() {
    ClosePopup::OnDisable();
    StopListening(m_supportButton, &AboutPopup::OnSupportClicked);
    StopListening(m_abTestingButton, &AboutPopup::OnABTestingCheatClicked);
    StopListening(m_gymLevelsButton, &AboutPopup::OnGymLevelsClicked);
    StopListening(m_goToTitleButton, &AboutPopup::OnGoToTitleClicked);
    StopListening(m_resetCollectionButton, &AboutPopup::OnResetCollectionScreenClicked);
    StopListening(m_collectionGridButton, &AboutPopup::ToggleCollectionGrid);
    StopListening(m_stubCoinStoreButton, &AboutPopup::ToggleUseStubStore);
    StopListening(m_allowQuestShuffleButton, &AboutPopup::ToggleQuestShuffleCheat);
    StopListening(m_ignoreMaxLevelButton, &AboutPopup::ToggleIgnoreMaxLevel);
    StopListening(m_forceQuestTypeButton, &AboutPopup::ToggleQuestType);
}

void AllLevelsCompletedPopup::Describe(Fields<AllLevelsCompletedPopup>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_challengeButton", &AllLevelsCompletedPopup::m_challengeButton);
    fields.Add("m_linkButton", &AllLevelsCompletedPopup::m_linkButton);
    // Listed like the buttons, so the name of the setting can be replaced without touching the
    // code; the header's value is the default.
    fields.Add("m_urlSetting", &AllLevelsCompletedPopup::m_urlSetting);
}

void AllLevelsCompletedPopup::OnEnable() {
    ClosePopup::OnEnable();
    // The way to the level-cap challenge, while one runs.
    if (m_challengeButton) {
        ChallengeManager* challenges = ChallengeManager::Instance();
        // The order matters: the null test guards the two calls after it. A challenge in progress
        // without a current state still hides the button. The choice is made once per opening, so
        // a challenge that ends meanwhile leaves the button as it was.
        m_challengeButton->GetNode()->SetActive(challenges != nullptr && challenges->challengeIsInProgress() &&
                                                challenges->GetCurrentChallengeState().has_value());
    }
    Listen(m_challengeButton, &AllLevelsCompletedPopup::OnChallengeClicked);
    Listen(m_linkButton, &AllLevelsCompletedPopup::OnLinkClicked);
}

void AllLevelsCompletedPopup::OnDisable() {
    ClosePopup::OnDisable();
    StopListening(m_challengeButton, &AllLevelsCompletedPopup::OnChallengeClicked);
    StopListening(m_linkButton, &AllLevelsCompletedPopup::OnLinkClicked);
}

// The setting is read at the click, so the address is the one in force then. The event is static:
// CollectionHudManager hears it while enabled, without holding a reference to this popup.
void AllLevelsCompletedPopup::OnLinkClicked() {
    OpenUrl.Invoke(Settings::GetString(m_urlSetting));
}

} // namespace Vektal
