/*
 * Passes requests for backgrounds and fades on to the view as events, and lets routines wait for
 * its answer. Each waiting routine shares a flag with the callback it sends, then checks that flag
 * once a frame. The flag is held by shared pointer, so a late callback still has something to
 * write to after the routine is gone.
 */
#include "Blimks/Village/Collection/CollectionViewModel.h"

#include "Blimks/Village/Placemat/IPlacematViewModel.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void CollectionViewModel::Describe(Fields<CollectionViewModel>& fields) {
    fields.Add("m_placematViewModel", &CollectionViewModel::m_placematViewModel);
    fields.Method("ChangeBackground", &CollectionViewModel::ChangeBackground);
}

IPlacematViewModel* CollectionViewModel::GetPlacematViewModel() const {
    return m_placematViewModel.Get();
}

void CollectionViewModel::SetPlacematViewModel(IPlacematViewModel* placematViewModel) {
    m_placematViewModel = placematViewModel;
}

void CollectionViewModel::ChangeBackground(std::string newBackgroundId) {
    // The empty callback means that nobody here learns when the view is done.
    NewBackgroundAction.InvokeSafely(newBackgroundId, true, Action());
}

// The id is taken by value because the routine runs on after the caller's argument may have gone.
Routine CollectionViewModel::ChangeBackgroundRoutine(std::string newBackgroundId) {
    // With no handler nobody would set the flag, and the loop below would never end.
    if (!NewBackgroundAction.HasHandlers()) {
        Log::Warning("No view shows the village's background, which stays as it is");
        co_return;
    }
    const auto done = std::make_shared<bool>(false);
    // The placemat moves before the flag is set, so whoever awaits this routine finds the new
    // location already shown.
    NewBackgroundAction.InvokeSafely(newBackgroundId, false, WhileAlive(this, [this, newBackgroundId, done] {
                                         ShowPlacematLocation(newBackgroundId);
                                         *done = true;
                                     }));
    // Even a view that answers at once, inside the call above, costs one frame.
    do {
        co_await NextFrame();
    } while (!*done);
}

Routine CollectionViewModel::FadeToBlackRoutine() {
    co_await RaiseAndWait(&ICollectionViewModel::FadeToBlackRequested);
}

Routine CollectionViewModel::FadeFromBlackRoutine() {
    co_await RaiseAndWait(&ICollectionViewModel::FadeFromBlackRequested);
}

Routine CollectionViewModel::RaiseAndWait(Event<Action> ICollectionViewModel::* event) {
    if (!(this->*event).HasHandlers()) {
        Log::Warning("No view shows the village's fades");
        co_return;
    }
    // This callback captures the flag alone and not the view-model, so it needs no `WhileAlive`.
    const auto done = std::make_shared<bool>(false);
    (this->*event).InvokeSafely([done] { *done = true; });
    do {
        co_await NextFrame();
    } while (!*done);
}

void CollectionViewModel::ShowPlacematLocation(const std::string& locationId) const {
    IPlacematViewModel* placemat = m_placematViewModel.Get();
    if (placemat == nullptr) {
        return;
    }
    if (!placemat->Model()) {
        placemat->SetModel(std::make_shared<LocalPlayerPlacematModel>());
    }
    placemat->SetLocationId(locationId);
}

} // namespace Vektal
