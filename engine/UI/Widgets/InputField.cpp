/*
 * Edits UTF-8 text held in `m_text`, with the caret kept as a byte offset into it. Typing, pasting
 * and erasing each work out a candidate string and caret and hand both to `Edit`, which stores
 * them and raises `ValueChangedEvent` if the text differs. `MoveCaret` then brings the label,
 * placeholder and caret node into line with that state, so it doubles as the redraw. The focus
 * lives in `EventSystem`, and `IsFocused` asks it each time.
 */
#include "engine/UI/Widgets/InputField.h"

#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "engine/UI/Pointer/EventSystem.h"
#include "engine/Util/Strings.h"

namespace Vektal {

namespace {

constexpr float CaretWidth = 4;
constexpr double BlinkSeconds = 0.5;

// In UTF-8 the bytes after the first of a character have 10 as their top bits. "é" is C3 A9: A9 &
// C0 gives 80, a continuation, while C3 & C0 gives C0.
bool IsContinuationByte(char byte) {
    constexpr unsigned TopBits = 0xC0;
    constexpr unsigned Continuation = 0x80;
    return (static_cast<unsigned char>(byte) & TopBits) == Continuation;
}

bool IsShortcutHeld() {
    return std::ranges::any_of(std::array{Key::LeftControl, Key::RightControl, Key::LeftCommand, Key::RightCommand},
                               Input::GetKey);
}

} // namespace

void InputField::Describe(Fields<InputField>& fields) {
    fields.Base<Selectable>();
    fields.Add("label", &InputField::m_label);
    fields.Add("placeholder", &InputField::m_placeholder);
    fields.Add("text", &InputField::m_text);
    fields.Add("contentType", &InputField::m_contentType);
    fields.Add("characterLimit", &InputField::m_characterLimit);
    fields.Add("onValueChanged", &InputField::ValueChangedEvent);
    fields.Add("onEndEdit", &InputField::EndEditEvent);
    fields.Add("onSubmit", &InputField::SubmitEvent);
}

void InputField::Awake() {
    Selectable::Awake();
    // Typed markup has to appear as the characters it is, or the label and the byte offsets of the
    // caret would no longer match.
    m_label->Style().richText = false;
    m_label->Style().wrap = false;
    // A child of the label, because `MoveCaret` places it with a rectangle that it gets from the
    // label.
    m_caretNode = Node::Create("Caret", m_label->GetNode());
    m_caretNode->AddComponent<Image>()->SetColor(m_label->GetColor());
    // Has to come after the caret node exists: until then `MoveCaret` stores the offset and
    // returns without drawing.
    MoveCaret(m_text.size());
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (IsFocused()) {
        EventSystem::SetFocus(nullptr);
    }
}

void InputField::SetText(std::string text) {
    m_text = std::move(text);
    MoveCaret(m_text.size());
}

bool InputField::IsFocused() const {
    return EventSystem::Focus() == this;
}

void InputField::Activate() {
    if (AcceptsInput() && !IsFocused()) {
        // Taken before the focus moves, as the text that Escape restores. An `Activate` during an
        // edit does not get here, so it cannot replace it.
        m_textBeforeEdit = m_text;
        EventSystem::SetFocus(this);
        // Follows `SetFocus`, because `MoveCaret` shows the caret and starts the blink only if the
        // field has the focus.
        MoveCaret(m_text.size());
    }
}

void InputField::OnPointerClick(const PointerEvent& event) {
    // During an edit a click just places the caret. It skips the base class, and with it the click
    // sound.
    if (IsFocused()) {
        MoveCaret(m_label->OffsetAt(event.PositionIn(*m_label->GetNode())));
    } else {
        Selectable::OnPointerClick(event);
        Activate();
    }
}

void InputField::OnKey(Key key) {
    switch (key) {
    case Key::LeftArrow:
        return MoveCaret(CaretBefore());
    case Key::RightArrow:
        return MoveCaret(CaretAfter());
    case Key::Home:
        return MoveCaret(0);
    case Key::End:
        return MoveCaret(m_text.size());
    case Key::Backspace:
        // With a shortcut key held, this erases everything before the caret. At offset 0 both ends
        // are equal, so `Edit` sees no change and raises nothing.
        return Erase(IsShortcutHeld() ? 0 : CaretBefore(), m_caret);
    case Key::Delete:
        return Erase(m_caret, CaretAfter());
    case Key::V:
        return OnText(IsShortcutHeld() ? Application::ClipboardText() : "");
    case Key::Escape:
        // Restoring goes through `Edit`, so listeners hear of the old text coming back, before the
        // focus is given up.
        Edit(m_textBeforeEdit, m_textBeforeEdit.size());
        return EventSystem::SetFocus(nullptr);
    case Key::Tab:
        return EventSystem::SetFocus(nullptr);
    case Key::Return:
    case Key::KeypadEnter:
        EventSystem::SetFocus(nullptr);
        // Passes a copy, so a listener that calls `SetText` does not alter the string being
        // delivered.
        return SubmitEvent.InvokeSafely(std::string(m_text));
    default:
        return;
    }
}

// Tries the characters one at a time, each against the text accepted so far, and skips those that
// do not fit. Pasting "1a2" into an empty Integer field gives "12". Control characters below the
// space, such as line breaks, are dropped too. `Edit` is called once at the end, so a paste raises
// at most one event.
void InputField::OnText(const std::string& text) {
    std::string edited = m_text;
    std::size_t caret = m_caret;
    for (const char32_t character : Strings::ToCodePoints(text)) {
        const std::string bytes = Strings::FromCodePoints({&character, 1});
        if (std::string longer = std::string(edited).insert(caret, bytes); character >= U' ' && Allows(longer)) {
            edited = std::move(longer);
            caret += bytes.size();
        }
    }
    Edit(std::move(edited), caret);
}

void InputField::OnFocusLost() {
    MoveCaret(m_text.size());
    EndEditEvent.InvokeSafely(std::string(m_text));
}

// Judges the whole text, not the new character alone. The limit counts code points, not bytes.
// Integer and Decimal may start with a minus, and a lone "-" passes, since a number has to be
// typed through that stage. The point is among the accepted characters for each numeric type, but
// the count then rules it out unless the type is Decimal: "1.5" passes there and "1.5." does not.
bool InputField::Allows(std::string_view text) const {
    if (m_characterLimit > 0 && Strings::ToCodePoints(text).size() > m_characterLimit) {
        return false;
    }
    if (m_contentType == ContentType::Standard) {
        return true;
    }
    if (m_contentType != ContentType::Digits && text.starts_with('-')) {
        text.remove_prefix(1);
    }
    const int points = m_contentType == ContentType::Decimal ? 1 : 0;
    return text.find_first_not_of("0123456789.") == std::string_view::npos && std::ranges::count(text, '.') <= points;
}

std::size_t InputField::CaretBefore() const {
    std::size_t caret = m_caret;
    // Steps back at least one byte, then on to the first byte of the character. In "aé" from
    // offset 3 it passes A9 at 2 and stops at C3, offset 1.
    while (caret > 0 && IsContinuationByte(m_text[--caret])) {
    }
    return caret;
}

std::size_t InputField::CaretAfter() const {
    std::size_t caret = m_caret;
    // The index may reach `size()`, where `std::string` yields a zero byte. That is no
    // continuation, so the loop ends there.
    while (caret < m_text.size() && IsContinuationByte(m_text[++caret])) {
    }
    return caret;
}

void InputField::Erase(std::size_t from, std::size_t to) {
    Edit(std::string(m_text).erase(from, to - from), from);
}

void InputField::Edit(std::string text, std::size_t caret) {
    if (text != m_text) {
        m_text = text;
        // Comes before the event, so listeners find the label and caret already updated. Unchanged
        // text leaves the caret where it is.
        MoveCaret(caret);
        ValueChangedEvent.InvokeSafely(text);
    }
}

void InputField::MoveCaret(std::size_t caret) {
    m_caret = std::min(caret, m_text.size());
    // `SetText` can run before `Awake` has made the caret node. The text and offset are kept, and
    // `Awake` draws them.
    if (!m_caretNode || !m_label) {
        return;
    }
    m_label->SetText(m_text);
    if (m_placeholder) {
        m_placeholder->SetActive(m_text.empty() && !IsFocused());
    }
    // Restarting the blink on each move keeps the caret visible for a full interval after it.
    m_blink.Stop();
    m_caretNode->SetActive(IsFocused());
    if (IsFocused()) {
        const Rect place = m_label->CaretRect(m_caret);
        m_caretNode->SetSize({CaretWidth, place.Size().y});
        m_caretNode->SetLocalPosition(place.Center());
        m_blink = StartRoutine(Blink());
    }
}

// Has no end of its own: `MoveCaret` stops it through `m_blink`. It waits in real time.
Routine InputField::Blink() {
    while (true) {
        co_await RealSeconds(BlinkSeconds);
        m_caretNode->SetActive(!m_caretNode->IsActiveSelf());
    }
}

} // namespace Vektal
