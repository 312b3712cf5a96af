#pragma once

#include "engine/UI/Widgets/Selectable.h"

namespace Vektal {

class Text;

/// Shows the chosen one of its options, and opens its `list` to choose another. Each option is a copy of `item`, a
/// button with a text inside.
class Dropdown : public Selectable, public IFocusHandler {
public:
    static void Describe(Fields<Dropdown>& fields);

    Dropdown() { DisableDip(); }

    void Awake() override;
    void OnDisable() override;

    [[nodiscard]] const std::vector<std::string>& Options() const { return m_options; }
    /// Chooses the first, without an event.
    void SetOptions(std::vector<std::string> options);
    [[nodiscard]] int Value() const { return m_value; }
    /// Clamped to the options. A change raises `ValueChangedEvent`, as the player's choice does.
    void SetValue(int index);
    /// Empty without options.
    [[nodiscard]] std::string SelectedText() const;
    [[nodiscard]] bool IsOpen() const;

    void OnKey(Key key) override;
    void OnFocusLost() override;

    Event<int> ValueChangedEvent;

protected:
    void OnClicked() override;

private:
    void Open();
    void Close() const;
    void ShowCaption();

    Ref<Text> m_caption;
    Ref<Node> m_list;
    Ref<Node> m_item;
    std::vector<std::string> m_options;
    int m_value = 0;

    std::vector<Ref<Node>> m_items;
};

} // namespace Vektal
