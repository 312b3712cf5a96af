/*
 * Adds the cloud player store's client to the component registry.
 */
#include "engine/Core/Registry.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"

namespace Vektal {

void RegisterPlayerCloud(Registry& registry) {
    registry.Add<BlimksDynamoDB>();
}

} // namespace Vektal
