/*
 * Opens and closes scripted dialogue popups, and gives village flow graphs a step that plays a
 * dialogue and a branch that asks whether one exists. The playing step polls each update until the
 * screen is free, opens the popup with itself as the owner, and finishes when the popup's end
 * event calls back. Owner identity ties the parts together: the same object must be passed to open
 * and close, since subscriptions are removed by owner.
 */
#include "Blimks/Tutorial/CinematicDialogues.h"

#include "Blimks/Village/Cinematics/CinematicPopup.h"
#include "Blimks/Village/Collection/VillageController.h"
#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Graph/StateGraph.h"

namespace Vektal {

CinematicPopup* OpenCinematic(std::string_view popupKey, std::string_view cinematicId, const Object* owner,
                              std::function<void()> done, CinematicOpening opening,
                              std::optional<std::vector<std::string>> arguments) {
    const CinematicDatabase* catalogue = CinematicDatabase::Instance();
    const CinematicData* cinematic = catalogue != nullptr ? catalogue->GetCinematicData(cinematicId) : nullptr;
    IPopupService* popups = NewPopupService::Instance();
    // All refusals that need no popup come first, so a failed call leaves the popup and its
    // subscriptions untouched.
    if (cinematic == nullptr || cinematic->dialogueLines.empty() || popups == nullptr) {
        return nullptr;
    }
    auto* popup = popups->GetPopup<CinematicPopup>(popupKey, true);
    if (popup == nullptr) {
        return nullptr;
    }
    popup->ResetPopup();
    // An earlier subscription by the same owner is dropped first; otherwise reusing this popup
    // would call back twice for one ending.
    popup->DoneEvent.RemoveAll(owner);
    popup->DoneEvent.Add(owner, std::move(done));
    // The arguments go into a copy, so the catalogue's own entry keeps its text data for later
    // showings. The check for empty lines above is what makes `front()` valid here.
    CinematicData scene = *cinematic;
    if (arguments) {
        scene.dialogueLines.front().data = std::move(arguments);
    }
    popup->RunCinematic(&scene);
    if (opening == CinematicOpening::FrontOfQueue) {
        popups->OpenAndGoToFrontOfQueue(popup);
    } else {
        popups->OpenAndCloseOthers(popup);
    }
    return popup;
}

void CloseCinematic(CinematicPopup* popup, const Object* owner) {
    if (popup == nullptr) {
        return;
    }
    popup->DoneEvent.RemoveAll(owner);
    if (IPopupService* popups = NewPopupService::Instance()) {
        popups->ClosePopup(popup);
    }
}

// Playing one

void DoDialogueAction::Describe(Fields<DoDialogueAction>& fields) {
    fields.Add("m_forcedDialogueId", &DoDialogueAction::m_forcedDialogueId);
}

void DoDialogueAction::OnEnter() {
    // Without this, entering the step a second time would stop at the first test in `OnUpdate` and
    // never finish.
    m_started = false;
}

void DoDialogueAction::OnUpdate() {
    IPopupService* popups = NewPopupService::Instance();
    // A missing popup service also counts as not ready, so the step waits for it and does not
    // finish.
    if (m_started || popups == nullptr || popups->IsTransitioning() || popups->ActivePopup() != nullptr) {
        return;
    }
    if (m_forcedDialogueId.empty()) {
        const auto* controller = Scenes::FindComponent<VillageController>();
        // The step's own graph is the fallback when no village controller is found or it has no
        // state machine.
        Graph* graph = controller != nullptr && controller->CollectionFSM() != nullptr
                           ? static_cast<Graph*>(controller->CollectionFSM())
                           : &GetGraph();
        if (const std::string* unlocked = graph->FindVariable<std::string>(UnlockDialogVariable)) {
            m_forcedDialogueId = *unlocked;
        }
    }
    m_popup = m_forcedDialogueId.empty() ? nullptr
                                         : OpenCinematic(
                                               CinematicPopups::Default, m_forcedDialogueId, this, [this] { OnDone(); },
                                               CinematicOpening::FrontOfQueue);
    // Null covers both an empty id and a refusal by `OpenCinematic`. No callback will come in
    // either case, so the step must finish itself.
    if (!m_popup) {
        Finish();
        return;
    }
    m_started = true;
}

void DoDialogueAction::OnDone() {
    // Closing unsubscribes before it closes, and the reference is cleared before `Finish`, so
    // `OnExit` has nothing left to undo.
    CloseCinematic(m_popup.Get(), this);
    m_popup = nullptr;
    Finish();
}

void DoDialogueAction::OnExit() {
    // Left by an event while it played: the popup is not left listening.
    if (m_popup) {
        // The callback captures this step, so a subscription left behind would call `Finish` on a
        // step the graph has already left.
        m_popup->DoneEvent.RemoveAll(this);
        m_popup = nullptr;
    }
}

// Asking for one

void DoesDialogExistAction::Describe(Fields<DoesDialogExistAction>& fields) {
    fields.Add("dialogueId", &DoesDialogExistAction::dialogueId);
    fields.Add("yesEvent", &DoesDialogExistAction::yesEvent);
    fields.Add("noEvent", &DoesDialogExistAction::noEvent);
}

void DoesDialogExistAction::OnEnter() {
    const CinematicDatabase* catalogue = CinematicDatabase::Instance();
    const std::string& id = dialogueId.In(GetGraph());
    // Presence alone counts: an entry without lines still answers yes, though `OpenCinematic`
    // returns null for it. With no catalogue the answer is no.
    const bool exists = catalogue != nullptr && catalogue->GetCinematicData(id) != nullptr;
    SendEventOrFinish(exists ? yesEvent : noEvent);
}

} // namespace Vektal
