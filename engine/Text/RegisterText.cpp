/*
 * Adds the Text type to the registry it is given.
 */
#include "engine/Core/Registry.h"
#include "engine/Text/Text.h"

namespace Vektal {

void RegisterText(Registry& registry) {
    registry.Add<Text>();
}

} // namespace Vektal
