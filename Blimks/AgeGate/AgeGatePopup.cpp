#include "Blimks/AgeGate/AgeGatePopup.h"

#include "Blimks/AgeGate/TargetedAdsConsent.h"
#include "engine/Data/Fields.h"
#include "engine/Graph/NamedEvent.h"
#include "engine/Input/Input.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Pointer/EventSystem.h"
#include "engine/UI/Widgets/InputField.h"
#include "engine/Util/Strings.h"
#include "model/Hub/HubConstants.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {
namespace {

constexpr std::size_t MostDigits = 3;
/// Only "10" can grow to three digits.
constexpr int LargestPrefix = 10;
constexpr int YoungestTeenager = 13;

} // namespace

void AgeGatePopup::Describe(Fields<AgeGatePopup>& fields) {
    fields.Add("m_okayButton", &AgeGatePopup::m_okayButton);
    fields.Add("m_ageInput", &AgeGatePopup::m_ageInput);
    fields.Add("m_okayLock", &AgeGatePopup::m_okayLock);
    fields.Add("onAgeReceived", &AgeGatePopup::AgeReceived);
    fields.Method("AddNumber", &AgeGatePopup::AddNumber);
    fields.Method("Backspace", &AgeGatePopup::Backspace);
}

void AgeGatePopup::OnEnable() {
    m_okayButton->ClickEvent.Add(this, &AgeGatePopup::HandleOkayClicked);
    m_ageInput->ValueChangedEvent.Add(this, &AgeGatePopup::HandleAgeEndEdit);
    // Return in the field, once it has been tapped, confirms as it does outside it.
    m_ageInput->SubmitEvent.Add(this, [this](const std::string& /*text*/) { Confirm(); });
}

void AgeGatePopup::OnDisable() {
    if (m_okayButton && m_ageInput) {
        m_okayButton->ClickEvent.RemoveAll(this);
        m_ageInput->ValueChangedEvent.RemoveAll(this);
        m_ageInput->SubmitEvent.RemoveAll(this);
    }
}

void AgeGatePopup::Update() {
    if (!TakesKeys()) {
        return;
    }
    // The typed text rather than the keys, so that a digit counts whichever key a layout puts it on, the keypad's too.
    for (const InputEvent& event : Input::Events()) {
        if (const auto* typed = std::get_if<InputEvents::TextTyped>(&event)) {
            for (const char character : typed->text) {
                if (character >= '0' && character <= '9') {
                    AddNumber(character - '0');
                }
            }
        }
    }
    if (Input::GetKeyDown(Key::Backspace)) {
        Backspace();
    }
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter)) {
        Confirm();
    }
}

bool AgeGatePopup::TakesKeys() const {
    const auto* popup = GetComponent<NamedPopup>();
    return EventSystem::IsEnabled() && EventSystem::Focus() == nullptr && popup != nullptr &&
           NamedPopup::Top() == popup && EventSystem::IsReachable(*m_ageInput->GetNode());
}

void AgeGatePopup::Confirm() {
    // Through the button, so that the popup closes as after a tap, and only while it takes an answer.
    m_okayButton->Click();
}

void AgeGatePopup::AddNumber(int number) {
    if (Strings::ParseInt(m_ageInput->GetText()).value_or(0) > LargestPrefix) {
        return;
    }
    std::string text = m_ageInput->GetText() + std::to_string(number);
    text.erase(0, text.find_first_not_of('0'));
    HandleAgeEndEdit(text);
}

void AgeGatePopup::Backspace() {
    if (const std::string& text = m_ageInput->GetText(); !text.empty()) {
        HandleAgeEndEdit(text.substr(0, text.size() - 1));
    }
}

void AgeGatePopup::HandleAgeEndEdit(const std::string& ageInputString) {
    const std::string text = ageInputString.substr(0, MostDigits);
    if (text != m_ageInput->GetText()) {
        m_ageInput->SetText(text);
    }
    const bool taken = Strings::ParseInt(text).value_or(0) > 0;
    m_okayButton->SetInteractable(taken);
    if (m_okayLock) {
        m_okayLock->SetActive(!taken);
    }
}

void AgeGatePopup::HandleOkayClicked() {
    const std::optional<int> age = Strings::ParseInt(m_ageInput->GetText());
    if (!age || *age < 1) {
        return;
    }
    PlayerDataManager& store = *PlayerDataManager::Instance();
    store.IsMinor = *age < YoungestTeenager;
    store.SavePlayerData();
    Log::Debug("Age entered");
    CoppaCompliance::RecordAnswer(*age);
    AgeReceived.Invoke(*age);
    if (!CoppaCompliance::IsMinor()) {
        NamedPopup::Get("NewConsentPopup")->Show();
        return;
    }
    // A child cannot agree to be tracked, and so is not asked: the answer is no, and the title goes on as after one.
    TargetedAdsConsent::Answer(false);
    NamedEvent<int>(EventNames::InitSession).InvokeSafely(0);
}

} // namespace Vektal
