#pragma once

#include "engine/Audio/AudioClip.h"

/// The record of what has been started in this run, at any volume, so that tests can hear without a device.
namespace Vektal::PlayedSounds {

void Note(AudioClip clip);
/// Throws if there is no sound with that id, so that a misspelt one cannot pass for silence.
[[nodiscard]] int Count(std::string_view id);
[[nodiscard]] AudioClip Last();
void Clear();

} // namespace Vektal::PlayedSounds
