/*
 * Runs the two berry bushes, one in the coin store and one on the village screen, on one set of
 * rules and one saved time. Readiness is not stored: it is worked out from the last collection
 * time in the player's record and the refresh duration, and each bush checks it about once a
 * second. A tap in the store opens the harvest popup, and the popup's end leads to Harvest, which
 * grants the berries, stamps the time and saves. That stamp puts both bushes into cooldown. The
 * village bush grants nothing itself: its tap raises an event, and its tutorial ends in that same
 * tap.
 */
#include "Blimks/Village/Berries/BerryBushes.h"

#include "Blimks/Village/TutorialPopups/VillageTutorialPopups.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Random.h"
#include "publisher/Sdk/CoroutineRunner.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

#include <fmt/format.h>

namespace Vektal {

// The rules

TimeSpan BerryBush::RefreshDuration() {
    // Read from the constants at each call and not kept here, so a changed value also moves the
    // ready time of a harvest that was booked earlier.
    return TimeSpan::FromMinutes(GameConstants::GetInt(ConstantKeys::BlimkBerriesRefreshDurationInMinutes));
}

int BerryBush::MinReward() {
    return GameConstants::GetInt(ConstantKeys::BlimkBerriesMinRewardAmount);
}

int BerryBush::MaxReward() {
    return GameConstants::GetInt(ConstantKeys::BlimkBerriesMaxRewardAmount);
}

// A harvest booked at 10:00 UTC with a refresh of 30 minutes gives 10:30 UTC.
DateTime BerryBush::ReadyTime(const BlimksPlayerData& record) {
    return record.blimkBerriesLastCollectedTime.UtcDateTime() + RefreshDuration();
}

bool BerryBush::IsReady(const BlimksPlayerData& record, DateTime utcNow) {
    // The bound counts as ready: with a ready time of 10:30:00, the bush can be picked at exactly
    // 10:30:00.
    return ReadyTime(record) <= utcNow;
}

std::string BerryBush::CountdownText(TimeSpan timeLeft) {
    // Hours() holds only what is left after whole days, so the days are folded in: 1 day, 3 hours,
    // 5 minutes and 7 seconds gives 1 * 24 + 3 and reads "27:05:07".
    const auto hours = static_cast<long long>(timeLeft.Days()) * 24 + timeLeft.Hours();
    return fmt::format("{:02}:{:02}:{:02}", hours, timeLeft.Minutes(), timeLeft.Seconds());
}

std::string BerryBush::RangeText() {
    return fmt::format("{} - {}", MinReward(), MaxReward());
}

void BerryBush::Harvest(BlimksSaveService& saveService, int amount) {
    BlimkInventory::AddBerries(amount, BerryEffector::BUSH, {}, true);
    BlimksPlayerData& record = saveService.GetPlayerData();
    // The stamp comes from the same clock that both bushes compare against, so the cooldown starts
    // with its full length.
    record.blimkBerriesLastCollectedTime = DateTimeOffset(Clock::UtcNow());
    // Set by a harvest from the store too. From then on ShowFTUE puts the notice before the
    // tutorial.
    record.blimkberryFTUEShown = true;
    // Comes last, so that one save carries both the new time and the flag.
    saveService.Save(false);
}

// The store's bush

void CollectBlimkBerriesShop::Describe(Fields<CollectBlimkBerriesShop>& fields) {
    fields.Add("m_blimkBerriesButton", &CollectBlimkBerriesShop::m_blimkBerriesButton);
    fields.Add("m_blimkBerryText", &CollectBlimkBerriesShop::m_blimkBerryText);
    fields.Add("m_blimkBerryAmountText", &CollectBlimkBerriesShop::m_blimkBerryAmountText);
    fields.Add("m_timer", &CollectBlimkBerriesShop::m_timer);
    fields.Add("m_timerText", &CollectBlimkBerriesShop::m_timerText);
    fields.Add("m_playTextObject", &CollectBlimkBerriesShop::m_playTextObject);
    fields.Add("m_lockContent", &CollectBlimkBerriesShop::m_lockContent);
    fields.Add("m_animator", &CollectBlimkBerriesShop::m_animator);
    fields.Method("Init", &CollectBlimkBerriesShop::Init);
}

void CollectBlimkBerriesShop::OnEnable() {
    if (m_blimkBerriesButton) {
        // Each enable adds one handler and OnDisable takes it back; without that pair, a bush
        // shown twice would handle one tap twice.
        m_blimkBerriesButton->ClickEvent.Add(this, &CollectBlimkBerriesShop::OnBushTapped);
    }
}

void CollectBlimkBerriesShop::OnDisable() {
    if (m_blimkBerriesButton) {
        m_blimkBerriesButton->ClickEvent.RemoveAll(this);
    }
}

void CollectBlimkBerriesShop::OnDestroy() {
    // The routine lives on the shared runner and not on this component, so it has to be stopped
    // here or it would go on calling into a destroyed bush.
    StopCountdown();
    if (m_sequencePopup) {
        // The popup may outlive the bush, so its event must not keep a handler that points here.
        m_sequencePopup->DoneAction.RemoveAll(this);
    }
}

void CollectBlimkBerriesShop::StopCountdown() {
    // Only its own: other features' routines share the runner.
    m_activeCoroutine.Stop();
    m_activeCoroutine = {};
}

void CollectBlimkBerriesShop::Init() {
    m_cooldownActive = false;
    // Init may be called again, and without this stop each call would leave one more countdown
    // ticking.
    StopCountdown();
    // The index counts from 0, so the bush is hidden while it is below 0: -1 gives 0 < 1 and hides
    // it, and 0, the first level won, gives 1 and shows it.
    if (BlimksSaveService::Record().highestLevelCompletedIndex + 1 < 1) {
        GetNode()->SetActive(false);
    } else {
        m_activeCoroutine = CoroutineRunner::Instance()->StartRoutine(CountdownRoutine());
        GetNode()->SetActive(true);
    }
    if (m_lockContent) {
        m_lockContent->SetActive(false);
    }
}

// Checks first and waits afterwards, so the bush does not show a stale state for its first second.
// It has no end of its own; StopCountdown ends it.
Routine CollectBlimkBerriesShop::CountdownRoutine() {
    while (true) {
        CheckIfCollectAvailable();
        co_await Seconds(1);
    }
}

void CollectBlimkBerriesShop::CheckIfCollectAvailable() {
    const BlimksPlayerData& record = BlimksSaveService::Record();
    // One reading of the clock serves both the check and the time left. Since "not ready" means
    // that the ready time is later than this value, the countdown is never negative.
    const DateTime now = Clock::UtcNow();
    const bool ready = BerryBush::IsReady(record, now);
    if (m_blimkBerryAmountText) {
        m_blimkBerryAmountText->SetText(BerryBush::RangeText());
    }
    if (m_animator) {
        m_animator->SetEnabled(ready);
    }
    if (m_blimkBerryText) {
        m_blimkBerryText->GetNode()->SetActive(true);
    }
    // OnBushTapped relies on this flag and does not look at the record, so it must be renewed
    // whenever the record changes.
    m_cooldownActive = !ready;
    if (m_playTextObject) {
        m_playTextObject->SetActive(ready);
    }
    if (m_timer) {
        m_timer->SetActive(!ready);
    }
    if (m_timerText) {
        m_timerText->GetNode()->SetActive(!ready);
        if (!ready) {
            m_timerText->SetText(BerryBush::CountdownText(BerryBush::ReadyTime(record) - now));
        }
    }
}

void CollectBlimkBerriesShop::OnBushTapped() {
    // A popup that is still held means a harvest is under way. Without this check a second tap
    // could start another before the first has stamped its time.
    if (m_sequencePopup || m_cooldownActive) {
        return;
    }
    if (m_animator) {
        m_animator->SetTrigger("out");
    }
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups->GetPopup<BlimkberryHarvestSequencePopup>("BlimkberryHarvestSequencePopup");
    if (popup == nullptr) {
        return;
    }
    m_sequencePopup = popup;
    // The service may hand out a popup that already carries this bush's handler; removing it first
    // keeps one finish from granting two harvests.
    popup->DoneAction.RemoveAll(this);
    popup->DoneAction.Add(this, &CollectBlimkBerriesShop::OnHarvestDone);
    popups->OpenAndCloseOthers(popup);
}

void CollectBlimkBerriesShop::OnHarvestDone() {
    if (m_sequencePopup) {
        // Unsubscribes before closing, so that nothing the closing sets off can come back here and
        // grant again. Clearing the reference then lets the bush be tapped once more.
        m_sequencePopup->DoneAction.RemoveAll(this);
        NewPopupService::Instance()->ClosePopup(m_sequencePopup);
        m_sequencePopup = nullptr;
    }
    BlimksSaveService* saveService = BlimksSaveService::Instance();
    // Without a save service nothing is granted and OnBerriesFXEnd is not raised, so its listeners
    // hear only of harvests that were booked.
    if (saveService == nullptr) {
        return;
    }
    // From the lowest up to, but not including, the bound: 50 to 99 under "50 - 100".
    BerryBush::Harvest(*saveService, Random::Of("berries").Range(BerryBush::MinReward(), BerryBush::MaxReward()));
    // Turns the bush to its cooldown at once instead of at the next tick, up to a second later,
    // and before the listeners run.
    CheckIfCollectAvailable();
    OnBerriesFXEnd.Invoke();
}

// The village's bush

void CollectBlimkBerries::Describe(Fields<CollectBlimkBerries>& fields) {
    fields.Add("m_blimkBerriesButton", &CollectBlimkBerries::m_blimkBerriesButton);
    fields.Add("m_blimkBerryFtueButton", &CollectBlimkBerries::m_blimkBerryFtueButton);
    fields.Add("m_blimkBerryText", &CollectBlimkBerries::m_blimkBerryText);
    fields.Add("m_scrim", &CollectBlimkBerries::m_scrim);
    fields.Add("m_timer", &CollectBlimkBerries::m_timer);
    fields.Add("m_timerText", &CollectBlimkBerries::m_timerText);
    fields.Method("ShowFTUE", &CollectBlimkBerries::ShowFTUE);
}

void CollectBlimkBerries::Start() {
    if (m_scrim) {
        m_scrim->SetActive(false);
    }
    // The index counts from 0, so index + 2 is the number of the next level. With only the first
    // level won, 0 + 2 = 2 is below 3 and the bush hides; with the second won, 1 + 2 = 3 shows it.
    if (BlimksSaveService::Record().highestLevelCompletedIndex + 2 < FirstLevelNumber) {
        GetNode()->SetActive(false);
    }
}

void CollectBlimkBerries::OnEnable() {
    if (m_blimkBerriesButton) {
        m_blimkBerriesButton->ClickEvent.Add(this, &CollectBlimkBerries::OnBushTapped);
    }
}

void CollectBlimkBerries::OnDisable() {
    if (m_blimkBerriesButton) {
        m_blimkBerriesButton->ClickEvent.RemoveAll(this);
    }
    // The tutorial's button and the notice get their handlers later than OnEnable, in the middle
    // of a flow, so they are released here as well.
    if (m_blimkBerryFtueButton) {
        m_blimkBerryFtueButton->ClickEvent.RemoveAll(this);
    }
    if (m_confirmPopup) {
        m_confirmPopup->ConfirmEvent.RemoveAll(this);
    }
}

void CollectBlimkBerries::Update() {
    timer += Time::Delta();
    if (timer >= 1) {
        // What exceeds the second is dropped, so refreshes may drift apart a little. The shown
        // time stays right, because Refresh works it out from the clock and does not count down.
        timer = 0;
        Refresh();
    }
}

void CollectBlimkBerries::Refresh() {
    const BlimksPlayerData& record = BlimksSaveService::Record();
    const DateTime now = Clock::UtcNow();
    if (BerryBush::IsReady(record, now)) {
        if (m_timer) {
            m_timer->SetActive(false);
        }
        return;
    }
    if (m_blimkBerryText) {
        m_blimkBerryText->SetActive(false);
    }
    if (m_timer) {
        m_timer->SetActive(true);
    }
    if (m_timerText) {
        m_timerText->SetText(BerryBush::CountdownText(BerryBush::ReadyTime(record) - now));
    }
}

void CollectBlimkBerries::OnBushTapped() {
    // The tutorial's button ends up here too, so the level-play lock holds back both ways to the
    // store.
    if (!InputLocker::IsLocked(InputLocker::Inputs::PLAY_LEVEL)) {
        OnBerriesButtonClick.Invoke();
    }
}

void CollectBlimkBerries::ShowFTUE() {
    // This flow does not set the flag itself. Until a harvest has been booked, each call goes
    // straight to the tutorial.
    if (!BlimksSaveService::Record().blimkberryFTUEShown) {
        StartTutorial();
        return;
    }
    IPopupService* popups = NewPopupService::Instance();
    m_confirmPopup = popups->GetPopup<ConfirmPopup>("BlimkberryNoticePopup");
    // A notice that cannot be had must not hold up the flow, so the tutorial starts without it.
    if (!m_confirmPopup) {
        StartTutorial();
        return;
    }
    // Keeps a repeated call from leaving two handlers, which would start the tutorial twice on one
    // confirmation.
    m_confirmPopup->ConfirmEvent.RemoveAll(this);
    m_confirmPopup->ConfirmEvent.Add(this, &CollectBlimkBerries::OnNoticeConfirmed);
    popups->OpenAndGoToFrontOfQueue(m_confirmPopup);
}

void CollectBlimkBerries::OnNoticeConfirmed() {
    if (m_confirmPopup) {
        m_confirmPopup->ConfirmEvent.RemoveAll(this);
        NewPopupService::Instance()->ClosePopup(m_confirmPopup);
    }
    StartTutorial();
}

void CollectBlimkBerries::StartTutorial() {
    if (m_scrim) {
        m_scrim->SetActive(true);
    }
    if (m_blimkBerryFtueButton) {
        // StartTutorial can run again before the button is tapped; one handler must remain, or a
        // single tap would raise the store event twice.
        m_blimkBerryFtueButton->ClickEvent.RemoveAll(this);
        m_blimkBerryFtueButton->ClickEvent.Add(this, &CollectBlimkBerries::OnFtueButtonTapped);
    }
}

void CollectBlimkBerries::OnFtueButtonTapped() {
    if (m_scrim) {
        m_scrim->SetActive(false);
    }
    if (m_blimkBerryFtueButton) {
        m_blimkBerryFtueButton->ClickEvent.RemoveAll(this);
    }
    // Comes after the scrim is hidden and the handler removed, so that listeners who open the
    // store find the tutorial already put away.
    OnBushTapped();
}

} // namespace Vektal
