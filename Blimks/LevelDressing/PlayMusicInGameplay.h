#pragma once

#include "Blimks/LevelDressing/LevelDresser.h"
#include "engine/Audio/AudioClip.h"

namespace Vektal {

/// Starts the level's music: a downloaded piece if there is one, else one of the built-in tunes.
class PlayMusicInGameplay : public LevelDresser {
public:
    static void Describe(Fields<PlayMusicInGameplay>& fields);

private:
    void HandleLevelDataLoaded(int levelIndex, LevelDataPtr levelData) override;
    [[nodiscard]] AudioClip DefaultMusic(bool isBossLevel) const;

    AudioClip m_defaultBossMusic;
    std::vector<AudioClip> m_defaultLevelMusicClips;
};

} // namespace Vektal
