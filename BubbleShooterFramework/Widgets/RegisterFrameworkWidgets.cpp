/*
 * Data assets such as ThemeDatabase and components such as the paged scrollers enter the registry
 * through the same call, which is given nothing but their types.
 */
#include "BubbleShooterFramework/Widgets/ButtonLocker.h"
#include "BubbleShooterFramework/Widgets/Links.h"
#include "BubbleShooterFramework/Widgets/PageButtonHorizontalScroll.h"
#include "BubbleShooterFramework/Widgets/ThemeDatabase.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterFrameworkWidgets(Registry& registry) {
    registry.Add<ButtonLocker, ClickToUri, OpenURL, PointerClickDetector, ThemeDatabase>();
    registry.Add<PageButtonHorizontalScroll, PageButtonHorizontalScrollCarousel>();
}

} // namespace Vektal
