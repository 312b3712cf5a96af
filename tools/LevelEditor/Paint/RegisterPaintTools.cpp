/*
 * Adds the concrete paint tools to the registry in one place, grouped roughly by the header that
 * declares them.
 */
#include "engine/Core/Registry.h"
#include "engine/Data/Fields.h"
#include "tools/LevelEditor/Paint/BubblePaintables.h"
#include "tools/LevelEditor/Paint/ColorPaintables.h"
#include "tools/LevelEditor/Paint/MultiCellPaintables.h"
#include "tools/LevelEditor/Paint/OverlayPaintables.h"

namespace Vektal {

void RegisterPaintTools(Registry& registry) {
    // BubblePaintable is listed although other tools derive from it, because it is also a tool in
    // its own right.
    registry.Add<BubblePaintable, RemoveBubblePaintable, RemoveBubbleLayerPaintable>();
    registry
        .Add<ColoredBubblePaintable, RandomBubblePaintable, RandomComplementBubblePaintable, DoubleColorPaintable>();
    registry.Add<IngredientBubblePaintable, RetractableSpikeBubblePaintable, FreeFloatingBubblePaintable>();
    registry.Add<ItemBubblePaintable, MagicCauldronBubblePaintable, PrimeExplodeBubblePaintable,
                 ThreeWayBlastBubblePaintable, BlimksDuplicatorBubblePaintable>();
    // OverlayPaintable is left out, as it just holds the rules that these share.
    registry.Add<FogBubblePaintable, BlimksMagicMirrorPaintable, CoverBubblePaintable, FreezeBallPaintable,
                 ButterflyBubblePaintable, DragonflyBubblePaintable, BubbleSpawnerPaintable, GhostBubblePaintable,
                 SuperFillBubblePaintable>();
    // RowPaintable cannot be listed: it is abstract, and its two subclasses stand for it.
    registry.Add<MinusTwoBubblesPaintable, PlusTwoBubblesPaintable, LillypadBubblePaintable, NpcBubblePaintable>();
}

} // namespace Vektal
