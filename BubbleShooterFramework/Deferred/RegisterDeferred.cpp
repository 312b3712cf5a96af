/*
 * Adds this folder's component types to the registry in one call. The listed types are components
 * attached to nodes, so the plain classes they work with, such as an atlas or a texture request,
 * have no place here.
 */
#include "BubbleShooterFramework/Deferred/AnimationHelpers.h"
#include "BubbleShooterFramework/Deferred/BaseServiceLoader.h"
#include "BubbleShooterFramework/Deferred/InertComponents.h"
#include "BubbleShooterFramework/Deferred/PrefabLoaders.h"
#include "BubbleShooterFramework/Deferred/SceneMarkers.h"
#include "BubbleShooterFramework/Deferred/SortingLayer.h"
#include "BubbleShooterFramework/Deferred/TPImageEx.h"
#include "BubbleShooterFramework/Deferred/WorldLoader.h"
#include "engine/Core/Registry.h"

namespace Vektal {

// A derived component needs its own entry even if it adds no code, as DestroyIfNotHalvexSandbox
// does.
void RegisterDeferred(Registry& registry) {
    registry.Add<WorldLoader, WorldPlacement, UIPrefabLoader, PrefabPlacement, DelayedSpriteLoader>();
    registry.Add<DestroyIfLevelEditor, DestroyIfNoCdn, DestroyIfNotHalvexSandbox>();
    // The qualifier picks the component and not the engine's own SortingLayer.
    registry.Add<SpriteAnimationController, AnimationCallBack, Misc::SortingLayer>();
    registry.Add<BaseServiceLoader, TPImageEx, TPParticleSystemEx>();
    registry.Add<FrameLimiter, MemoryUsageDisplay, IncrementRenderQueue, GameConstantsCheatButton>();
    registry.Add<ClearPlayerDataOnClick, DisableReflectionProbeUsage, UiSettings, BubbleQueueAnimator>();
}

} // namespace Vektal
