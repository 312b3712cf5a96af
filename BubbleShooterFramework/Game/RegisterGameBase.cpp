#include "BubbleShooterFramework/Game/SegmentedBubbleShooterInitializer.h"
#include "BubbleShooterFramework/Game/TestGame.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterGameBase(Registry& registry) {
    // TODO(wire): WorldMapInitializer, whose Awake calls Init on its BaseWorldMap, comes with that class.
    registry.Add<BaseGameplayHUD, TestGame, SegmentedBubbleShooterInitializer>();
}

} // namespace Vektal
