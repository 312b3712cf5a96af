/*
 * Holds the one mask that InputLocker's static methods share; a run begins with all inputs
 * allowed.
 */
#include "BubbleShooterFramework/Input/InputLocker.h"

#include "engine/Core/PerRun.h"

namespace Vektal {

namespace {
PerRun<InputLocker::Inputs> s_allowedInputs(InputLocker::AllInputs);
}

InputLocker::Inputs InputLocker::AllowedInputs() {
    return *s_allowedInputs;
}

void InputLocker::SetAllowedInputs(Inputs inputs) {
    *s_allowedInputs = inputs;
}

} // namespace Vektal
