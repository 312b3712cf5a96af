/*
 * Everything visible follows from one number, `m_progress`, which runs from 0 for hidden to 1 for
 * shown and which `Pose` turns into opacity, scale or position. All showing and hiding goes
 * through `SetVisible`, which raises the first event and starts a tween, or goes straight to
 * `Finish` when nothing is to move. `Finish` sets the end pose, raises the last event and
 * deactivates what has hidden. `Prepare` has to run before any of this, so both `Awake` and
 * `SetVisible` call it.
 */
#include "engine/UI/Containers/UIContainer.h"

#include "engine/Audio/SoundRequests.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Canvas.h"
#include "engine/Render/PictureWaits.h"
#include "engine/Render/Rendering.h"
#include "engine/Tween/Tweens.h"

namespace Vektal {

namespace {

constexpr float PopStartScale = 0.7f;
constexpr float SlideDistance = 240;

// Zero for whatever does not slide, which `Pose` takes as leaving the position alone.
Vec2 SlideDirection(Transition transition) {
    switch (transition) {
    case Transition::SlideLeft:
        return {-1, 0};
    case Transition::SlideRight:
        return {1, 0};
    case Transition::SlideUp:
        return {0, 1};
    case Transition::SlideDown:
        return {0, -1};
    default:
        return Vec2(0);
    }
}

} // namespace

void UIContainer::Describe(Fields<UIContainer>& fields) {
    fields.Add("transition", &UIContainer::m_transition);
    fields.Add("panel", &UIContainer::m_panel);
    fields.Add("showSeconds", &UIContainer::m_showSeconds);
    fields.Add("hideSeconds", &UIContainer::m_hideSeconds);
    fields.Add("startHidden", &UIContainer::m_startHidden);
    fields.Add("deactivateWhenHidden", &UIContainer::m_deactivateWhenHidden);
    fields.Add("showSound", &UIContainer::m_showSound);
    fields.Add("hideSound", &UIContainer::m_hideSound);
    fields.Add("onShow", &UIContainer::ShowEvent);
    fields.Add("onVisible", &UIContainer::VisibleEvent);
    fields.Add("onHide", &UIContainer::HideEvent);
    fields.Add("onHidden", &UIContainer::HiddenEvent);
    fields.Method("Show", &UIContainer::Show);
    fields.Method("Hide", &UIContainer::Hide);
    fields.Method("InstantShow", &UIContainer::InstantShow);
    fields.Method("InstantHide", &UIContainer::InstantHide);
}

void UIContainer::Awake() {
    Prepare();
}

void UIContainer::Start() {
    DeactivateOnceStarted().Start(this);
}

Routine UIContainer::DeactivateOnceStarted() {
    co_await EndOfFrame();
    // From here on `Finish` may deactivate the node itself. One that finished hiding earlier was
    // left active, and is deactivated below.
    m_started = true;
    if (!m_visible && !IsInTransition() && m_deactivateWhenHidden) {
        GetNode()->SetActive(false);
    }
}

// A tab may ask for its page before the page has woken.
void UIContainer::Prepare() {
    // The group doubles as the mark that this has run. A second run could take a posed panel for
    // the resting one: a hidden `Pop` panel would record 0.7 of its scale as its rest.
    if (m_group) {
        return;
    }
    m_group = GetNode()->GetOrAddComponent<CanvasGroup>();
    if (!m_panel) {
        m_panel = GetNode();
    }
    m_restScale = m_panel->LocalScale();
    m_restPosition = m_panel->AnchoredPosition();
    if (m_startHidden) {
        m_visible = false;
        Pose(0);
        AllowInput(false, false);
    }
}

bool UIContainer::IsVisible() const {
    // Before `Prepare` has run, `m_visible` still holds its default, so the starting setting
    // answers instead.
    return (m_group ? m_visible : !m_startHidden) && GetNode()->IsActiveSelf();
}

void UIContainer::SetVisible(bool visible, bool animated) {
    Prepare();
    // The state asked for already holds or is being approached; an instant call only brings a
    // running tween to its end.
    if (visible == IsVisible()) {
        if (!animated) {
            m_tween.Complete();
        }
        return;
    }
    const bool wasActive = GetNode()->IsActiveSelf();
    const bool moves = animated && m_transition != Transition::None;
    m_tween.Kill();
    m_visible = visible;
    // A reversal goes on from where the last transition stopped: hidden at 0.4, it goes from 0.4
    // to 0, over the full `m_hideSeconds`. A node that was inactive starts from nothing, whatever
    // progress it was left with.
    Pose(wasActive ? m_progress : 0);
    // While it hides it takes no input but still blocks what is behind it; `Finish` lifts the
    // block.
    AllowInput(visible, true);
    // One that shows from nothing waits, while nothing of it is drawn, for those of its pictures that are not on the
    // GPU yet, so that no frame of its opening waits for them. Where no frames are drawn nothing is missing.
    const bool awaitsPictures = moves && visible && m_progress == 0 && Rendering::Prefetch(*GetNode()) > 0;
    if (moves && !awaitsPictures) {
        PlayTransition(visible);
    }
    if (visible) {
        GetNode()->SetActive(true);
        OnShowing();
    }
    if (awaitsPictures) {
        StartRoutine(AnimateOncePictures());
    }
    if (animated) {
        SoundRequests::Play(visible ? m_showSound : m_hideSound);
    }
    (visible ? ShowEvent : HideEvent).InvokeSafely();
    // The handlers just called may have reversed the change or destroyed the container, and then
    // this end no longer applies.
    if (!moves && m_visible == visible && !IsDestroyed()) {
        Finish(visible);
    }
}

void UIContainer::PlayTransition(bool visible) {
    const float seconds = visible ? m_showSeconds : m_hideSeconds;
    // Linear because `Pose` does the easing, and a second curve here would distort it. Unscaled,
    // so that it also runs while game time stands still.
    m_tween = Tweens::Value(this, m_progress, visible ? 1.0f : 0.0f, seconds, [this](float now) { Pose(now); })
                  .SetEase(Ease::Linear)
                  .SetUnscaled()
                  .OnComplete([this, visible] { Finish(visible); });
}

Routine UIContainer::AnimateOncePictures() {
    // A second at most, should the pictures be slow to come.
    constexpr int mostFrames = 60;
    // Keeps `IsInTransition` true although no tween is playing yet.
    m_awaitingPictures = true;
    co_await AwaitPicturesOf(GetNode(), mostFrames);
    m_awaitingPictures = false;
    // Unless it was hidden meanwhile, or shown again with a wait of its own.
    if (m_visible && !m_tween.IsPlaying() && m_progress == 0) {
        PlayTransition(true);
    }
}

void UIContainer::Finish(bool visible) {
    Pose(visible ? 1 : 0);
    if (visible) {
        VisibleEvent.InvokeSafely();
        return;
    }
    AllowInput(false, false);
    // Before its first frame is over, the node is left for `DeactivateOnceStarted`.
    if (m_started && m_deactivateWhenHidden) {
        GetNode()->SetActive(false);
    }
    HiddenEvent.InvokeSafely();
    // A handler of `HiddenEvent` may have shown it again. A derived `OnHidden` can destroy the
    // node, so it must not run then.
    if (!m_visible && !IsDestroyed()) {
        OnHidden();
    }
}

// Works from the resting values and not the current ones, so repeated calls do not add up.
// Halfway, `OutCubic` gives 0.875, so a slide is 240 * 0.125 = 30 units from its rest.
void UIContainer::Pose(float progress) {
    m_progress = progress;
    const float eased = Eased(Ease::OutCubic, progress);
    m_group->SetAlpha(eased);
    if (m_transition == Transition::Pop) {
        // `OutBack` goes a little past 1 before it settles, so the panel briefly grows beyond its
        // resting scale.
        m_panel->SetLocalScale(m_restScale * Lerp(PopStartScale, 1, Eased(Ease::OutBack, progress)));
    } else if (const Vec2 direction = SlideDirection(m_transition); direction != Vec2(0)) {
        m_panel->SetAnchoredPosition(m_restPosition + direction * SlideDistance * (1 - eased));
    }
}

void UIContainer::AllowInput(bool interactable, bool blocking) {
    m_group->SetInteractable(interactable);
    m_group->SetBlocksRaycasts(blocking);
}

} // namespace Vektal
