/*
 * Adds the service behind the characters' decoration requests to the given registry.
 */
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterDecorationRequests(Registry& registry) {
    registry.Add<BlimksRequestService>();
}

} // namespace Vektal
