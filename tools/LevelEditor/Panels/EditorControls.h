#pragma once

#include "BubbleShooterFramework/Colors/BubbleColorMask.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Node.h"
#include "engine/Core/OrderedMap.h"
#include "engine/UI/Pointer/PointerHandlers.h"

namespace Vektal {

class BasePaintable;
class Dropdown;
class Image;
class InputField;
class LevelEditor;
class Text;

/// Level files hold their numbers in sixteen bits.
[[nodiscard]] std::optional<std::int16_t> ParseShort(std::string_view text);
/// False, and nothing changes, if it has no such option.
bool SelectOption(Dropdown& dropdown, std::string_view option);

/// One number field for each colour.
class ColorWeightFields : public Component {
public:
    static void Describe(Fields<ColorWeightFields>& fields);

    void Awake() override;
    void Show(BubbleColorMask color, float weight) const;

    /// Not for a text that is no number.
    Event<BubbleColorMask, float> WeightEdited;

private:
    OrderedMap<BubbleColorMask, Ref<InputField>> m_fields;
};

/// A whole number, typed or stepped. It has no bounds.
class BubbleCounter : public Component {
public:
    static void Describe(Fields<BubbleCounter>& fields);

    void Awake() override;
    [[nodiscard]] int Value() const { return m_value; }
    void SetValue(int value);

    Event<int> ValueChanged;

private:
    void Step(int amount) { SetValue(m_value + amount); }

    Ref<InputField> m_valueInputField;
    int m_value = 0;
};

/// Shows the tool of one mouse button.
struct InkSlot {
    static void Describe(Fields<InkSlot>& fields);

    Ref<Image> image;
    Ref<Text> label;
    /// Moves to the tool's place in the palette.
    Ref<Node> marker;
};

/// Shows the two tools in hand.
class InkSlots : public Component {
public:
    static void Describe(Fields<InkSlots>& fields);

    void Start() override;

private:
    void Show(const InkSlot& slot, const BasePaintable* tool) const;

    Ref<LevelEditor> m_levelEditor;
    InkSlot m_slot1;
    InkSlot m_slot2;
};

/// The colour of one of the level's first shots. The left button steps forward through the colours, the right one back.
class StartingBubbleButton : public Component, public IPointerClickHandler {
public:
    static void Describe(Fields<StartingBubbleButton>& fields);

    void Init(int startingBubbleIndex);
    [[nodiscard]] BubbleColorMask ActiveColorMask() const { return m_activeColorMask; }
    void SetActiveColorMask(BubbleColorMask color);
    void OnPointerClick(const PointerEvent& event) override;

    /// With the shot's index.
    Event<int, BubbleColorMask> ColorChangedEvent;

private:
    void ShowColor() const;

    Ref<Text> m_startingBubbleIndexText;
    Ref<Text> m_colorName;
    OrderedMap<BubbleColorMask, Ref<Node>> m_icons;
    AudioClip m_sound;
    int m_startingBubbleIndex = 0;
    BubbleColorMask m_activeColorMask = BubbleColorMask::blue;
};

/// A picture that a click turns to face the other way.
class LeftRightButton : public Component, public IPointerClickHandler {
public:
    static void Describe(Fields<LeftRightButton>& fields);

    [[nodiscard]] bool IsRight() const { return m_isRight; }
    void SetIsRight(bool isRight);
    void OnPointerClick(const PointerEvent& event) override;

    /// True for right.
    Event<bool> DirectionChangedEvent;

private:
    Ref<Node> m_image;
    bool m_isRight = true;
};

} // namespace Vektal
