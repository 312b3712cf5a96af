/*
 * Lists the fields of the sound configuration types by name for the engine's field system, from a
 * whole list down to one clip's settings.
 */
#include "BubbleShooterFramework/Audio/AudioClipConfiguration.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void AudioClipConfiguration::Describe(Fields<AudioClipConfiguration>& fields) {
    fields.Add("volume", &AudioClipConfiguration::volume);
    fields.Add("loop", &AudioClipConfiguration::loop);
    fields.Add("stopBgm", &AudioClipConfiguration::stopBgm);
    fields.Add("isSting", &AudioClipConfiguration::isSting);
    fields.Add("channel", &AudioClipConfiguration::channel);
}

void AudioConfigPair::Describe(Fields<AudioConfigPair>& fields) {
    // AudioManager compares this text with each incoming signal, and several pairs may share one
    // note.
    fields.Add("note", &AudioConfigPair::note);
    fields.Add("audioClip", &AudioConfigPair::audioClip);
    fields.Add("config", &AudioConfigPair::config);
}

void AudioConfigList::Describe(Fields<AudioConfigList>& fields) {
    fields.Add("configurations", &AudioConfigList::configurations);
}

} // namespace Vektal
