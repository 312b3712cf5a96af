/*
 * Makes the localization components known to the registry; `LanguageFollower` and `BaseLocalizer`
 * stay out because they are abstract.
 */
#include "BubbleShooterFramework/Localization/Localizers.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterLocalization(Registry& registry) {
    registry.Add<UITextLocalizer, StringFormattedUITextLocalizer, TextMeshLocalizer, TextWithFieldLocalizer>();
    registry.Add<SceneObjectLocalizer, UINumericLocalizer, LocalizationDebugMenu>();
}

} // namespace Vektal
