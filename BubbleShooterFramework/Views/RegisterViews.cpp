/*
 * Adds the tooltip classes and the components for sorting and aspect ratio to the registry it is
 * given.
 */
#include "BubbleShooterFramework/Views/SortingComponents.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "BubbleShooterFramework/Views/ToolTipText.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterViews(Registry& registry) {
    registry.Add<ToolTipService, ToolTipList, ToolTipBase, ToolTipText>();
    registry.Add<ForceAspectRatio, SetSortingLayer, SortingOrder>();
}

} // namespace Vektal
