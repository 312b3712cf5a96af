/*
 * Listens for links on the one persistent instance, and loads a scene when the link's query is
 * exactly an allowed name.
 */
#include "app/Title/DeepLinks.h"

#include "engine/System/Application.h"
#include "engine/Util/Strings.h"

namespace Vektal {

void DeepLinks::Awake() {
    if (!ClaimPersistentInstance()) {
        return;
    }
    Application::DeepLinkActivatedEvent.Add(this, &DeepLinks::OnDeepLinkActivated);
    if (const std::string url = Application::AbsoluteUrl(); !url.empty()) {
        OnDeepLinkActivated(url);
    }
}

void DeepLinks::OnDeepLinkActivated(const std::string& url) {
    m_deeplinkUrl = url;
    // "x?minimap" gives "minimap", while "x?minimap&a=1" matches neither name.
    const std::vector<std::string> parts = Strings::Split(url, '?');
    const std::string scene = parts.size() > 1 ? parts[1] : "";
    if ((scene == "minimap" || scene == "scene2") && Scenes::Exists(scene)) {
        Scenes::Load(scene);
    }
}

} // namespace Vektal
