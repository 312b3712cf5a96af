#pragma once

#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "tests/Driver/Driver.h"

namespace Vektal {

/// The shooter of the level on screen. Throws `DriverError` if there is none.
BubbleShooter& CurrentShooter();
/// Until the player can shoot, or the level has ended.
void WaitForTurn(Driver& driver);
/// Presses, holds and releases the pointer in that direction from the launcher; 90 is straight up.
void ShootWithPointer(Driver& driver, float degrees);

} // namespace Vektal
