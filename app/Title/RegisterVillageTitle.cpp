/*
 * Adds the title's two component types to the registry passed in.
 */
#include "app/Title/DeepLinks.h"
#include "app/Title/TitleScreenController.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterVillageTitle(Registry& registry) {
    registry.Add<TitleScreenController, DeepLinks>();
}

} // namespace Vektal
