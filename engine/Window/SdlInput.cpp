/*
 * Turns one SDL event into at most one engine input event and keeps no state between calls.
 * `TranslateInput` picks the case by event type and hands keys, mouse buttons and fingers to the
 * helpers above it. Positions are brought to window pixels first and then go through
 * `Screen::FromWindow`, so the screen's size must be up to date before events are translated.
 */
#include "engine/Window/SdlInput.h"

#include "engine/Render/Screen.h"

#include <SDL_events.h>

namespace Vektal {
namespace {

/// `count` keys that follow each other in both SDL's codes and ours.
struct KeyRun {
    SDL_Keycode code;
    Key key;
    int count = 1;
};

// The search takes the first run that fits. Several codes may lead to one key: the Back key of a
// phone or browser counts as Escape.
constexpr auto KeyRuns = std::to_array<KeyRun>({
    {SDLK_a, Key::A, 26},
    {SDLK_0, Key::Alpha0, 10},
    {SDLK_F1, Key::F1, 12},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Return},
    {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LEFT, Key::LeftArrow},
    {SDLK_RIGHT, Key::RightArrow},
    {SDLK_UP, Key::UpArrow},
    {SDLK_DOWN, Key::DownArrow},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_LGUI, Key::LeftCommand},
    {SDLK_RGUI, Key::RightCommand},
    {SDLK_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_COMMA, Key::Comma},
    {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash},
    {SDLK_BACKQUOTE, Key::BackQuote},
    {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_RIGHTBRACKET, Key::RightBracket},
    {SDLK_KP_MULTIPLY, Key::KeypadMultiply},
    {SDLK_KP_PLUS, Key::KeypadPlus},
    {SDLK_KP_MINUS, Key::KeypadMinus},
    {SDLK_KP_ENTER, Key::KeypadEnter},
});

std::optional<InputEvent> KeyEvent(const SDL_KeyboardEvent& event) {
    for (const KeyRun& run : KeyRuns) {
        // The distance from the start of the run is the same in both enums: `SDLK_c` lies 2 after
        // `SDLK_a`, which gives the key 2 after `Key::A`. A code below the run gives a negative
        // place and is passed over. This holds only while the keys of a run stay consecutive in
        // `Key`.
        if (const int place = event.keysym.sym - run.code; place >= 0 && place < run.count) {
            // SDL repeats the key-down event while a key is held, and each repeat is passed on as
            // another press.
            return InputEvents::KeyChange{static_cast<Key>(static_cast<int>(run.key) + place),
                                          event.state == SDL_PRESSED};
        }
    }
    return std::nullopt;
}

std::optional<InputEvent> ButtonEvent(const SDL_MouseButtonEvent& event, Vec2 position) {
    const bool down = event.state == SDL_PRESSED;
    switch (event.button) {
    case SDL_BUTTON_LEFT:
        return InputEvents::PointerButton{position, MouseButton::Left, down};
    case SDL_BUTTON_RIGHT:
        return InputEvents::PointerButton{position, MouseButton::Right, down};
    case SDL_BUTTON_MIDDLE:
        return InputEvents::PointerButton{position, MouseButton::Middle, down};
    // Further buttons, such as the side buttons of a mouse, give no input.
    default:
        return std::nullopt;
    }
}

InputEvent FingerEvent(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // SDL reports fingers as fractions of the window, from 0 to 1, so they are scaled by its size
    // and not by `pixelsPerPoint`.
    return InputEvents::Finger{static_cast<int>(event.fingerId),
                               Screen::FromWindow(Vec2(event.x, event.y) * Screen::WindowSize()), phase};
}

} // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, float pixelsPerPoint) {
    // Mouse positions come in window points: at 2 pixels per point, (100, 200) becomes pixel (200,
    // 400).
    const auto onScreen = [&](int x, int y) { return Screen::FromWindow(Vec2(x, y) * pixelsPerPoint); };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return InputEvents::PointerMove{onScreen(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return ButtonEvent(event.button, onScreen(event.button.x, event.button.y));
    case SDL_MOUSEWHEEL:
        // The precise values keep the fractions of a step that touchpads and smooth wheels report.
        return InputEvents::Wheel{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return KeyEvent(event.key);
    case SDL_TEXTINPUT:
        return InputEvents::TextTyped{event.text.text};
    case SDL_FINGERDOWN:
        return FingerEvent(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
        return FingerEvent(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
        return FingerEvent(event.tfinger, TouchPhase::Ended);
    default:
        return std::nullopt;
    }
}

} // namespace Vektal
