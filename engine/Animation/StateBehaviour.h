#pragma once

#include "engine/Core/Object.h"

namespace Vektal {

class Animator;

/// A hook on an animator state, registered like a component and listed under the state's `behaviours`.
/// One instance serves every animator that uses the controller, so it keeps nothing between calls.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator& /*animator*/) const {}
    /// Comes before the next state's `OnStateEnter`; not when the animator is merely deactivated.
    virtual void OnStateExit(Animator& /*animator*/) const {}
};

} // namespace Vektal
