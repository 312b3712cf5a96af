/*
 * Adds the figure sheet's one component to the given registry.
 */
#include "engine/Core/Registry.h"
#include "tools/FigureSheet/FigureSheet.h"

namespace Vektal {

void RegisterFigureSheet(Registry& registry) {
    registry.Add<FigureSheet>();
}

} // namespace Vektal
