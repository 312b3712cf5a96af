#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Node.h"

namespace Vektal {

/// The HUD's slot for the shown location's goal, as the placemat, the drawer, the dialogues and the features see it.
/// The village's flow fills it (`LocationGoalHud`), with the goal's rewards and its celebration.
class LocationGoal : public Component {
public:
    /// A location has just been completed: the whole village celebrates.
    static inline Event<> OnPartyTime;
    /// The goal button was tapped before the goal was reached.
    static inline Event<> OnNoCompletedGoalClicked;

    /// Shows the current location's goal from the record. Unless `ftue`, a goal that has just been reached starts
    /// the completion.
    virtual void SetElement(bool ftue) = 0;
};

} // namespace Vektal
