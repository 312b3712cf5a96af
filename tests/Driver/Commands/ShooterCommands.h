#pragma once

#include "BubbleShooterFramework/Shooter/BubbleShooter.h"
#include "tests/Driver/Driver.h"

namespace Vektal {

/// Lets `configure` name a level, loads that scene (the map hub's gameplay scene if empty), and waits for the first
/// turn.
void StartLevel(Driver& driver, const std::string& scene, const std::function<void()>& configure);
/// The shooter of the level on screen. Throws `DriverError` if there is none.
BubbleShooter& CurrentShooter();
/// Until the player can shoot, or the level has ended.
void WaitForTurn(Driver& driver);
/// Presses, holds and releases the pointer in that direction from the launcher; 90 is straight up.
void ShootWithPointer(Driver& driver, float degrees);
/// The bot plays to the level's end and tries to win, aiming with errors drawn from `seed`.
void AutoplayWithSeed(Driver& driver, std::uint64_t seed);
/// The next level that loads draws all its randomness from `seed` rather than from the clock, as blimks-levels plays
/// it: with the bot's seed the same, the play is the one that the level tool measured for that seed.
void SeedNextLevel(std::uint64_t seed);

} // namespace Vektal
