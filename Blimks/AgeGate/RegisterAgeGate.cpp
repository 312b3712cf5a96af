/*
 * Adds the age gate's two components to the registry in a single call.
 */
#include "Blimks/AgeGate/AgeGatePopup.h"
#include "Blimks/AgeGate/TargetedAdsConsent.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterAgeGate(Registry& registry) {
    registry.Add<AgeGatePopup, TargetedAdsConsent>();
}

} // namespace Vektal
