/*
 * Adds BlimksSpineBuilder and CollectionNpcGraphicLoader to the registry it is given, in one call.
 */
#include "Blimks/Village/Figures/BlimksSpineBuilder.h"
#include "Blimks/Village/Figures/CollectionNpcGraphicLoader.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterVillageFigures(Registry& registry) {
    registry.Add<BlimksSpineBuilder, CollectionNpcGraphicLoader>();
}

} // namespace Vektal
