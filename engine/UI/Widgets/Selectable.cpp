/*
 * Turns pointer events into press and hover flags, and those into a tint, a dip in scale and
 * events. The handlers change `m_pressed` or `m_hovered` and then call `ShowPress`, which derives
 * the look from the flags afresh. Clicks take a separate path through `PerformClick` to the
 * `OnClicked` of the derived class. `SetDip` does the scaling, and remembers the scale to return
 * to.
 */
#include "engine/UI/Widgets/Selectable.h"

#include "engine/Audio/SoundRequests.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Canvas.h"
#include "engine/Render/Renderer.h"
#include "engine/Tween/Tweens.h"

namespace Vektal {

namespace {
constexpr float DipSeconds = 0.06f;
constexpr float RiseSeconds = 0.16f;
} // namespace

void ColorSet::Describe(Fields<ColorSet>& fields) {
    fields.Add("normal", &ColorSet::normal);
    fields.Add("highlighted", &ColorSet::highlighted);
    fields.Add("pressed", &ColorSet::pressed);
    fields.Add("disabled", &ColorSet::disabled);
}

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Property("interactable", &Selectable::IsInteractable, &Selectable::SetInteractable);
    fields.Add("greyWhenDisabled", &Selectable::m_greyWhenDisabled);
    fields.Add("pressedScale", &Selectable::m_pressedScale);
    fields.Add("dipTarget", &Selectable::m_dipTarget);
    fields.Add("targetGraphic", &Selectable::m_targetGraphic);
    fields.Add("colors", &Selectable::m_colors);
    fields.Add("sound", &Selectable::m_clickSound);
    fields.Add("onDown", &Selectable::DownEvent);
    fields.Add("onUp", &Selectable::UpEvent);
    fields.Add("onExit", &Selectable::ExitEvent);
    fields.Method("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::Awake() {
    m_awake = true;
    if (!m_dipTarget) {
        m_dipTarget = GetNode();
    }
    // An interactable widget is left alone here, because `ShowGrey` would set its graphics to the
    // Normal material.
    if (!m_interactable) {
        ShowGrey();
    }
    ShowTint();
}

// Drops the press without an `UpEvent`, and returns to the rest scale at once instead of by a
// tween.
void Selectable::OnDisable() {
    m_pressed = false;
    m_hovered = false;
    m_dipTween.Kill();
    SetDip(1);
    ShowTint();
}

void Selectable::SetInteractable(bool interactable) {
    // Before `Awake` this just stores the flag, and `Awake` shows it later. Setting the same value
    // again does nothing.
    if (std::exchange(m_interactable, interactable) != interactable && m_awake) {
        ShowGrey();
        ShowPress();
    }
}

bool Selectable::AcceptsInput() const {
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*GetNode());
}

void Selectable::SetColors(const ColorSet& colors) {
    m_colors = colors;
    ShowTint();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (event.button == MouseButton::Left && AcceptsInput()) {
        m_pressed = true;
        // A press counts as hovering too; without that, one that had no enter event before it
        // would not dip.
        m_hovered = true;
        ShowPress();
        DownEvent.Invoke();
    }
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    // Clearing the flag while reading it gives one `UpEvent` for each accepted press, and none for
    // a release whose press was refused.
    if (std::exchange(m_pressed, false)) {
        ShowPress();
        UpEvent.Invoke();
    }
}

void Selectable::OnPointerClick(const PointerEvent& event) {
    if (event.button == MouseButton::Left) {
        PerformClick();
    }
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    m_hovered = true;
    ShowPress();
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    // `m_pressed` stays set, so the widget rises when the pointer leaves and dips again if it
    // returns while held.
    m_hovered = false;
    ShowPress();
    ExitEvent.Invoke();
}

void Selectable::PerformClick() {
    if (AcceptsInput()) {
        SoundRequests::Play(m_clickSound);
        OnClicked();
    }
}

void Selectable::ShowPress() {
    ShowTint();
    const bool down = m_pressed && m_hovered && m_interactable;
    const float dip = down ? m_pressedScale : 1;
    // The old tween goes first, so that two never drive the scale together. The new one starts
    // from the current `m_dip`, so a release halfway down rises from there. `OutBack` overshoots a
    // little before it settles.
    m_dipTween.Kill();
    if (dip != m_dip) {
        m_dipTween =
            Tweens::Value(this, m_dip, dip, down ? DipSeconds : RiseSeconds, [this](float now) { SetDip(now); })
                .SetEase(down ? Ease::OutQuad : Ease::OutBack)
                .SetUnscaled();
    }
}

void Selectable::ShowTint() {
    if (!m_targetGraphic) {
        return;
    }
    // Disabled wins over hovered, and pressed counts only while hovered: a held widget with the
    // pointer outside it shows the normal colour.
    if (!m_interactable) {
        m_targetGraphic->SetColor(m_colors.disabled);
    } else if (m_hovered) {
        m_targetGraphic->SetColor(m_pressed ? m_colors.pressed : m_colors.highlighted);
    } else {
        m_targetGraphic->SetColor(m_colors.normal);
    }
}

// Additive graphics keep their material. Earlier materials are not remembered, so turning
// interactable again gives the others Normal.
void Selectable::ShowGrey() {
    if (m_greyWhenDisabled) {
        for (Graphic* graphic : GetNode()->GetComponentsInChildren<Graphic>(true)) {
            if (graphic->GetMaterial() != Material::Additive) {
                graphic->SetMaterial(m_interactable ? Material::Normal : Material::Grey);
            }
        }
    }
}

void Selectable::SetDip(float dip) {
    if (dip == m_dip || !m_dipTarget) {
        return;
    }
    // Whatever scale something else has given the node meanwhile is the one to come back to.
    if (m_dip == 1 || m_dipTarget->LocalScale() != m_dippedScale) {
        m_restScale = m_dipTarget->LocalScale();
    }
    m_dip = dip;
    m_dippedScale = m_restScale * dip;
    m_dipTarget->SetLocalScale(m_dippedScale);
}

} // namespace Vektal
