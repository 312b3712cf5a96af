/*
 * Asks for the configured music file once, at the start, and passes the clip that comes back to
 * the audio manager.
 */
#include "BubbleShooterFramework/Audio/PlayMusicFromCdnOnStart.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void PlayMusicFromCdnOnStart::Describe(Fields<PlayMusicFromCdnOnStart>& fields) {
    fields.Add("m_musicFilenameWithExtension", &PlayMusicFromCdnOnStart::m_musicFilenameWithExtension);
}

void PlayMusicFromCdnOnStart::Start() {
    const auto play = [](AudioClip clip) {
        // An empty answer leaves the music that is playing alone.
        if (clip) {
            AudioManager::Instance()->PlayBackgroundMusic(clip);
        }
    };
    if (!m_musicFilenameWithExtension.empty()) {
        ClipRequestedEvent.Invoke(m_musicFilenameWithExtension, WhileAlive(this, play));
    }
}

} // namespace Vektal
