/*
 * Runs the minimap event's button in the village: its countdown, its progress, its popups and the
 * way into the map. Two flow steps at the end drive it, one through Init, which shows the button,
 * and one through CheckState, which looks for an event that is over or nearly so. Each hands in a
 * callback that is kept until any popup opened on its behalf has closed. Update counts down in
 * between and tells of an end that comes while the player is there. Popups opened on entry first
 * ask EntryPopups whether the turn is still free.
 */
#include "Blimks/Minimap/BlimksMinimapEventHUD.h"

#include "Blimks/Minimap/MinimapEventManager.h"
#include "Blimks/Minimap/MinimapEventPopups.h"
#include "Blimks/Village/Collection/AfterTheStoryAction.h"
#include "Blimks/Village/Collection/EntryPopups.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Meters/FillMeters.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "BubbleShooterFramework/Views/ToolTipText.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Widgets/Button.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Messages/IAM.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

constexpr const char* FtuePopupKey = "BlimksMinimapEventFTUEPopup";
constexpr const char* TimeRunningOutPopupKey = "BlimksMinimapEventTimeRunningOutPopup";
constexpr const char* EndedPopupKey = "BlimksMinimapEventEndedPopup";

} // namespace

void BlimksMinimapEventHUD::Describe(Fields<BlimksMinimapEventHUD>& fields) {
    using H = BlimksMinimapEventHUD;
    fields.Add("m_visualElements", &H::m_visualElements);
    fields.Add("m_mainIconObject", &H::m_mainIconObject);
    fields.Add("m_comingSoonObject", &H::m_comingSoonObject);
    fields.Add("m_timerText", &H::m_timerText);
    fields.Add("m_completeText", &H::m_completeText);
    fields.Add("m_button", &H::m_button);
    fields.Add("m_progressMeter", &H::m_progressMeter);
    fields.Add("m_timerTextTopColor", &H::m_timerTextTopColor);
    fields.Add("m_timerTextOutColor", &H::m_timerTextOutColor);
    fields.Add("m_timerTextTopAlertColor", &H::m_timerTextTopAlertColor);
    fields.Add("m_timerTextOutAlertColor", &H::m_timerTextOutAlertColor);
}

void BlimksMinimapEventHUD::Awake() {
    SetInstance(this);
    // Starts at nothing, so that the tween in Show can bounce it up to full size.
    GetNode()->SetLocalScale(0);
    if (m_visualElements) {
        m_visualElements->SetActive(false);
    }
    if (m_button) {
        m_button->ClickEvent.Add(this, &BlimksMinimapEventHUD::OnClick);
    }
}

// Answers false when no event can be shown yet, and true once the button is up and any first-time
// popup has been closed. The callback is stored first because some branches answer before this
// returns.
void BlimksMinimapEventHUD::Init(std::function<void(bool)> doneCallback) {
    m_minimapEventInitHudCompleteCallback = std::move(doneCallback);
    if (!Show()) {
        // Without the server's time, or before the event's files have come, no event is known yet: the button comes
        // as soon as one is, and the event's first-time popup at the next visit.
        m_lookedForEvent = 0;
        m_waitingForEvent = true;
        HideHUD();
        CallInitBack(false);
        return;
    }
    // Show gives true only when it has found the manager, so it is not tested again here.
    if (!MinimapEventManager::Instance()->IsFtuePopupShown()) {
        OpenFtuePopup();
        return;
    }
    CallInitBack(true);
}

bool BlimksMinimapEventHUD::Show() {
    MinimapEventManager* manager = MinimapEventManager::Instance();
    m_currentMinimapEvent = manager != nullptr ? manager->GetActiveOrUpcomingEvent() : nullptr;
    if (m_currentMinimapEvent == nullptr || !ServerTime::IsServerTimeFetched()) {
        m_currentMinimapEvent = nullptr;
        return false;
    }
    const bool halloween = m_currentMinimapEvent->type == MinimapEventType::Halloween;
    if (m_completeText) {
        m_completeText->SetId(halloween ? "Minimap_IconText_Castle" : "Minimap_IconText");
    }
    if (m_visualElements) {
        m_visualElements->SetActive(true);
    }
    Tweens::Scale(GetNode(), 1, 1).SetEase(Ease::OutBounce);
    const int progress = manager->GetCurrentEventProgress();
    const int levels = m_currentMinimapEvent->numberOfLevels();
    if (m_progressMeter) {
        m_progressMeter->SetInitialValue(0);
        // The casts keep the fraction: 3 of 12 levels fill 0.25, where whole numbers would give 0.
        // An event without levels is kept from dividing by zero.
        if (progress != 0 && levels > 0) {
            m_progressMeter->SetFillAmount(static_cast<float>(progress) / static_cast<float>(levels));
        }
    }
    // Progress equal to the number of levels counts as complete, so 12 of 12 is done, and so is an
    // event that has no levels at all.
    completed = progress >= levels;
    if (!completed) {
        const bool comingSoon = manager->isComingSoon();
        if (m_mainIconObject) {
            m_mainIconObject->SetActive(!comingSoon);
        }
        if (m_comingSoonObject) {
            m_comingSoonObject->SetActive(comingSoon);
        }
        if (comingSoon && m_completeText) {
            m_completeText->GetNode()->SetActive(true);
        }
    }
    return true;
}

// Either calls back before it returns, when there is nothing to tell, or leaves the callback to
// the popup that it opened.
void BlimksMinimapEventHUD::CheckState(std::function<void()> doneCallback) {
    m_minimapEventCheckHudCompleteCallback = std::move(doneCallback);
    // From here on Update may announce an end by itself; until then it leaves that to this check.
    m_entryChecked = true;
    MinimapEventManager* manager = MinimapEventManager::Instance();
    m_currentMinimapEvent = manager != nullptr ? manager->GetActiveOrUpcomingEvent() : nullptr;
    // Stays empty when there is no event or its end time does not parse, and the check then goes
    // straight to its callback.
    const auto end = m_currentMinimapEvent != nullptr ? m_currentMinimapEvent->parsedEndTime() : std::nullopt;
    if (end && ServerTime::IsServerTimeFetched()) {
        const TimeSpan left = *end - ServerTime::GetCurrentServerDateTime().WithKind(DateTimeKind::Utc);
        // A won event waits for its prize, whenever the player comes back for it; only one that is not won ends here.
        const bool won = manager->GetCurrentEventProgress() >= m_currentMinimapEvent->numberOfLevels();
        if (left.Ticks() <= 0 && !won) {
            // An entry that has had its popup tells of the end at a later one.
            if (!EntryPopups::Free()) {
                // Stops Update, which would otherwise open the ended popup on top of the one that
                // this entry has had. This method does not test the flag, so a later check can
                // still tell of the end.
                finished = true;
                HideHUD();
            } else if (OpenEndedPopup()) {
                // The turn is taken only once the popup is really open. The callback is left to
                // OnEndedPopupClosed, hence the return without calling it.
                EntryPopups::Take();
                return;
            }
        } else if (!manager->IsTimeRunningOutPopupShown() && !won && left < TimeSpan::FromHours(AlertHours)) {
            // This calls back by itself whether or not the popup opens, so falling through to the
            // call below is not needed.
            OpenTimeRunningOutPopup();
            return;
        }
    }
    CallCheckBack();
}

// Tries Show again each time LookForEventSeconds have gone by, until it succeeds. Time is added
// only while waiting, because the flag is tested first, and it is unscaled, so a slowed or paused
// game does not hold it up.
void BlimksMinimapEventHUD::LookForEvent() {
    if (m_waitingForEvent && (m_lookedForEvent += Time::UnscaledDelta()) >= LookForEventSeconds) {
        m_lookedForEvent = 0;
        m_waitingForEvent = !Show();
    }
}

void BlimksMinimapEventHUD::Update() {
    MinimapEventManager* manager = MinimapEventManager::Instance();
    if (finished || m_currentMinimapEvent == nullptr || manager == nullptr || !m_timerText) {
        return;
    }
    // Set before the early return below, so that a completed event hides its countdown.
    m_timerText->GetNode()->SetActive(!completed);
    const auto start = m_currentMinimapEvent->parsedStartTime();
    const auto end = m_currentMinimapEvent->parsedEndTime();
    if (completed || !start || !end) {
        return;
    }
    const DateTime now = ServerTime::GetCurrentServerDateTime().WithKind(DateTimeKind::Utc);
    const bool comingSoon = manager->isComingSoon();
    // Counts to the start while the event is still coming, and to the end afterwards. For an event
    // from 10:00 to 18:00 that gives one hour at 9:00 and six hours at 12:00.
    const TimeSpan left = comingSoon ? *start - now : *end - now;
    m_timerText->SetText(MinimapCountdownText(left));
    // An event about to start keeps the normal colours, however little time is left; the alert is
    // for its end alone.
    const bool alert = !comingSoon && left < TimeSpan::FromHours(AlertHours);
    m_timerText->SetColor(alert ? m_timerTextTopAlertColor : m_timerTextTopColor);
    m_timerText->SetOutlineColor(alert ? m_timerTextOutAlertColor : m_timerTextOutColor);
    if (!comingSoon && left.Ticks() < 0) {
        // An event that ended while the player was away is told of by the entry's check, in its turn.
        if (!m_entryChecked) {
            return;
        }
        // Set first, so that the next frame returns at the top and does not come here again. No
        // check may be waiting at this point, in which case the popup's closing finds no callback
        // to call.
        finished = true;
        OpenEndedPopup();
        HideHUD();
    }
}

// The popup is marked as shown when it closes, not when it opens, so one that could not open is
// still due. Whatever happens, the waiting Init gets its answer.
void BlimksMinimapEventHUD::OpenFtuePopup() {
    // An entry that has had its popup leaves the event's for a later one.
    const bool opened = EntryPopups::Free() && OpenPlayablePopup<BlimksMinimapEventFTUEPopup>(FtuePopupKey, [this] {
                            MinimapEventManager::Instance()->SetFtuePopupShownToUserToTrue();
                            CallInitBack(true);
                        });
    if (!opened) {
        // The village's flow goes on without it; the popup comes at the next visit.
        CallInitBack(true);
    }
}

// Works as OpenFtuePopup does, but answers the callback of CheckState.
void BlimksMinimapEventHUD::OpenTimeRunningOutPopup() {
    const bool opened =
        EntryPopups::Free() && OpenPlayablePopup<BlimksMinimapEventTimeRunningOutPopup>(TimeRunningOutPopupKey, [this] {
            MinimapEventManager::Instance()->SetTimeRunningOutPopupShownToTrue();
            CallCheckBack();
        });
    if (!opened) {
        CallCheckBack();
    }
}

// Opens a popup that can be left by its close button or by Play, and runs onClosed for either.
// When the service or the popup is missing it returns false without taking the entry's turn or
// keeping onClosed, so the caller must go on by itself.
template <class PopupType>
bool BlimksMinimapEventHUD::OpenPlayablePopup(const char* key, std::function<void()> onClosed) {
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups != nullptr ? popups->GetPopup<PopupType>(key) : nullptr;
    if (popup == nullptr) {
        return false;
    }
    m_openPopup = popup;
    const auto close = [this, popups, popup, onClosed = std::move(onClosed)] {
        // The listeners go before the popup is closed, so that nothing it raises while closing
        // comes back here.
        popup->CloseEvent.RemoveAll(this);
        popup->PlayEvent.RemoveAll(this);
        m_openPopup = nullptr;
        popups->ClosePopup(popup);
        // Comes last because it may move the village's flow on: by now the popup is closed and
        // m_openPopup is free for another.
        onClosed();
    };
    EntryPopups::Take();
    popup->CloseEvent.RemoveAll(this);
    popup->PlayEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, close);
    // Play closes it as its close button does, then opens the map.
    AddPlayListener(*popup, this, [this, close] {
        // Closing first runs onClosed, so the popup is marked as shown and the flow has its answer
        // before OnClick starts to load the map.
        close();
        OnClick();
    });
    popups->OpenAndCloseOthers(popup);
    return true;
}

// True means that the popup is open and its closing will call back; on false the caller has to go
// on without it. Once it has been shown and closed, m_openPopup is empty, so a further call gives
// false and does not open it again.
bool BlimksMinimapEventHUD::OpenEndedPopup() {
    if (popUpShowed) {
        // Already open: its closing calls back.
        return static_cast<bool>(m_openPopup);
    }
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups != nullptr ? popups->GetPopup<ClosePopup>(EndedPopupKey) : nullptr;
    Halvex::Analytics::Minimap_Event(MinimapEffector::FAILED);
    if (popup == nullptr) {
        return false;
    }
    m_openPopup = popup;
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, &BlimksMinimapEventHUD::OnEndedPopupClosed);
    popups->OpenAndCloseOthers(popup);
    popUpShowed = true;
    return true;
}

void BlimksMinimapEventHUD::OnEndedPopupClosed() {
    MinimapEventManager::Instance()->CompleteCurrentEvent();
    // Saved right after the event is completed, so that the save includes it, and before the
    // callback lets the flow go on.
    BlimksSaveService::Instance()->Save(false);
    if (m_openPopup) {
        m_openPopup->CloseEvent.RemoveAll(this);
        NewPopupService::Instance()->ClosePopup(m_openPopup.Get());
        m_openPopup = nullptr;
    }
    CallCheckBack();
    HideHUD();
}

void BlimksMinimapEventHUD::CallInitBack(bool shown) {
    // The member is emptied before the call. A second call then does nothing, and a callback that
    // starts another Init does not have its new callback wiped.
    if (auto callback = std::exchange(m_minimapEventInitHudCompleteCallback, {})) {
        callback(shown);
    }
}

// Empties before calling, as CallInitBack does. It can also be reached with no check waiting, when
// Update opened the ended popup, and then does nothing.
void BlimksMinimapEventHUD::CallCheckBack() {
    if (auto callback = std::exchange(m_minimapEventCheckHudCompleteCallback, {})) {
        callback();
    }
}

// Also runs after Play in a popup, so Play for an event that is not active yet gives the tooltip
// and not the map.
void BlimksMinimapEventHUD::OnClick() {
    MinimapEventManager* manager = MinimapEventManager::Instance();
    if (manager != nullptr && manager->isActive()) {
        LoadingScreen::LoadLevel("BlimksMiniMap");
        Halvex::Analytics::BeginTrackLoadTime(LoadTimeTrackType::COLLECTION_MINIMAP);
        return;
    }
    if (auto* tip = ToolTipService::Instance()->GetToolTip<ToolTipText>("Text")) {
        tip->SetText("MiniMapEvent_ComingSoon");
        ToolTipService::Instance()->OpenOver(tip, *GetNode());
    }
}

void BlimksMinimapEventHUD::HideHUD() {
    if (m_visualElements) {
        m_visualElements->SetActive(false);
    }
}

void BlimksMinimapEventHUD::StartVibrating() {
    Tweens::ShakePosition(GetNode(), 1, 1, 10, 90, true);
}

// The village's steps

void InitializeMinimapEventHUDAction::OnEnter() {
    // Reset on entering, so that a flag left from an earlier run of the step cannot finish this
    // one at once.
    m_waitingForMessage = false;
    // A beat's dialogue that is still being told keeps the screen; the button and its popup come after it.
    m_waitingForStory = AfterTheStoryAction::StoryHasTheScreen();
    if (!m_waitingForStory) {
        Init();
    }
}

void InitializeMinimapEventHUDAction::Init() {
    BlimksMinimapEventHUD* hud = BlimksMinimapEventHUD::Instance();
    if (hud == nullptr) {
        Finish();
        return;
    }
    hud->Init(WhileAlive(this, [this](bool shown) {
        // With no button on show there is nothing for a message to go with, so the step ends
        // without asking for one.
        if (!shown) {
            Finish();
            return;
        }
        // Lets OnUpdate watch the message's status from now on: the step can end by the request's
        // callback or by that status being idle.
        m_waitingForMessage = true;
        Halvex::IAM::Request("iam.screen.initializedMinimap", {}, WhileAlive(this, [this](bool) { Finish(); }));
    }));
}

void InitializeMinimapEventHUDAction::OnUpdate() {
    if (m_waitingForStory && !AfterTheStoryAction::StoryHasTheScreen()) {
        // Cleared before Init, so that the button is started once and not again on each update.
        m_waitingForStory = false;
        Init();
    }
    if (m_waitingForMessage && Halvex::IAM::InAppMessageStatus() == Halvex::IAMState::IDLE) {
        Finish();
    }
}

void CheckStateMinimapEventHUDAction::OnEnter() {
    BlimksMinimapEventHUD* hud = BlimksMinimapEventHUD::Instance();
    // Without a button the step ends at once, since nothing else would finish it and the flow
    // would stand still.
    if (hud == nullptr) {
        Finish();
        return;
    }
    hud->CheckState(WhileAlive(this, [this] { Finish(); }));
}

} // namespace Vektal
