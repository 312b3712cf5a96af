#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Pointer/PointerHandlers.h"

namespace Vektal {

class Graphic;

/// The tint of a widget's target graphic in each of its states.
struct ColorSet {
    static void Describe(Fields<ColorSet>& fields);

    Color normal;
    Color highlighted;
    Color pressed;
    Color disabled;
};

/// The base of what the player can press. It dips while held, and turns grey while it is not interactable.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IPointerHoverHandler {
public:
    static void Describe(Fields<Selectable>& fields);

    void Awake() override;
    void OnDisable() override;

    /// Its own switch, whatever the groups above it say.
    [[nodiscard]] bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Whether it would answer a press now: enabled, interactable, and allowed by its groups.
    [[nodiscard]] bool AcceptsInput() const;
    [[nodiscard]] bool IsPressed() const { return m_pressed; }
    /// What a click plays; empty for none.
    [[nodiscard]] AudioClip ClickSound() const { return m_clickSound; }

    [[nodiscard]] const ColorSet& Colors() const { return m_colors; }
    void SetColors(const ColorSet& colors);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    /// Held, it dips only while the pointer is on it, even as it drags it.
    [[nodiscard]] bool FollowsDrag() const override { return m_pressed; }

    /// The left button only. Every `DownEvent` is followed by one `UpEvent`, unless the widget is disabled first.
    Event<> DownEvent;
    Event<> UpEvent;
    Event<> ExitEvent;

protected:
    /// An accepted click, after its sound.
    virtual void OnClicked() {}
    /// Plays the sound and calls `OnClicked`, if it accepts input.
    void PerformClick();
    /// For widgets that should hold still.
    void DisableDip() { m_pressedScale = 1; }

private:
    static constexpr float DefaultPressedScale = 0.93f;

    void ShowPress();
    void ShowTint();
    void ShowGrey();
    void SetDip(float dip);

    bool m_interactable = true;
    bool m_greyWhenDisabled = true;
    float m_pressedScale = DefaultPressedScale;
    Ref<Node> m_dipTarget;
    Ref<Graphic> m_targetGraphic;
    ColorSet m_colors;
    AudioClip m_clickSound;

    bool m_awake = false;
    bool m_pressed = false;
    bool m_hovered = false;
    Tween m_dipTween;
    float m_dip = 1;
    Vec2 m_restScale{1};
    Vec2 m_dippedScale{1};
};

} // namespace Vektal
