/*
 * Adds the bubble queue and the components that go with it to the registry it is given.
 */
#include "BubbleShooterFramework/Queue/BubbleCounterLabel.h"
#include "BubbleShooterFramework/Queue/BubbleFireworkLauncher.h"
#include "BubbleShooterFramework/Queue/BubbleQueueLowWarning.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterQueue(Registry& registry) {
    registry.Add<BubbleQueue, BubbleCounterLabel, BubbleQueueLowWarning, BubbleFireworkLauncher>();
}

} // namespace Vektal
