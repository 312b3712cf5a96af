/*
 * Registers the base popup components, three by their type alone and three from the Framework
 * namespace under names given here.
 */
#include "Blimks/BasePopups/HeartCounter.h"
#include "Blimks/BasePopups/LevelInfoPopup.h"
#include "Blimks/BasePopups/PausePopup.h"
#include "Blimks/BasePopups/PurchaseSuccessPopup.h"
#include "Blimks/BasePopups/RewardedVideoAttachment.h"
#include "Blimks/BasePopups/SettingsPopup.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterBasePopups(Registry& registry) {
    registry.Add<HeartCounter, PurchaseSuccessPopup, RewardedVideoAttachment>();
    // The prefix keeps this type apart from the map hub's own LevelInfoPopup. Data uses these
    // names, so a name and the data have to change together.
    registry.AddAs("FrameworkLevelInfoPopup", TypeOf<Framework::LevelInfoPopup>());
    registry.AddAs("FrameworkPausePopup", TypeOf<Framework::PausePopup>());
    registry.AddAs("FrameworkSettingsPopup", TypeOf<Framework::SettingsPopup>());
}

} // namespace Vektal
