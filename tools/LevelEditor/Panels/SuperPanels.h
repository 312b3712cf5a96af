#pragma once

#include "BubbleShooterFramework/Colors/BubbleColorMask.h"
#include "engine/Core/Node.h"
#include "engine/Core/OrderedMap.h"

namespace Vektal {

class Dropdown;
class InputField;

/// Edits which super a level has, and how many bubbles fill its meter.
class SuperTurningLevelEditor : public Component {
public:
    static void Describe(Fields<SuperTurningLevelEditor>& fields);

    void Awake() override;

    [[nodiscard]] std::string SuperType() const;
    /// An empty one shows as "None".
    void SetSuperType(const std::string& superType) const;
    /// -1 while the field holds no number.
    [[nodiscard]] int BubblesRequired() const;
    void SetBubblesRequired(int count) const;

    Event<int> QuantityRequiredChanged;
    Event<std::string> SuperTypeChanged;

private:
    Ref<InputField> m_quantityInput;
    Ref<Dropdown> m_superDropdown;
};

/// Steps through the colours that can fill the super meter.
class SuperColorPicker : public Component {
public:
    static void Describe(Fields<SuperColorPicker>& fields);

    void Awake() override { SetColor(m_color); }

    [[nodiscard]] BubbleColorMask GetColor() const { return m_color; }
    /// Raises no event.
    void SetColor(BubbleColorMask color);
    void NextColor();

    Event<BubbleColorMask> NewSuperColorPicked;

private:
    OrderedMap<BubbleColorMask, Ref<Node>> m_icons;
    BubbleColorMask m_color = BubbleColorMask::red;
};

} // namespace Vektal
