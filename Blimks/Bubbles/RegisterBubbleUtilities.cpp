#include "Blimks/Bubbles/BlimkGenericPopEffectPoolable.h"
#include "Blimks/Bubbles/LevelBackgroundDatabase.h"
#include "Blimks/Bubbles/PlayFeedbackOnBubbleLanded.h"
#include "Blimks/Bubbles/RainbowChestBubbleArt.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterBubbleUtilities(Registry& registry) {
    registry.Add<BlimkGenericPopEffectPoolable, LevelBackgroundDatabase, RainbowChestBubbleArt>();
    registry.Add<PlayFeedbackOnBubbleLanded, ScreenShakeFeedback>();
}

} // namespace Vektal
