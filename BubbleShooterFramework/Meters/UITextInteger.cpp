/*
 * Writes a gliding number into a text in the current language. Steps of a glide come through
 * `Display`, direct jumps and rewrites through `DisplayAtOnce`.
 */
#include "BubbleShooterFramework/Meters/UITextInteger.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"

namespace Vektal {

void UITextInteger::Describe(Fields<UITextInteger>& fields) {
    fields.Base<GlidingValue>();
    fields.Add("text", &UITextInteger::m_text);
    fields.Add("format", &UITextInteger::m_format);
}

void UITextInteger::OnEnable() {
    Localization::LanguageChangeEvent.Add(this, &UITextInteger::Rewrite);
    // No language event arrives while disabled, so the number is written again here.
    Rewrite();
}

void UITextInteger::OnDisable() {
    Localization::LanguageChangeEvent.Remove(this, &UITextInteger::Rewrite);
}

void UITextInteger::Rewrite() {
    // Until a number has been written, the label keeps the text it came with.
    if (m_written) {
        DisplayAtOnce(PseudoAmount());
    }
}

void UITextInteger::Display(double value) {
    m_written = true;
    m_text->SetText(Localization::ConvertFloat(static_cast<float>(value), m_format));
}

void UITextInteger::DisplayAtOnce(double value) {
    // In the language's culture, as while it glides: the invariant one would write a German 2.045 as "2,045".
    m_written = true;
    // The cast drops any fraction, so a rewrite in mid-glide at 12.7 shows 12.
    m_text->SetText(Localization::ConvertFloat(static_cast<float>(static_cast<int>(value)), m_format));
}

} // namespace Vektal
