#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Canvas;
class Text;

/// Fits a text to its rectangle once and then holds that size, so that a ticking label does not pulse.
/// A null text is ignored.
namespace DynamicTextScaleExtentions {

/// Lets it fit for a frame, then keeps the result.
void UpdateTextScale(Text* text);
void UpdateText(Text* text, std::string_view words);
/// Makes the size that best fit chose its font size, in whole reference pixels.
void ApplyBestFit(Text* text);
/// The outermost canvas around it, or null.
[[nodiscard]] const Canvas* GetHighestCanvas(const Component& component);

} // namespace DynamicTextScaleExtentions

/// Fits the text on its node in the first frame, and again every `m_updateFrequency` seconds: never for 0, in every
/// frame for less.
class DynamicTextThrottler : public Component {
public:
    static void Describe(Fields<DynamicTextThrottler>& fields);

    void Awake() override;
    void Update() override;

    void UpdateTextScale();
    void UpdateText(std::string_view words);

private:
    Ref<Text> m_myText;
    /// What the text may grow back to when its words get shorter.
    float m_fullSize = 0;
    float m_updateFrequency = 0;
    float m_nextCheck = 1;
};

} // namespace Vektal
