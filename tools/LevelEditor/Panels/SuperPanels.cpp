/*
 * Lets the user of the level editor pick a super, the bubbles it requires and a colour, and tells
 * listeners about each choice. The first component keeps no copy of its values: its getters read
 * the widgets and its setters write to them. The colour picker holds its own state, and SetColor
 * makes the icons follow it.
 */
#include "tools/LevelEditor/Panels/SuperPanels.h"

#include "engine/Data/Fields.h"
#include "engine/UI/Widgets/Dropdown.h"
#include "engine/UI/Widgets/InputField.h"
#include "tools/LevelEditor/Panels/EditorControls.h"

namespace Vektal {

namespace {
constexpr std::array ColorCycle{BubbleColorMask::red,  BubbleColorMask::teal,  BubbleColorMask::yellow,
                                BubbleColorMask::blue, BubbleColorMask::green, BubbleColorMask::purple};
} // namespace

void SuperTurningLevelEditor::Describe(Fields<SuperTurningLevelEditor>& fields) {
    fields.Add("quantityInput", &SuperTurningLevelEditor::m_quantityInput);
    fields.Add("m_superDropdown", &SuperTurningLevelEditor::m_superDropdown);
}

// Both handlers ignore the event's argument and ask the getters, so listeners are told what a
// direct caller would read, including -1 for text that is no number.
void SuperTurningLevelEditor::Awake() {
    m_superDropdown->ValueChangedEvent.Add(this, [this](int /*index*/) { SuperTypeChanged.Invoke(SuperType()); });
    m_quantityInput->EndEditEvent.Add(
        this, [this](const std::string& /*text*/) { QuantityRequiredChanged.Invoke(BubblesRequired()); });
}

std::string SuperTurningLevelEditor::SuperType() const {
    return m_superDropdown->SelectedText();
}

void SuperTurningLevelEditor::SetSuperType(const std::string& superType) const {
    if (!SelectOption(*m_superDropdown, superType.empty() ? "None" : superType)) {
        Log::Error("Could not find dropdown option for superType {}", superType);
    }
}

int SuperTurningLevelEditor::BubblesRequired() const {
    const auto count = ParseShort(m_quantityInput->GetText());
    if (!count) {
        Log::Warning(
            "A non integer value was entered for the bubbles required to use a Super. Please enter an integer only.");
    }
    return count.value_or(-1);
}

void SuperTurningLevelEditor::SetBubblesRequired(int count) const {
    m_quantityInput->SetText(std::to_string(count));
}

void SuperColorPicker::Describe(Fields<SuperColorPicker>& fields) {
    fields.Add("m_icons", &SuperColorPicker::m_icons);
    fields.Method("NextColor", &SuperColorPicker::NextColor);
}

void SuperColorPicker::SetColor(BubbleColorMask color) {
    m_color = color;
    for (const auto& [shown, icon] : m_icons) {
        icon->SetActive(shown == color);
    }
}

void SuperColorPicker::NextColor() {
    const auto* current = std::ranges::find(ColorCycle, m_color);
    if (current == ColorCycle.end()) {
        Log::Info("No existing super color found. (Super old level data?) Going to move to red.");
    }
    // The distance to the end covers both ways to wrap. Blue is at index 3, so 6 - 3 = 3 and green
    // follows; purple leaves 1 and a colour outside the cycle leaves 0, and both give red.
    SetColor(ColorCycle.end() - current > 1 ? *std::next(current) : ColorCycle.front());
    NewSuperColorPicked.Invoke(m_color);
}

} // namespace Vektal
