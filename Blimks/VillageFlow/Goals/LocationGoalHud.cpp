/*
 * Shows how many of the current location's mandatory decorations are placed, celebrates a
 * completed location and switches between unlocked ones. SetElement recomputes the display from
 * the save record and starts a completion when the last decoration is there. From then on control
 * passes from one popup's closing event to the next: completed popup, reward chest, on the first
 * time two dialogues and the coin popup, and at last EndCompletion. `m_completedLocation` is set
 * for the whole of that chain and keeps a second one from starting, so each way through it has to
 * reach EndCompletion. A location change is locked by `isChangingZone` until CollectionView
 * reports that its fade has ended.
 */
#include "Blimks/VillageFlow/Goals/LocationGoalHud.h"

#include "Blimks/Tutorial/Village/ShopFtue.h"

#include "Blimks/Rewards/RewardActions.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Rewards/RewardsDue.h"
#include "Blimks/Village/Cinematics/CinematicPopup.h"
#include "Blimks/Village/Goals/LocationPopups.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/VillageFlow/Collection/CollectionView.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "model/Village/CinematicDatabase.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

void LocationGoalHud::Describe(Fields<LocationGoalHud>& fields) {
    fields.Add("m_button", &LocationGoalHud::m_button);
    fields.Add("m_locationTitle", &LocationGoalHud::m_locationTitle);
    fields.Add("m_locationProgression", &LocationGoalHud::m_locationProgression);
    fields.Add("m_fillImage", &LocationGoalHud::m_fillImage);
    fields.Add("m_buttonLeft", &LocationGoalHud::m_buttonLeft);
    fields.Add("m_buttonRight", &LocationGoalHud::m_buttonRight);
    fields.Add("cinematicDatabase", &LocationGoalHud::cinematicDatabase);
    fields.Add("completeGreenElement", &LocationGoalHud::completeGreenElement);
    fields.Add("animator", &LocationGoalHud::animator);
    fields.Method("CollectRewardButton", &LocationGoalHud::CollectRewardButton);
    fields.Method("PreviousLocation", &LocationGoalHud::PreviousLocation);
    fields.Method("NextLocation", &LocationGoalHud::NextLocation);
}

void LocationGoalHud::OnEnable() {
    // These events are shared and not owned by this object, so each handler added here has its
    // removal in OnDisable.
    CollectionPanesController::OnDecorationBuild.Add(this, &LocationGoalHud::OnDecorationPlaced);
    CollectionView::OnZoneChange.Add(this, &LocationGoalHud::ResetChangeZone);
    ShopFTUEAction::OnDecorationSetPlaced.Add(this, &LocationGoalHud::SetElement);
}

void LocationGoalHud::OnDisable() {
    CollectionPanesController::OnDecorationBuild.RemoveAll(this);
    ShopFTUEAction::OnDecorationSetPlaced.RemoveAll(this);
    CollectionView::OnZoneChange.RemoveAll(this);
    // A celebration cut short by hiding starts again at the next refresh.
    if (std::exchange(m_celebrating, false)) {
        m_completedLocation.clear();
        justRewarded = false;
    }
}

std::string LocationGoalHud::LocalizedName(std::string_view locationId) {
    const CollectionLocationData* location = CollectionLocationDatabase::Instance()->GetLocationData(locationId);
    return location != nullptr ? Localization::GetText(location->NameLocalizationId) : std::string();
}

// With "a", "b", "c" mandatory and "a", "c", "x" placed the result is 2. An id that occurs twice
// among the placed ones counts twice, so the caller passes a list without repeats.
int LocationGoalHud::GetMandatoryDecorationsInLocation(
    const std::vector<std::string>& decorationSetMandatoryDecorations,
    const std::vector<std::string>& decorationsInLocation) {
    return static_cast<int>(std::ranges::count_if(decorationsInLocation, [&](const std::string& id) {
        return std::ranges::find(decorationSetMandatoryDecorations, id) != decorationSetMandatoryDecorations.end();
    }));
}

// With `ftue` set the display is refreshed but no completion starts. `isCompleted` is cleared
// first, so it is false after each early return.
void LocationGoalHud::SetElement(bool ftue) {
    BlimksPlayerData& record = BlimksSaveService::Record();
    isCompleted = false;
    // `justRewarded` speaks of the location last shown; after a move to another one it must not
    // hold back that one's completion.
    if (currentLocation.empty() || currentLocation != record.CurrentCollectionLocationId) {
        justRewarded = false;
    }
    currentLocation = record.CurrentCollectionLocationId;
    if (currentLocation.empty()) {
        return;
    }
    if (const CollectionLocationData* location =
            CollectionLocationDatabase::Instance()->GetLocationData(currentLocation);
        location != nullptr && m_locationTitle) {
        m_locationTitle->SetId(location->NameLocalizationId);
    }

    const std::vector<std::string> placed = record.GetNPCInLocation(currentLocation, NpcType::DECORATION, false);
    LocationManager* locations = LocationManager::Instance();
    const auto decorationSet =
        locations != nullptr ? locations->GetLocationDecorationSet(currentLocation) : std::nullopt;
    const PlayerRequestLocationData* state = record.GetPlayerLocation(currentLocation);
    // `isRequested` in the record marks a location whose completion has been saved, also from an
    // earlier session.
    const bool alreadyRewarded = state != nullptr && state->isRequested;
    float fill = 0;
    // Without a decoration set, with an empty one or without the label, the bar stays at 0 and the
    // location does not count as completed. An empty set would otherwise be complete at 0 of 0 and
    // divide by zero.
    if (decorationSet && !decorationSet->mandatoryDecorations.empty() && m_locationProgression) {
        const auto& mandatory = decorationSet->mandatoryDecorations;
        const int count = GetMandatoryDecorationsInLocation(mandatory, placed);
        const auto needed = static_cast<int>(mandatory.size());
        isCompleted = count == needed;
        // A rewarded location stays full and "Completed" even if a decoration has been taken away
        // since.
        if (alreadyRewarded) {
            m_locationProgression->SetId("Completed");
            fill = 1;
        } else {
            if (isCompleted) {
                m_locationProgression->SetId("Completed");
            } else {
                m_locationProgression->SetText(fmt::format("{}/{}", count, needed));
            }
            // With 3 of 5 placed the label reads "3/5" and the bar fills to 0.6.
            fill = static_cast<float>(count) / static_cast<float>(needed);
        }
    }
    ShowArrows(record.UnlockedCollectionLocations.size() >= 2 && !isChangingZone);
    if (m_fillImage) {
        m_fillImage->SetFillAmount(fill);
    }
    if (completeGreenElement) {
        completeGreenElement->SetActive(alreadyRewarded || isCompleted);
    }
    // Kept for CloseRewardSequencePopup, which decides by it whether the first-time dialogues
    // follow the chest.
    ftueShown = record.completeAreaFTUEPopupShown;

    // One completion at a time, and once for each location while this lives; the record then keeps it from coming
    // back.
    if (!ftue && isCompleted && !alreadyRewarded && !justRewarded && m_completedLocation.empty()) {
        // Both guards are set before the routine starts, so that a refresh during the celebration
        // does not start another.
        justRewarded = true;
        m_completedLocation = currentLocation;
        Halvex::Analytics::CompleteZoneEvent(currentLocation);
        m_celebrating = true;
        StartRoutine(CompletionSequence());
    }
}

void LocationGoalHud::ShowArrows(bool shown) const {
    // The arrows change as a pair: if the scene lacks one, the other is left as it is.
    if (m_buttonLeft && m_buttonRight) {
        m_buttonLeft->SetActive(shown);
        m_buttonRight->SetActive(shown);
    }
}

void LocationGoalHud::OnDecorationPlaced(const std::string& npcId, bool /*ftue*/) {
    LocationManager* locations = LocationManager::Instance();
    const auto decorationSet =
        locations != nullptr
            ? locations->GetLocationDecorationSet(BlimksSaveService::Record().CurrentCollectionLocationId)
            : std::nullopt;
    // A decoration outside the mandatory list does not move the bar, so it causes no refresh.
    if (decorationSet &&
        std::ranges::find(decorationSet->mandatoryDecorations, npcId) != decorationSet->mandatoryDecorations.end()) {
        StartRoutine(RefreshAfterPlacement());
    }
}

Routine LocationGoalHud::RefreshAfterPlacement() {
    co_await Seconds(RefreshDelay);
    // SetElement comes before AnimateBar, which picks its trigger by the `isCompleted` computed
    // there.
    SetElement(false);
    AnimateBar();
}

void LocationGoalHud::AnimateBar() {
    if (animator) {
        animator->SetTrigger(isCompleted ? COMPLETETRIGGER : FILLTRIGGER);
    }
}

// Grants nothing itself: the reward comes through CompletionSequence, and a tap on an unfinished
// goal only raises the event.
void LocationGoalHud::CollectRewardButton() {
    if (!isCompleted) {
        OnNoCompletedGoalClicked.Invoke();
    }
}

// The completion

Routine LocationGoalHud::CompletionSequence() {
    OnPartyTime.Invoke();
    co_await Seconds(PartySeconds);
    // From here the popup's handlers own the completion, and OnDisable no longer takes it back.
    m_celebrating = false;
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups->GetPopup<LocationCompletedPopup>("LocationCompletePopup");
    if (popup == nullptr) {
        // Without the popup there is no closing event to wait for, so the reward step is called
        // directly and the location is still completed.
        OpenDecorationsRewards();
        co_return;
    }
    _locationPopup = popup;
    popup->SetElements(m_completedLocation);
    // The popup is reused: a completion leaves no handler behind for the next.
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, &LocationGoalHud::OpenDecorationsRewards);
    popups->OpenAndGoToFrontOfQueue(popup);
}

void LocationGoalHud::OpenDecorationsRewards() {
    IPopupService* popups = NewPopupService::Instance();
    if (_locationPopup) {
        // The handler goes before the popup is closed, since this method is itself that handler
        // and closing could call it again.
        _locationPopup->CloseEvent.RemoveAll(this);
        popups->ClosePopup(_locationPopup);
    }
    BlimksSaveService* saveService = BlimksSaveService::Instance();
    if (saveService == nullptr || m_completedLocation.empty()) {
        return;
    }
    const BlimksPlayerData& record = saveService->GetPlayerData();
    LocationManager* locations = LocationManager::Instance();
    RewardSystemService* rewards = RewardSystemService::Instance();
    const auto config = locations != nullptr ? locations->GetLocationRewardConfig(m_completedLocation) : std::nullopt;
    // A copy, because the lambda below can be used after `m_completedLocation` has been cleared.
    const std::string location = m_completedLocation;
    // The completion and its reward (due) go into one save before the chest shows: a kill while it shows brings the
    // chest back at the village's next entry, and the completion never comes twice.
    const auto complete = [location](BlimksPlayerData& completed) {
        completed.AddPlayerLocation(location);
        completed.CompletePlayerLocationRequest(location);
    };
    if (config && rewards != nullptr) {
        // A non-empty `m_completionId` means that a reward is owed and not yet paid; the steps
        // below and OnRewardSequenceDone tell the cases apart by it.
        m_completionId = RewardsDue::NewId(fmt::format("location:{}", location));
        RewardsDue::Owe(m_completionId,
                        rewards->GetRewardForChestPool(record.highestLevelCompletedIndex, config->completionRewardPool,
                                                       ChestType::LocationCompleted),
                        RewardSequenceType::LOCATIONCOMPLETED, ChestType::LocationCompleted, complete,
                        RewardSequenceType::FTUELOCATION);
        m_rewardPopup = RewardsDue::Show(m_completionId);
    }
    // Without a configuration there is nothing to roll, and nothing is granted; the location is complete either way.
    if (!m_rewardPopup) {
        // An id with no popup means that the reward is owed but cannot be shown: `complete` went
        // to RewardsDue with it, and OnRewardSequenceDone pays at once. With no id nothing was
        // owed, so the location is completed and saved here.
        if (m_completionId.empty()) {
            complete(saveService->GetPlayerData());
            saveService->Save(true);
        }
        OnRewardSequenceDone();
        return;
    }
    m_rewardPopup->DoneEvent.RemoveAll(this);
    m_rewardPopup->DoneEvent.Add(this, &LocationGoalHud::OnRewardSequenceDone);
}

void LocationGoalHud::OnRewardSequenceDone() {
    if (!m_completionId.empty()) {
        // The exchange clears the id before the payment, so a second call pays nothing.
        RewardsDue::Pay(std::exchange(m_completionId, {}));
    }
    CloseRewardSequencePopup();
}

void LocationGoalHud::CloseRewardSequencePopup() {
    if (m_rewardPopup) {
        // Removed before closing, so that the closing popup cannot bring OnRewardSequenceDone back
        // in.
        m_rewardPopup->DoneEvent.RemoveAll(this);
        NewPopupService::Instance()->ClosePopup(m_rewardPopup.Get());
        m_rewardPopup = nullptr;
    }
    if (!ftueShown) {
        ShowDialog("AreaCompleteFTUE_Dialog", &LocationGoalHud::HandleCinematicDoneEvent, false);
    } else {
        EndCompletion();
    }
}

void LocationGoalHud::ShowDialog(std::string_view dialogueId, Handler cinematicDoneEvent, bool isBottom) {
    // The location's name goes along for the first line of the dialogue; ShowDialogCoins passes
    // none.
    OpenDialog(isBottom ? "CinematicBottomPopup" : "CinematicShowProgressionPopup", dialogueId, cinematicDoneEvent,
               LocalizedName(m_completedLocation));
}

void LocationGoalHud::ShowDialogCoins(std::string_view dialogueId, Handler cinematicDoneEvent) {
    OpenDialog("CinematicCoinPopup", dialogueId, cinematicDoneEvent, std::nullopt);
}

void LocationGoalHud::OpenDialog(std::string_view popupKey, std::string_view dialogueId, Handler cinematicDoneEvent,
                                 std::optional<std::string> locationName) {
    // Without a cinematic the popup is not even asked for, so a null popup covers both failures
    // and the check of the lines below does not read a null cinematic.
    const CinematicData* cinematic = cinematicDatabase ? cinematicDatabase->GetCinematicData(dialogueId) : nullptr;
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = cinematic != nullptr ? popups->GetPopup<CinematicPopup>(popupKey, true) : nullptr;
    if (popup == nullptr || cinematic->dialogueLines.empty()) {
        // A dialogue that cannot be shown is skipped, and what follows it still comes.
        m_dialoguePopup = nullptr;
        (this->*cinematicDoneEvent)();
        return;
    }
    m_dialoguePopup = popup;
    popup->ResetPopup();
    // The same popup can serve several dialogues; a handler left from the last one would run its
    // next step again.
    popup->DoneEvent.RemoveAll(this);
    popup->DoneEvent.Add(this, cinematicDoneEvent);
    // The name is written into a copy, so the database keeps its own line data for the next
    // location.
    CinematicData scene = *cinematic;
    if (locationName) {
        scene.dialogueLines.front().data = std::vector{std::move(*locationName)};
    }
    popup->RunCinematic(&scene);
    popups->OpenAndCloseOthers(popup);
}

// The forced state set here stays on across the dialogues and the coin popup until EndCompletion
// takes it back.
void LocationGoalHud::CloseDialog() {
    *CollectionHudHider::IsForceActive = true;
    if (m_dialoguePopup) {
        m_dialoguePopup->DoneEvent.RemoveAll(this);
        NewPopupService::Instance()->ClosePopup(m_dialoguePopup);
    }
}

void LocationGoalHud::HandleCinematicDoneEvent() {
    CloseDialog();
    ShowDialogCoins("AreaCompleteFTUE_Dialog2", &LocationGoalHud::HandleCinematic2DoneEvent);
}

// Sets the first-time flag in the record before the coin popup opens; the save follows when that
// popup closes. If the flag is already set, the completion ends without the coin popup.
void LocationGoalHud::HandleCinematic2DoneEvent() {
    CloseDialog();
    BlimksPlayerData& record = BlimksSaveService::Record();
    if (record.completeAreaFTUEPopupShown) {
        EndCompletion();
        return;
    }
    record.completeAreaFTUEPopupShown = true;
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups->GetPopup<CoinFlowPopup>("CoinsLoopPrefab");
    if (popup == nullptr) {
        // Called directly when there is no popup to close, so that the flag is still saved and the
        // completion still ends.
        MCoinFlowPopupOnCloseEvent();
        return;
    }
    m_coinFlowPopup = popup;
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, &LocationGoalHud::MCoinFlowPopupOnCloseEvent);
    popups->OpenAndGoToFrontOfQueue(popup);
}

void LocationGoalHud::MCoinFlowPopupOnCloseEvent() {
    if (BlimksSaveService* saveService = BlimksSaveService::Instance()) {
        saveService->GetPlayerData().completeAreaFTUEPopupShown = true;
        saveService->Save(false);
    }
    if (m_coinFlowPopup) {
        // This method is the handler of the same event, so it is taken off before ClosePopup can
        // raise it again.
        m_coinFlowPopup->CloseEvent.RemoveAll(this);
        NewPopupService::Instance()->ClosePopup(m_coinFlowPopup);
    }
    EndCompletion();
}

void LocationGoalHud::EndCompletion() {
    *CollectionHudHider::IsForceActive = false;
    // SetElement starts the next completion only while this is empty.
    m_completedLocation.clear();
}

// Changing the location

int LocationGoalHud::LocationSorter(const CollectionLocationData& x, const CollectionLocationData& y) {
    // Only the sign matters: levels 10 and 25 give -15, which puts the first location in front.
    return x.RequiredLevelNumber - y.RequiredLevelNumber;
}

// Goes through the catalogue and not through the unlocked list, so an unlocked id without a
// catalogue record is left out and a repeated one appears once.
std::vector<std::string> LocationGoalHud::OrderLocationByLevel(const std::vector<std::string>* unlockedLocations) {
    if (unlockedLocations == nullptr || unlockedLocations->empty()) {
        return {};
    }
    std::vector<CollectionLocationData> locations = CollectionLocationDatabase::Instance()->GetAllLocations();
    // Stable, so locations with the same required level keep their catalogue order and the arrows
    // always step the same way.
    std::ranges::stable_sort(locations, [](const auto& x, const auto& y) { return LocationSorter(x, y) < 0; });
    std::vector<std::string> ordered;
    for (const CollectionLocationData& location : locations) {
        if (std::ranges::find(*unlockedLocations, location.Id) != unlockedLocations->end()) {
            ordered.push_back(location.Id);
        }
    }
    return ordered;
}

// Gives the first graph whose node is named "FSM", or null when the scene has none.
StateGraph* LocationGoalHud::GetFSM() {
    for (StateGraph* graph : Scenes::FindComponents<StateGraph>()) {
        if (graph->GetNode()->Name() == "FSM") {
            return graph;
        }
    }
    return nullptr;
}

// `foreground` steps back to the location with the lower level and otherwise forward, wrapping at
// both ends. Further calls are ignored until ResetChangeZone, so quick taps cannot start
// overlapping changes.
void LocationGoalHud::ChangeLocation(bool foreground) {
    if (isChangingZone) {
        return;
    }
    BlimksPlayerData& record = BlimksSaveService::Record();
    const std::vector<std::string> ordered = OrderLocationByLevel(&record.UnlockedCollectionLocations);
    const auto current = std::ranges::find(ordered, currentLocation);
    if (current == ordered.end()) {
        return;
    }
    const auto count = std::ssize(ordered);
    const auto index = current - ordered.begin();
    // C++ keeps the sign in a remainder, so count is added before the second one: of 3 locations,
    // back from index 0 gives -1, then 2; forward from 2 gives 3, then 0. The signed std::ssize is
    // what lets -1 stay negative.
    const std::string& next = ordered[((foreground ? index - 1 : index + 1) % count + count) % count];
    if (next.empty()) {
        return;
    }
    // Written before the event is sent, so that whatever the graph starts finds the new location
    // in the record.
    record.CurrentCollectionLocationId = next;
    if (StateGraph* graph = GetFSM()) {
        graph->SendEvent(EventName);
        // Set before SetElement, which hides the arrows while a change is under way.
        isChangingZone = true;
        SetElement(false);
    }
}

// Runs on CollectionView's OnZoneChange, when the fade back from black has ended, and lets
// ChangeLocation work again.
void LocationGoalHud::ResetChangeZone() {
    isChangingZone = false;
    ShowArrows(BlimksSaveService::Record().UnlockedCollectionLocations.size() >= 2);
}

} // namespace Vektal
