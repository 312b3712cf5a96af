/*
 * Adds `EssentialCDNFilesManager` to the registry that the caller passes in.
 */
#include "engine/Core/Registry.h"
#include "services/Downloads/EssentialCDNFilesManager.h"

namespace Vektal {

void RegisterDownloads(Registry& registry) {
    registry.Add<EssentialCDNFilesManager>();
}

} // namespace Vektal
