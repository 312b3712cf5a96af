/*
 * Polls a renderer in `LateUpdate` and turns the answer into calls and events only when it
 * changes, disabling included.
 */
#include "engine/Render/OnScreenWatcher.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void OnScreenWatcher::Describe(Fields<OnScreenWatcher>& fields) {
    fields.Add("renderer", &OnScreenWatcher::m_renderer);
    fields.Add("onVisible", &OnScreenWatcher::BecameVisible);
    fields.Add("onInvisible", &OnScreenWatcher::BecameInvisible);
}

void OnScreenWatcher::LateUpdate() {
    // Searched for again each frame until found; with none, it counts as off screen.
    if (!m_renderer) {
        m_renderer = GetComponentInChildren<Renderer>();
    }
    SetOnScreen(m_renderer && m_renderer->IsOnScreen());
}

void OnScreenWatcher::SetOnScreen(bool onScreen) {
    // Stored before the calls below, so listeners already read the new state.
    if (std::exchange(m_onScreen, onScreen) == onScreen) {
        return;
    }
    if (onScreen) {
        OnBecameVisible();
        BecameVisible.Invoke();
    } else {
        OnBecameInvisible();
        BecameInvisible.Invoke();
    }
}

} // namespace Vektal
