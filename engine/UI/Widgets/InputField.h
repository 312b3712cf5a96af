#pragma once

#include "engine/Core/Enum.h"
#include "engine/UI/Widgets/Selectable.h"

namespace Vektal {

class Text;

/// One line of text that the player can edit after clicking it. Return submits; Escape undoes the edit.
class InputField : public Selectable, public IFocusHandler {
public:
    enum class ContentType { Standard, Integer, Decimal, Digits };
    friend DESCRIBE_ENUM(ContentType, Standard, Integer, Decimal, Digits);

    static void Describe(Fields<InputField>& fields);

    InputField() { DisableDip(); }

    void Awake() override;
    void OnDisable() override;

    [[nodiscard]] const std::string& GetText() const { return m_text; }
    /// Raises no event, and is not filtered.
    void SetText(std::string text);
    [[nodiscard]] bool IsFocused() const;
    /// Starts an edit, with the caret at the end.
    void Activate();

    void OnPointerClick(const PointerEvent& event) override;
    void OnKey(Key key) override;
    void OnText(const std::string& text) override;
    void OnFocusLost() override;

    /// Each change by the player.
    Event<std::string> ValueChangedEvent;
    /// Whenever an edit ends, for any reason.
    Event<std::string> EndEditEvent;
    /// After `EndEditEvent`, when Return ended it.
    Event<std::string> SubmitEvent;

private:
    [[nodiscard]] bool Allows(std::string_view text) const;
    [[nodiscard]] std::size_t CaretBefore() const;
    [[nodiscard]] std::size_t CaretAfter() const;
    void Erase(std::size_t from, std::size_t to);
    void Edit(std::string text, std::size_t caret);
    void MoveCaret(std::size_t caret);
    Routine Blink();

    Ref<Text> m_label;
    /// Shown while it is empty and not being edited.
    Ref<Node> m_placeholder;
    std::string m_text;
    ContentType m_contentType = ContentType::Standard;
    /// 0 for none.
    std::size_t m_characterLimit = 0;

    std::string m_textBeforeEdit;
    /// A byte offset.
    std::size_t m_caret = 0;
    Ref<Node> m_caretNode;
    RoutineHandle m_blink;
};

} // namespace Vektal
