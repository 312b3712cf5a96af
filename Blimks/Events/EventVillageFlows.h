#pragma once

#include <functional>

namespace Vektal {

class VillageHud;
class HeartService;

/// What the village flow does for the streak and unlimited-hearts events when the player arrives. Each ends by
/// calling `finish` exactly once: at once, or when its popup closes.
namespace EventVillageFlows {

/// Joins a new streak event with its first-time popup; or, for the joined event once its window is over, shows the
/// ended popup, clears the streak and then joins a running new event the same way. The popup's play button starts
/// play through the HUD.
void RunStreakActivation(VillageHud* hud, std::function<void()> finish);
/// The HUD's streak button: the popup while the event has time left, else its end, and a new event after it.
void OpenStreakFromHud(VillageHud* hud);
/// Shows the HUD's streak button while an event is active.
void SetUpStreakHud(VillageHud* hud);

/// Grants the current unlimited-hearts event once for each event id, and shows its popup while hearts are unlimited.
void RunUnlimitedHeartsFirstTime(HeartService* hearts, std::function<void()> finish);

} // namespace EventVillageFlows

} // namespace Vektal
