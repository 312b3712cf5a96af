#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Object.h"

#include <memory>

namespace Vektal {

/// The loudspeaker, open for one run. Only `AudioSource` speaks to it, naming itself as a voice's owner.
/// Effects are decoded on first use and kept; a long clip is streamed, and cuts off the long clip before it.
class AudioDevice : public Object {
public:
    /// Opens it, unless the run is simulated. If there is no device, the game plays on in silence.
    static void Open();
    /// Null when nothing can be heard.
    [[nodiscard]] static AudioDevice* Current();

    /// Use `Open`. Throws if there is no device.
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice() override;

    void Play(ObjectId owner, AudioClip clip, float volume, bool loop);
    void SetVolume(ObjectId owner, float volume);
    void Stop(ObjectId owner);

private:
    class Effects;
    class Stream;

    void SetPaused(bool paused);

    std::unique_ptr<Effects> m_effects;
    std::unique_ptr<Stream> m_stream;
};

} // namespace Vektal
