/*
 * Runs the village's streak and unlimited-hearts flows as chains of popup callbacks. A flow checks
 * the event managers and the save, joins or grants an event, then opens a popup whose handlers
 * carry the flow on. The shared Finish travels through the whole chain, so a branch that stops
 * early and a popup that closes later both end the flow through Done. EntryPopups limits what the
 * streak flow opens by itself when the village is entered.
 */
#include "Blimks/Events/EventVillageFlows.h"

#include "Blimks/Events/StreakEventPopup.h"
#include "Blimks/Events/StreakEventsManager.h"
#include "Blimks/Events/UnlimitedHeartsEvents.h"
#include "Blimks/HeartPopups/HeartPopups.h"
#include "Blimks/Village/Collection/EntryPopups.h"
#include "Blimks/Village/Hud/VillageHud.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Util/Clock.h"
#include "model/Rewards/IconDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Hearts/HeartService.h"
#include "services/Saves/BlimksSaveService.h"

#include <memory>

namespace Vektal::EventVillageFlows {

namespace {

using Finish = std::shared_ptr<std::function<void()>>;

/// Runs the flow's end once, however many of its ways lead there.
Finish Once(std::function<void()> finish) {
    // Shared, because each popup callback holds its own copy of the pointer and all of them must
    // see when the function has been used up.
    return std::make_shared<std::function<void()>>(std::move(finish));
}

void Done(const Finish& finish) {
    if (finish && *finish) {
        // Moved out and cleared before the call, so that a finish that leads back here finds
        // nothing left to run. An empty function, as the HUD button passes, is skipped by the
        // check above.
        auto call = std::move(*finish);
        *finish = nullptr;
        call();
    }
}

// Opens the streak popup with two ways out: play, which ends the flow and then asks the HUD for
// gameplay, and close, which only ends the flow. Without a popup the flow ends at once.
void OpenStreakPopup(VillageHud* hud, const StreakEventData& event, bool isFirstTime, const Finish& finish) {
    if (isFirstTime) {
        Halvex::Analytics::Streak_Event(StreakEffector::STARTED, event.id, event.BoostersInOrder(), 0);
    }
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups != nullptr ? popups->GetPopup<StreakEventPopupView>(StreakEventPopupView::Key) : nullptr;
    if (popup == nullptr) {
        Done(finish);
        return;
    }
    // The popup can outlast the HUD, so the callback holds a Ref and tests it before use.
    Ref<VillageHud> hudRef(hud);
    auto play = [popups, popup, finish, hudRef] {
        InputLocker::Reset();
        // The close handler goes first, so that closing the popup from here cannot run it as well.
        popup->CloseEvent.Clear();
        popups->ClosePopup(popup);
        Done(finish);
        if (hudRef) {
            hudRef->HandleGameplayRequested(false);
        }
    };
    popup->SetViewModel(std::make_shared<StreakEventPopupViewModel>(
        isFirstTime, true, hud != nullptr ? hud->IconDB() : IconDatabase::Instance(), play));
    // The popup comes from the service and may have been opened before; handlers of that earlier
    // opening must not run with this one.
    popup->CloseEvent.Clear();
    popup->CloseEvent.Add([popups, popup, finish] {
        popup->CloseEvent.Clear();
        popups->ClosePopup(popup);
        Done(finish);
    });
    popups->OpenAndGoToFrontOfQueue(popup);
}

/// `ownPopup`: the village's entry opened the ended event's popup by itself, so the next event is shown at a later
/// entry.
void JoinRunningEventOrFinish(VillageHud* hud, const Finish& finish, bool ownPopup) {
    const auto event = StreakEventsManager::GetActiveEvent();
    // After an ended popup that took this entry, a flow with ownPopup stops here and leaves the
    // new event unjoined. From the HUD button ownPopup is false, so the new event follows
    // directly.
    if (event && event->TimeRemaining() && !(ownPopup && !EntryPopups::Free())) {
        StreakEventsManager::JoinEvent(*event);
        SetUpStreakHud(hud);
        OpenStreakPopup(hud, *event, true, finish);
    } else {
        Done(finish);
    }
}

void RunEndedFlow(VillageHud* hud, const StreakEventData& ended, const Finish& finish, bool ownPopup) {
    Halvex::Analytics::Streak_Event(StreakEffector::ENDED, ended.id, ended.BoostersInOrder(), 0);
    // Done before the popup is looked up, so the streak is cleared even when there is no popup to
    // show.
    StreakEventsManager::CompleteCurrentEvent();
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups != nullptr ? popups->GetPopup<ClosePopup>(StreakEventPopupView::EndedKey) : nullptr;
    if (popup == nullptr) {
        JoinRunningEventOrFinish(hud, finish, ownPopup);
        return;
    }
    Ref<VillageHud> hudRef(hud);
    popup->CloseEvent.Clear();
    popup->CloseEvent.Add([popups, popup, finish, hudRef, ownPopup] {
        popup->CloseEvent.Clear();
        popups->ClosePopup(popup);
        JoinRunningEventOrFinish(hudRef.Get(), finish, ownPopup);
    });
    if (ownPopup) {
        // Taken only once the popup is known to exist; without one, the entry stays free for the
        // next event's popup.
        EntryPopups::Take();
    }
    popups->OpenAndGoToFrontOfQueue(popup);
}

} // namespace

void OpenStreakFromHud(VillageHud* hud) {
    const Finish none = Once({});
    if (const auto ended = StreakEventsManager::GetEndedEvent()) {
        RunEndedFlow(hud, *ended, none, false);
        return;
    }
    const auto event = StreakEventsManager::GetActiveEvent();
    if (event && event->TimeRemaining()) {
        OpenStreakPopup(hud, *event, false, none);
    } else if (event) {
        // The active event has no time left but was not reported as ended, so it gets the same
        // ending.
        RunEndedFlow(hud, *event, none, false);
    }
}

void RunStreakActivation(VillageHud* hud, std::function<void()> finish) {
    const Finish once = Once(std::move(finish));
    // The joined event's end is found before anything clears it, so that its popup shows.
    if (const auto ended = StreakEventsManager::GetEndedEvent()) {
        // An entry that has had its popup tells of the end at a later one.
        if (EntryPopups::Free()) {
            RunEndedFlow(hud, *ended, once, true);
        } else {
            // The ended event is not completed here, so a later entry still finds it. No new event
            // is joined before that.
            Done(once);
        }
        return;
    }
    const auto event = StreakEventsManager::GetActiveEvent();
    BlimksSaveService* saves = BlimksSaveService::Instance();
    // The saved id marks the event that the player has already joined, so its first-time popup
    // does not come again.
    if (!event || saves == nullptr || event->id == saves->GetPlayerData().currentStreakEventId) {
        Done(once);
        return;
    }
    // A new event is joined as it is shown, at an entry that has not had its popup yet.
    if (!event->TimeRemaining() || !EntryPopups::Free()) {
        Done(once);
        return;
    }
    EntryPopups::Take();
    StreakEventsManager::JoinEvent(*event);
    OpenStreakPopup(hud, *event, true, once);
}

void SetUpStreakHud(VillageHud* hud) {
    const auto event = StreakEventsManager::GetActiveEvent();
    if (hud != nullptr && event) {
        const Node* slot = hud->StreakEventSlot();
        if (StreakEventHUD* streakHud = slot != nullptr ? slot->GetComponent<StreakEventHUD>() : nullptr) {
            streakHud->Init(event);
        }
    }
}

// Grants first and shows the popup afterwards. An event without a readable start date is neither
// granted nor recorded, so it is tried again at the next call.
void RunUnlimitedHeartsFirstTime(HeartService* hearts, std::function<void()> finish) {
    const Finish once = Once(std::move(finish));
    BlimksSaveService* saves = BlimksSaveService::Instance();
    const auto event = UnlimitedHeartsEventManager::GetCurrentEvent();
    const auto start = event ? event->ParsedStartDate() : std::nullopt;
    if (!event || !start || hearts == nullptr || saves == nullptr ||
        event->id == saves->GetPlayerData().currentUnlimitedHeartsEvent) {
        Done(once);
        return;
    }
    hearts->SetUnlimitedHeartsEvent(*start, TimeSpan::FromHours(event->hourDuration));
    BlimksPlayerData& record = saves->GetPlayerData();
    // Recorded and saved before the popup is looked up, so that a missing popup cannot lead to a
    // second grant.
    record.currentUnlimitedHeartsEvent = event->id;
    record.unlimitedHeartsEventTimeStamp = DateTimeOffset(Clock::UtcNow());
    saves->Save(false);
    // Counted from the event's start, not from the player's arrival: a 24-hour event that began at
    // 10:00 and is met at 16:00 has 18 hours left, reported as 1080 minutes.
    const TimeSpan left = start->AddHours(event->hourDuration) - Clock::UtcNow();
    Halvex::Analytics::Lives_Event(LifeEffector::StartUnlimited, static_cast<int>(left.TotalMinutes()));
    if (!hearts->IsUnlimitedHeartsActive()) {
        Done(once);
        return;
    }
    IPopupService* popups = NewPopupService::Instance();
    auto* popup =
        popups != nullptr ? popups->GetPopup<UnlimitedHeartsEventPopup>("UnlimitedHeartsEventPopup") : nullptr;
    if (popup == nullptr) {
        Done(once);
        return;
    }
    // Asked for again, with the default message as the fallback when no event is current any more.
    const auto current = UnlimitedHeartsEventManager::GetCurrentEvent();
    popup->Init(hearts,
                current ? current->messageLocalizationId : std::string(UnlimitedHeartsEventManager::DefaultMessageKey));
    popup->ConfirmEvent.Clear();
    popup->ConfirmEvent.Add([popups, popup, once] {
        popup->ConfirmEvent.Clear();
        popups->ClosePopup(popup);
        Done(once);
    });
    popups->OpenAndGoToFrontOfQueue(popup);
}

} // namespace Vektal::EventVillageFlows
