#pragma once

#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/Village/PlacematView/IPlacematPanes.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Component.h"
#include "model/Village/PlaceableData.h"

namespace Vektal {

class CollectNpcAnimController;

/// Flies the figure of a character or decoration that a reward has granted, from the reward popup to a free tile near
/// the middle of the screen, where it lands and joins the shown location; or, when the location is full, into its
/// drawer tab, and into storage. One sequence runs at a time: subscribe to `SequenceDoneEvent` before starting it.
class PlaceNpcToPlacematSequence : public Component {
public:
    static constexpr float FlightSeconds = 1.25f;
    /// The figure's scale on the placemat, in the world.
    static constexpr float LandedScale = 0.153125f;
    static constexpr float TabFlightSeconds = 1;
    static constexpr float TabShrinkSeconds = 0.8f;

    static void Describe(Fields<PlaceNpcToPlacematSequence>& fields);

    /// Starts the flight on a runner that outlives the popup that shows the figure.
    void StartSequence(PlacematViewModel* placematViewModel, IPlacematPanes* collectionPanesController,
                       IPlacematHud* hud, const BasePlaceableData* npcData, NpcType npcType,
                       CollectNpcAnimController* npcAnimation);
    /// Raised when a sequence has finished: the item is in the record, on the grid or in storage.
    Event<> SequenceDoneEvent;

    [[nodiscard]] bool IsRunning() const { return m_flight.IsRunning(); }
    /// Where the last item landed.
    [[nodiscard]] const std::string& LocationId() const { return m_locationId; }
    [[nodiscard]] int2 TilePosition() const { return m_tilePosition; }

private:
    Routine Fly();
    Routine FlyToTab();
    void End(CollectNpcAnimController* npcAnimation);
    void AddToModel(CollectNpcAnimController* npcAnimation);

    // Set in the scene
    AudioClip m_placedClip;

    Ref<PlacematViewModel> m_placematViewModel;
    Ref<IPlacematPanes> m_collectionPanesController;
    Ref<IPlacematHud> m_hud;
    std::optional<BasePlaceableData> m_npcData;
    NpcType m_npcType = NpcType::OTHER;
    Ref<CollectNpcAnimController> m_npcAnimation;
    std::string m_locationId;
    int2 m_tilePosition = int2::zero;
    RoutineHandle m_flight;
};

} // namespace Vektal
