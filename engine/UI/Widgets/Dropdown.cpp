/*
 * Uses keyboard focus as the open state, with no flag of its own: Open takes the focus, Close only
 * gives it up, and OnFocusLost removes the copied items and hides the list. Losing focus for
 * another reason therefore cleans up in the same way.
 */
#include "engine/UI/Widgets/Dropdown.h"

#include "engine/Data/Fields.h"
#include "engine/Render/Canvas.h"
#include "engine/Text/Text.h"
#include "engine/UI/Pointer/EventSystem.h"
#include "engine/UI/Widgets/Button.h"

namespace Vektal {

namespace {
/// The open list goes above everything on its canvas, and out of any mask.
constexpr int ListOrder = 30000;
} // namespace

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Base<Selectable>();
    fields.Add("caption", &Dropdown::m_caption);
    fields.Add("list", &Dropdown::m_list);
    fields.Add("item", &Dropdown::m_item);
    fields.Add("options", &Dropdown::m_options);
    fields.Add("value", &Dropdown::m_value);
    fields.Add("onValueChanged", &Dropdown::ValueChangedEvent);
}

void Dropdown::Awake() {
    Selectable::Awake();
    m_item->SetActive(false);
    m_list->SetActive(false);
    ShowCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Comes first because the open items hold indices into the old options.
    Close();
    m_options = std::move(options);
    m_value = 0;
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // With three options, 7 becomes 2. With none the upper bound is -1, and the outer max still
    // gives 0.
    index = std::max(0, std::min(index, static_cast<int>(m_options.size()) - 1));
    if (std::exchange(m_value, index) != index) {
        ShowCaption();
        ValueChangedEvent.Invoke(index);
    }
}

std::string Dropdown::SelectedText() const {
    // The value can also come from data, where nothing clamps it, so both ends are checked.
    return m_value >= 0 && m_value < std::ssize(m_options) ? m_options[m_value] : std::string();
}

bool Dropdown::IsOpen() const {
    return EventSystem::Focus() == this;
}

void Dropdown::OnKey(Key key) {
    if (key == Key::Escape) {
        Close();
    }
}

void Dropdown::OnFocusLost() {
    // Empties the member before destroying anything, so the next opening starts with no items.
    for (Node* item : std::exchange(m_items, {})) {
        Destroy(item);
    }
    if (m_list) {
        m_list->SetActive(false);
    }
}

void Dropdown::OnClicked() {
    if (IsOpen()) {
        Close();
    } else {
        Open();
    }
}

void Dropdown::Open() {
    EventSystem::SetFocus(this);
    const SortKey outer = GetComponentInParent<Canvas>()->GetSortKey();
    auto* canvas = m_list->GetOrAddComponent<Canvas>();
    canvas->SetSortingLayer(outer.layer);
    canvas->SetSortingOrder(ListOrder);
    m_list->SetActive(true);
    for (int i = 0; i < std::ssize(m_options); ++i) {
        Node* item = m_items.emplace_back(Clone(*m_item, m_item->Parent()));
        item->SetName(m_options[i]);
        // The template was made inactive in Awake, so its copy has to be switched on.
        item->SetActive(true);
        item->GetComponentInChildren<Text>()->SetText(m_options[i]);
        item->GetOrAddComponent<Button>()->ClickEvent.Add(this, [this, i] {
            // Closing before the value changes lets handlers of ValueChangedEvent find the
            // dropdown already closed.
            Close();
            SetValue(i);
        });
    }
}

void Dropdown::Close() const {
    if (IsOpen()) {
        EventSystem::SetFocus(nullptr);
    }
}

void Dropdown::ShowCaption() {
    if (m_caption) {
        m_caption->SetText(SelectedText());
    }
}

} // namespace Vektal
