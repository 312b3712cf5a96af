#pragma once

#include "BubbleShooterFramework/Util/HiddenRenderers.h"
#include "BubbleShooterFramework/Util/IOneShotAnimation.h"
#include "engine/Animation/StateBehaviour.h"

namespace Vektal {

/// Shows its node's tree for as long as its animator is in the state that carries `AnimatorOneShotAnimationTrigger`.
class AnimatorOneShotAnimation : public Component, public IOneShotAnimation {
public:
    static void Describe(Fields<AnimatorOneShotAnimation>& fields);

    void Awake() override { StartRoutine(HideUnlessPlaying()); }

    void Play() override;
    [[nodiscard]] bool IsPlaying() const override { return m_isPlaying; }

    void DispatchStartEvent();
    void DispatchEndEvent();

protected:
    virtual void OnStart() { m_isPlaying = true; }
    virtual void OnEnd();

    Ref<Animator> m_animator;

private:
    Routine HideUnlessPlaying();
    void Hide();

    std::string m_playParameter;
    bool m_isPlaying = false;
    HiddenRenderers m_renderers;
};

/// Marks the state that is an `AnimatorOneShotAnimation`'s one shot.
class AnimatorOneShotAnimationTrigger : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) const override;
    void OnStateExit(Animator& animator) const override;
};

} // namespace Vektal
