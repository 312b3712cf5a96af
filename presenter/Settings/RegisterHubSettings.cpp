#include "engine/Core/Registry.h"
#include "presenter/Settings/LanguageSwitch.h"
#include "presenter/Settings/NewSettingsPopup.h"

namespace Vektal {

void RegisterHubSettings(Registry& registry) {
    registry.Add<NewSettingsPopup, LanguageSwitch>();
    // After the bootstrap has picked the device's language.
    registry.afterFirstScene.push_back(LanguageSwitch::RestoreChoice);
}

} // namespace Vektal
