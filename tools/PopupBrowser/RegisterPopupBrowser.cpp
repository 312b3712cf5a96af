#include "engine/Core/Registry.h"
#include "tools/PopupBrowser/PopupPlaygroundController.h"

namespace Vektal {

void RegisterPopupBrowser(Registry& registry) {
    registry.Add<PopupPlaygroundController>();
}

} // namespace Vektal
