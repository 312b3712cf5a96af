#pragma once

#include "engine/Audio/AudioClip.h"

#include <map>

/// The record of what has been started in this run, at any volume, so that tests can hear without a device.
namespace Vektal::PlayedSounds {

void Note(AudioClip clip);
/// Throws if there is no sound with that id, so that a misspelt one cannot pass for silence.
[[nodiscard]] int Count(std::string_view id);
[[nodiscard]] AudioClip Last();
/// How often each sound has started since the last call (or the start of the run), by id.
[[nodiscard]] std::map<std::string, int> TakeRecent();
void Clear();

} // namespace Vektal::PlayedSounds
