/*
 * Turns script lines into pointer, wheel, key and text input. Most commands queue an event and
 * then step the driver, so that the game has handled it before the next line runs. The pointer
 * commands share one signature with the button as a parameter, which lets `right` reuse the same
 * table that serves the left button.
 */
#include "engine/Util/Strings.h"
#include "tests/Driver/Target.h"

namespace Vektal {
namespace {

using PointerCommand = void (*)(Driver&, const Words&, MouseButton);

void Tap(Driver& driver, const Words& words, MouseButton button) {
    TapAt(driver, Target::Await(driver, words.Raw(0)).point, button);
}

void Move(Driver& driver, const Words& words, MouseButton /*button*/) {
    Input::Queue(InputEvents::PointerMove{Target::Await(driver, words.Raw(0)).point});
    driver.Step();
}

// Moves first, with a step of its own, so that the button goes down where the pointer has already
// arrived.
void Press(Driver& driver, const Words& words, MouseButton button) {
    Move(driver, words, button);
    Input::Queue(InputEvents::PointerButton{Input::MousePosition(), button, true});
    driver.Step();
}

// Lets go wherever the pointer is and ignores its words, so `press A`, `move B`, `release` makes a
// drag in separate steps.
void Release(Driver& driver, const Words& /*words*/, MouseButton button) {
    Input::Queue(InputEvents::PointerButton{Input::MousePosition(), button, false});
    driver.Step();
}

void Drag(Driver& driver, const Words& words, MouseButton button) {
    // Both points are settled before the drag begins; the first is not looked up again while the
    // second target is awaited.
    const Vec2 from = Target::Await(driver, words.Raw(0)).point;
    DragBetween(driver, from, Target::Await(driver, words.Raw(1)).point, button);
}

Key KeyNamed(const std::string& name) {
    // A lone digit is looked up by its enum name, so "7" becomes "Alpha7", while "F5" and "10"
    // stay as they are. The test is whether a number was parsed, so "0" counts too.
    const bool isDigit = name.size() == 1 && Strings::ParseInt(name);
    if (const auto key = ParseEnum<Key>(isDigit ? "Alpha" + name : name, true)) {
        return *key;
    }
    throw DriverError(fmt::format("there is no key '{}'", name));
}

// Has to stay above the extension, whose callback reads it: constants of one file are initialised
// from top to bottom.
const OrderedMap<std::string, PointerCommand> PointerCommands{
    {"tap", Tap}, {"move", Move}, {"press", Press}, {"release", Release}, {"drag", Drag}};

const DriverExtension extension([](Vocabulary& vocabulary) {
    auto& commands = vocabulary.commands;
    for (const auto& [name, command] : PointerCommands) {
        commands[name] = [command](Driver& driver, const Words& words) { command(driver, words, MouseButton::Left); };
    }
    commands["right"] = [](Driver& driver, const Words& words) {
        // In `right tap Play`, "tap" picks the command and Tail passes on the rest, so that "Play"
        // is word 0 as it is for a plain `tap`.
        PointerCommands.at(words.Raw(0))(driver, words.Tail(), MouseButton::Right);
    };
    commands["wheel"] = [](Driver& driver, const Words& words) {
        Input::Queue(InputEvents::Wheel{{0, words.Number(0)}});
        driver.Step();
    };
    commands["key"] = [](Driver& driver, const Words& words) { PressKey(driver, KeyNamed(words.Text(0))); };
    for (const bool down : {true, false}) {
        commands[down ? "key-down" : "key-up"] = [down](Driver& driver, const Words& words) {
            Input::Queue(InputEvents::KeyChange{KeyNamed(words.Text(0)), down});
            driver.Step();
        };
    }
    commands["type"] = [](Driver& driver, const Words& words) {
        Input::Queue(InputEvents::TextTyped{words.Rest(0)});
        driver.Step();
    };
});

} // namespace
} // namespace Vektal
