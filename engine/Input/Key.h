/*
 * Numbers the keys that input can report and gives each number a name to look it up by. The enum
 * sets the values, the described list repeats its names, and the key count follows from the last
 * value, so a new key has to go into both lists.
 */
#pragma once

#include "engine/Core/Enum.h"

#include <cstddef>

namespace Vektal {

// clang-format off
/// Letters, digits and function keys are contiguous. `ParseEnum<Key>(name, true)` finds a key by its name.
enum class Key {
    // Takes the value 0, so a value-initialised `Key` stands for no key.
    None,
    Escape, Return, Space, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand,
    Minus, Equals, Comma, Period, Slash, BackQuote, LeftBracket, RightBracket,
    KeypadMultiply, KeypadPlus, KeypadMinus, KeypadEnter,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    // F12 has to stay last: `KeyCount` is its value plus one, and a key added after it would fall
    // outside a table of that size.
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
DESCRIBE_ENUM(Key,
    None,
    Escape, Return, Space, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand,
    Minus, Equals, Comma, Period, Slash, BackQuote, LeftBracket, RightBracket,
    KeypadMultiply, KeypadPlus, KeypadMinus, KeypadEnter,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12);
// clang-format on

inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::F12) + 1;

} // namespace Vektal
