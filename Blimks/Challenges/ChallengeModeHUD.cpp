/*
 * Runs the challenge buttons of the village screen. SetUpChallengeButtonsAction decides which
 * buttons show and calls InitHUD, which stores the challenge state that Update counts down from
 * and OpenLeaderboard passes on. OpenLeaderboard leads to the reward event, the first-time notice
 * or the leaderboard popup, and for the popup it subscribes handlers that must come off again
 * through Unsubscribe. PopChallengeFirstTimeActionBase opens the same popups by itself and hands
 * over its own Finish as the callback, so the village flow goes on when the player is done.
 */
#include "Blimks/Challenges/ChallengeModeHUD.h"

#include "Blimks/Village/Hud/VillageHud.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Messages/IAM.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

using Halvex::Analytics;

void AreaChallengeZoneButtonImageConfig::Describe(Fields<AreaChallengeZoneButtonImageConfig>& fields) {
    fields.Add("zone", &AreaChallengeZoneButtonImageConfig::zone);
    fields.Add("buttonSprite", &AreaChallengeZoneButtonImageConfig::buttonSprite);
    fields.Add("buttonTextKey", &AreaChallengeZoneButtonImageConfig::buttonTextKey);
}

// The strings are the names given to the engine, apart from the C++ identifiers, so renaming a
// member does not change them by itself. The stored state, the open popup and the close callback
// are left out because they are filled at run time.
void ChallengeModeHUD::Describe(Fields<ChallengeModeHUD>& fields) {
    fields.Add("m_kind", &ChallengeModeHUD::m_kind);
    fields.Add("m_collectionHud", &ChallengeModeHUD::m_collectionHud);
    fields.Add("m_challengeTimer", &ChallengeModeHUD::m_challengeTimer);
    fields.Add("m_challengeHudAnimator", &ChallengeModeHUD::m_challengeHudAnimator);
    fields.Add("m_collectionFSM", &ChallengeModeHUD::m_collectionFSM);
    fields.Add("m_pulsingIcon", &ChallengeModeHUD::m_pulsingIcon);
    fields.Add("m_zoneButtonText", &ChallengeModeHUD::m_zoneButtonText);
    fields.Add("m_zoneButtonImage", &ChallengeModeHUD::m_zoneButtonImage);
    fields.Add("m_zoneButtonImageConfigs", &ChallengeModeHUD::m_zoneButtonImageConfigs);
    fields.Add("m_customizeZoneButtonImage", &ChallengeModeHUD::m_customizeZoneButtonImage);
    fields.Method("HandleIconClicked", &ChallengeModeHUD::HandleIconClicked);
    fields.Method("InitHUD", &ChallengeModeHUD::InitHUD);
    fields.Method("HideHUD", &ChallengeModeHUD::HideHUD);
}

// Returns the first button of that kind, or null when there is none, so callers check the result
// before use.
ChallengeModeHUD* ChallengeModeHUD::Find(ChallengeScreenKind kind) {
    for (ChallengeModeHUD* button : Scenes::FindComponents<ChallengeModeHUD>(true)) {
        if (button->m_kind == kind) {
            return button;
        }
    }
    return nullptr;
}

// Sent to the state graph both by OpenLeaderboard and by the collect handler, so the graph has to
// know these exact names.
const char* ChallengeModeHUD::RewardEvent() const {
    return m_kind == ChallengeScreenKind::Area ? "JumpToAreaChallengeReward" : "JumpToBrusksChallengeReward";
}

void ChallengeModeHUD::InitHUD() {
    GetNode()->SetActive(true);
    ChallengeManagerBase* manager = Manager();
    // Read once per InitHUD. Without a manager it becomes empty, and Update then leaves the
    // countdown text alone.
    m_activeChallengeData = manager != nullptr ? manager->GetCurrentChallengeState() : std::nullopt;
    if (m_challengeHudAnimator) {
        m_challengeHudAnimator->SetBool("PopOn", true);
    }
    if (m_pulsingIcon) {
        m_pulsingIcon->SetActive(manager != nullptr && manager->challengeIsInProgress());
    }
    // From here on only the area button is dressed. The steps above serve both kinds, so they have
    // to stay ahead of this return.
    if (m_kind != ChallengeScreenKind::Area || !m_customizeZoneButtonImage || !m_zoneButtonImage ||
        m_zoneButtonImageConfigs.empty()) {
        return;
    }
    const ChallengeModeData* challenge = manager != nullptr ? manager->challengeData() : nullptr;
    const int zone = challenge != nullptr ? challenge->zone : 0;
    const AreaChallengeZoneButtonImageConfig* taken = nullptr;
    const AreaChallengeZoneButtonImageConfig* fallback = nullptr;
    // An exact zone match ends the search, while an entry for zone 0 is only remembered as the
    // fallback. With entries for zones 0, 2 and 3, zone 3 takes its own entry and zone 5 takes the
    // one for 0. No challenge counts as zone 0.
    for (const auto& config : m_zoneButtonImageConfigs) {
        if (config.zone == zone) {
            taken = &config;
            break;
        }
        if (config.zone == 0) {
            fallback = &config;
        }
    }
    if (taken == nullptr) {
        taken = fallback;
    }
    if (taken == nullptr) {
        return;
    }
    // Sprite and text are independent: an entry that lacks one of them leaves what the button
    // already shows for it.
    if (taken->buttonSprite) {
        m_zoneButtonImage->SetSprite(taken->buttonSprite);
    }
    if (m_zoneButtonText && !taken->buttonTextKey.empty()) {
        m_zoneButtonText->SetText(Localization::GetText(taken->buttonTextKey));
    }
}

// Only clears the animator's flag; the node stays active, unlike in SetUpChallengeButtonsAction,
// which switches the node off.
void ChallengeModeHUD::HideHUD() {
    if (m_challengeHudAnimator) {
        m_challengeHudAnimator->SetBool("PopOn", false);
    }
}

void ChallengeModeHUD::Update() {
    if (!m_activeChallengeData || !m_challengeTimer) {
        return;
    }
    m_challengeTimer->SetText(ChallengeTimes::ButtonText(m_activeChallengeData->timeRemaining()));
}

bool ChallengeModeHUD::OpenLeaderboard(std::function<void()> closeCallbackAction) {
    Halvex::IAM::Request(m_kind == ChallengeScreenKind::Area ? "iam.areaChallengeStartButton" : "iam.bruskStartButton");
    // An empty argument, as from a tap on the icon, keeps a callback that was stored earlier
    // instead of erasing it.
    if (closeCallbackAction) {
        m_closeCallback = std::move(closeCallbackAction);
    }
    ChallengeManagerBase* manager = Manager();
    if (manager == nullptr) {
        return false;
    }
    // The challenge is over and a reward is due, so the village flow takes over and no popup opens
    // here. The result tells whether there was a graph to send the event to.
    if (!manager->challengeIsInProgress() && manager->ShouldRewardPlayerIfChallengeComplete()) {
        if (m_collectionFSM) {
            m_collectionFSM->SendEvent(RewardEvent());
        }
        return m_collectionFSM;
    }
    // The notice takes the leaderboard's place this once. It gets an empty callback because the
    // caller's one has already been moved into m_closeCallback, where the next leaderboard to
    // close will find it.
    if (m_kind == ChallengeScreenKind::Area && manager->IsFirstTimeOnChallenge()) {
        const bool opened = OpenAreaChallengeAdvise({});
        manager->SetFirstTimeChallengeShowed();
        return opened;
    }
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups != nullptr
                      ? popups->GetPopup<ChallengeLeaderboardPopup>(m_kind == ChallengeScreenKind::Area
                                                                        ? "AreaChallengeLeaderboardPopup"
                                                                        : "BrusksChallengeLeaderboardPopup")
                      : nullptr;
    if (popup == nullptr) {
        return false;
    }
    m_challengeLeaderboardPopup = popup;
    // The popup may be the one used last time. Without removing the handlers first, each opening
    // would add another set and one click would run them several times. The member is assigned
    // beforehand because Unsubscribe works on it.
    Unsubscribe();
    popup->CloseEvent.Add(this, &ChallengeModeHUD::CloseChallengeLeaderboard);
    popup->PlayButtonClickedEvent.Add(this, &ChallengeModeHUD::HandlePlayChallengeLeaderboard);
    popup->HomeButtonClickedEvent.Add(this, &ChallengeModeHUD::HandleCollectButtonChallengeLeaderboard);
    popup->CollectButtonClickedEvent.Add(this, &ChallengeModeHUD::HandleCollectButtonChallengeLeaderboard);
    // Prefers the state stored by InitHUD and asks the manager only when there is none.
    popup->InitPopup(m_activeChallengeData ? m_activeChallengeData : manager->GetCurrentChallengeState(),
                     BlimksSaveService::Record().playerId, false);
    popups->OpenAndCloseOthers(popup);
    return true;
}

// The callback is handed to the popup rather than kept here, and an empty one leaves the popup's
// own untouched. Without a popup nothing is stored or logged.
bool ChallengeModeHUD::OpenAreaChallengeAdvise(std::function<void()> closeCallbackAction) {
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups != nullptr ? popups->GetPopup<AreaChallengeAdvisePopup>("AreaChallengeAdvisePopup") : nullptr;
    if (popup == nullptr) {
        return false;
    }
    if (closeCallbackAction) {
        popup->closeCallback = std::move(closeCallbackAction);
    }
    Analytics::Basic_Event("AreaChallengeAdvisePopup_open");
    popups->OpenAndCloseOthers(popup);
    return true;
}

void ChallengeModeHUD::Unsubscribe() {
    if (ChallengeLeaderboardPopup* popup = m_challengeLeaderboardPopup) {
        popup->CloseEvent.RemoveAll(this);
        popup->PlayButtonClickedEvent.RemoveAll(this);
        popup->HomeButtonClickedEvent.RemoveAll(this);
        popup->CollectButtonClickedEvent.RemoveAll(this);
    }
}

void ChallengeModeHUD::CloseChallengeLeaderboard() {
    // The handlers come off before the popup is closed, so that a CloseEvent raised by the closing
    // cannot lead back into this method.
    Unsubscribe();
    if (m_challengeLeaderboardPopup) {
        NewPopupService::Instance()->ClosePopup(m_challengeLeaderboardPopup.Get());
    }
    // The member is emptied before the call. The callback therefore runs once, and if it opens the
    // leaderboard again with a new callback, that one is not wiped afterwards.
    if (auto callback = std::exchange(m_closeCallback, {})) {
        callback();
    }
}

void ChallengeModeHUD::HandlePlayChallengeLeaderboard() {
    if (m_kind == ChallengeScreenKind::Area) {
        InputLocker::Reset();
    }
    // Closing also runs the stored callback, so a step waiting on it hears of the close before
    // gameplay is requested.
    CloseChallengeLeaderboard();
    if (!m_collectionHud) {
        return;
    }
    if (m_kind == ChallengeScreenKind::Area) {
        m_collectionHud->HandleGameplayRequested(false);
    } else {
        m_collectionHud->HandleBrusksChallengeGameplayRequested();
    }
}

void ChallengeModeHUD::HandleCollectButtonChallengeLeaderboard() {
    // The close, with its callback, comes before the reward event, so the graph receives the event
    // after a waiting step has been told to finish.
    CloseChallengeLeaderboard();
    if (m_collectionFSM) {
        m_collectionFSM->SendEvent(RewardEvent());
    }
}

// The buttons' step

void SetUpChallengeButtonsAction::OnEnter() {
    ChallengeModeHUD* levelCapButton = ChallengeModeHUD::Find(ChallengeScreenKind::LevelCap);
    ChallengeModeHUD* areaButton = ChallengeModeHUD::Find(ChallengeScreenKind::Area);
    ChallengeManager* levelCap = ChallengeManager::Instance();
    AreaChallengeManager* area = AreaChallengeManager::Instance();
    // A running level-cap challenge hides the area button even when an area challenge runs too.
    // One that is merely saved does not, so both buttons can then show.
    const bool levelCapRuns = levelCap != nullptr && levelCap->challengeIsInProgress();
    if (levelCapButton != nullptr) {
        const bool shown = levelCap != nullptr && (levelCap->GetCurrentChallengeState() || levelCapRuns);
        shown ? levelCapButton->InitHUD() : levelCapButton->GetNode()->SetActive(false);
    }
    if (areaButton != nullptr) {
        const bool shown =
            !levelCapRuns && area != nullptr && (area->GetCurrentChallengeState() || area->challengeIsInProgress());
        shown ? areaButton->InitHUD() : areaButton->GetNode()->SetActive(false);
    }
    Finish();
}

// The first-time step

void PopChallengeFirstTimeActionBase::Open() {
    ChallengeManagerBase* manager = ManagerFor(Kind());
    ChallengeModeHUD* button = ChallengeModeHUD::Find(Kind());
    // The step has work only for a running challenge that the player has not been shown yet and
    // that has a button to open it from.
    if (manager == nullptr || button == nullptr || !manager->challengeIsInProgress() ||
        !manager->IsFirstTimeOnChallenge()) {
        Finish();
        return;
    }
    // Whatever cannot open finishes the step at once, so that the village's flow goes on.
    auto finish = WhileAlive(this, [this] { Finish(); });
    if (Kind() == ChallengeScreenKind::LevelCap) {
        const bool opened = button->OpenLeaderboard(finish);
        manager->SetFirstTimeChallengeShowed();
        if (!opened) {
            Finish();
        }
        return;
    }
    // Calls the notice directly, since going through OpenLeaderboard would give the popup an empty
    // callback instead of this step's.
    const bool opened = button->OpenAreaChallengeAdvise(finish);
    manager->SetFirstTimeChallengeShowed();
    if (!opened) {
        Finish();
        return;
    }
    // The notice's close button leaves the step too, since it does not run the callback.
    if (auto* notice = NewPopupService::Instance()->GetPopup<ClosePopup>("AreaChallengeAdvisePopup")) {
        // Kept so that OnExit can find the popup and take the handler off.
        m_notice = notice;
        notice->CloseEvent.Add(this, [this] { Finish(); });
    }
}

void PopChallengeFirstTimeActionBase::OnExit() {
    // A handler left behind would call Finish on this step again at a later closing of the notice.
    if (m_notice) {
        m_notice->CloseEvent.RemoveAll(this);
    }
}

} // namespace Vektal
