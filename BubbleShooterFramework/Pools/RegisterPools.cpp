/*
 * Adds the poolable component types and the component that fills pools in advance to the engine's
 * registry.
 */
#include "BubbleShooterFramework/Pools/ParticleEffectPoolable.h"
#include "BubbleShooterFramework/Pools/PrewarmPoolObjects.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterPools(Registry& registry) {
    registry.Add<BasePoolable, BubbleArtPoolable, ParticleEffectPoolable, PrewarmPoolObjects>();
}

} // namespace Vektal
