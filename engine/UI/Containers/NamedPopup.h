#pragma once

#include "engine/Render/Sprite.h"
#include "engine/UI/Containers/UIContainer.h"
#include "engine/UI/Widgets/Button.h"

namespace Vektal {

class Image;
class Text;

/// A popup that its opener looks up by name, fills by position and shows. Each lookup makes a new one in the active
/// scene; it destroys itself once it has hidden. The one shown last is on top.
class NamedPopup : public UIContainer {
public:
    using Action = std::function<void()>;
    static constexpr std::string_view DefaultQueue = "Default";
    /// The sorting order of the overlay canvas that holds them all.
    static constexpr int CanvasOrder = 100;

    static void Describe(Fields<NamedPopup>& fields);

    /// A hidden "<name>(Clone)" of the prefab "Popups/<name>", awake but not yet started; null if there is no such
    /// popup.
    static NamedPopup* Get(std::string_view name);
    /// The visible popups, from the bottom up.
    [[nodiscard]] static std::vector<NamedPopup*> VisiblePopups();
    /// The topmost visible popup, or null.
    [[nodiscard]] static NamedPopup* Top();
    [[nodiscard]] static NamedPopup* FirstInQueue(std::string_view queue = DefaultQueue);
    /// Hides those of the queue that are visible, and discards those that wait.
    static void ClearQueue(std::string_view queue = DefaultQueue);
    /// Gives the back key to the topmost popup, which clicks its `backButton`. The engine calls it.
    static void HandleBackKey();

    NamedPopup() : UIContainer(Transition::Pop, true) {}

    void Awake() override;

    /// The name that it was looked up by.
    [[nodiscard]] const std::string& PopupName() const { return m_popupName; }
    [[nodiscard]] const std::vector<Ref<Text>>& Labels() const { return m_labels; }
    [[nodiscard]] const std::vector<Ref<Image>>& Images() const { return m_images; }
    [[nodiscard]] const std::vector<Ref<Button>>& Buttons() const { return m_buttons; }

    // Each fills from position 0; values beyond the popup's last position are ignored.
    void SetTexts(const std::vector<std::string>& texts);
    void SetSprites(const std::vector<Sprite>& sprites);
    /// Replaces the actions of an earlier call. Wrap a lambda that captures its opener in `WhileAlive`.
    void SetButtonActions(std::vector<Action> actions) { m_actions = std::move(actions); }

    /// Shows it once those ahead of it in the queue have hidden.
    void AddToQueue(std::string_view queue = DefaultQueue);

protected:
    void OnShowing() override;
    void OnHidden() override;

private:
    void RunAction(std::size_t position) const;
    void LeaveQueue();

    std::vector<Ref<Text>> m_labels;
    std::vector<Ref<Image>> m_images;
    std::vector<Ref<Button>> m_buttons;
    Ref<Button> m_backButton;
    std::vector<Ref<Button>> m_hidingButtons;

    std::vector<Action> m_actions;
    std::string m_popupName;
    std::string m_queue;
};

} // namespace Vektal
