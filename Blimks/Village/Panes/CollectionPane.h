#pragma once

#include "engine/Core/Enum.h"
#include "engine/Core/Node.h"

#include <string>

namespace Vektal {

class BlimkDatabase;
class ClosePopup;
class PaneScroller;
class PlacematViewModel;
class StateGraph;

/// The tabs of the village's drawer, in the order of their numbers.
enum class PaneTab { MISSION = 0, BLIMKS = 1, DECORATION = 2, LOCATION = 3, WARDROBE = 4, NONE = 5 };
DESCRIBE_ENUM(PaneTab, MISSION, BLIMKS, DECORATION, LOCATION, WARDROBE, NONE);

/// What the drawer hands a pane each time it shows it.
struct PaneContext {
    const BlimkDatabase* catalogue = nullptr;
    PlacematViewModel* placematViewModel = nullptr;
    /// The village's flow, for the events that cells send it ("LocationBackgroundChange").
    StateGraph* collectionFsm = nullptr;
    /// The characters tab's badge is showing: the pane may centre the character that is new.
    bool showsBadge = false;
    /// The tutorial asks the locations pane to point at a location; handed over once.
    bool showLocationFtue = false;
};

/// The base of every pane of the village's drawer: quests, characters, decorations, locations and the wardrobe.
///
/// A pane sits inside the drawer, active as the scene is loaded, and deactivates itself when it starts; the drawer
/// activates it, calls `ShowPane` each time its tab is chosen and `HidePane` when another tab is chosen or the drawer
/// has slid out, and then deactivates it. While shown, the drawer listens to the pane's events below: the pane asks
/// for placing by `RequestPlace`, and for the currency tooltips by `NotEnoughBlimkberriesEvent`. A pane that lists
/// items takes its cells from the `PaneScroller` of its scroll view.
///
/// The drawer finds each pane by its tab among its children, unless the scene names it.
class CollectionPane : public Component {
public:
    static void Describe(Fields<CollectionPane>& fields);

    void Start() override;

    /// Which tab shows this pane.
    [[nodiscard]] virtual PaneTab Tab() const = 0;
    /// Fills the pane for the player's record as it is now. The pane is active when this is called.
    virtual void ShowPane(const PaneContext& context) = 0;
    /// Empties the pane: cells back to the pool or destroyed, its own subscriptions removed. It is still active.
    virtual void HidePane() = 0;
    /// Whether its tab's badge asks to be looked at, while the pane is not shown.
    [[nodiscard]] virtual bool HasNews() const { return false; }

    /// Whether its tab is shown now.
    [[nodiscard]] bool IsShown() const { return m_shown; }
    /// The one that the scene names, or the first in the pane.
    [[nodiscard]] PaneScroller* Scroller() const;

    /// The pane wants an item placed: where a refusal tooltip opens, and the item's catalogue id.
    Event<Vec2, std::string> NpcPlaceAction;
    /// Too little currency: where the tooltip opens, and the tooltip's key ("NotEnoughBlimkberriesText" or
    /// "NotEnoughCoinsText").
    Event<Vec2, std::string> NotEnoughBlimkberriesEvent;
    /// The player picked a location (the locations pane, or a character's "go there").
    Event<> LocationClickedEvent;
    /// The pane marked items as seen: the drawer recounts its badges.
    Event<> TabClickedEvent;
    /// The pane has laid itself out and centred what it points at.
    Event<> PaneLoadedEvent;

protected:
    void RequestPlace(Vec2 position, const std::string& npcId) { NpcPlaceAction.Invoke(position, npcId); }
    /// The two cards that explain buying and placing, "FtueStoreBlimkPopUp" and then "FtuePlaceBlimkPopUp", in front
    /// of whatever shows. Without the first, neither opens.
    void OpenInfoPopups();

private:
    friend class CollectionPanesController;

    void FtueStoreBlimkPopUpOnCloseEvent();
    void FtuePlaceBlimkPopupOnCloseEvent();

    // Set in the scene, or found
    mutable Ref<PaneScroller> m_scroller;

    bool m_shown = false;
    Ref<ClosePopup> m_infoPopup;
};

} // namespace Vektal
