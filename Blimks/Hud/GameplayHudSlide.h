#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Animator;

/// A panel of the HUD that leaves the screen and comes back together with all the others.
class GameplayHudSlide : public Component {
public:
    static void Describe(Fields<GameplayHudSlide>& fields);
    static void SlideIn() { SlideInEvent.Invoke(); }
    static void SlideOut() { SlideOutEvent.Invoke(); }

    void OnEnable() override;
    void OnDisable() override;

    static inline Event<> SlideInEvent;
    static inline Event<> SlideOutEvent;

private:
    void Slide(bool value) const;

    Ref<Animator> m_slideAnimation;
    std::string m_animBoolName = "SlideOut";
    bool m_animValueToSlideOut = true;
};

} // namespace Vektal
