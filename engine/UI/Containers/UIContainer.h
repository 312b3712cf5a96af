#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Enum.h"
#include "engine/Core/Node.h"
#include "engine/Tween/Tween.h"

namespace Vektal {

class CanvasGroup;

/// How a container comes and goes. All but `None` fade; a slide is named for the side that it comes from.
enum class Transition { None, Fade, Pop, SlideLeft, SlideRight, SlideUp, SlideDown };
DESCRIBE_ENUM(Transition, None, Fade, Pop, SlideLeft, SlideRight, SlideUp, SlideDown);

/// A part of a screen that is shown and hidden as a whole, in real time. Once hidden, its node is inactive; what is
/// hidden from the start stays active, unseen, for its first frame, so that everything in it gets to start.
class UIContainer : public Component {
public:
    static void Describe(Fields<UIContainer>& fields);

    UIContainer() = default;

    void Awake() override;
    void Start() override;

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void InstantShow() { SetVisible(true, false); }
    void InstantHide() { SetVisible(false, false); }
    /// Does nothing if it is there, or on its way there, already.
    void SetVisible(bool visible, bool animated = true);

    /// From `Show` until `Hide`.
    [[nodiscard]] bool IsVisible() const;
    [[nodiscard]] bool IsInTransition() const { return m_tween.IsPlaying() || m_awaitingPictures; }
    [[nodiscard]] AudioClip ShowSound() const { return m_showSound; }
    [[nodiscard]] AudioClip HideSound() const { return m_hideSound; }

    /// When it begins to show, has shown, begins to hide and has hidden.
    Event<> ShowEvent;
    Event<> VisibleEvent;
    Event<> HideEvent;
    Event<> HiddenEvent;

protected:
    UIContainer(Transition transition, bool startHidden) : m_transition(transition), m_startHidden(startHidden) {}

    /// Before `ShowEvent`, and after `HiddenEvent`.
    virtual void OnShowing() {}
    virtual void OnHidden() {}

private:
    static constexpr float DefaultShowSeconds = 0.3f;
    static constexpr float DefaultHideSeconds = 0.15f;

    void Prepare();
    void Pose(float progress);
    void PlayTransition(bool visible);
    Routine AnimateOncePictures();
    void Finish(bool visible);
    void AllowInput(bool interactable, bool blocking);
    Routine DeactivateOnceStarted();

    Transition m_transition = Transition::Fade;
    /// What pops or slides; the container's own node unless set.
    Ref<Node> m_panel;
    float m_showSeconds = DefaultShowSeconds;
    float m_hideSeconds = DefaultHideSeconds;
    bool m_startHidden = false;
    bool m_deactivateWhenHidden = true;
    AudioClip m_showSound;
    AudioClip m_hideSound;

    Ref<CanvasGroup> m_group;
    bool m_visible = true;
    bool m_started = false;
    float m_progress = 1;
    Vec2 m_restScale{1};
    Vec2 m_restPosition{0};
    Tween m_tween;
    bool m_awaitingPictures = false;
};

} // namespace Vektal
