/*
 * Two controllers that size their own node: one to its content within limits, the other to the
 * safe part of the screen.
 */
#include "engine/UI/Layout/Fitters.h"

#include "engine/Data/Fields.h"
#include "engine/Render/Screen.h"
#include "engine/Text/Text.h"
#include "engine/UI/Layout/LayoutGroup.h"

namespace Vektal {

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
    fields.Add("width", &SizeFitter::m_width);
    fields.Add("height", &SizeFitter::m_height);
    fields.Add("min", &SizeFitter::m_min);
    fields.Add("max", &SizeFitter::m_max);
}

void SizeFitter::Fit(Axis axis) {
    if (!(axis == Axis::Horizontal ? m_width : m_height)) {
        return;
    }
    float size = 0;
    // A layout group goes before a text. With neither, the size stays 0 and the node gets its
    // minimum.
    if (const auto* group = GetComponent<LayoutGroup>()) {
        size = group->PreferredSize(axis);
    } else if (const auto* text = GetComponent<Text>()) {
        // The height is asked for at the node's present width, which the horizontal pass has
        // already settled.
        size = std::ceil(Along(text->PreferredSize(axis == Axis::Vertical ? GetNode()->Size().x : 0), axis));
    }
    if (const float max = Along(m_max, axis); max > 0) {
        size = std::min(size, max);
    }
    // The minimum is applied last and so wins over a smaller maximum.
    SetSizeAlong(*GetNode(), axis, std::max(size, Along(m_min, axis)));
}

void SafeAreaFitter::Fit(Axis /*axis*/) {
    const Rect safe = Screen::SafeArea();
    // Anchors are fractions of the parent: a safe area from 50 to 960 on a screen 1000 high gives
    // 0.05 and 0.96.
    GetNode()->SetAnchors(safe.min / Screen::Size(), safe.max / Screen::Size());
}

} // namespace Vektal
