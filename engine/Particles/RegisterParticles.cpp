/*
 * Registers the particle system as a component type.
 */
#include "engine/Core/Registry.h"
#include "engine/Particles/ParticleSystem.h"

namespace Vektal {

void RegisterParticles(Registry& registry) {
    registry.Add<ParticleSystem>();
}

} // namespace Vektal
