/*
 * Runs a popup's intro and outro as tweens on `m_movementTarget` and reports their starts and ends
 * through the base class's events. SetIsOn compares the wish with `m_state` and starts a
 * transition only if the popup isn't already there or on its way. Both directions share
 * StartTweens, whose last tween calls the handler that sets the idle state. EndTweens comes first
 * in each, so every start event is followed by its end event before the next start.
 */
#include "BubbleShooterFramework/Popups/TweenerPopup.h"

#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Data/Fields.h"
#include "engine/Tween/Tweens.h"

namespace Vektal {

namespace {

constexpr float SeedScale = 0.0001f;
constexpr float GoneScale = 0.00001f;
constexpr float HopHeight = 3;

} // namespace

void TweenerPopup::Describe(Fields<TweenerPopup>& fields) {
    fields.Base<BasePopup>();
    fields.Add("movementTarget", &TweenerPopup::m_movementTarget);
    fields.Add("popupSpeed", &TweenerPopup::m_popupSpeed);
}

void TweenerPopup::SetIsOn(bool on) {
    BasePopup::SetIsOn(on);
    const bool isInOrComing = m_state == TransitionState::TransitioningIn || m_state == TransitionState::IdleIn;
    if (on && !isInOrComing) {
        TweenIn();
    } else if (!on && isInOrComing) {
        TweenOut();
    }
}

void TweenerPopup::TweenIn() {
    EndTweens();
    m_movementTarget->SetPosition(GetNode()->Position());
    m_movementTarget->SetLocalScale(SeedScale);
    m_state = TransitionState::TransitioningIn;
    DispatchIntroStartEvent();
    StartTweens(1, &TweenerPopup::HandleTweenInCompleted);
}

void TweenerPopup::TweenOut() {
    // Cut short, the intro still sends its end event here, but the target isn't moved to its final
    // pose: the outro shrinks it from the scale it has reached.
    EndTweens();
    m_state = TransitionState::TransitioningOut;
    DispatchOutroStartEvent();
    StartTweens(GoneScale, &TweenerPopup::HandleTweenOutCompleted);
}

void TweenerPopup::StartTweens(float scale, void (TweenerPopup::*finish)()) {
    const IPopupService* service = NewPopupService::Instance();
    const Vec2 destination = (service != nullptr ? service->AttachPoint() : GetNode())->Position();
    const Vec2 hop = ToLocalOffset({0, HopHeight});
    // The moves are relative and run together, so they add up. With a speed of 1 the target rises
    // for 0.5 seconds and sinks for the next 0.5, which cancels out, while the last move covers
    // the whole way to the destination.
    const float half = m_popupSpeed / 2;
    m_tweens = {
        Tweens::Scale(m_movementTarget, scale, m_popupSpeed),
        Tweens::MoveBy(m_movementTarget, hop, half).SetEase(Ease::OutCirc),
        Tweens::MoveBy(m_movementTarget, -hop, half).SetEase(Ease::InCirc).SetDelay(half),
        Tweens::MoveBy(m_movementTarget, ToLocalOffset(destination - m_movementTarget->Position()), m_popupSpeed)
            .OnComplete(this, [this, finish] { (this->*finish)(); }),
    };
}

Vec2 TweenerPopup::ToLocalOffset(Vec2 worldOffset) const {
    const Node* parent = m_movementTarget->Parent();
    // An offset has to follow the parent's scale and rotation: under a parent scaled by 2, a hop
    // of 3 becomes 1.5.
    return parent != nullptr ? parent->WorldTransform().Inverse().Vector(worldOffset) : worldOffset;
}

void TweenerPopup::EndTweens() {
    for (const Tween& tween : std::exchange(m_tweens, {})) {
        tween.Kill();
    }
    // The killed tweens no longer report their end, so the handler is called here instead. In an
    // idle state nothing is sent.
    if (m_state == TransitionState::TransitioningOut) {
        HandleTweenOutCompleted();
    } else if (m_state == TransitionState::TransitioningIn) {
        HandleTweenInCompleted();
    }
}

void TweenerPopup::HandleTweenInCompleted() {
    m_tweens.clear();
    m_state = TransitionState::IdleIn;
    DispatchIntroEndEvent();
}

void TweenerPopup::HandleTweenOutCompleted() {
    m_tweens.clear();
    m_state = TransitionState::IdleOut;
    DispatchOutroEndEvent();
}

} // namespace Vektal
