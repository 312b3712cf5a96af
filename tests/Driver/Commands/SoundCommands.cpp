#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Audio/PlayedSounds.h"
#include "engine/Core/PerRun.h"
#include "tests/Driver/Driver.h"

#include <ostream>
#include <ranges>
#include <set>

namespace Vektal {
namespace {

/// What has started, heard or not: since a script last asked, and since the last command that acted, if that came
/// later.
struct Heard {
    std::map<std::string, int> sinceAsked;
    std::map<std::string, int> sinceActed;
};
PerRun<Heard> heard;

/// The commands that only wait, look or check, and so leave what an `expect-sounds` after them hears as it was.
const std::set<std::string, std::less<>> Onlookers = {
    "wait",          "wait-for",     "wait-gone",     "wait-scene",     "wait-until",    "wait-turn",
    "wait-map",      "print",        "expect",        "expect-visible", "expect-hidden", "expect-log",
    "expect-within", "expect-apart", "expect-sounds", "sounds",         "screenshot",    "tree",
    "backdrops",     "board",        "allow-error",   "either",         "if-popup"};

void Listen() {
    for (const auto& [id, count] : PlayedSounds::TakeRecent()) {
        heard->sinceAsked[id] += count;
        heard->sinceActed[id] += count;
    }
}

/// A command that acts begins afresh what the next `expect-sounds` hears: a sound of an earlier step cannot pass for
/// one that this step should have made.
void OnCommandBegins(const std::string& command) {
    if (!Onlookers.contains(command)) {
        Listen();
        heard->sinceActed.clear();
    }
}

/// "Common/Button, Common/PopupOpen x2", or "none"; and the next question starts afresh.
std::string TakeHeard(std::map<std::string, int> Heard::* since) {
    Listen();
    const std::map<std::string, int> taken = std::exchange(*heard, {}).*since;
    std::string text;
    for (const auto& [id, count] : taken) {
        text += fmt::format("{}{}{}", text.empty() ? "" : ", ", id, count > 1 ? fmt::format(" x{}", count) : "");
    }
    return text.empty() ? "none" : text;
}

/// A sound is often a few frames behind the tap that calls for it, as when a popup's entrance begins.
constexpr double LongestSoundWait = 3;

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commandBegins.emplace_back(OnCommandBegins);
    vocabulary.commands["sounds"] = [](Driver& driver, const Words&) {
        driver.Game();
        driver.Output() << "sounds " << TakeHeard(&Heard::sinceAsked) << '\n';
    };
    // Each word is a sound, or several parted by "|" of which one will do, as the tracks that a level draws from.
    vocabulary.commands["expect-sounds"] = [](Driver& driver, const Words& words) {
        std::vector<std::vector<std::string>> wanted;
        for (std::size_t i = 0; i < words.Count(); ++i) {
            std::vector<std::string>& either = wanted.emplace_back();
            for (const auto part : std::views::split(words.Text(i), '|')) {
                const std::string id(part.begin(), part.end());
                if (!AudioClip::Load(id)) {
                    throw DriverError(fmt::format("there is no sound \"{}\"", id));
                }
                either.push_back(id);
            }
        }
        const bool all = driver.TryWaitUntil(
            [&] {
                Listen();
                return std::ranges::all_of(wanted, [](const std::vector<std::string>& either) {
                    return std::ranges::any_of(either,
                                               [](const std::string& id) { return heard->sinceActed.contains(id); });
                });
            },
            LongestSoundWait);
        const std::string was = TakeHeard(&Heard::sinceActed);
        if (!all) {
            throw DriverError(fmt::format("what started was {}", was));
        }
    };
    vocabulary.readings["bgm"] = [](const std::string&) {
        const AudioClip music = AudioManager::Instance()->GetActiveBackgroundMusic();
        return music ? music.Id() : "none";
    };
});

} // namespace
} // namespace Vektal
