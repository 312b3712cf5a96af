#pragma once

#include "engine/UI/Widgets/ProgressBar.h"
#include "engine/UI/Widgets/Selectable.h"

namespace Vektal {

/// Lets the player set the `ProgressBar` on its node by pressing and dragging along it.
class Slider : public Selectable, public IDragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    Slider() { DisableDip(); }

    [[nodiscard]] float Value() const { return Bar().Value(); }
    /// Clamped to the bar's range; a change raises `ValueChangedEvent`.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    [[nodiscard]] bool WantsDrag(const PointerEvent& /*event*/) const override { return IsPressed(); }
    void OnDrag(const PointerEvent& event) override;

    Event<float> ValueChangedEvent;

private:
    [[nodiscard]] ProgressBar& Bar() const { return *GetNode()->GetOrAddComponent<ProgressBar>(); }

    bool m_wholeNumbers = false;
};

} // namespace Vektal
