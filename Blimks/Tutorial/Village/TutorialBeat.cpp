/*
 * Builds the blocks that the village's tutorial scripts are chained from: dialogues, tab
 * highlights, waits for the screen, markers and the start of the next level. Each step takes a
 * handler and calls it when the player is done or when there is nothing to show, so a script is a
 * nest of handlers that runs through either way. Beats share one static queue: `TakeFront` enters
 * a beat, and `FrontIsFreeFor` is tested each frame until the beats before it have let the screen
 * go. The marker is recorded, and the record saved, before a tab tour finishes.
 */
#include "Blimks/Tutorial/Village/TutorialBeat.h"

#include "Blimks/Level/LevelEntry.h"
#include "Blimks/Tutorial/CinematicDialogues.h"
#include "Blimks/Tutorial/FtueManager.h"
#include "Blimks/Village/Cinematics/CinematicPopup.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/Village/Hud/VillageHud.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Log.h"
#include "engine/Core/Waits.h"
#include "engine/Graph/Graph.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Village/CinematicDatabase.h"
#include "publisher/Messages/IAM.h"
#include "services/Record/IdLists.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>
#include <memory>

namespace Vektal {

void TrackTutorialEvent(std::string_view event, std::string_view cinematicId, std::optional<int> step) {
    // The options are a flat list of keys, each followed by its value: step 2 gives "cinematicId",
    // the id, "step", "2", and no step gives the first two entries alone.
    std::vector<std::string> options{"cinematicId", std::string(cinematicId)};
    if (step) {
        options.insert(options.end(), {"step", std::to_string(*step)});
    }
    FtueManager::TrackFTUEEvent(event, options);
}

BlimksPlayerData& TutorialBeat::Record() {
    return BlimksSaveService::Record();
}

bool TutorialBeat::HasMarker(std::string_view marker) {
    // Reads the list that `RecordMarker` appends to, so a beat's gate and its end must use the
    // same marker string.
    return IdLists::Has(Record().completedFtues, marker);
}

void TutorialBeat::RecordMarker(std::string_view marker) {
    Record().completedFtues.emplace_back(marker);
    // In the frame that ends the beat: a beat that the player has seen through never comes again, even after a crash.
    SaveRecord();
    Log::Info("The tutorial beat {} is over", marker);
}

void TutorialBeat::SaveRecord() {
    if (BlimksSaveService* saves = saveService()) {
        saves->Save(false);
    }
}

void TutorialBeat::LockInput() {
    InputLocker::SetAllowedInputs(InputLocker::Inputs::NONE);
}

void TutorialBeat::UnlockInput() {
    InputLocker::Reset();
}

void TutorialBeat::SetNoFtue(bool value) const {
    GetGraph().SetVariable<bool>(NoFtueVariable, value);
}

// The front

bool TutorialBeat::HasFront() const {
    // A beat counts from the moment it asks, so one that still waits keeps its place in the queue.
    if (m_waitingForFront || IsRunning()) {
        return true;
    }
    // Finished for the graph while its dialogue is still told, or on its way in.
    const CinematicPopup* told = m_popup.Get();
    const IPopupService* popups = popupService();
    // `m_telling` alone does not hold the screen: once the popup is inactive and no transition
    // runs, the beat lets go even if its end was never told. The transition test covers a popup
    // that is not active yet.
    return m_telling && told != nullptr &&
           (told->GetNode()->IsActiveInHierarchy() || (popups != nullptr && popups->IsTransitioning()));
}

TutorialBeat* TutorialBeat::InFront() {
    // The queue is cleaned on every question rather than when a beat ends. Destroyed beats and
    // those that have let go drop out wherever they stand, and the order of the rest is kept.
    std::erase_if(s_queue, [](const Ref<TutorialBeat>& beat) { return !beat || !beat->HasFront(); });
    return s_queue.empty() ? nullptr : s_queue.front().Get();
}

bool TutorialBeat::FrontIsFreeFor(Over over) const {
    const IPopupService* popups = popupService();
    if (InFront() != this || LoadingScreen::IsLoading() ||
        Halvex::IAM::InAppMessageStatus() != Halvex::IAMState::IDLE ||
        (popups != nullptr && (popups->ActivePopup() != nullptr || popups->IsTransitioning()))) {
        return false;
    }
    // Reached only by the first beat with nothing in front, so a beat further back never closes
    // the drawer under the one that is playing.
    CollectionPanesController* panes = over == Over::TheVillage ? PanesController() : nullptr;
    if (panes == nullptr || panes->IsPaneShut()) {
        return true;
    }
    // Asking has a side effect: a drawer at rest is told to close, and the answer is still no.
    // While it slides it is not told again, and a later frame finds it shut.
    if (panes->IsPaneOpen() && !panes->IsPaneTransitioning()) {
        panes->ClosePane();
    }
    return false;
}

void TutorialBeat::TakeFront(Handler start, Over over) {
    // A beat that is already queued keeps its place instead of being entered twice.
    if (std::ranges::none_of(s_queue, [this](const Ref<TutorialBeat>& beat) { return beat == this; })) {
        s_queue.emplace_back(this);
    }
    // Set before the test, because the test cleans the queue and would drop a beat that neither
    // waits nor runs. If A asks and then B, B waits here until A has finished and its dialogue is
    // gone.
    m_waitingForFront = true;
    if (FrontIsFreeFor(over)) {
        m_waitingForFront = false;
        start();
        return;
    }
    Run(WaitForFront(std::move(start), over));
}

Routine TutorialBeat::WaitForFront(Handler start, Over over) {
    while (!FrontIsFreeFor(over)) {
        co_await NextFrame();
    }
    m_waitingForFront = false;
    start();
}

void TutorialBeat::DialogueStep(std::string_view dialogueId, std::string_view popupKey, Handler done, bool keepHud,
                                std::optional<std::vector<std::string>> firstLineData) {
    // The popup is known only once it opens; its end closes it before the script goes on.
    auto opened = std::make_shared<CinematicPopup*>(nullptr);
    CinematicPopup* popup = OpenCinematic(
        popupKey, dialogueId, this,
        [this, opened, keepHud, done] {
            // Cleared before `done`, because `done` may open the next dialogue at once and set it
            // again; clearing it afterwards would wipe out that dialogue's state.
            m_telling = false;
            if (keepHud) {
                *CollectionHudHider::IsForceActive = true;
            }
            // Closed before the script goes on, since the next step may open a popup of its own.
            // `done` is copied into this handler, not moved, because the branch for a missing
            // popup below still calls it.
            CloseCinematic(*opened, this);
            done();
        },
        CinematicOpening::CloseOthers, std::move(firstLineData));
    if (popup == nullptr) {
        // Nothing to show: the script goes on, rather than opening a popup that no handler would close.
        Log::Warning("the tutorial's dialogue {} on {} cannot be shown, and is passed over", dialogueId, popupKey);
        done();
        return;
    }
    *opened = popup;
    m_popup = popup;
    m_telling = true;
}

void TutorialBeat::HighlightStep(Node* highlight, Button* button, Handler tapped) {
    // Both are needed: a highlight without its button could never be tapped away.
    if (highlight == nullptr || button == nullptr) {
        Log::Warning("the village has no highlight for this tutorial step, which is passed over");
        tapped();
        return;
    }
    *CollectionHudHider::IsForceActive = true;
    highlight->SetActive(true);
    // Only one handler of this beat may stay on the button, or a step played twice would answer a
    // single tap twice.
    button->ClickEvent.RemoveAll(this);
    button->ClickEvent.Add(this, [this, highlight, button, tapped = std::move(tapped)] {
        *CollectionHudHider::IsForceActive = false;
        button->ClickEvent.RemoveAll(this);
        highlight->SetActive(false);
        tapped();
    });
}

namespace {

struct TabHighlight {
    Node* highlight = nullptr;
    Button* button = nullptr;
};

TabHighlight HighlightOf(const CollectionPanesController* panes, PaneTab tab) {
    if (panes == nullptr) {
        return {};
    }
    switch (tab) {
    case PaneTab::BLIMKS:
        return {panes->GetObjectOfFTUEBlimkTab(), panes->GetButtonOfFTUEBlimkTab()};
    case PaneTab::DECORATION:
        return {panes->GetObjectOfFTUEPurchase_DecorationTab(), panes->GetButtonOfFTUEPurchase_DecorationTab()};
    case PaneTab::WARDROBE:
        return {panes->GetObjectOfFTUE_WardrobeTab(), panes->GetButtonOfFTUE_WardrobeTab()};
    case PaneTab::MISSION:
    case PaneTab::LOCATION:
    case PaneTab::NONE:
        break;
    }
    // Tabs without a copy give two nulls, which `HighlightStep` takes as a step to pass over.
    return {};
}

/// As the tab's own button does, with the same refusals.
void OpenTab(CollectionPanesController& panes, PaneTab tab) {
    switch (tab) {
    case PaneTab::MISSION:
        panes.HandleMissionTabClick();
        break;
    case PaneTab::BLIMKS:
        panes.HandleBlimksTabClick();
        break;
    case PaneTab::DECORATION:
        panes.HandleDecorationsTabClick();
        break;
    case PaneTab::LOCATION:
        panes.HandleLocationsTabClick();
        break;
    case PaneTab::WARDROBE:
        panes.HandleWardrobeTabClick();
        break;
    case PaneTab::NONE:
        break;
    }
}

} // namespace

void TutorialBeat::HighlightTab(PaneTab tab, Handler tapped) {
    const TabHighlight shown = HighlightOf(PanesController(), tab);
    HighlightStep(shown.highlight, shown.button, std::move(tapped));
}

void TutorialBeat::TabTourStep(TabTour tour) {
    // Each stage starts from the end of the one before. The tour is captured by value, since this
    // call returns long before the last handler runs. If the highlight is missing, the pane is
    // still opened, so the second dialogue has its drawer.
    DialogueStep(tour.dialogueId, tour.popupKey, [this, tour] {
        HighlightTab(tour.tab, [this, tour] {
            if (CollectionPanesController* panes = PanesController()) {
                OpenTab(*panes, tour.tab);
            }
            DialogueStep(tour.drawerDialogueId, tour.drawerPopupKey, [this, tour] {
                RecordMarker(tour.marker);
                UnlockInput();
                Finish();
            });
        });
    });
}

void TutorialBeat::StartNextLevel() {
    // Indices count from zero: with 9 as the highest completed index, the tenth level, index 10 is
    // played. The replay flag and super type are written as well, so values set for an earlier
    // entry do not carry over.
    LevelEntry::SetLevelConfiguration(LevelEntry::levelIndexKey, Record().highestLevelCompletedIndex + 1);
    LevelEntry::SetLevelConfiguration(LevelEntry::isReplayKey, false);
    LevelEntry::SetLevelConfiguration(LevelEntry::customSuperType, "");
    LevelEntry::PlayLevel(std::string(VillageHud::gameplaySceneName));
}

} // namespace Vektal
