/*
 * Makes the effect components known to the registry in one call.
 */
#include "BubbleShooterFramework/Effects/ParticleTarget.h"
#include "BubbleShooterFramework/Effects/ParticlesImageInstantiationFeedback.h"
#include "BubbleShooterFramework/Effects/PooledEffects.h"
#include "BubbleShooterFramework/Effects/SmallMotions.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterEffects(Registry& registry) {
    registry.Add<ParticleTarget, ParticleTarget2, ParticlesImageInstantiationFeedback>();
    registry.Add<ScoreTextEffect, PoolObjectAfterTime>();
    registry.Add<Rotate, Rotate2, BounceArrow, BigSmallScaler>();
    // Two classes are called Rotate, in different namespaces, so this one goes in under a name of
    // its own.
    registry.AddAs("MiscRotate", TypeOf<Misc::Rotate>());
}

} // namespace Vektal
