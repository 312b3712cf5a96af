/*
 * Writes localized texts and numbers into labels, and switches nodes by language. `Start`
 * subscribes to the language event and refreshes once; after that the event, or a setter that
 * refreshes, leads to the `RefreshText` of the concrete class. The text classes look their id up
 * through `Localization::GetText`, adapt the result and hand it to `Write`, which finds the label
 * on the same node. `SceneObjectLocalizer` writes nothing and activates nodes instead.
 */
#include "BubbleShooterFramework/Localization/Localizers.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Util/Format.h"
#include "engine/Util/Strings.h"

namespace Vektal {

namespace {

constexpr std::string_view ConsentBodyId = "ConsentPopUp_Body_01";

std::string InCase(const std::string& text, bool allCaps) {
    return allCaps ? Strings::ToUpper(text) : text;
}

} // namespace

void LanguageFollower::Start() {
    // The same event covers a new language and an added table, so a label also picks up texts that
    // were downloaded after it started.
    Localization::LanguageChangeEvent.Add(this, &LanguageFollower::OnLanguageChanged);
    RefreshText();
}

void LanguageFollower::Write(std::string_view text) const {
    if (auto* label = GetComponent<Text>()) {
        label->SetText(text);
    } else {
        Log::Warning("{} has no text to write to", DebugName());
    }
}

void BaseLocalizer::Describe(Fields<BaseLocalizer>& fields) {
    fields.Add("m_id", &BaseLocalizer::m_id);
}

void BaseLocalizer::SetId(std::string id) {
    m_id.id = std::move(id);
    RefreshText();
}

void UITextLocalizer::Describe(Fields<UITextLocalizer>& fields) {
    fields.Base<BaseLocalizer>();
    fields.Add("m_allCaps", &UITextLocalizer::m_allCaps);
}

void UITextLocalizer::RefreshText() {
    Write(InCase(Localization::GetText(Id()), m_allCaps));
    // Raised after `Write`, so that listeners find the new body in the label. In capitals the body
    // raises no event.
    if (!m_allCaps && Id() == ConsentBodyId) {
        ConsentBodyWrittenEvent.Invoke();
    }
}

void StringFormattedUITextLocalizer::Describe(Fields<StringFormattedUITextLocalizer>& fields) {
    fields.Base<BaseLocalizer>();
    fields.Add("m_allCaps", &StringFormattedUITextLocalizer::m_allCaps);
    fields.Add("m_format", &StringFormattedUITextLocalizer::m_format);
}

void StringFormattedUITextLocalizer::SetFormat(std::string format) {
    // An unchanged format skips the refresh, unlike `SetId`, which refreshes each time.
    if (format != m_format) {
        m_format = std::move(format);
        RefreshText();
    }
}

void StringFormattedUITextLocalizer::RefreshText() {
    // Capitals are applied after formatting, so letters of the format change too: "{0} left" with
    // "Three" gives "THREE LEFT".
    Write(InCase(Format(m_format, Localization::GetText(Id())), m_allCaps));
}

void TextMeshLocalizer::RefreshText() {
    Write(Localization::GetText(Id()));
}

void TextWithFieldLocalizer::Describe(Fields<TextWithFieldLocalizer>& fields) {
    fields.Base<BaseLocalizer>();
    fields.Add("fields", &TextWithFieldLocalizer::m_fields);
}

void TextWithFieldLocalizer::RefreshText() {
    // The arguments are built from `m_fields` at each refresh, so the fields last set are filled
    // in again after a language change.
    Write(FormatList(Localization::GetText(Id()), std::vector<FormatArgument>(m_fields.begin(), m_fields.end())));
}

void SceneObjectLocalizer::LocalizedImage::Describe(Fields<LocalizedImage>& fields) {
    fields.Add("language", &LocalizedImage::language);
    fields.Add("gameObjectToUse", &LocalizedImage::gameObjectToUse);
}

void SceneObjectLocalizer::Describe(Fields<SceneObjectLocalizer>& fields) {
    fields.Base<BaseLocalizer>();
    fields.Add("m_localizedImages", &SceneObjectLocalizer::m_localizedImages);
}

void SceneObjectLocalizer::RefreshText() {
    // An empty list has to be ruled out first, because the fallback below takes the first entry.
    if (m_localizedImages.empty()) {
        Log::Error("{}::RefreshText() - Script is not setup correctly. {}", ClassName(), GetNode()->Name());
        return;
    }
    const std::string& language = Localization::GetLanguage();
    auto shown = std::ranges::find(m_localizedImages, language, &LocalizedImage::language);
    if (shown == m_localizedImages.end()) {
        Log::Error("{}::RefreshText() - Language not supported. {} {}", ClassName(), language, GetNode()->Name());
        shown = m_localizedImages.begin();
    }
    for (const LocalizedImage& image : m_localizedImages) {
        // Compares nodes, not entries, so that languages can share one. If Spanish and LATAM name
        // the same node, both entries activate it; comparing entries would let the later one
        // switch it off again.
        image.gameObjectToUse->SetActive(image.gameObjectToUse == shown->gameObjectToUse);
    }
}

void UINumericLocalizer::Describe(Fields<UINumericLocalizer>& fields) {
    fields.Add("m_number", &UINumericLocalizer::m_number);
    fields.Add("m_numberOfDecimalPlaces", &UINumericLocalizer::m_numberOfDecimalPlaces);
}

void UINumericLocalizer::SetNumber(float number) {
    m_number = number;
    RefreshText();
}

void UINumericLocalizer::SetNumberOfDecimalPlaces(int places) {
    m_numberOfDecimalPlaces = places;
    RefreshText();
}

void UINumericLocalizer::RefreshText() {
    // The decimal places become the format, so 2 gives "N2" and 1234.5 is written "1,234.50" in
    // English style.
    Write(Localization::ConvertFloat(m_number, fmt::format("N{}", m_numberOfDecimalPlaces)));
}

void LocalizationDebugMenu::Describe(Fields<LocalizationDebugMenu>& fields) {
    fields.Add("isOn", &LocalizationDebugMenu::m_isOn);
    fields.Method("Show", &LocalizationDebugMenu::Show);
}

} // namespace Vektal
