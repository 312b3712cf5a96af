#pragma once

#include "BubbleShooterFramework/Popups/BasePopup.h"
#include "engine/Tween/Tween.h"

namespace Vektal {

/// The base of dialogs that grow from a point with a hop while they glide to the popup service's attach point, and
/// shrink away in the same way.
class TweenerPopup : public BasePopup {
public:
    enum class TransitionState { Unknown, TransitioningIn, TransitioningOut, IdleIn, IdleOut };

    static void Describe(Fields<TweenerPopup>& fields);

    /// Turning it round in mid-transition completes that transition first.
    void SetIsOn(bool on) override;

protected:
    virtual void TweenOut();
    /// Ends the running transition at once, with its step and event.
    void EndTweens();
    void HandleTweenOutCompleted();

    [[nodiscard]] TransitionState State() const { return m_state; }
    void SetState(TransitionState state) { m_state = state; }

    Ref<Node> m_movementTarget;
    /// The length of a transition, in seconds.
    float m_popupSpeed = 1;

private:
    void TweenIn();
    void HandleTweenInCompleted();
    void StartTweens(float scale, void (TweenerPopup::*finish)());
    /// A move in the world, as `m_movementTarget`'s parent sees it.
    [[nodiscard]] Vec2 ToLocalOffset(Vec2 worldOffset) const;

    TransitionState m_state = TransitionState::IdleOut;
    std::vector<Tween> m_tweens;
};

} // namespace Vektal
