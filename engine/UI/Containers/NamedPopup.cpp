/*
 * Popups are built from prefabs under one canvas that is made on first need and shared through
 * `stage`. `Get` makes a hidden popup, its opener fills it, and either `Show` or `AddToQueue`
 * brings it up. `UIContainer` runs the transition and calls back: `OnShowing` moves the popup to
 * the top, and `OnHidden` destroys it and shows the next of its queue. Queues are names, not
 * separate lists: `stage->queued` holds the popups of them all, and `m_queue` tells them apart.
 */
#include "engine/UI/Containers/NamedPopup.h"

#include "engine/Core/PerRun.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Canvas.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Pointer/EventSystem.h"

namespace Vektal {

namespace {

/// Lives in the active scene, and so takes its popups along when the scene goes.
struct Stage {
    Ref<Node> canvas;
    /// In order of arrival.
    std::vector<Ref<NamedPopup>> queued;
};
PerRun<Stage> stage;

Node* PopupCanvas() {
    if (!stage->canvas) {
        stage->canvas = Node::Create("NamedPopups");
        stage->canvas->AddComponent<Canvas>()->SetSortingOrder(NamedPopup::CanvasOrder);
    }
    return stage->canvas;
}

// Pairs by position and stops at the shorter list. An unset widget is skipped but still uses up
// its value, so the later ones keep their places.
template <class Widget, class Value, class Setter>
void Fill(const std::vector<Ref<Widget>>& widgets, const std::vector<Value>& values, Setter set) {
    for (std::size_t i = 0; i < std::min(widgets.size(), values.size()); ++i) {
        if (widgets[i]) {
            std::invoke(set, *widgets[i], values[i]);
        }
    }
}

} // namespace

void NamedPopup::Describe(Fields<NamedPopup>& fields) {
    fields.Base<UIContainer>();
    fields.Add("labels", &NamedPopup::m_labels);
    fields.Add("images", &NamedPopup::m_images);
    fields.Add("buttons", &NamedPopup::m_buttons);
    fields.Add("backButton", &NamedPopup::m_backButton);
    fields.Add("hideOn", &NamedPopup::m_hidingButtons);
}

NamedPopup* NamedPopup::Get(std::string_view name) {
    const Prefab prefab = Prefab::Load(fmt::format("Popups/{}", name));
    // Checked before `PopupCanvas` runs, so a name without a popup creates no canvas.
    if (prefab.GetComponent<NamedPopup>() == nullptr) {
        return nullptr;
    }
    const auto setName = [&](Node& node) { node.GetComponent<NamedPopup>()->m_popupName = name; };
    return Instantiate(prefab, PopupCanvas(), setName)->GetComponent<NamedPopup>();
}

std::vector<NamedPopup*> NamedPopup::VisiblePopups() {
    std::vector<NamedPopup*> popups;
    if (stage->canvas) {
        for (const Node* child : stage->canvas->Children()) {
            if (auto* popup = child->GetComponent<NamedPopup>(); popup != nullptr && popup->IsVisible()) {
                popups.push_back(popup);
            }
        }
    }
    return popups;
}

// Relies on `OnShowing` making each shown popup the last sibling.
NamedPopup* NamedPopup::Top() {
    const std::vector<NamedPopup*> popups = VisiblePopups();
    return popups.empty() ? nullptr : popups.back();
}

NamedPopup* NamedPopup::FirstInQueue(std::string_view queue) {
    const auto first = std::ranges::find_if(
        stage->queued, [&](const NamedPopup* popup) { return popup != nullptr && popup->m_queue == queue; });
    return first != stage->queued.end() ? first->Get() : nullptr;
}

void NamedPopup::ClearQueue(std::string_view queue) {
    std::vector<Ref<NamedPopup>> members;
    // All of them leave the queue before the first one hides. Otherwise `OnHidden` would find the
    // next in line and show it while the queue is being cleared.
    while (NamedPopup* popup = FirstInQueue(queue)) {
        popup->LeaveQueue();
        members.emplace_back(popup);
    }
    for (NamedPopup* popup : members) {
        if (popup != nullptr && popup->IsVisible()) {
            popup->Hide();
        } else if (popup != nullptr && !popup->IsInTransition()) {
            // One that waits has never been shown, so no `OnHidden` will come to destroy it. One
            // that is already hiding is left to finish, and destroys itself then.
            Destroy(popup->GetNode());
        }
    }
}

void NamedPopup::HandleBackKey() {
    const NamedPopup* top = Input::GetKeyDown(Key::Escape) && EventSystem::IsEnabled() ? Top() : nullptr;
    if (top == nullptr) {
        return;
    }
    // Under some other kind of dialog, the key is that one's.
    Button* back = top->m_backButton;
    // A hit outside the popup canvas means that something else covers the popup's centre, and the
    // key is left unconsumed. No hit at all counts as the popup's own.
    const Node* hit = EventSystem::HitAt(EventSystem::ScreenCenterOf(*top->GetNode()));
    if (hit == nullptr || hit->IsInside(stage->canvas)) {
        // Consumed even without a back button, so such a popup stays open and still keeps the key
        // to itself.
        Input::ConsumeKey(Key::Escape);
        if (back != nullptr) {
            back->Click();
        }
    }
}

void NamedPopup::Awake() {
    UIContainer::Awake();
    for (Button* button : m_hidingButtons) {
        button->ClickEvent.Add(this, &NamedPopup::Hide);
    }
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]) {
            // Captures the position rather than the action, so `SetButtonActions` can be called
            // after this, and more than once.
            m_buttons[i]->ClickEvent.Add(this, [this, i] { RunAction(i); });
        }
    }
}

void NamedPopup::SetTexts(const std::vector<std::string>& texts) {
    Fill(m_labels, texts, &Text::SetText);
}

void NamedPopup::SetSprites(const std::vector<Sprite>& sprites) {
    Fill(m_images, sprites, &Image::SetSprite);
}

// A button with no action at its position, or with an empty one, does nothing here.
void NamedPopup::RunAction(std::size_t position) const {
    if (position < m_actions.size() && m_actions[position]) {
        // A copy, because an action may set new ones.
        const Action action = m_actions[position];
        action();
    }
}

// Leaving first keeps a popup in one queue at a time, and once; adding it again sends it to the
// back. With A and then B added to an empty queue, A shows at once and B waits for A's `OnHidden`.
void NamedPopup::AddToQueue(std::string_view queue) {
    LeaveQueue();
    m_queue = queue;
    stage->queued.emplace_back(this);
    if (FirstInQueue(queue) == this) {
        Show();
    }
}

void NamedPopup::LeaveQueue() {
    m_queue.clear();
    // Entries whose popup has been destroyed are swept out along the way.
    std::erase_if(stage->queued, [this](const NamedPopup* popup) { return popup == nullptr || popup == this; });
}

void NamedPopup::OnShowing() {
    GetNode()->SetAsLastSibling();
}

void NamedPopup::OnHidden() {
    // Copied because `LeaveQueue` clears the member. Leaving also has to come before
    // `FirstInQueue`, which could otherwise return this very popup.
    const std::string queue = m_queue;
    LeaveQueue();
    Destroy(GetNode());
    if (NamedPopup* next = FirstInQueue(queue)) {
        next->Show();
    }
}

} // namespace Vektal
