#pragma once

#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {

class ScrollView;

/// A village of its own: a catalogue of fifteen walkers ("Key" and "B01" to "B14"), a statue that stands still and
/// four decorations; the location "meadow", which "Key" looks after and which "Well", "Lamp" and "Gate" complete;
/// "bare", which has nothing to complete; and the player's record, with nothing placed.
class VillageTest : public EngineTest {
protected:
    static constexpr const char* Meadow = "meadow";
    /// The item layer's scale: about 130 of its units to a world unit.
    static constexpr float ItemLayerScale = 1.0f / 130;

    VillageTest();

    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
    static BlimksRequestService& Requests() { return *BlimksRequestService::Instance(); }

    /// The placemat of a scene whose camera looks at the middle of the grid, or at another point when it is first
    /// asked for, showing the record's current location. The camera sees tiles 14 to 26 across and 4 to 22 up.
    PlacematViewModel& Placemat(Vec2 cameraAt = Vec2(0));
    /// The village's scroll view, in which the placemat lies.
    ScrollView& Scroll() {
        Placemat();
        return *m_scroll;
    }
    /// Places items in the record, each on the tile given, in the shown location; none is shown until `Show`.
    void Place(const std::string& npcId, int2 tile, const std::string& location = Meadow);
    /// Gives the placemat the player's own record.
    void Show();
    [[nodiscard]] IPlacematNpcViewModel& Npc(std::string_view uniqueNpcId);
    /// Does what the item views do with a one-shot animation: plays it at once and lets the item walk again.
    void PlayAnimationsAsTheViewsDo();
    /// Lets the next timed request come at once.
    static void AllowRequests();

private:
    Ref<PlacematViewModel> m_placemat;
    Ref<ScrollView> m_scroll;
};

} // namespace Vektal
