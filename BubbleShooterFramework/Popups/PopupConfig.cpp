/*
 * Maps the asset fields of a popup's configuration and decides whether it is made ahead for a
 * scene.
 */
#include "BubbleShooterFramework/Popups/PopupConfig.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void PopupConfig::Describe(Fields<PopupConfig>& fields) {
    fields.Add("Key", &PopupConfig::key);
    fields.Add("ResourcePath", &PopupConfig::resourcePath);
    fields.Add("Cache", &PopupConfig::cache);
    fields.Add("CacheOnScenes", &PopupConfig::cacheOnScenes);
    fields.Add("DestroyOnHide", &PopupConfig::destroyOnHide);
    fields.Add("HideDim", &PopupConfig::hideDim);
}

bool PopupConfig::IsCachedOn(std::string_view scene) const {
    // With the flag off the scene list is ignored; with it on, {"A"} matches only "A".
    return cache && (cacheOnScenes.empty() || std::ranges::find(cacheOnScenes, scene) != cacheOnScenes.end());
}

void PopupList::Describe(Fields<PopupList>& fields) {
    fields.Add("popups", &PopupList::popups);
}

} // namespace Vektal
