/*
 * Plays sounds through SDL_mixer, by one of two routes chosen by the clip's length. Short clips
 * are decoded, cached and given one of a fixed number of voices; long ones share the mixer's
 * single music stream. Both routes remember the owner of what they play, so later volume and stop
 * calls go to both and take effect only where the owner matches. Opening may fail, and then there
 * is no current device.
 */
#include "engine/Audio/AudioDevice.h"

#include "engine/Core/Engine.h"
#include "engine/Core/PerRun.h"
#include "engine/Data/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Vektal {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
// Sizes both the mixer's channels and `m_voices`, so that a channel number is also an index into
// that array.
constexpr int VoiceCount = 32;
// SDL_mixer reads -1 as all channels when pausing or resuming, and as any group when looking for
// an idle one.
constexpr int EveryVoice = -1;
constexpr int ForEver = -1;
constexpr float StreamedFromSeconds = 10;
/// The mixer just adds its voices, and a cascade of pops over the music must not clip.
constexpr float Headroom = 0.7f;

PerRun<std::unique_ptr<AudioDevice>> currentDevice;

int MixerVolume(float volume) {
    // Full volume gives 1 * 0.7 * 128 = 89.6, rounded to 90 of the mixer's 128.
    return static_cast<int>(std::lround(volume * Headroom * MIX_MAX_VOLUME));
}

std::string FileOf(AudioClip clip) {
    return Resources::Locate(fmt::format("Sound/{}.ogg", clip.Id())).value_or("").string();
}

void WarnUnreadable(AudioClip clip) {
    Log::Warning("The sound {} cannot be played: {}", clip.Id(), Mix_GetError());
}

struct MixerDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

} // namespace

// Holds the decoded samples and notes which owner has which mixer channel. A voice keeps its owner
// after its sound has run out, until it is stopped or taken again.
class AudioDevice::Effects {
public:
    void Play(ObjectId owner, AudioClip clip, float volume, bool loop) {
        Mix_Chunk* samples = SamplesOf(clip);
        if (samples == nullptr) {
            return;
        }
        const int voice = TakeVoice();
        // Loops get the highest rank possible and other sounds a rising number. With all voices
        // busy and ranks 7, 5 and a loop among them, the 5 goes first if it is the lowest.
        m_voices.at(voice) = {owner, loop ? std::numeric_limits<std::uint64_t>::max() : ++m_played};
        // Set before playing, as the channel still has the volume of its last sound.
        Mix_Volume(voice, MixerVolume(volume));
        Mix_PlayChannel(voice, samples, loop ? ForEver : 0);
    }

    void SetVolume(ObjectId owner, float volume) const {
        if (const auto voice = VoiceOf(owner)) {
            Mix_Volume(*voice, MixerVolume(volume));
        }
    }

    void Stop(ObjectId owner) {
        if (const auto voice = VoiceOf(owner)) {
            Mix_HaltChannel(*voice);
            // Forgets the owner, so that its later calls cannot reach a sound that takes over this
            // channel.
            m_voices.at(*voice) = {};
        }
    }

private:
    struct Voice {
        ObjectId owner;
        /// With every voice busy the lowest is cut off: the oldest sound that is not a loop.
        std::uint64_t rank = 0;
    };

    Mix_Chunk* SamplesOf(AudioClip clip) {
        const auto [entry, isNew] = m_samples.try_emplace(clip);
        // A failed load leaves its null entry in the map, so the file is neither tried nor warned
        // about again.
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(FileOf(clip).c_str()));
            if (!entry->second) {
                WarnUnreadable(clip);
            }
        }
        return entry->second.get();
    }

    [[nodiscard]] int TakeVoice() const {
        const int idle = Mix_GroupAvailable(EveryVoice);
        // If all voices loop, the ranks are equal and the first voice is taken.
        return idle >= 0 ? idle
                         : static_cast<int>(std::ranges::min_element(m_voices, {}, &Voice::rank) - m_voices.begin());
    }

    [[nodiscard]] std::optional<int> VoiceOf(ObjectId owner) const {
        const auto found = std::ranges::find(m_voices, owner, &Voice::owner);
        return found != m_voices.end() ? std::optional<int>(found - m_voices.begin()) : std::nullopt;
    }

    std::unordered_map<AudioClip, std::unique_ptr<Mix_Chunk, MixerDeleter>> m_samples;
    std::array<Voice, VoiceCount> m_voices;
    std::uint64_t m_played = 0;
};

// Plays one long clip at a time. Starting another replaces the owner too, so calls from the
// previous owner are then ignored.
class AudioDevice::Stream {
public:
    void Play(ObjectId owner, AudioClip clip, float volume, bool loop) {
        m_owner = owner;
        // Freeing the previous music also halts it.
        m_music.reset(Mix_LoadMUS(FileOf(clip).c_str()));
        SetVolume(owner, volume);
        // The count here is of plays, so 1 means once, whereas `Mix_PlayChannel` counts repeats
        // and takes 0 for that.
        if (!m_music || Mix_PlayMusic(m_music.get(), loop ? ForEver : 1) != 0) {
            WarnUnreadable(clip);
        }
    }

    void SetVolume(ObjectId owner, float volume) const {
        if (owner == m_owner) {
            Mix_VolumeMusic(MixerVolume(volume));
        }
    }

    void Stop(ObjectId owner) {
        if (owner == m_owner) {
            m_music.reset();
            m_owner = {};
        }
    }

private:
    ObjectId m_owner;
    std::unique_ptr<Mix_Music, MixerDeleter> m_music;
};

void AudioDevice::Open() {
    // Leaves the current device null, which callers have to check for.
    if (Engine::Options().simulated) {
        return;
    }
    try {
        *currentDevice = std::make_unique<AudioDevice>();
    } catch (const std::runtime_error& error) {
        Log::Info("No sound device, so the game is silent: {}", error.what());
    }
}

AudioDevice* AudioDevice::Current() {
    return currentDevice->get();
}

AudioDevice::AudioDevice() : m_effects(std::make_unique<Effects>()), m_stream(std::make_unique<Stream>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) != 0) {
        // Copied before the shutdown below, which could overwrite the mixer's message. The
        // shutdown is done by hand because no destructor runs for an object whose constructor
        // throws.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(VoiceCount);
    Engine::PauseEvent.Add(this, &AudioDevice::SetPaused);
}

AudioDevice::~AudioDevice() {
    // Samples and music must be freed while the mixer is still open; left to the members' own
    // destruction, that would happen after it had closed.
    m_effects.reset();
    m_stream.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Play(ObjectId owner, AudioClip clip, float volume, bool loop) {
    // The length comes from the sound index, so no file is opened to decide. A clip of exactly 10
    // seconds is streamed.
    if (clip.Length() >= StreamedFromSeconds) {
        m_stream->Play(owner, clip, volume, loop);
    } else {
        m_effects->Play(owner, clip, volume, loop);
    }
}

void AudioDevice::SetVolume(ObjectId owner, float volume) {
    m_effects->SetVolume(owner, volume);
    m_stream->SetVolume(owner, volume);
}

void AudioDevice::Stop(ObjectId owner) {
    m_effects->Stop(owner);
    m_stream->Stop(owner);
}

void AudioDevice::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(EveryVoice);
        Mix_PauseMusic();
    } else {
        Mix_Resume(EveryVoice);
        Mix_ResumeMusic();
    }
}

} // namespace Vektal
