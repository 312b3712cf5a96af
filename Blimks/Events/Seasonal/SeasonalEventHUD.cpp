/*
 * Drives the seasonal event's button and the chain of popups behind it. The village flow's actions
 * pass a callback to Initialize or CheckEvent; the HUD holds it in a field while popups are open
 * and runs it where the chain ends. Popup handlers are removed before they are added, and again
 * before the popup is closed from here. The HUD works on its own copy of the manager's event
 * state, so the copy is read again whenever the state may have changed. The completed flag decides
 * whether a tap leads to the chest or to the other popups.
 */
#include "Blimks/Events/Seasonal/SeasonalEventHUD.h"

#include "Blimks/Events/Seasonal/SeasonalEventPopups.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Rewards/RewardsDue.h"
#include "Blimks/Store/CoinStoreFlowController.h"
#include "Blimks/Village/Collection/EntryPopups.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Meters/FillMeters.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Rewards/IconDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Messages/IAM.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

constexpr std::string_view ExpiredKey = "Expired";
constexpr std::string_view NoTimeText = "00:00:00";

IPopupService* Popups() {
    return NewPopupService::Instance();
}

// Points into the static optional, so it holds only as long as that value does; no caller keeps it
// beyond its own function.
const SeasonalEventData* Definition() {
    return ActiveSeasonalEvent::seasonalEventData ? &*ActiveSeasonalEvent::seasonalEventData : nullptr;
}

// The field is emptied before the call. A callback that leads back here finds nothing to run, and
// one that stores a successor in the field does not have it wiped afterwards.
void RunOnce(std::function<void()>& callback) {
    if (auto run = std::exchange(callback, nullptr)) {
        run();
    }
}

} // namespace

// Lists the node, widget and colour members alone. Run state, callbacks and popup references begin
// with the defaults in the class.
void SeasonalEventHUD::Describe(Fields<SeasonalEventHUD>& fields) {
    using H = SeasonalEventHUD;
    fields.Add("m_visualElements", &H::m_visualElements);
    fields.Add("m_timerBar", &H::m_timerBar);
    fields.Add("m_timerText", &H::m_timerText);
    fields.Add("m_timerTextTopColor", &H::m_timerTextTopColor);
    fields.Add("m_timerTextOutColor", &H::m_timerTextOutColor);
    fields.Add("m_timerTextTopAlertColor", &H::m_timerTextTopAlertColor);
    fields.Add("m_timerTextOutAlertColor", &H::m_timerTextOutAlertColor);
    fields.Add("m_progressMeter", &H::m_progressMeter);
    fields.Add("m_completeText", &H::m_completeText);
    fields.Add("m_GlowAndBurstAnim", &H::m_GlowAndBurstAnim);
    fields.Add("m_objectiveIcon", &H::m_objectiveIcon);
    fields.Add("m_button", &H::m_button);
}

void SeasonalEventHUD::Initialize(std::function<void()> doneCallback) {
    SeasonalEventHUD* hud = Instance();
    if (hud == nullptr) {
        if (doneCallback) {
            doneCallback();
        }
        return;
    }
    hud->Init(std::move(doneCallback));
    // Past its early return, Init clears the flag and asks again only if the meter stands still.
    // Asking here as well makes a goal that is already reached count without waiting for the
    // meter. The callback may have run inside Init by now.
    hud->completed = SeasonalEventManager::ShouldRewardPlayerIfSeasonalEventComplete();
}

void SeasonalEventHUD::CheckEvent(std::function<void()> doneCallback) {
    if (SeasonalEventHUD* hud = Instance()) {
        hud->CheckState(std::move(doneCallback));
    } else if (doneCallback) {
        doneCallback();
    }
}

void SeasonalEventHUD::Start() {
    if (m_progressMeter) {
        m_progressMeter->TransitionDoneEvent.Add(this, &SeasonalEventHUD::CheckIfComplete);
    }
    // Scale zero keeps the button out of sight until Init sizes it.
    GetNode()->SetLocalScale(0);
    // Until this is set, Initialize and CheckEvent do not reach this HUD.
    instance = this;
    m_activeSeasonalEvent = SeasonalEventManager::GetCurrentSeasonalEventState();
    // Not final: Init tests both conditions again and shows the HUD once they hold and the event
    // has its definition.
    if (!m_activeSeasonalEvent || !ServerTime::IsServerTimeFetched()) {
        SetVisible(false);
    }
}

// Forms a pair with OnDisable, so that switching the node off and on does not pile up click
// handlers.
void SeasonalEventHUD::OnEnable() {
    if (m_button) {
        m_button->ClickEvent.Add(this, &SeasonalEventHUD::OnClick);
    }
}

void SeasonalEventHUD::OnDisable() {
    if (m_button) {
        m_button->ClickEvent.Remove(this, &SeasonalEventHUD::OnClick);
    }
}

void SeasonalEventHUD::OnDestroy() {
    if (m_progressMeter) {
        m_progressMeter->TransitionDoneEvent.RemoveAll(this);
    }
}

void SeasonalEventHUD::SetVisible(bool visible) {
    if (m_visualElements) {
        m_visualElements->SetActive(visible);
    }
}

bool SeasonalEventHUD::IsShown() const {
    // Both tests count. After Start the scale is zero though the elements may be active, and
    // behind the first-time popup the elements are off while the scale grows to one.
    return m_visualElements && m_visualElements->IsActiveInHierarchy() && GetNode()->LocalScale().x > 0;
}

void SeasonalEventHUD::Shake(float strength, int vibrato, float randomness) {
    Tweens::ShakePosition(GetNode(), 1, strength, vibrato, randomness);
}

void SeasonalEventHUD::StartVibrating() {
    Shake(1, 10, 90);
}

// A refusal takes nothing: with 50 coins, a count of 60 returns false and a count of 50 goes
// through.
bool SeasonalEventHUD::SpendCoins(int count, CoinEffector cause) {
    if (BlimkInventory::GetCoinCount() < count) {
        return false;
    }
    BlimkInventory::RemoveCoins(count, cause);
    return true;
}

// The amount is there only to fit the meter's event. The manager gives the answer, so a meter that
// stops part of the way does not complete the event by itself.
void SeasonalEventHUD::CheckIfComplete(float /*amount*/) {
    completed = SeasonalEventManager::ShouldRewardPlayerIfSeasonalEventComplete();
}

void SeasonalEventHUD::RunInitCallback() {
    // Kept: it runs again at each later close of the event popup, which the flow may wait for.
    if (m_seasonalEventInitCompleteCallback) {
        // A copy is called because the callback may lead to Init, which assigns the field;
        // replacing a std::function while it runs would destroy its captures under it.
        auto callback = m_seasonalEventInitCompleteCallback;
        callback();
    }
}

// Rebuilds the HUD from the manager's state. It runs at set-up and again after the first-time
// popup, a payment, a failure and the chest. The argument replaces the kept callback, so nullptr
// drops it.
void SeasonalEventHUD::Init(std::function<void()> doneCallback) {
    m_seasonalEventInitCompleteCallback = std::move(doneCallback);
    m_activeSeasonalEvent = SeasonalEventManager::GetCurrentSeasonalEventState();
    GetNode()->SetLocalScale(0);
    if (!m_activeSeasonalEvent || Definition() == nullptr || !ServerTime::IsServerTimeFetched()) {
        SetVisible(false);
        // The flow's action finishes only through this callback, so it has to run even when there
        // is nothing to show.
        RunInitCallback();
        return;
    }
    if (m_activeSeasonalEvent->paidToWin) {
        // Until the meter has filled and the chest has opened.
        InputLocker::SetAllowedInputs(InputLocker::Inputs::NONE);
    }
    const float viewed = SeasonalEventManager::GetUserViewedProgress();
    const float ratio = m_activeSeasonalEvent->GetProgressRatio();
    // The start value comes first, then the target. With 0.4 seen last time and 0.7 now, the meter
    // runs from 0.4 to 0.7, and its end calls CheckIfComplete.
    if (m_progressMeter) {
        m_progressMeter->SetInitialValue(std::clamp(viewed, 0.0F, 1.0F));
        m_progressMeter->SetFillAmount(std::clamp(ratio, 0.0F, 1.0F));
    }
    // Both sides are clamped as the meter's values are: 1.0 seen against a ratio of 1.2 is no
    // movement, and so no shake.
    if (std::clamp(viewed, 0.0F, 1.0F) != std::clamp(ratio, 0.0F, 1.0F)) {
        // The HUD is passed as a parameter, not captured: parameters are copied into the
        // coroutine's frame, while a capture would die with this temporary lambda at the first
        // wait.
        StartRoutine([](SeasonalEventHUD* self) -> Routine {
            co_await EndOfFrame();
            self->Shake(20, 15, 60);
        }(this));
    }
    // Has to follow the reading of the viewed value; done earlier, old and new progress would
    // match and the meter would not move.
    SeasonalEventManager::UpdateUserViewedProgress();
    seasonalEventRewardPaid = false;
    completed = false;
    if (std::clamp(viewed, 0.0F, 1.0F) == std::clamp(ratio, 0.0F, 1.0F)) {
        // The meter does not move, so its end will not say whether the goal is reached.
        CheckIfComplete(ratio);
    }
    if (m_objectiveIcon) {
        if (const Sprite icon = SeasonalObjectiveIcon(*Definition())) {
            m_objectiveIcon->SetSprite(icon);
        }
    }
    if (m_timerBar) {
        m_timerBar->SetActive(true);
    }
    SetVisible(true);
    if (m_completeText) {
        m_completeText->SetActive(false);
    }
    // A new event's first-time popup waits for an entry that has not had its popup yet.
    if (!m_activeSeasonalEvent->playerHasSeen && (ftueShown || EntryPopups::Free())) {
        // The flag lasts as long as this HUD. When the popup closes, Init comes through here a
        // second time, since playerHasSeen is still false, and then only scales and glows.
        if (!ftueShown) {
            ftueShown = true;
            OpenFtuePopup();
        }
        Tweens::Scale(GetNode(), 1, 1).SetEase(Ease::OutBounce);
        if (m_GlowAndBurstAnim) {
            m_GlowAndBurstAnim->SetTrigger("Glow");
        }
        // The callback is not run here. Once the first-time popup has closed, OnClick follows, and
        // the end of the popup it opens runs the callback.
        return;
    }
    GetNode()->SetLocalScale(1);
    if (m_GlowAndBurstAnim) {
        m_GlowAndBurstAnim->SetTrigger("Idle");
    }
    RunInitCallback();
}

void SeasonalEventHUD::Update() {
    if (!m_activeSeasonalEvent) {
        return;
    }
    if (completed) {
        if (m_timerBar) {
            m_timerBar->SetActive(false);
        }
        if (m_completeText) {
            m_completeText->SetActive(true);
        }
        // A goal reached by play waits for a tap; a paid one opens its chest unasked. The flag is
        // set before OnClick so that later frames do not ask again, and Init clears it.
        if (m_activeSeasonalEvent->paidToWin && !seasonalEventRewardPaid) {
            seasonalEventRewardPaid = true;
            OnClick();
        }
        return;
    }
    if (!m_timerText) {
        return;
    }
    const std::string text = m_activeSeasonalEvent->TimeRemainingText();
    // An empty text and exactly "00:00:00" both become the localized expired text; "00:00:01" is
    // still shown as digits.
    m_timerText->SetText(text.empty() || text == NoTimeText ? Localization::GetText(ExpiredKey) : text);
    const bool alert = SeasonalTimerColors::IsAlert(m_activeSeasonalEvent->timeRemaining());
    m_timerText->SetColor(alert ? m_timerTextTopAlertColor : m_timerTextTopColor);
    m_timerText->SetOutlineColor(alert ? m_timerTextOutAlertColor : m_timerTextOutColor);
}

void SeasonalEventHUD::OnClick() {
    // Tested before the time, so a completed event still gives its chest after its time has run
    // out.
    if (completed) {
        OpenRewardSequencePopup(nullptr);
        return;
    }
    const auto left = m_activeSeasonalEvent ? m_activeSeasonalEvent->timeRemaining() : std::nullopt;
    // Zero seconds counts as over. If the time left is unknown, the event is treated as running.
    if (left && left->TotalSeconds() <= 0) {
        PopSeasonalEventFailedPopup();
        return;
    }
    if (m_GlowAndBurstAnim) {
        m_GlowAndBurstAnim->SetBool("Glow", false);
        m_GlowAndBurstAnim->SetTrigger("Idle");
    }
    OpenEventPopup();
    // The seen mark goes to the manager and to the HUD's copy. With it set, a later Init skips the
    // first-time branch and runs its callback at once.
    if (auto state = SeasonalEventManager::GetCurrentSeasonalEventState()) {
        state->playerHasSeen = true;
        SeasonalEventManager::SetNewSeasonalEventData(*state, false);
        m_activeSeasonalEvent = state;
    }
}

void SeasonalEventHUD::OpenEventPopup() {
    IPopupService* popups = Popups();
    m_eventPopup = popups != nullptr ? popups->GetPopup<SeasonalEventPopup>(SeasonalEventPopup::Key) : nullptr;
    if (!m_eventPopup) {
        Log::Warning("There is no \"{}\" to show the seasonal event with", SeasonalEventPopup::Key);
        RunInitCallback();
        return;
    }
    m_eventPopup->CloseEvent.RemoveAll(this);
    m_eventPopup->CloseEvent.Add(this, &SeasonalEventHUD::OnEventPopupClosed);
    m_eventPopup->PayToWin.RemoveAll(this);
    m_eventPopup->PayToWin.Add(this, [this] {
        // Set first, because the close handler reads it to choose between the pay-to-win popup and
        // the end of the chain.
        payingToWin = true;
        OnEventPopupClosed();
    });
    m_eventPopup->FlyFrom(GetNode()->Position());
    m_eventPopup->Init();
    popups->OpenAndCloseOthers(m_eventPopup.Get());
}

void SeasonalEventHUD::OnEventPopupClosed() {
    if (m_eventPopup) {
        // The handlers go first, so that nothing raised by ClosePopup can lead back in here.
        m_eventPopup->CloseEvent.RemoveAll(this);
        m_eventPopup->PayToWin.RemoveAll(this);
        Popups()->ClosePopup(m_eventPopup.Get());
    }
    if (payingToWin) {
        // Cleared before moving on, or the next plain close would open the pay-to-win popup again.
        payingToWin = false;
        OpenPayToWinPopup();
        return;
    }
    RunInitCallback();
}

void SeasonalEventHUD::OpenFtuePopup() {
    IPopupService* popups = Popups();
    m_ftuePopup = popups != nullptr ? popups->GetPopup<ClosePopup>(SeasonalEventFTUEPopup::Key) : nullptr;
    if (!m_ftuePopup) {
        return;
    }
    SetVisible(false);
    // Uses up this entry's popup only after one was found, so a failed lookup does not spend it.
    EntryPopups::Take();
    m_ftuePopup->CloseEvent.RemoveAll(this);
    m_ftuePopup->CloseEvent.Add(this, &SeasonalEventHUD::OnFtuePopupClosed);
    popups->OpenAndCloseOthers(m_ftuePopup.Get());
}

void SeasonalEventHUD::OnFtuePopupClosed() {
    m_ftuePopup->CloseEvent.RemoveAll(this);
    Popups()->ClosePopup(m_ftuePopup.Get());
    if (m_GlowAndBurstAnim) {
        m_GlowAndBurstAnim->SetBool("Idle", false);
        m_GlowAndBurstAnim->SetTrigger("PopIn");
        m_GlowAndBurstAnim->SetTrigger("Glow");
    }
    // The parameter is a copy of the field, so the callback survives being assigned back to it.
    // Init comes before OnClick because it refreshes the state by which OnClick picks its popup.
    Init(m_seasonalEventInitCompleteCallback);
    OnClick();
}

void SeasonalEventHUD::CheckState(std::function<void()> doneCallback) {
    m_seasonalEventCheckCompleteCallback = std::move(doneCallback);
    m_activeSeasonalEvent = SeasonalEventManager::GetCurrentSeasonalEventState();
    const auto left = m_activeSeasonalEvent ? m_activeSeasonalEvent->timeRemaining() : std::nullopt;
    IPopupService* popups = Popups();
    // Fails only an unfinished event with a known time that is up, and only while no popup is
    // active. At a ratio of 0.9 with 0 seconds left it fails; at 1 it is left for the chest. On
    // failure the callback waits for OnFailedPopupClosed.
    if (m_activeSeasonalEvent && Definition() != nullptr && left && m_activeSeasonalEvent->GetProgressRatio() < 1 &&
        left->TotalSeconds() <= 0 && (popups == nullptr || popups->ActivePopup() == nullptr)) {
        PopSeasonalEventFailedPopup();
        return;
    }
    RunOnce(m_seasonalEventCheckCompleteCallback);
}

void SeasonalEventHUD::PopSeasonalEventFailedPopup() {
    IPopupService* popups = Popups();
    auto* failed =
        popups != nullptr ? popups->GetPopup<SeasonalEventFailedPopup>(SeasonalEventFailedPopup::Key) : nullptr;
    const std::string id = m_activeSeasonalEvent ? m_activeSeasonalEvent->seasonalEventId : std::string();
    if (failed != nullptr) {
        // Takes the progress from the save record, so it has to come before the reset below.
        failed->Init(static_cast<float>(BlimksSaveService::Record().activeSeasonalEventProgress));
        m_failedPopup = failed;
        m_failedPopup->CloseEvent.RemoveAll(this);
        m_failedPopup->CloseEvent.Add(this, &SeasonalEventHUD::OnFailedPopupClosed);
        popups->OpenAndCloseOthers(failed);
    }
    SeasonalEventManager::ResetSeasonalEventData();
    Halvex::Analytics::LevelsChallenge_Event(QuestEffector::FAIL, id);
    // With no popup to close, the handler is called directly, so the check's callback and the
    // HUD's rebuild still happen.
    if (failed == nullptr) {
        OnFailedPopupClosed();
    }
}

void SeasonalEventHUD::OnFailedPopupClosed() {
    if (m_failedPopup) {
        m_failedPopup->CloseEvent.RemoveAll(this);
        Popups()->ClosePopup(m_failedPopup.Get());
    }
    RunOnce(m_seasonalEventCheckCompleteCallback);
    Init(nullptr);
}

void SeasonalEventHUD::OpenPayToWinPopup() {
    IPopupService* popups = Popups();
    m_payToWinPopup =
        popups != nullptr ? popups->GetPopup<SeasonalEventPayToWinPopup>(SeasonalEventPayToWinPopup::Key) : nullptr;
    if (!m_payToWinPopup) {
        RunInitCallback();
        return;
    }
    m_payToWinPopup->Init();
    m_payToWinPopup->CloseEvent.RemoveAll(this);
    m_payToWinPopup->CloseEvent.Add(this, &SeasonalEventHUD::OnPayToWinClosed);
    m_payToWinPopup->WinFill.RemoveAll(this);
    m_payToWinPopup->WinFill.Add(this, &SeasonalEventHUD::OnPayToWinClicked);
    popups->OpenAndCloseOthers(m_payToWinPopup.Get());
}

void SeasonalEventHUD::OnPayToWinClosed() {
    m_payToWinPopup->CloseEvent.RemoveAll(this);
    m_payToWinPopup->WinFill.RemoveAll(this);
    Popups()->ClosePopup(m_payToWinPopup.Get());
    // Turning the offer down leads back to the event popup, so the flow's callback stays held
    // until that one closes.
    OpenEventPopup();
}

void SeasonalEventHUD::OnPayToWinClicked() {
    auto state = SeasonalEventManager::GetCurrentSeasonalEventState();
    const SeasonalEventData* event = Definition();
    if (!state || event == nullptr) {
        return;
    }
    const int price = state->PayToWinCost();
    // The exact price is enough: at a price of 100, 99 coins open the store and 100 pay. On the
    // store path this popup stays open with its handlers, so the player can try again.
    if (BlimkInventory::GetCoinCount() < price) {
        Halvex::IAM::Request("iam.shop.noCoinsPopup");
        // Held in a member so that the store flow outlives this function; the next request
        // replaces it.
        m_coinStoreFlowController = std::make_shared<CoinStoreFlowController>(nullptr);
        m_coinStoreFlowController->StartFlow(IconDatabase::Instance(), ViewLocation::Normal);
        return;
    }
    BlimkInventory::RemoveCoins(price, CoinEffector::BUYSEASONALCOMPLETION);
    Halvex::Analytics::LevelsChallenge_Event(QuestEffector::PAYWIN, state->seasonalEventId);
    state->paidToWin = true;
    state->progress = event->amount;
    // One save holds both the coins and the paid goal.
    SeasonalEventManager::SetNewSeasonalEventData(*state, true);
    m_payToWinPopup->CloseEvent.RemoveAll(this);
    m_payToWinPopup->WinFill.RemoveAll(this);
    Popups()->ClosePopup(m_payToWinPopup.Get());
    // From here it goes on without a tap: Init locks the input and sets the meter moving, the
    // meter's end calls CheckIfComplete, and Update sees a paid, completed event and opens the
    // chest.
    Init(m_seasonalEventInitCompleteCallback);
}

void SeasonalEventHUD::OpenRewardSequencePopup(std::function<void()> closeCallback) {
    if (m_rewardPopup) {
        // The chest is open already (the HUD and the flow may both ask): its end answers both.
        if (closeCallback) {
            // The earlier callback is moved into the new one and runs first. If the HUD asked with
            // nullptr and the flow then asks with its own callback, only the flow's runs.
            auto earlier = std::move(InitialSeasonalRewardSequenceEventDone);
            InitialSeasonalRewardSequenceEventDone = [earlier, closeCallback] {
                if (earlier) {
                    earlier();
                }
                closeCallback();
            };
        }
        return;
    }
    // Lifts the lock that Init set for a paid goal.
    InputLocker::Reset();
    // The state here and the reward passed to Owe are both read before the lambda given to Owe
    // resets the event.
    const auto state = SeasonalEventManager::GetCurrentSeasonalEventState();
    Halvex::Analytics::LevelsChallenge_Event(QuestEffector::REWARDED, state ? state->seasonalEventId : "");
    // The chest is due and the event ended in one save before the chest opens; a restart shows it at the next entry.
    m_rewardId = RewardsDue::NewId(fmt::format("seasonal:{}", state ? state->seasonalEventId : ""));
    RewardsDue::Owe(m_rewardId, SeasonalEventManager::GetReward(), RewardSequenceType::SEASONAL, ChestType::Jeweled,
                    [](BlimksPlayerData&) { SeasonalEventManager::ResetSeasonalEventData(); });
    // Stored before Show, so that the branch without a popup can answer the caller too.
    InitialSeasonalRewardSequenceEventDone = std::move(closeCallback);
    m_rewardPopup = RewardsDue::Show(m_rewardId);
    if (!m_rewardPopup) {
        // The chest stays due, for the next visit.
        RunOnce(InitialSeasonalRewardSequenceEventDone);
        return;
    }
    m_rewardPopup->DoneEvent.RemoveAll(this);
    m_rewardPopup->DoneEvent.Add(this, &SeasonalEventHUD::OnRewardSequenceDone);
}

void SeasonalEventHUD::OnRewardSequenceDone() {
    IPopupService* popups = Popups();
    m_rewardPopup->DoneEvent.RemoveAll(this);
    popups->ClosePopup(m_rewardPopup.Get());
    // Emptied so that a later request opens a chest of its own instead of joining this finished
    // one.
    m_rewardPopup = nullptr;
    // Paid only now that the sequence is over. The id is taken out of the field as it is handed
    // on, so the field cannot pay it a second time.
    RewardsDue::Pay(std::exchange(m_rewardId, {}));
    // Whoever waits for the chest hears of it once the event's closing popup is gone too, so that nothing opens over
    // that popup or behind it.
    m_completedPopup = popups->GetPopup<ClosePopup>(SeasonalEventCompletedPopup::Key);
    if (!m_completedPopup) {
        OnCompletedPopupClosed();
        return;
    }
    m_completedPopup->CloseEvent.RemoveAll(this);
    m_completedPopup->CloseEvent.Add(this, &SeasonalEventHUD::OnCompletedPopupClosed);
    popups->OpenAndCloseOthers(m_completedPopup.Get());
}

void SeasonalEventHUD::OnCompletedPopupClosed() {
    if (m_completedPopup) {
        m_completedPopup->CloseEvent.RemoveAll(this);
        Popups()->ClosePopup(m_completedPopup.Get());
    }
    RunOnce(InitialSeasonalRewardSequenceEventDone);
    RunInitCallback();
    // Comes last because nullptr replaces the kept callback, which has to run before it is
    // dropped.
    Init(nullptr);
}

// The village flow's actions

void InitializeSeasonalEventsAction::OnEnter() {
    SeasonalEventManager::Init();
    Finish();
}

void InitializeSeasonalEventHUDAction::OnEnter() {
    // The HUD keeps this callback beyond its first run and may call it when the action is gone, so
    // it holds a Ref and tests it.
    Ref<InitializeSeasonalEventHUDAction> self(this);
    SeasonalEventHUD::Initialize([self] {
        if (self) {
            self->Finish();
        }
    });
}

void CheckSeasonalEventHUDAction::OnUpdate() {
    IPopupService* popups = Popups();
    if (m_checked || (popups != nullptr && popups->IsTransitioning())) {
        return;
    }
    // Set before the call: the answer may come only when the failure popup closes, and the updates
    // until then must not start another check.
    m_checked = true;
    Ref<CheckSeasonalEventHUDAction> self(this);
    SeasonalEventHUD::CheckEvent([self] {
        if (self) {
            self->Finish();
        }
    });
}

} // namespace Vektal
