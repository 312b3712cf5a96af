/*
 * Two static events move every enabled panel at once, each through a bool on its own animator;
 * with the default settings, sliding out sets it to true and sliding in to false.
 */
#include "Blimks/Hud/GameplayHudSlide.h"

#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void GameplayHudSlide::Describe(Fields<GameplayHudSlide>& fields) {
    fields.Add("m_slideAnimation", &GameplayHudSlide::m_slideAnimation);
    fields.Add("m_animBoolName", &GameplayHudSlide::m_animBoolName);
    fields.Add("m_animValueToSlideOut", &GameplayHudSlide::m_animValueToSlideOut);
}

void GameplayHudSlide::OnEnable() {
    SlideInEvent.Add(this, [this] { Slide(!m_animValueToSlideOut); });
    SlideOutEvent.Add(this, [this] { Slide(m_animValueToSlideOut); });
}

void GameplayHudSlide::OnDisable() {
    // The events are static and outlive the panel, so its handlers must go.
    SlideInEvent.RemoveAll(this);
    SlideOutEvent.RemoveAll(this);
}

void GameplayHudSlide::Slide(bool value) const {
    if (m_slideAnimation) {
        m_slideAnimation->SetBool(m_animBoolName, value);
    }
}

} // namespace Vektal
