/*
 * Adds the aim line types to the registry in one call: the two line types first, then the four
 * super impact aimlines, then the five other impact aimlines.
 */
#include "Blimks/AimLine/BlimkAimLine.h"
#include "Blimks/AimLine/BlimkLine.h"
#include "Blimks/AimLine/ImpactAimlines.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterAimLine(Registry& registry) {
    registry.Add<BlimkAimLine, BlimkLine>();
    registry
        .Add<BruskSuperImpactAimline, VelvinaSuperImpactAimline, QuilloSuperImpactAimline, TumbelSuperImpactAimline>();
    registry.Add<SingleBubbleImpactAimline, RainbowImpactAimline, HorizontalZapImpactAimline, VerticalZapImpactAimline,
                 ColorClearBoosterImpactAimline>();
}

} // namespace Vektal
