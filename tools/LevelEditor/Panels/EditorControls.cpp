/*
 * Implements small controls that the editor's panels share, along with two helpers for parsing
 * numbers and picking options. The controls hold a value or mirror one kept elsewhere, redraw
 * themselves when it changes, and tell listeners through events. Text from a user is parsed before
 * it is used, and text that does not parse never reaches a listener as a value.
 */
#include "tools/LevelEditor/Panels/EditorControls.h"

#include "engine/Audio/SoundRequests.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Dropdown.h"
#include "engine/UI/Widgets/InputField.h"
#include "engine/Util/Strings.h"
#include "tools/LevelEditor/LevelEditor.h"
#include "tools/LevelEditor/Paint/BasePaintable.h"

namespace Vektal {

// The range is tested before the cast, which would otherwise wrap: "32767" is accepted, while
// "32768" gives nothing instead of -32768.
std::optional<std::int16_t> ParseShort(std::string_view text) {
    const std::optional<int> number = Strings::ParseInt(text);
    return number && std::in_range<std::int16_t>(*number) ? std::optional(static_cast<std::int16_t>(*number))
                                                          : std::nullopt;
}

bool SelectOption(Dropdown& dropdown, std::string_view option) {
    const auto found = std::ranges::find(dropdown.Options(), option);
    if (found == dropdown.Options().end()) {
        return false;
    }
    // The dropdown's value is the option's position in its list; of equal options the first is
    // taken.
    dropdown.SetValue(static_cast<int>(found - dropdown.Options().begin()));
    return true;
}

void ColorWeightFields::Describe(Fields<ColorWeightFields>& fields) {
    fields.Add("m_fields", &ColorWeightFields::m_fields);
}

void ColorWeightFields::Awake() {
    for (const auto& [color, field] : m_fields) {
        // Each handler captures its own colour, so a listener learns which field was edited.
        field->EndEditEvent.Add(this, [this, color](const std::string& text) {
            if (const auto weight = Strings::ParseFloat(text)) {
                WeightEdited.Invoke(color, *weight);
            }
        });
    }
}

void ColorWeightFields::Show(BubbleColorMask color, float weight) const {
    m_fields.at(color)->SetText(Strings::FromFloat(weight));
}

void BubbleCounter::Describe(Fields<BubbleCounter>& fields) {
    fields.Add("valueInputField", &BubbleCounter::m_valueInputField);
    fields.Method("Step", &BubbleCounter::Step);
}

void BubbleCounter::Awake() {
    SetValue(m_value);
    // Text that does not parse falls back to the current value, and SetValue then rewrites the
    // field. With 7 held, typing "abc" brings back 7.
    m_valueInputField->EndEditEvent.Add(
        this, [this](const std::string& text) { SetValue(ParseShort(text).value_or(m_value)); });
}

void BubbleCounter::SetValue(int value) {
    SetAndNotify(m_value, value, ValueChanged);
    m_valueInputField->SetText(std::to_string(m_value));
}

void InkSlot::Describe(Fields<InkSlot>& fields) {
    fields.Add("image", &InkSlot::image);
    fields.Add("label", &InkSlot::label);
    fields.Add("marker", &InkSlot::marker);
}

void InkSlots::Describe(Fields<InkSlots>& fields) {
    fields.Add("levelEditor", &InkSlots::m_levelEditor);
    fields.Add("slot1", &InkSlots::m_slot1);
    fields.Add("slot2", &InkSlots::m_slot2);
}

void InkSlots::Start() {
    m_levelEditor->ActivePaint1Changed.Add(this, [this](BasePaintable* tool) { Show(m_slot1, tool); });
    m_levelEditor->ActivePaint2Changed.Add(this, [this](BasePaintable* tool) { Show(m_slot2, tool); });
    // The events tell just of later changes, so tools already in hand have to be shown once here.
    Show(m_slot1, m_levelEditor->ActivePaint1());
    Show(m_slot2, m_levelEditor->ActivePaint2());
}

// A null tool clears the slot: no picture, an empty label and a hidden marker.
void InkSlots::Show(const InkSlot& slot, const BasePaintable* tool) const {
    const Sprite icon = tool != nullptr ? m_levelEditor->Icons().GetIcon(tool->IconKey()) : Sprite();
    slot.image->SetSprite(icon);
    slot.image->SetEnabled(static_cast<bool>(icon));
    slot.label->SetText(tool != nullptr ? tool->GetNode()->Name() : "");
    slot.marker->SetActive(tool != nullptr);
    if (tool != nullptr) {
        // The parent comes first, because the local position copied next means the same place only
        // under the same parent.
        slot.marker->SetParent(tool->IconNode()->Parent(), false);
        slot.marker->SetLocalPosition(tool->IconNode()->LocalPosition());
    }
}

void StartingBubbleButton::Describe(Fields<StartingBubbleButton>& fields) {
    fields.Add("m_startingBubbleIndexText", &StartingBubbleButton::m_startingBubbleIndexText);
    fields.Add("colorName", &StartingBubbleButton::m_colorName);
    fields.Add("icons", &StartingBubbleButton::m_icons);
    fields.Add("sound", &StartingBubbleButton::m_sound);
}

void StartingBubbleButton::Init(int startingBubbleIndex) {
    m_startingBubbleIndex = startingBubbleIndex;
    // Indices count from 0, but the label counts from 1.
    m_startingBubbleIndexText->SetText(std::to_string(startingBubbleIndex + 1));
    // Needed here because SetActiveColorMask does nothing for the colour already held, so the
    // initial one would never be drawn.
    ShowColor();
}

void StartingBubbleButton::SetActiveColorMask(BubbleColorMask color) {
    // The new colour is stored before the event goes out, so listeners that read it back see the
    // new one. Setting the same colour again is silent.
    if (std::exchange(m_activeColorMask, color) != color) {
        ColorChangedEvent.Invoke(m_startingBubbleIndex, color);
        ShowColor();
    }
}

void StartingBubbleButton::ShowColor() const {
    for (const auto& [color, icon] : m_icons) {
        icon->SetActive(color == m_activeColorMask);
    }
    if (!m_icons.contains(m_activeColorMask)) {
        Log::Error("Unable to find icon for {}", EnumName(m_activeColorMask));
    }
    // A mask without a colour stands for a random shot.
    m_colorName->SetText(HasColor(m_activeColorMask) ? Strings::ToUpper(EnumName(m_activeColorMask)) : "RANDOM");
}

void StartingBubbleButton::OnPointerClick(const PointerEvent& event) {
    if (event.button == MouseButton::Middle) {
        return;
    }
    SoundRequests::Play(m_sound);
    const std::vector<BubbleColorMask> colors = m_icons.Keys();
    const auto index = std::ranges::find(colors, m_activeColorMask) - colors.begin();
    // Going back is done by stepping forward by one less than the count, which keeps the sum from
    // turning negative. With 7 colours, a right click at index 0 gives (0 + 6) % 7 = 6, the last
    // one.
    const auto step = event.button == MouseButton::Left ? 1 : std::ssize(colors) - 1;
    SetActiveColorMask(colors[(index + step) % std::ssize(colors)]);
}

void LeftRightButton::Describe(Fields<LeftRightButton>& fields) {
    fields.Add("image", &LeftRightButton::m_image);
    fields.Add("onDirectionChanged", &LeftRightButton::DirectionChangedEvent);
}

void LeftRightButton::SetIsRight(bool isRight) {
    SetAndNotify(m_isRight, isRight, DirectionChangedEvent);
    const Vec2 scale = m_image->LocalScale();
    // The size is taken from the absolute scale, so setting the same direction twice does not flip
    // the picture back. The picture must face right when unflipped.
    m_image->SetLocalScale({isRight ? std::abs(scale.x) : -std::abs(scale.x), scale.y});
}

void LeftRightButton::OnPointerClick(const PointerEvent& event) {
    if (event.button != MouseButton::Middle) {
        SetIsRight(!m_isRight);
    }
}

} // namespace Vektal
