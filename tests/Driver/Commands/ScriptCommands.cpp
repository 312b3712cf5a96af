/*
 * Fills the driver's vocabulary with the general script commands, which wait, check and control
 * the game, and with a few readings of its state. Keys written as "name.detail" go through one
 * lookup: Read uses it for the commands that print, expect or wait on a value, and `set` uses it
 * on the table of settings. Both tables are searched when a command runs, so entries added by
 * other extensions are found too. Checks and lookups that fail throw DriverError.
 */
#include "engine/Audio/PlayedSounds.h"
#include "engine/Core/Scenes.h"
#include "engine/Util/Clock.h"
#include "tests/Driver/Target.h"

#include <ostream>

namespace Vektal {
namespace {

/// The entry for "name" or "name.detail", and the detail.
template <class Table>
auto LookUp(const Table& table, const std::string& key) {
    // Splits at the first dot: "sales.minutes-left" finds "sales" and hands on "minutes-left", and
    // later dots stay in the detail. A key without a dot needs the test below, since npos + 1
    // wraps to 0 and would give the whole key as its detail.
    const auto dot = key.find('.');
    const auto found = table.find(key.substr(0, dot));
    if (found == table.end()) {
        // Only the name is checked here; an unknown detail is for the entry itself to reject.
        throw DriverError(fmt::format("there is no key '{}'", key));
    }
    return std::pair(found->second, dot == std::string::npos ? "" : key.substr(dot + 1));
}

std::string Read(Driver& driver, const std::string& key) {
    driver.Game();
    const auto [read, detail] = LookUp(Vocabulary::Get().readings, key);
    return read(detail);
}

void AddWaits(Vocabulary& vocabulary) {
    auto& commands = vocabulary.commands;
    commands["wait"] = [](Driver& driver, const Words& words) { driver.Wait(words.Number(0)); };
    commands["wait-for"] = [](Driver& driver, const Words& words) {
        driver.WaitUntil([&] { return Target::Find(words.Raw(0)).has_value(); }, words.Raw(0));
    };
    // Also met by a target that has not appeared yet, so a script that must see it go waits for it
    // first.
    commands["wait-gone"] = [](Driver& driver, const Words& words) {
        driver.WaitUntil([&] { return !Target::Find(words.Raw(0)); }, words.Raw(0) + " to go");
    };
    commands["wait-scene"] = [](Driver& driver, const Words& words) {
        driver.WaitUntil([&] { return Scenes::ActiveName() == words.Text(0); }, "the scene " + words.Text(0));
    };
    // A wait in vain says what the reading was instead.
    commands["wait-until"] = [](Driver& driver, const Words& words) {
        // Kept outside the condition so that the value of the last try is still there for the
        // message.
        std::string last;
        if (!driver.TryWaitUntil([&] { return (last = Read(driver, words.Text(0))) == words.Rest(1); })) {
            throw DriverError(
                fmt::format("waited {} s in vain for {}: it stayed {}", Driver::LongestWait, words.Rest(0), last));
        }
    };
}

void AddChecks(Vocabulary& vocabulary) {
    auto& commands = vocabulary.commands;
    commands["print"] = [](Driver& driver, const Words& words) {
        driver.Output() << words.Text(0) << ' ' << Read(driver, words.Text(0)) << '\n';
    };
    // Reads once, without waiting, and compares as text, so "1" does not match "1.0".
    commands["expect"] = [](Driver& driver, const Words& words) {
        if (const std::string value = Read(driver, words.Text(0)); value != words.Rest(1)) {
            throw DriverError(fmt::format("{} is {}", words.Text(0), value));
        }
    };
    for (const bool wanted : {true, false}) {
        // Captured by value, because the command outlives the loop's variable.
        commands[wanted ? "expect-visible" : "expect-hidden"] = [wanted](Driver& driver, const Words& words) {
            driver.Game();
            if (Target::Find(words.Raw(0)).has_value() != wanted) {
                throw DriverError(wanted ? "it is not visible" : "it is visible");
            }
        };
    }
    commands["expect-log"] = [](Driver& driver, const Words& words) {
        if (!driver.HasLogged(words.Rest(0))) {
            throw DriverError("the log has no such line");
        }
    };
    commands["allow-error"] = [](Driver& driver, const Words& words) { driver.AllowError(words.Rest(0)); };
    vocabulary.readings["scene"] = [](const std::string&) { return Scenes::ActiveName(); };
    vocabulary.readings["quitting"] = [](const std::string&) { return fmt::to_string(Engine::IsQuitRequested()); };
    vocabulary.readings["played"] = [](const std::string& id) { return std::to_string(PlayedSounds::Count(id)); };
}

void AddControl(Vocabulary& vocabulary) {
    auto& commands = vocabulary.commands;
    commands["set"] = [](Driver& driver, const Words& words) {
        // `set seasonal.progress 5` calls the "seasonal" setting with "progress" and "5".
        const auto [set, detail] = LookUp(Vocabulary::Get().settings, words.Text(0));
        set(driver, detail, words.Rest(1));
    };
    commands["include"] = [](Driver& driver, const Words& words) { driver.RunFile(driver.Resolve(words.Text(0))); };
    commands["scene"] = [](Driver& driver, const Words& words) {
        // Before the boot there is no running game to load into, so the name is kept as the first
        // scene.
        if (driver.HasBooted()) {
            Scenes::Load(words.Text(0));
        } else {
            driver.SetFirstScene(words.Text(0));
        }
        driver.Step();
    };
    commands["clock"] = [](Driver&, const Words& words) { Clock::Advance(TimeSpan::FromMinutes(words.Number(0))); };
    commands["background"] = [](Driver& driver, const Words&) {
        driver.Game().SetFocused(false);
        driver.Game().SetPaused(true);
    };
    // Mirrors `background`: focus is lost first and regained last. Only this one runs a step
    // afterwards.
    commands["foreground"] = [](Driver& driver, const Words&) {
        driver.Game().SetPaused(false);
        driver.Game().SetFocused(true);
        driver.Step();
    };
    commands["restart"] = [](Driver& driver, const Words&) { driver.Restart(); };
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    AddWaits(vocabulary);
    AddChecks(vocabulary);
    AddControl(vocabulary);
});

} // namespace
} // namespace Vektal
