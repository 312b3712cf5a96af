#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Text;
class UIContainer;

/// The boot scene's loader: it brings in the first real scene, and then takes its own scene away.
class BootstrapInit : public Component {
public:
    static void Describe(Fields<BootstrapInit>& fields);

    void Awake() override;
    void Update() override;

    void LoadFinished() { StartRoutine(Finish()); }

private:
    static constexpr int DefaultDelaySeconds = 5;

    Routine Load();
    Routine Finish();

    Ref<UIContainer> m_loadingContainer;
    Ref<Text> m_infoText;
    std::string m_sceneName;
    int m_delayTime = DefaultDelaySeconds;
    bool m_preLoadAssets = false;
};

} // namespace Vektal
