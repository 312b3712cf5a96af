#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Audio/PlayedSounds.h"
#include "tests/Driver/Driver.h"

#include <ostream>
#include <ranges>

namespace Vektal {
namespace {

/// What has started since a script last asked, heard or not.
std::map<std::string, int> heard;

void Listen() {
    for (const auto& [id, count] : PlayedSounds::TakeRecent()) {
        heard[id] += count;
    }
}

/// "Common/Button, Common/PopupOpen x2", or "none"; and the next question starts afresh.
std::string TakeHeard() {
    Listen();
    std::string text;
    for (const auto& [id, count] : std::exchange(heard, {})) {
        text += fmt::format("{}{}{}", text.empty() ? "" : ", ", id, count > 1 ? fmt::format(" x{}", count) : "");
    }
    return text.empty() ? "none" : text;
}

/// A sound is often a few frames behind the tap that calls for it, as when a popup's entrance begins.
constexpr double LongestSoundWait = 3;

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["sounds"] = [](Driver& driver, const Words&) {
        driver.Game();
        driver.Output() << "sounds " << TakeHeard() << '\n';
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
                    return std::ranges::any_of(either, [](const std::string& id) { return heard.contains(id); });
                });
            },
            LongestSoundWait);
        const std::string was = TakeHeard();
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
