#pragma once

#include "engine/Data/Prefab.h"
#include "engine/Data/Resources.h"

namespace Vektal {

/// How the popup service makes and keeps the popup of one key.
struct PopupConfig {
    static void Describe(Fields<PopupConfig>& fields);

    [[nodiscard]] bool IsCachedOn(std::string_view scene) const;

    std::string key;
    Prefab resourcePath;
    /// Made ahead of time, when one of `cacheOnScenes` is loaded, or any scene if that is empty.
    bool cache = false;
    std::vector<std::string> cacheOnScenes;
    bool destroyOnHide = false;
    /// What lies under it is neither darkened nor kept from the pointer.
    bool hideDim = false;
};

/// One feature's popups: an asset under "Config/Popups".
class PopupList : public DataAsset {
public:
    static constexpr std::string_view Folder = "Config/Popups";

    static void Describe(Fields<PopupList>& fields);

    std::vector<PopupConfig> popups;
};

} // namespace Vektal
