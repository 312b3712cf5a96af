/*
 * Registers the popup browser's two components and its sample data asset with the engine's
 * registry in a single call.
 */
#include "engine/Core/Registry.h"
#include "tools/PopupBrowser/PopupPlaygroundController.h"
#include "tools/PopupBrowser/PopupSamples.h"
#include "tools/PopupBrowser/SampleWorldMap.h"

namespace Vektal {

void RegisterPopupBrowser(Registry& registry) {
    registry.Add<PopupPlaygroundController, PopupSamples, SampleWorldMap>();
}

} // namespace Vektal
