#pragma once

#include "engine/Render/Renderer.h"

namespace Vektal {

/// Hides a tree by switching its renderers off, and later switches just those back on. It knows the renderers that
/// were there at the first hiding.
class HiddenRenderers {
public:
    void Hide(Node& root);
    void Show();

private:
    std::optional<std::vector<Ref<Renderer>>> m_all;
    std::vector<Ref<Renderer>> m_hidden;
};

} // namespace Vektal
