/*
 * Draws a value as a fill, a marker position and a label, all through `Show`. `m_value` is the
 * target and `m_shown` is what is drawn now; they differ while a tween runs.
 */
#include "engine/UI/Widgets/ProgressBar.h"

#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/Tween/Tweens.h"
#include "engine/Util/Strings.h"

namespace Vektal {

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
    fields.Add("fill", &ProgressBar::m_fill);
    fields.Add("marker", &ProgressBar::m_marker);
    fields.Add("label", &ProgressBar::m_label);
    fields.Add("format", &ProgressBar::m_format);
    fields.Add("min", &ProgressBar::m_min);
    fields.Add("max", &ProgressBar::m_max);
    fields.Add("value", &ProgressBar::m_value);
    fields.Add("displayMultiplier", &ProgressBar::m_displayMultiplier);
    fields.Add("seconds", &ProgressBar::m_seconds);
    fields.Method("SetValue", &ProgressBar::SetValue);
    fields.Method("AnimateTo", &ProgressBar::AnimateTo);
}

void ProgressBar::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    // Redraws `m_shown`, not `m_value`, so a running animation carries on from where it is.
    Show(m_shown);
}

void ProgressBar::SetDisplayMultiplier(float multiplier) {
    m_displayMultiplier = multiplier;
    Show(m_shown);
}

void ProgressBar::SetValue(float value) {
    // A tween left running would call `Show` again and draw over the new value.
    m_tween.Kill();
    m_value = value;
    Show(value);
}

Tween ProgressBar::AnimateTo(float value) {
    m_tween.Kill();
    // Set at once, so `Value` reports the target while the tween, starting from `m_shown`, is
    // still on its way.
    m_value = value;
    m_tween = Tweens::Value(this, m_shown, value, m_seconds, [this](float now) { Show(now); });
    return m_tween;
}

// With a range of 0 to 200, a value of 50 fills 0.25 and puts both x anchors of the marker at
// 0.25, leaving its y anchors alone. With a multiplier of 100, 0.256 is labelled "26".
void ProgressBar::Show(float value) {
    m_shown = value;
    if (m_fill) {
        m_fill->SetType(Image::Type::Filled);
        m_fill->SetFillAmount(Progress());
    }
    if (m_marker) {
        m_marker->SetAnchors({Progress(), m_marker->AnchorMin().y}, {Progress(), m_marker->AnchorMax().y});
    }
    if (m_label) {
        const auto display = [this](float number) { return std::to_string(std::lround(number * m_displayMultiplier)); };
        m_label->SetText(
            Strings::Replace(Strings::Replace(m_format, "{value}", display(value)), "{max}", display(m_max)));
    }
}

} // namespace Vektal
