/*
 * Registers the component types of this folder that scenes can name, here three in one call.
 */
#include "BubbleShooterFramework/Game/SegmentedBubbleShooterInitializer.h"
#include "BubbleShooterFramework/Game/TestGame.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterGameBase(Registry& registry) {
    registry.Add<BaseGameplayHUD, TestGame, SegmentedBubbleShooterInitializer>();
}

} // namespace Vektal
