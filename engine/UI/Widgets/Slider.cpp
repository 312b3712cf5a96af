/*
 * Maps the pointer's position along the node to a value in the range of its `ProgressBar`, which
 * also stores that value.
 */
#include "engine/UI/Widgets/Slider.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Base<Selectable>();
    fields.Add("wholeNumbers", &Slider::m_wholeNumbers);
    fields.Add("onValueChanged", &Slider::ValueChangedEvent);
}

void Slider::SetValue(float value) {
    // Rounds before clamping, so the result stays in range even if a bound is not whole: with a
    // maximum of 2.5, 2.6 becomes 3, then 2.5.
    value = std::max(Bar().Min(), std::min(m_wholeNumbers ? std::round(value) : value, Bar().Max()));
    if (value != Value()) {
        Bar().SetValue(value);
        ValueChangedEvent.Invoke(value);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    // Goes first, because it sets the pressed flag that `OnDrag` tests. An accepted press thus
    // jumps straight to the pointer.
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsPressed()) {
        const Rect track = GetNode()->LocalRect();
        // On a track from -100 to 100, x = 50 is 0.75 of the way, or 7.5 in a range of 0 to 10.
        SetValue(Lerp(Bar().Min(), Bar().Max(), InverseLerp(track.min.x, track.max.x, event.PositionIn(*GetNode()).x)));
    }
}

} // namespace Vektal
