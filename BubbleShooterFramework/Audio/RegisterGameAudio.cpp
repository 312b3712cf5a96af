/*
 * Makes the audio components known to the registry and hooks the audio manager into the program's
 * start, so that sound requests from the engine end up in its PlaySoundEffect.
 */
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Audio/PlayMusicFromCdnOnStart.h"
#include "BubbleShooterFramework/Audio/SoundEffectComponents.h"
#include "engine/Audio/SoundRequests.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterGameAudio(Registry& registry) {
    registry.Add<AudioManager, AudioSourcePool, AudioConfigList, AudioFeedbacks, PlayMusicFromCdnOnStart>();
    registry.Add<ButtonSoundEffects, AttachButtonSounds, ToggleSoundEffects, OneShotAnimationSoundEffect>();
    registry.Add<PopupSoundEffects, PopupSoundEffectsOnce, PlaySoundEffect>();

    // The manager is looked up at each request, so adding this listener does not create it.
    registry.atStart.push_back(
        [] { SoundRequests::PlayEvent.Add([](AudioClip clip) { AudioManager::Instance()->PlaySoundEffect(clip); }); });
    // It must be there to hear the first scene's signals.
    registry.beforeFirstScene.push_back([] { AudioManager::Instance(); });
}

} // namespace Vektal
