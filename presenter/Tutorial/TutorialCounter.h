#pragma once

/// The player's one count of tutorial steps, which the map's tutorials and the levels' cards share.
namespace Vektal::TutorialCounter {

/// Whether the tutorial of that step, whose level the player is on, has still to be shown. If so, the count catches up
/// with it: one that was missed, by a way round the map or by quitting, must not silence all that follow.
bool Reach(int step);
/// Reports the step, and goes on to the next.
void Advance();

} // namespace Vektal::TutorialCounter
