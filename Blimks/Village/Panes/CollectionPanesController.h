#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

/// The village's side drawer, whose tabs sell and place characters and decorations, show the locations and dress the
/// characters. What it announces to the rest of the village screen is here.
// TODO(village): the drawer itself: its tabs, slides, badges and gates, the currency tooltips, and placing from the
// panes, which raises OnDecorationBuild at the end of every placement and OnLocationChange when a pane picks a
// location.
class CollectionPanesController : public Component {
public:
    /// The player picked a location in the characters or locations pane.
    static inline Event<> OnLocationChange;
    /// An item from the drawer has been placed: its catalogue id, and false.
    static inline Event<std::string, bool> OnDecorationBuild;
};

} // namespace Vektal
