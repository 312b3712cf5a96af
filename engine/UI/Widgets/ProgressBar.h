#pragma once

#include "engine/Core/Node.h"
#include "engine/Tween/Tween.h"

namespace Vektal {

class Image;
class Text;

/// Shows a value between its `min` and `max` as the fill of an image and, if it has a label, as a number.
class ProgressBar : public Component {
public:
    static void Describe(Fields<ProgressBar>& fields);

    void Awake() override { Show(m_value); }

    /// The value that it shows, or is on its way to.
    [[nodiscard]] float Value() const { return m_value; }
    [[nodiscard]] float Min() const { return m_min; }
    [[nodiscard]] float Max() const { return m_max; }
    /// How full it looks now, from 0 to 1.
    [[nodiscard]] float Progress() const { return InverseLerp(m_min, m_max, m_shown); }

    void SetRange(float min, float max);
    /// The label shows the value times this, rounded.
    void SetDisplayMultiplier(float multiplier);
    void SetValue(float value);
    /// Moves there in its `seconds`.
    Tween AnimateTo(float value);

private:
    static constexpr float DefaultSeconds = 0.5f;

    void Show(float value);

    Ref<Image> m_fill;
    /// Rides on the end of the fill, by its anchors.
    Ref<Node> m_marker;
    Ref<Text> m_label;
    /// "{value}" and "{max}" are filled in.
    std::string m_format = "{value}";
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
    float m_displayMultiplier = 1;
    float m_seconds = DefaultSeconds;

    float m_shown = 0;
    Tween m_tween;
};

} // namespace Vektal
