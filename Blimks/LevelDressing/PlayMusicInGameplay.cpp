/*
 * Asks for the level's downloadable music once the level is known, and plays the clip that comes
 * back or, if it is empty, a built-in tune.
 */
#include "Blimks/LevelDressing/PlayMusicInGameplay.h"

#include "Blimks/LevelDressing/GameMusicAudioClips.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "engine/Util/Random.h"

namespace Vektal {

void PlayMusicInGameplay::Describe(Fields<PlayMusicInGameplay>& fields) {
    fields.Base<LevelDresser>();
    fields.Add("m_defaultBossMusic", &PlayMusicInGameplay::m_defaultBossMusic);
    fields.Add("m_defaultLevelMusicClips", &PlayMusicInGameplay::m_defaultLevelMusicClips);
}

void PlayMusicInGameplay::HandleLevelDataLoaded(int /*levelIndex*/, LevelDataPtr levelData) {
    const bool isBossLevel = FlatLevelData::GetIsBossLevel(levelData.get());
    const auto play = [this, isBossLevel](AudioClip clip) {
        AudioManager::Instance()->PlayBackgroundMusic(clip ? clip : DefaultMusic(isBossLevel));
    };
    // `play` reaches the component's own tunes through `this`, so the callback is tied to the
    // component's lifetime.
    GameMusicAudioClips::GetMusic(levelData.get(), WhileAlive(this, play));
}

AudioClip PlayMusicInGameplay::DefaultMusic(bool isBossLevel) const {
    // A boss level with no boss tune set draws from the ordinary tunes, like other levels.
    return isBossLevel && m_defaultBossMusic ? m_defaultBossMusic : Random::Cosmetic().Pick(m_defaultLevelMusicClips);
}

} // namespace Vektal
