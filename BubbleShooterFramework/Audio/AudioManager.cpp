/*
 * Plays sound effects and background music on pooled audio sources. Sounds start by a direct call
 * or by a signal matched against the configured pairs that Awake loads. An effect is tracked by id
 * until Recycle finds it silent and returns its source to the pool. Music has one active source;
 * stopping it hands that source to a fade-out, after which it is recycled as well. The effect and
 * music volumes are kept in Preferences and applied again to what is playing when they change.
 */
#include "BubbleShooterFramework/Audio/AudioManager.h"

#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"

namespace Vektal {

namespace {

constexpr std::string_view SfxVolumeKey = "sfxVolume";
constexpr std::string_view BgmVolumeKey = "bgmVolume";
constexpr float MusicFadeSeconds = 1;
constexpr float SignalMusicFadeSeconds = 0.5f;
constexpr float RecycleSeconds = 1;
constexpr float PlayOnceSeconds = 1;

} // namespace

void AudioManager::Describe(Fields<AudioManager>& fields) {
    fields.Method("ReadSignal", &AudioManager::ReadSignal);
    fields.Method("ReadSignalStop", &AudioManager::ReadSignalStop);
    fields.Method("ReadSignalMusic", &AudioManager::ReadSignalMusic);
}

AudioManager* AudioManager::Instance() {
    // The first call creates the manager from its prefab. The second lookup relies on Awake having
    // claimed the instance during Instantiate.
    if (Singleton::Instance() == nullptr) {
        Instantiate(Prefab::Load("AudioManager"))->SetName("AudioManager");
    }
    return Singleton::Instance();
}

void AudioManager::Awake() {
    // A manager that fails to claim the instance loads no volumes and no configurations.
    if (!ClaimPersistentInstance()) {
        return;
    }
    m_sfxVolume = Clamp01(Preferences::GetFloat(SfxVolumeKey, 1));
    m_bgmVolume = Clamp01(Preferences::GetFloat(BgmVolumeKey, 1));
    for (const AudioConfigList* list : Resources::LoadAll<AudioConfigList>(AudioConfigList::Folder)) {
        for (const AudioConfigPair& pair : list->configurations) {
            m_configurations.push_back(pair);
            // The first configuration of a clip wins for plain calls, while m_configurations keeps
            // every pair for signals. If a clip is listed at volume 0.5 and again at 0.8, a plain
            // call uses 0.5 and a signal uses the volume of its own pair.
            m_audioClipConfigurations.try_emplace(pair.audioClip, pair.config);
        }
    }
}

void AudioManager::OnEnable() {
    Scenes::LoadedEvent.Add(this, [this](const std::string& /*scene*/) { StopAudiosLoop(); });
}

void AudioManager::OnDisable() {
    Scenes::LoadedEvent.RemoveAll(this);
}

void AudioManager::Start() {
    StartRoutine(Recycle());
}

void AudioManager::Update() {
    // Finished stings are dropped first, so the comparison below sees the present state.
    std::erase_if(m_stingsPlaying, [this](int id) { return !IsSoundEffectPlaying(id); });
    // The exchange stores the new state and yields the old one, so the music volume is applied
    // only in the frame where a sting begins or the last one ends.
    if (std::exchange(m_stingPlayingLastFrame, StingPlaying()) != StingPlaying()) {
        ApplyMusicVolume();
    }
}

bool AudioManager::PlaySoundEffect(AudioClip clip) {
    int id = NoId;
    return PlaySoundEffect(clip, id);
}

bool AudioManager::PlaySoundEffect(AudioClip clip, int& storeId) {
    return PlaySoundEffect(clip, m_audioClipConfigurations[clip], storeId);
}

bool AudioManager::PlaySoundEffect(AudioClip clip, float volume) {
    int id = NoId;
    return PlaySoundEffect(clip, volume, false, id);
}

bool AudioManager::PlaySoundEffect(AudioClip clip, float volume, bool looping, int& storeId) {
    // Changes the stored configuration and keeps its other settings, such as the channel. A later
    // plain call for this clip plays with the same volume and loop.
    AudioClipConfiguration& config = m_audioClipConfigurations[clip];
    config.volume = volume;
    config.loop = looping;
    return PlaySoundEffect(clip, config, storeId);
}

// The other overloads end here. It returns false, with storeId at NoId, for an empty clip or one
// already started in this frame.
bool AudioManager::PlaySoundEffect(AudioClip clip, AudioClipConfiguration config, int& storeId) {
    storeId = NoId;
    if (!clip) {
        return false;
    }
    // Several requests for one clip in a frame would only add up to a louder sound. If it is
    // played in frame 10, a second request in frame 10 is refused, and one in frame 11 plays.
    const auto [lastPlayed, isFirst] = m_frameLastPlayed.try_emplace(clip, Time::Frame());
    if (!isFirst && std::exchange(lastPlayed->second, Time::Frame()) == Time::Frame()) {
        return false;
    }

    storeId = GetId();
    const SoundEffect& effect = m_soundEffects[storeId] = {SourcePool()->GetInstance(), config};
    effect.source->SetClip(clip);
    effect.source->SetLoop(config.loop);
    // Set before Play, so that a pooled source does not start at the volume of its last use.
    ApplyVolume(effect);
    effect.source->Play();
    if (config.stopBgm) {
        StopBackgroundMusic(MusicFadeSeconds);
    }
    if (config.isSting) {
        m_stingsPlaying.push_back(storeId);
    }
    return true;
}

bool AudioManager::PlaySFXOnceWithinOneSecond(AudioClip sfx) {
    // A refused call does not extend the block: after a play at 12.0 seconds, calls are refused
    // until 13.0, however many come.
    double& blockedUntil = m_playOnceBlockedUntil[sfx];
    if (Time::Now() < blockedUntil) {
        return false;
    }
    blockedUntil = Time::Now() + PlayOnceSeconds;
    PlaySoundEffect(sfx);
    return true;
}

// Only silences the source; its entry stays until Recycle removes it. An unknown or recycled id is
// ignored.
void AudioManager::StopSoundEffect(int id) {
    if (const auto found = m_soundEffects.find(id); found != m_soundEffects.end()) {
        found->second.source->Stop();
    }
}

bool AudioManager::IsSoundEffectPlaying(int id) const {
    const auto found = m_soundEffects.find(id);
    return found != m_soundEffects.end() && found->second.source->IsPlaying();
}

void AudioManager::PlayBackgroundMusic(AudioClip clip) {
    if (clip.Name() != GetActiveBackgroundMusic().Name()) {
        PlayBackgroundMusic(clip, 1);
    }
}

void AudioManager::PlayBackgroundMusic(AudioClip clip, const AudioClipConfiguration& config) {
    if (clip == GetActiveBackgroundMusic()) {
        return;
    }
    // Must be read before the stop, which clears m_activeBgm.
    const bool followsOtherMusic = m_activeBgm != nullptr;
    StopBackgroundMusic(MusicFadeSeconds);
    m_activeBgm = SourcePool()->GetInstance();
    m_activeBgm->SetClip(clip);
    m_activeBgm->SetLoop(true);
    m_fadeIn = StartRoutine(FadeIn(m_activeBgm, config.volume, followsOtherMusic));
}

void AudioManager::StopBackgroundMusic(float fadeDuration) {
    // Clearing the active source first keeps ApplyMusicVolume away from it during the fade. With
    // no music active, nothing happens.
    if (const Ref<AudioSource> source = std::exchange(m_activeBgm, nullptr)) {
        // A fade-in still running would raise the volume while the fade-out lowers it.
        m_fadeIn.Stop();
        m_stoppingBgms.push_back(source);
        StartRoutine(FadeOut(source, fadeDuration));
    }
}

Routine AudioManager::FadeIn(Ref<AudioSource> source, float volumeFactor, bool delayed) {
    if (delayed) {
        // Waits out the fade of the previous music. The waiting source is silent but in neither
        // list that Recycle checks, so it is not taken back.
        co_await RealSeconds(MusicFadeSeconds);
    }
    // Clamped, because a source can get no louder than 1 and the fade would never end.
    const auto target = [&] { return Clamp01(volumeFactor * MusicVolume()); };
    source->SetVolume(0);
    source->Play();
    // The target is worked out anew each frame, so a volume change during the fade is followed.
    // With a target of 0.8 and frames of 0.05 seconds, each step adds 0.04 and the fade takes
    // about 20 frames.
    while (source->Volume() < target()) {
        co_await NextFrame();
        source->SetVolume(source->Volume() + target() * Time::UnscaledDelta() / MusicFadeSeconds);
    }
    // Removes any overshoot of the last step, and drops to the target if it was lowered during the
    // fade.
    source->SetVolume(target());
}

Routine AudioManager::FadeOut(Ref<AudioSource> source, float seconds) {
    const float startVolume = source->Volume();
    // One that has not begun to play may be recycled at any time, so it is let go at once.
    while (seconds > 0 && source->IsPlaying() && source->Volume() > 0) {
        co_await NextFrame();
        // Steps are a share of the starting volume, so the fade lasts the given time whatever that
        // volume was: from 0.6 over 0.5 seconds, a frame of 0.05 seconds takes off 0.06.
        source->SetVolume(source->Volume() - startVolume * Time::UnscaledDelta() / seconds);
    }
    source->Stop();
}

Routine AudioManager::Recycle() {
    const auto recycleIfSilent = [this](AudioSource* source) {
        const bool silent = !source->IsPlaying();
        if (silent) {
            // Returned to the pool in the same pass that erases its entry, so no list keeps a
            // source that may be handed out again.
            SourcePool()->Pool(source);
        }
        return silent;
    };
    while (true) {
        co_await RealSeconds(RecycleSeconds);
        std::erase_if(m_soundEffects, [&](const auto& entry) { return recycleIfSilent(entry.second.source); });
        std::erase_if(m_stoppingBgms, recycleIfSilent);
    }
}

void AudioManager::SetSoundEffectsVolume(float volume) {
    m_sfxVolume = Clamp01(volume);
    Preferences::SetFloat(SfxVolumeKey, m_sfxVolume);
    ApplyEffectVolumes();
}

void AudioManager::SetBackgroundMusicVolume(float volume) {
    m_bgmVolume = Clamp01(volume);
    Preferences::SetFloat(BgmVolumeKey, m_bgmVolume);
    ApplyMusicVolume();
}

// Writes nothing to Preferences, unlike the two setters above. A channel that was never set counts
// as 1.
void AudioManager::SetChannelVolume(int channel, float volume) {
    m_channelVolumes[channel] = volume;
    ApplyEffectVolumes();
}

void AudioManager::ApplyVolume(const SoundEffect& effect) const {
    // The three factors multiply: channel 0.5, clip 0.8 and effects volume 0.5 give 0.2.
    effect.source->SetVolume(m_channelVolumes.GetOr(effect.config.channel, 1) * effect.config.volume * m_sfxVolume);
}

void AudioManager::ApplyEffectVolumes() const {
    for (const auto& [id, effect] : m_soundEffects) {
        ApplyVolume(effect);
    }
}

void AudioManager::ApplyMusicVolume() const {
    // A fade-in follows the volume by itself.
    if (m_activeBgm && !m_fadeIn.IsRunning()) {
        m_activeBgm->SetVolume(MusicVolume());
    }
}

void AudioManager::ReadSignal(const std::string& signal) {
    for (const AudioConfigPair& pair : m_configurations) {
        int id = NoId;
        // Every pair with this note is played. Only loops that really started are remembered, for
        // ReadSignalStop and StopAudiosLoop to end.
        if (pair.note == signal && PlaySoundEffect(pair.audioClip, pair.config, id) && pair.config.loop) {
            m_loopingNow[id] = pair.audioClip.Name();
        }
    }
}

void AudioManager::ReadSignalStop(const std::string& signal) {
    for (const auto& [id, clipName] : m_loopingNow) {
        // Compared with the clip's name, whereas ReadSignal compares with the note. The entries
        // are erased after the loop, so the map does not change while it is walked.
        if (clipName == signal) {
            StopSoundEffect(id);
        }
    }
    std::erase_if(m_loopingNow, [&](const auto& entry) { return entry.second == signal; });
}

void AudioManager::ReadSignalMusic(const std::string& signal) {
    for (const AudioConfigPair& pair : m_configurations) {
        if (pair.note == signal) {
            // Stopping here first uses the shorter fade and leaves no active music, so the new
            // music fades in at once, without the one-second wait.
            StopBackgroundMusic(SignalMusicFadeSeconds);
            PlayBackgroundMusic(pair.audioClip, pair.config);
        }
    }
}

void AudioManager::StopAudiosLoop() {
    // Only loops started by signals are in this map; looping effects started by direct calls play
    // on. The exchange leaves it empty for the next scene.
    for (const auto& [id, clipName] : std::exchange(m_loopingNow, {})) {
        StopSoundEffect(id);
    }
}

} // namespace Vektal
