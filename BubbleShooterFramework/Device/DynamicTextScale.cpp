/*
 * Turns best fit on for a frame, freezes the size it found and turns it off again.
 * DynamicTextThrottler repeats this on a timer, first putting back the size that the text had when
 * it woke.
 */
#include "BubbleShooterFramework/Device/DynamicTextScale.h"

#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Canvas.h"
#include "engine/Text/Text.h"
#include "engine/Util/Rounding.h"

namespace Vektal {
namespace {

Routine HoldSizeNextFrame(Text* text) {
    co_await NextFrame();
    // The fitted size must be copied before best fit goes off, since from then on the font size
    // alone counts.
    DynamicTextScaleExtentions::ApplyBestFit(text);
    text->Style().bestFit = false;
}

} // namespace

void DynamicTextScaleExtentions::UpdateTextScale(Text* text) {
    if (text != nullptr) {
        text->Style().bestFit = true;
        text->StartRoutine(HoldSizeNextFrame(text));
    }
}

void DynamicTextScaleExtentions::UpdateText(Text* text, std::string_view words) {
    if (text != nullptr) {
        text->SetText(words);
        UpdateTextScale(text);
    }
}

void DynamicTextScaleExtentions::ApplyBestFit(Text* text) {
    if (text != nullptr) {
        text->SetFontSize(static_cast<float>(RoundToInt(text->FittedSize())));
    }
}

const Canvas* DynamicTextScaleExtentions::GetHighestCanvas(const Component& component) {
    const Canvas* nearest = Canvas::Around(component.GetNode());
    return nearest != nullptr ? &nearest->RootCanvas() : nullptr;
}

void DynamicTextThrottler::Describe(Fields<DynamicTextThrottler>& fields) {
    fields.Add("m_updateFrequency", &DynamicTextThrottler::m_updateFrequency);
}

void DynamicTextThrottler::Awake() {
    m_myText = GetComponent<Text>();
    m_fullSize = m_myText ? m_myText->FontSize() : 0;
}

void DynamicTextThrottler::Update() {
    if (m_updateFrequency > 0) {
        m_nextCheck += Time::Delta();
    }
    // The counter starts at 1, so the first update fits at once. A frequency of 0.5 then sets it
    // to -0.5, and it has to climb past 0 again; 0 leaves it at 0 for good, and -1 sets it to 1,
    // which passes in every frame.
    if (m_nextCheck > 0) {
        UpdateTextScale();
        m_nextCheck = -m_updateFrequency;
    }
}

void DynamicTextThrottler::UpdateTextScale() {
    if (m_myText) {
        // A text of size 40 that was fitted down to 28 starts from 40 again, or it could not grow
        // back.
        m_myText->SetFontSize(m_fullSize);
        DynamicTextScaleExtentions::UpdateTextScale(m_myText);
    }
}

void DynamicTextThrottler::UpdateText(std::string_view words) {
    if (m_myText) {
        m_myText->SetText(words);
        UpdateTextScale();
    }
}

} // namespace Vektal
