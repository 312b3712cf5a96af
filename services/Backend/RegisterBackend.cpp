/*
 * Adds the cloud storage reference and the sign-in manager to the given registry.
 */
#include "engine/Core/Registry.h"
#include "services/Backend/FbStorage.h"
#include "services/Backend/FirebaseManager.h"

namespace Vektal {

void RegisterBackend(Registry& registry) {
    registry.Add<CloudStorageReference, FirebaseManager>();
}

} // namespace Vektal
