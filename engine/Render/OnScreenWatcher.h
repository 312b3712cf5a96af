#pragma once

#include "engine/Render/Renderer.h"

namespace Vektal {

/// Tells when a renderer comes into view or leaves it, whether or not frames are drawn. Listen, or derive from it.
class OnScreenWatcher : public Component {
public:
    static void Describe(Fields<OnScreenWatcher>& fields);

    void LateUpdate() override;
    /// Counts as leaving.
    void OnDisable() override { SetOnScreen(false); }
    [[nodiscard]] bool IsOnScreen() const { return m_onScreen; }

    Event<> BecameVisible;
    Event<> BecameInvisible;

protected:
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

private:
    void SetOnScreen(bool onScreen);

    /// The first at or below its node, unless set.
    Ref<Renderer> m_renderer;
    bool m_onScreen = false;
};

} // namespace Vektal
