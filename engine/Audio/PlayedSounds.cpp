#include "engine/Audio/PlayedSounds.h"

#include "engine/Core/PerRun.h"

#include <unordered_map>

namespace Vektal::PlayedSounds {
namespace {

struct Record {
    std::unordered_map<AudioClip, int> counts;
    AudioClip last;
};

PerRun<Record> record;

} // namespace

void Note(AudioClip clip) {
    ++record->counts[clip];
    record->last = clip;
}

int Count(std::string_view id) {
    const AudioClip clip = AudioClip::Load(id);
    if (!clip) {
        throw std::invalid_argument(fmt::format("there is no sound \"{}\"", id));
    }
    return record->counts[clip];
}

AudioClip Last() {
    return record->last;
}

void Clear() {
    *record = {};
}

} // namespace Vektal::PlayedSounds
