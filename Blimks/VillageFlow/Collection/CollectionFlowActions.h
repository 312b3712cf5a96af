#pragma once

#include "engine/Core/Routine.h"
#include "engine/Graph/GraphAction.h"
#include "model/Grid/int2.h"

namespace Vektal {

class CollectionController;
class CollectionHudManager;
class CollectionViewModel;

/// Fills the placemat with the shown location's items: the location's key character is owned and stands on its
/// tile, the story character on its own, and the first time every wardrobe character gets its default costumes.
/// Then the location's background shows, the placemat follows the player's record, and the village scrolls.
class PopulatePlacematAction : public GraphAction {
public:
    static constexpr std::string_view FirstTimeMarker = "setFTUE";
    /// Where the key character stands before the first level is won.
    static constexpr int2 FirstKeyBlimkTile{30, 22};

    static void Describe(Fields<PopulatePlacematAction>& fields);

    void OnEnter() override;

    /// The default and the necklace costume of each wardrobe character, and each wearing its default.
    static void AddDefaultCostumeLocation();

private:
    Ref<CollectionHudManager> m_hud;
    Ref<CollectionViewModel> m_collectionViewModel;
};

/// Finishes once the loading screen has gone, so that what the flow opens next is seen.
class WaitForLoadingScreenAction : public GraphAction {
public:
    void OnEnter() override { OnUpdate(); }
    void OnUpdate() override;
};

/// Changes the location behind a fade through black: the placemat empties, the characters' skeletons are built, the
/// background of the record's current location loads and its items come. Scrolling is off meanwhile and on again at
/// the end, also when another change cut into this one.
class ChangeCollectionLocationBackgroundAction : public GraphAction {
public:
    static void Describe(Fields<ChangeCollectionLocationBackgroundAction>& fields);

    void OnEnter() override;

private:
    Routine Change();

    Ref<CollectionHudManager> m_hud;
    Ref<CollectionViewModel> m_collectionViewModel;
    Ref<CollectionController> m_controller;
    /// Skips the fades and builds the skeletons at once.
    bool m_isInstant = false;
    bool isSkeletonDataCached = false;
    RoutineHandle m_change;
};

} // namespace Vektal
