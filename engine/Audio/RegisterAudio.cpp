/*
 * Registers the audio source and has the device opened through the registry's start callbacks.
 */
#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterAudio(Registry& registry) {
    registry.Add<AudioSource>();
    registry.atStart.push_back(&AudioDevice::Open);
}

} // namespace Vektal
