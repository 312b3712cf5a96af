#include "Blimks/Supers/SuperManager.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterSupers(Registry& registry) {
    registry.Add<SuperManager>();
}

} // namespace Vektal
