/*
 * Stores a language in the preferences on a click and sets it in Localization, whose change event
 * makes the listening switches redraw themselves. The old choice thus loses its mark without the
 * switches knowing of each other. RestoreChoice reads the same key back.
 */
#include "presenter/Settings/LanguageSwitch.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Storage/Preferences.h"
#include "engine/UI/Widgets/Button.h"

namespace Vektal {

namespace {

constexpr std::string_view ChoiceKey = "ChosenLanguage";
constexpr Color ChosenColor{81 / 255.0f, 1, 0};

} // namespace

void LanguageSwitch::Describe(Fields<LanguageSwitch>& fields) {
    fields.Add("language", &LanguageSwitch::m_language);
    fields.Add("chosenMark", &LanguageSwitch::m_chosenMark);
}

void LanguageSwitch::RestoreChoice() {
    // Without a stored choice, the current language stays as it is.
    if (Preferences::HasKey(ChoiceKey)) {
        Localization::SetLanguage(Preferences::GetString(ChoiceKey));
    }
}

void LanguageSwitch::Awake() {
    GetComponent<Button>()->ClickEvent.Add(this, &LanguageSwitch::ApplyLanguage);
    Localization::LanguageChangeEvent.Add(this, &LanguageSwitch::ShowChoice);
    // Drawn once by hand, since the event reports only later changes.
    ShowChoice();
}

void LanguageSwitch::ApplyLanguage() {
    Preferences::SetString(ChoiceKey, m_language);
    Localization::SetLanguage(m_language);
}

void LanguageSwitch::ShowChoice() {
    // Spanish on a Latin American device is shown in its own row.
    const bool chosen = Localization::GetLanguage() == m_language;
    GetComponent<Image>()->SetColor(chosen ? ChosenColor : Color{});
    m_chosenMark->SetActive(chosen);
}

} // namespace Vektal
