#pragma once

#include "Blimks/Village/Collection/ICollectionViewModel.h"
#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"

namespace Vektal {

class IPlacematViewModel;

/// The village screen's background: it asks its view to show another location's background, at once or behind a
/// fade through black, and moves the placemat to that location once the background is there. Its routines end only
/// when the view has reported back, so a view must be bound to it before they run.
class CollectionViewModel : public Component, public ICollectionViewModel {
public:
    static void Describe(Fields<CollectionViewModel>& fields);

    /// The placemat's view-model, set in the scene.
    [[nodiscard]] IPlacematViewModel* GetPlacematViewModel() const;
    void SetPlacematViewModel(IPlacematViewModel* placematViewModel);

    /// Only the background changes; the placemat stays where it is.
    void ChangeBackground(std::string newBackgroundId);
    /// Loads the background behind the black screen, then shows the location's items, giving the placemat the
    /// player's own village first if it has no model yet. Ends on the first frame after the view has reported.
    Routine ChangeBackgroundRoutine(std::string newBackgroundId);
    Routine FadeToBlackRoutine();
    /// `CollectionView::OnZoneChange` is raised when it has faded.
    Routine FadeFromBlackRoutine();

private:
    /// Raises the event with a callback that notes its call, and waits a frame at a time until it has been called; ends
    /// at once, with a warning, when no view listens.
    Routine RaiseAndWait(Event<Action> ICollectionViewModel::* event);
    void ShowPlacematLocation(const std::string& locationId) const;

    Ref<IPlacematViewModel> m_placematViewModel;
};

} // namespace Vektal
