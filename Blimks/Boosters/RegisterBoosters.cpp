#include "Blimks/Boosters/BoosterPresentation.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterBoosters(Registry& registry) {
    registry.Add<BoosterPresentation>();
}

} // namespace Vektal
