#include "engine/Core/Registry.h"
#include "tools/PopupBrowser/PopupPlaygroundController.h"
#include "tools/PopupBrowser/SampleWorldMap.h"

namespace Vektal {

void RegisterPopupBrowser(Registry& registry) {
    registry.Add<PopupPlaygroundController, SampleWorldMap>();
}

} // namespace Vektal
