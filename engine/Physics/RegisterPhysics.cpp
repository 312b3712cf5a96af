/*
 * Adds the body and the two collider shapes to a registry.
 */
#include "engine/Core/Registry.h"
#include "engine/Physics/Body.h"
#include "engine/Physics/Collider.h"

namespace Vektal {

void RegisterPhysics(Registry& registry) {
    registry.Add<Body, BoxCollider, CircleCollider>();
}

} // namespace Vektal
