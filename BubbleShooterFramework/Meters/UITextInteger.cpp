#include "BubbleShooterFramework/Meters/UITextInteger.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/Util/Format.h"

namespace Vektal {

void UITextInteger::Describe(Fields<UITextInteger>& fields) {
    fields.Base<GlidingValue>();
    fields.Add("text", &UITextInteger::m_text);
    fields.Add("format", &UITextInteger::m_format);
}

void UITextInteger::Display(double value) {
    m_text->SetText(Localization::ConvertFloat(static_cast<float>(value), m_format));
}

void UITextInteger::DisplayAtOnce(double value) {
    m_text->SetText(Format("{0:" + m_format + "}", static_cast<int>(value)));
}

} // namespace Vektal
