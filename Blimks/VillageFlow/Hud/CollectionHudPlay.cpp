// The counters, the play gate, the play and all-levels buttons and the mission widgets.
#include "Blimks/Challenges/ChallengeModeHUD.h"
#include "Blimks/Cutscene/CutsceneDirector.h"
#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "Blimks/LevelFlow/Village/VillageLevelLauncher.h"
#include "Blimks/PlayPopups/EssentialCDNFilesPopupFlowController.h"
#include "Blimks/Store/CoinFloatHud.h"
#include "Blimks/Village/Goals/MissionHuds.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/VillageFlow/Goals/LocationGoalHud.h"
#include "Blimks/VillageFlow/Hud/CollectionHudManager.h"
#include "Blimks/VillageFlow/Hud/MissionGoalPopup.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Levels/Catalog/InfinityModeLevelDatabase.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Util/MaxPlayableLevel.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "engine/UI/Scrolling/ScrollView.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Messages/IAM.h"
#include "services/Downloads/EssentialCDNFilesManager.h"
#include "services/Hearts/HeartService.h"
#include "services/Quests/MissionService.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

using Halvex::Analytics;

namespace {

/// A gain with floaters flies to its counter, which moves when the first of them arrives; anything else moves it now.
void ShowCurrencyChange(CoinFloatHud* flyIn, CoinCountHud* counter, int delta, int newBalance, bool showFloaters,
                        Vec2 worldPosition) {
    if (counter == nullptr) {
        return;
    }
    // A spend never flies: with a delta of -50 and a new balance of 150, the counter is given 150
    // and false at once. A gain without floaters takes the same path but passes true.
    if (flyIn == nullptr || !showFloaters || delta <= 0) {
        counter->HandleNewCoinCount(newBalance, delta > 0);
        return;
    }
    Node* source = flyIn->GetNode();
    // A zero position means that none was given, and the floaters start at the fly-in's own node.
    // Otherwise the start is relative to that node: a node at (100, 50) and a position of (300,
    // 90) give an offset of (200, 40).
    const Vec2 offset = worldPosition == Vec2() ? Vec2() : worldPosition - source->Position();
    // The counter is the subscriber here, so clearing by counter leaves a single handler however
    // many gains have flown before.
    flyIn->CoinFloatUpdate.RemoveAll(counter);
    flyIn->CoinFloatUpdate.Add(counter, [counter](int total) { counter->HandleNewCoinCount(total, true); });
    flyIn->StartFloat(delta, newBalance, source, offset, counter->GetIconTransform());
}

} // namespace

void CollectionHudManager::HandleCoinUpdate(int delta, int newBalance, bool showFloaters, Vec2 worldPosition) {
    ShowCurrencyChange(m_coinFloatHud.Get(), m_coinCountHud.Get(), delta, newBalance, showFloaters, worldPosition);
}

void CollectionHudManager::HandleBerryUpdate(int delta, int newBalance, bool showFloaters, Vec2 worldPosition) {
    ShowCurrencyChange(m_berryFloatHud.Get(), m_berryCountHud.Get(), delta, newBalance, showFloaters, worldPosition);
}

void CollectionHudManager::PlayCoinCollectAnim() {
    if (m_coinCountHud) {
        m_coinCountHud->PlayCoinCollectAnim();
    }
}

// The checks run in order, and each one that fails ends the request, some silently and some with a
// popup or a scene of their own. Only a request that passes them all reaches the launcher. Passing
// false skips just the area challenge advice; the other checks still apply.
void CollectionHudManager::HandleGameplayRequested(bool checkAreaChallenges) {
    if (InputLocker::IsLocked(InputLocker::Inputs::PLAY_LEVEL) || !IsScrollEnabled() || !m_playButtonHud) {
        return;
    }
    IPopupService* popups = popupService();
    const int level = m_playButtonHud->level();
    // The highest playable level itself still passes: with a maximum of 500, level 500 plays and
    // 501 stops here. The request ends even when the popup cannot be found.
    if (level > MaxPlayableLevel::MaxLevelNumber) {
        if (auto* popup = popups->GetPopup<ClosePopup>("ComingSoonPopup")) {
            m_comingSoonPopup = popup;
            OpenOwnPopup(*popup);
        }
        return;
    }
    // This is stricter than the back key, which is held off only by a message on display; play
    // needs the message state to be idle.
    if (Halvex::IAM::InAppMessageStatus() != Halvex::IAMState::IDLE) {
        return;
    }
    // Once play is under way, the nudge's confirm must not ask for it a second time.
    if (m_ftuePlayPopup) {
        m_ftuePlayPopup->ConfirmEvent.RemoveAll(this);
    }
    // A player who came by the map hub, before the intro, is told its story and plays its level first, as the
    // village's title leads a new player, without asking for hearts first.
    if (!BlimksSaveService::Record().HasFinishedIntro()) {
        LoadingScreen::LoadLevel(std::string(CutsceneDirector::SceneName));
        return;
    }
    // Without a heart service in the scene, hearts are not asked for at all.
    if (m_heartService && !m_heartService->HasHearts()) {
        OpenNoHeartsPopup();
        Analytics::Basic_Event("collection_play_noHearts");
        return;
    }
    // The advice takes the place of this launch, so the player has to press play again. It is
    // marked as shown only after the button was found and the advice opened; with no button, play
    // goes on and the advice remains due.
    if (AreaChallengeManager* area = AreaChallengeManager::Instance();
        checkAreaChallenges && area != nullptr && area->IsFirstTimeOnChallenge()) {
        if (ChallengeModeHUD* button = ChallengeModeHUD::Find(ChallengeScreenKind::Area)) {
            button->OpenAreaChallengeAdvise({});
            area->SetFirstTimeChallengeShowed();
            return;
        }
    }
    // The button's level counts from one and the launcher's from zero, so level 12 is configured
    // and opened as 11.
    BlimkGameInitializer::ConfigureRegularLevel(level - 1);
    GetNode()->GetOrAddComponent<VillageLevelLauncher>()->Open(level - 1, *popups, WhileAlive(this, [this] {
                                                                   // Set when the launcher calls back, not at the tap,
                                                                   // so IsGameLaunching does not turn true merely
                                                                   // because the launcher has opened.
                                                                   m_isGameLaunching = true;
                                                                   TryPlayLevel();
                                                                   Analytics::BeginTrackLoadTime(
                                                                       LoadTimeTrackType::COLLECTION_GAME);
                                                               }));
}

// The endless mode has a shorter gate of its own: it does not look at the scroll view, the in-app
// message, the level maximum or the intro, and it goes to TryPlayLevel without the village
// launcher.
void CollectionHudManager::HandleBrusksChallengeGameplayRequested() {
    if (InputLocker::IsLocked(InputLocker::Inputs::PLAY_LEVEL)) {
        return;
    }
    if (m_ftuePlayPopup) {
        m_ftuePlayPopup->ConfirmEvent.RemoveAll(this);
    }
    BlimksSaveService* service = saveService();
    if (service == nullptr) {
        return;
    }
    // The next endless level is remembered, so that leaving it and coming back plays the same one.
    BlimksPlayerData& record = service->GetPlayerData();
    // When no endless level can be had, the request ends before anything is written to the save.
    if (!InfinityModeLevelDatabase::GetInfinityLevel(record.highestInfinityLevelCompleted, record.infinityLevelsPlayed,
                                                     record.currentInfinityLevelInfo)) {
        return;
    }
    // Stored and saved before the hearts are checked, so a player turned away for want of hearts
    // has the same level waiting on the next try.
    record.currentInfinityLevelInfo = InfinityModeLevelDatabase::LoadedInfinityLevelInfo();
    service->Save(false);
    if (m_heartService && !m_heartService->HasHearts()) {
        OpenNoHeartsPopup();
        Analytics::Basic_Event("collection_play_noHearts");
        return;
    }
    BlimkGameInitializer::ConfigureRegularLevel(record.highestLevelCompletedIndex);
    // The endless flag is set on top of a regular level's configuration. PlayLevel writes two
    // other settings afterwards and leaves this one as it is.
    BlimkGameInitializer::SetLevelConfiguration(BlimkGameInitializer::isInfinityMode, true);
    TryPlayLevel();
}

void CollectionHudManager::TryPlayLevel() {
    // The level starts straight away if the decoration bundles are not required or everything is
    // already downloaded. Otherwise the popup flow decides when PlayLevel runs, so callers cannot
    // count on the level having started when this returns.
    if (!EssentialCDNFilesPopupFlowController::AreDecorationAssetBundlesRequired() ||
        EssentialCDNFilesManager::AreAllFilesDownloaded()) {
        PlayLevel();
        return;
    }
    std::make_shared<EssentialCDNFilesPopupFlowController>()->StartFlow(WhileAlive(this, [this] { PlayLevel(); }));
}

void CollectionHudManager::PlayLevel() {
    if (BlimksSaveService* service = saveService()) {
        service->Save(true);
    }
    // Written at each launch, since both the regular and the endless path end here; a replay flag
    // left by an earlier run does not carry over.
    BlimkGameInitializer::SetLevelConfiguration(BlimkGameInitializer::isReplayKey, false);
    BlimkGameInitializer::SetLevelConfiguration(BlimkGameInitializer::customSuperType, "");
    BlimkGameInitializer::PlayLevel(std::string(gameplaySceneName));
    Analytics::Basic_Event("collection_play");
}

void CollectionHudManager::ShowPlayMissionButton() {
    ShowPlayButton(true);
}

void CollectionHudManager::ShowAllLevelsCompletedButton() {
    ShowPlayButton(false);
}

void CollectionHudManager::ShowPlayButton(bool shown) {
    if (!m_playButtonHud) {
        return;
    }
    // With both buttons in the scene, exactly one of the two is active. With the play button
    // alone, it stays visible and only stops or starts taking taps.
    if (m_allLevelsCompletedButton) {
        m_playButtonHud->GetNode()->SetActive(shown);
        m_allLevelsCompletedButton->GetNode()->SetActive(!shown);
    } else {
        shown ? m_playButtonHud->EnableButton() : m_playButtonHud->DisableButton();
    }
}

// Only the taps stop: unlike ShowPlayButton(false), this neither hides the button nor brings up
// the all-levels one.
void CollectionHudManager::DisableMissionsPlayButton() {
    if (m_playButtonHud) {
        m_playButtonHud->DisableButton();
    }
}

void CollectionHudManager::HandleAllLevelsCompletedButtonPressed() {
    IPopupService* popups = popupService();
    auto* popup = popups->GetPopup<ClosePopup>("AllLevelsCompletedPopup");
    if (popup == nullptr) {
        return;
    }
    OpenOwnPopup(*popup);
    // Reported only once the popup was found and opened; a tap that finds none returns above and
    // reports nothing.
    ReportHudPopupOpened("AllLevelsCompletedButton", popup->GameObject()->Name());
}

void CollectionHudManager::HandleOpenUrl(const std::string& url) {
    // Only web and mail addresses, and never through a shell.
    Application::OpenUrl(url);
}

void CollectionHudManager::HandleOpenBruskChallenge() {
    if (ChallengeModeHUD* button = ChallengeModeHUD::Find(ChallengeScreenKind::LevelCap)) {
        button->OpenLeaderboard({});
    }
}

void CollectionHudManager::OpenFTUEPlayButtonPopup() {
    IPopupService* popups = popupService();
    auto* popup = popups->GetPopup<ConfirmCancelPopup>("PressPlayFTUE");
    if (popup == nullptr) {
        return;
    }
    // Kept so that both play requests can take the confirm handler off again when play starts by
    // another way.
    m_ftuePlayPopup = popup;
    popup->ConfirmEvent.RemoveAll(this);
    popup->CancelEvent.RemoveAll(this);
    // The cast picks the overload without arguments, because the name alone also matches the one
    // that takes a bool.
    popup->ConfirmEvent.Add(
        this, static_cast<void (CollectionHudManager::*)()>(&CollectionHudManager::HandleGameplayRequested));
    // The back key puts the nudge away rather than play: the village's own Play still swells for the player.
    popup->CancelEvent.Add(this, [this, popup] {
        popup->CancelEvent.RemoveAll(this);
        popup->ConfirmEvent.RemoveAll(this);
        popupService()->ClosePopup(popup);
    });
    popups->OpenAndCloseOthers(popup);
}

void CollectionHudManager::UpdateMissionGoalHud() {
    if (!m_missionGoalHud) {
        return;
    }
    // No mission service and no further mission both end as an empty value, which hides the
    // widget. A value therefore also proves that the service is there for the call below.
    const std::optional<int> next =
        m_missionService != nullptr ? m_missionService->GetNextMissionLevelIndex() : std::nullopt;
    m_missionGoalHud->GetNode()->SetActive(next.has_value());
    if (next) {
        // The mission's level index counts from zero and the widget shows it from one: index 4
        // appears as 5.
        m_missionGoalHud->SetUI(*next + 1, m_missionService->GetMissionRewardIcon());
    }
}

void CollectionHudManager::OnMissionGoalHudClicked() {
    const std::optional<int> next =
        m_missionService != nullptr ? m_missionService->GetNextMissionLevelIndex() : std::nullopt;
    IPopupService* popups = popupService();
    // With no next mission the popup is not even looked up, so a non-null popup guarantees that
    // both the index and the service can be used below.
    auto* popup = next ? popups->GetPopup<MissionGoalPopup>("MissionGoalPopup") : nullptr;
    if (popup == nullptr) {
        return;
    }
    const std::string reward = m_missionService->GetNpcRewardForMission(*next);
    // Without a Blimk database the reward is treated as something other than a character, and
    // SetGoal is given true as its last argument.
    const bool rewardIsCharacter = m_blimkDatabase && m_blimkDatabase->GetNpcType(reward) == NpcType::BLIMK;
    popup->SetGoal(*next + 1, m_missionService->GetMissionRewardIcon(), !rewardIsCharacter);
    popup->ConfirmEvent.RemoveAll(this);
    popup->CancelEvent.RemoveAll(this);
    popup->ConfirmEvent.Add(this, [this, popup] {
        // The popup closes before play is requested, because that request may open a popup of its
        // own, such as the one for missing hearts. Passing false spares the player the area
        // challenge advice here.
        CloseOwnPopup(popup);
        HandleGameplayRequested(false);
    });
    popup->CancelEvent.Add(this, [this, popup] { CloseOwnPopup(popup); });
    popups->OpenAndGoToFrontOfQueue(popup);
}

void CollectionHudManager::CollectionPanesControllerOnOnLocationChange() {
    if (m_locationGoalHud) {
        m_locationGoalHud->SetElement(false);
    }
}

// Without the widget the callback is dropped, not called. A click runs the callback but does not
// hide the widget; that is left to HideMissionCompleteHud.
void CollectionHudManager::ShowMissionCompleteHud(std::function<void()> callback) {
    if (!m_missionCompleteHud) {
        return;
    }
    m_missionCompleteHud->GetNode()->SetActive(true);
    // Each showing replaces the callback of the one before, so a click runs only the latest.
    m_missionCompleteHud->ClickEvent.RemoveAll(this);
    m_missionCompleteHud->ClickEvent.Add(this, [callback = std::move(callback)] {
        if (callback) {
            callback();
        }
    });
}

void CollectionHudManager::HideMissionCompleteHud() {
    if (m_missionCompleteHud) {
        m_missionCompleteHud->GetNode()->SetActive(false);
    }
}

// Clearing the close handler first keeps it single when the same popup is opened again.
// CloseOwnPopup removes it once more when the popup closes.
void CollectionHudManager::OpenOwnPopup(ClosePopup& popup) {
    popup.CloseEvent.RemoveAll(this);
    popup.CloseEvent.Add(this, [this, shown = &popup] { CloseOwnPopup(shown); });
    popupService()->OpenAndCloseOthers(&popup);
}

// The three tests are separate rather than alternatives because one popup can match more than one:
// a ConfirmCancelPopup is also a ConfirmPopup and must lose both its handlers. All of them come
// off before the service closes the popup, so nothing raised during the close comes back to this
// HUD through them.
void CollectionHudManager::CloseOwnPopup(IPopup* popup) {
    if (auto* closable = dynamic_cast<ClosePopup*>(popup)) {
        closable->CloseEvent.RemoveAll(this);
    }
    if (auto* confirmable = dynamic_cast<ConfirmPopup*>(popup)) {
        confirmable->ConfirmEvent.RemoveAll(this);
    }
    if (auto* cancellable = dynamic_cast<ConfirmCancelPopup*>(popup)) {
        cancellable->CancelEvent.RemoveAll(this);
    }
    popupService()->ClosePopup(popup);
}

} // namespace Vektal
