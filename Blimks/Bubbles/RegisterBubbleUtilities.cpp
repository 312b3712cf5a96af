/*
 * Adds the board, the generic pop effect, the level background database and the chest art to the
 * registry in one call.
 */
#include "Blimks/Bubbles/BlimkGenericPopEffectPoolable.h"
#include "Blimks/Bubbles/Board/BlimkBoard.h"
#include "Blimks/Bubbles/LevelBackgroundDatabase.h"
#include "Blimks/Bubbles/RainbowChestBubbleArt.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterBubbleUtilities(Registry& registry) {
    registry.Add<BlimkBoard, BlimkGenericPopEffectPoolable, LevelBackgroundDatabase, RainbowChestBubbleArt>();
}

} // namespace Vektal
