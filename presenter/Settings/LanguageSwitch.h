#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

/// Makes the button on its node choose a language, for this run and later ones. The current language's is green.
class LanguageSwitch : public Component {
public:
    static void Describe(Fields<LanguageSwitch>& fields);

    /// Puts the player's choice, if there is one, in place of the device's language.
    static void RestoreChoice();

    void Awake() override;

private:
    void ApplyLanguage();
    void ShowChoice();

    std::string m_language;
    Ref<Node> m_chosenMark;
};

} // namespace Vektal
