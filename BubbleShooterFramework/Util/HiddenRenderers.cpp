/*
 * `Hide` records in `m_hidden` the renderers it switches off, and `Show` empties that list as it
 * restores them.
 */
#include "BubbleShooterFramework/Util/HiddenRenderers.h"

namespace Vektal {

void HiddenRenderers::Hide(Node& root) {
    if (!m_all) {
        const std::vector<Renderer*> found = root.GetComponentsInChildren<Renderer>(true);
        m_all.emplace(found.begin(), found.end());
    }
    for (const Ref<Renderer>& renderer : *m_all) {
        // One that is already off is not recorded, so `Show` leaves it off and a repeated `Hide`
        // adds no duplicates.
        if (renderer && renderer->IsEnabled()) {
            m_hidden.push_back(renderer);
            renderer->SetEnabled(false);
        }
    }
}

void HiddenRenderers::Show() {
    for (const Ref<Renderer>& renderer : std::exchange(m_hidden, {})) {
        if (renderer) {
            renderer->SetEnabled(true);
        }
    }
}

} // namespace Vektal
