#pragma once

#include "BubbleShooterFramework/Audio/AudioClipConfiguration.h"
#include "BubbleShooterFramework/Audio/AudioSourcePool.h"
#include "engine/Core/OrderedMap.h"
#include "engine/Core/Singleton.h"

#include <map>
#include <unordered_map>

namespace Vektal {

/// The one player of sound effects and music, and the keeper of the player's two volumes. It is made from the prefab
/// "AudioManager" when first asked for, and kept across scenes.
class AudioManager : public Component, private Singleton<AudioManager> {
public:
    static constexpr int NoId = -1;
    static constexpr float StingVolumeMultiplier = 0.3f;

    static void Describe(Fields<AudioManager>& fields);
    /// Never null.
    static AudioManager* Instance();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // These give false, and `NoId`, for an empty clip and for one that was already started in this frame.

    bool PlaySoundEffect(AudioClip clip);
    bool PlaySoundEffect(AudioClip clip, int& storeId);
    bool PlaySoundEffect(AudioClip clip, AudioClipConfiguration config, int& storeId);
    /// The volume and the looping stay with the clip for its later plays.
    bool PlaySoundEffect(AudioClip clip, float volume, bool looping, int& storeId);
    bool PlaySoundEffect(AudioClip clip, float volume);
    /// False if it was played this way within the last second of game time.
    bool PlaySFXOnceWithinOneSecond(AudioClip sfx);

    void StopSoundEffect(int id);
    [[nodiscard]] bool IsSoundEffectPlaying(int id) const;
    int GetId() { return m_nextId++; }

    /// The old music fades out for a second, then the new one in. The music that is playing just goes on.
    void PlayBackgroundMusic(AudioClip clip);
    void PlayBackgroundMusic(AudioClip clip, float volume) {
        PlayBackgroundMusic(clip, AudioClipConfiguration{volume});
    }
    void PlayBackgroundMusic(AudioClip clip, const AudioClipConfiguration& config);
    void StopBackgroundMusic(float fadeDuration);
    [[nodiscard]] AudioClip GetActiveBackgroundMusic() const { return m_activeBgm ? m_activeBgm->Clip() : AudioClip(); }

    /// From 0 to 1, and stored for later runs.
    [[nodiscard]] float SfxVolume() const { return m_sfxVolume; }
    [[nodiscard]] float BgmVolume() const { return m_bgmVolume; }
    void SetSoundEffectsVolume(float volume);
    void SetBackgroundMusicVolume(float volume);
    void SetChannelVolume(int channel, float volume);
    [[nodiscard]] bool StingPlaying() const { return !m_stingsPlaying.empty(); }

    /// Plays the configured sounds whose note is `signal`.
    void ReadSignal(const std::string& signal);
    /// Stops the looping signal sounds whose clip, not note, has that name.
    void ReadSignalStop(const std::string& signal);
    void ReadSignalMusic(const std::string& signal);
    /// Stops all looping signal sounds, as on each scene load.
    void StopAudiosLoop();

private:
    friend class Singleton<AudioManager>;

    struct SoundEffect {
        Ref<AudioSource> source;
        AudioClipConfiguration config;
    };

    [[nodiscard]] AudioSourcePool* SourcePool() const { return GetNode()->GetOrAddComponent<AudioSourcePool>(); }
    void ApplyVolume(const SoundEffect& effect) const;
    void ApplyEffectVolumes() const;
    void ApplyMusicVolume() const;
    [[nodiscard]] float MusicVolume() const { return m_bgmVolume * (StingPlaying() ? StingVolumeMultiplier : 1); }
    Routine Recycle();
    Routine FadeIn(Ref<AudioSource> source, float volumeFactor, bool delayed);
    static Routine FadeOut(Ref<AudioSource> source, float seconds);

    std::vector<AudioConfigPair> m_configurations;
    std::unordered_map<AudioClip, AudioClipConfiguration> m_audioClipConfigurations;
    float m_sfxVolume = 1;
    float m_bgmVolume = 1;
    OrderedMap<int, float> m_channelVolumes;

    int m_nextId = 0;
    /// Those started and not yet recycled, by id.
    std::map<int, SoundEffect> m_soundEffects;
    std::unordered_map<AudioClip, std::int64_t> m_frameLastPlayed;
    std::unordered_map<AudioClip, double> m_playOnceBlockedUntil;
    /// The clip names of looping signal sounds, by id.
    std::map<int, std::string> m_loopingNow;
    std::vector<int> m_stingsPlaying;
    bool m_stingPlayingLastFrame = false;

    Ref<AudioSource> m_activeBgm;
    RoutineHandle m_fadeIn;
    std::vector<Ref<AudioSource>> m_stoppingBgms;
};

} // namespace Vektal
