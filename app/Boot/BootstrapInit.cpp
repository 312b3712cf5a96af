#include "app/Boot/BootstrapInit.h"

#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/UIContainer.h"

namespace Vektal {

void BootstrapInit::Describe(Fields<BootstrapInit>& fields) {
    fields.Add("loadingContainer", &BootstrapInit::m_loadingContainer);
    fields.Add("sceneName", &BootstrapInit::m_sceneName);
    fields.Add("delayTime", &BootstrapInit::m_delayTime);
    fields.Add("_preLoadAssets", &BootstrapInit::m_preLoadAssets);
    fields.Add("_infoText", &BootstrapInit::m_infoText);
    fields.Method("LoadFinished", &BootstrapInit::LoadFinished);
}

void BootstrapInit::Awake() {
    m_loadingContainer->Show();
    StartRoutine(m_preLoadAssets ? Load() : Finish());
}

void BootstrapInit::Update() {
    if (m_infoText) {
        m_infoText->SetText("");
    }
}

Routine BootstrapInit::Load() {
    if (!Scenes::Exists(m_sceneName)) {
        Log::Warning("There is no scene {} to boot into", m_sceneName);
        co_return;
    }
    if (m_delayTime <= 0) {
        // The loading screen is drawn once first, so that the window shows something while the scene is built and
        // its pictures decoded.
        co_await EndOfFrame();
        // In one step: what the new scene creates or opens as it starts would otherwise go with this one.
        co_await Scenes::Load(m_sceneName);
        co_return;
    }
    co_await Scenes::LoadAdditive(m_sceneName);
    co_await Finish();
}

Routine BootstrapInit::Finish() {
    co_await Seconds(m_delayTime);
    m_loadingContainer->Hide();
    // Nothing is loaded before the boot scene, so it is the active one.
    co_await Scenes::Unload(Scenes::ActiveName());
}

} // namespace Vektal
