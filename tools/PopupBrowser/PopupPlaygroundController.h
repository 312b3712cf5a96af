#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

class Button;
class Text;

/// The scene "PopupBrowser": it steps through every popup of the service, then every named one, with its buttons or
/// the arrow keys. Space opens and closes the current one, and L leaves for the framework's title.
class PopupPlaygroundController : public Component {
public:
    struct Entry {
        std::string key;
        bool isNamed = false;
    };

    static void Describe(Fields<PopupPlaygroundController>& fields);

    void Start() override;
    void Update() override;

    [[nodiscard]] const std::vector<Entry>& Entries() const { return m_entries; }
    /// While a popup comes or goes, every request is ignored.
    [[nodiscard]] bool IsBusy() const;
    /// Opens the entry at that place, counted round the ends.
    void Select(int index);
    void Toggle();

private:
    void ShowLabel();
    void Open();
    /// False if nothing was open.
    bool Close();

    Ref<Text> m_activePopupLabel;
    Ref<Button> m_leftButton;
    Ref<Button> m_rightButton;
    Ref<Button> m_toggleButton;
    std::vector<Entry> m_entries;
    int m_currentIndex = 0;
};

} // namespace Vektal
