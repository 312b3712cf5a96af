#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Event.h"

/// Clips, effects and widgets name their sounds but do not play them: whoever keeps the player's volumes answers.
namespace Vektal::SoundRequests {

inline Event<AudioClip> PlayEvent;

inline void Play(const AudioClip& clip) {
    if (clip) {
        PlayEvent.InvokeSafely(clip);
    }
}

} // namespace Vektal::SoundRequests
