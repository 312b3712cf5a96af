/*
 * Keeps two tallies of started sounds and the latest one. `Note` feeds both: `counts` runs until
 * cleared, while `recent` is emptied each time it is taken.
 */
#include "engine/Audio/PlayedSounds.h"

#include "engine/Core/PerRun.h"

#include <unordered_map>

namespace Vektal::PlayedSounds {
namespace {

struct Record {
    std::unordered_map<AudioClip, int> counts;
    std::map<std::string, int> recent;
    AudioClip last;
};

PerRun<Record> record;

} // namespace

void Note(AudioClip clip) {
    ++record->counts[clip];
    ++record->recent[clip.Id()];
    record->last = clip;
}

int Count(std::string_view id) {
    const AudioClip clip = AudioClip::Load(id);
    if (!clip) {
        throw std::invalid_argument(fmt::format("there is no sound \"{}\"", id));
    }
    // A sound that has not been played gets an entry of 0 here.
    return record->counts[clip];
}

AudioClip Last() {
    return record->last;
}

std::map<std::string, int> TakeRecent() {
    return std::exchange(record->recent, {});
}

void Clear() {
    *record = {};
}

} // namespace Vektal::PlayedSounds
