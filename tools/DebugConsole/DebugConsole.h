#pragma once

#include "engine/Core/Node.h"
#include "engine/Core/OrderedMap.h"
#include "engine/Data/Prefab.h"

namespace Vektal {

class Text;

/// Lists the developers' cheats by category, over any scene; F1 or the back quote shows and hides it. It lasts for the
/// run, and exists only with the setting "application.developer".
class DebugConsole : public Component {
public:
    static void Describe(Fields<DebugConsole>& fields);
    static void OnStartup();

    void Awake() override;
    void Update() override;

private:
    void Toggle() { m_window->SetActive(!m_window->IsActiveSelf()); }

    Ref<Node> m_window;
    /// Where the buttons of each category go.
    OrderedMap<std::string, Ref<Node>> m_categories;
    Prefab m_buttonPrefab;
    Ref<Text> m_status;
};

} // namespace Vektal
