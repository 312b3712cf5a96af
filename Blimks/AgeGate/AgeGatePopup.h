#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Button;
class InputField;

/// The content of the age gate of both titles. It takes an age from its keypad or the keyboard, hands it to the
/// publisher's age rules, and leads an adult on to the consent popup.
class AgeGatePopup : public Component {
public:
    static void Describe(Fields<AgeGatePopup>& fields);

    void Start() override { HandleAgeEndEdit(""); }
    void OnEnable() override;
    void OnDisable() override;
    /// Takes the keyboard's digits, Backspace and Enter as the keypad and Okay while the gate is in front.
    void Update() override;

    /// Ignored once the number is above 10.
    void AddNumber(int number);
    void Backspace();
    void HandleAgeEndEdit(const std::string& ageInputString);
    void HandleOkayClicked();

    /// With an age of 1 or more.
    Event<int> AgeReceived;

private:
    /// In front, with nothing over it, and the field not taking the keys itself.
    [[nodiscard]] bool TakesKeys() const;
    void Confirm();

    Ref<Button> m_okayButton;
    /// Over Okay while there is no age to take, so that its grey is not all that says so.
    Ref<Node> m_okayLock;
    Ref<InputField> m_ageInput;
};

} // namespace Vektal
