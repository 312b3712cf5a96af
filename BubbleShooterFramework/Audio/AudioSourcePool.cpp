/*
 * Hands out audio sources and takes them back, adding a new one to its node when none is waiting.
 * Sources leave from the front of the queue and return to the back.
 */
#include "BubbleShooterFramework/Audio/AudioSourcePool.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void AudioSourcePool::Describe(Fields<AudioSourcePool>& fields) {
    fields.Add("prewarmCount", &AudioSourcePool::m_prewarmCount);
}

AudioSource* AudioSourcePool::GetInstance() {
    if (m_pool.empty()) {
        return GetNode()->AddComponent<AudioSource>();
    }
    AudioSource* source = m_pool.front();
    m_pool.pop_front();
    return source;
}

void AudioSourcePool::Pool(AudioSource* audioSource) {
    // Undoes whatever the borrower set, since GetInstance hands a waiting source out as it is.
    audioSource->Stop();
    audioSource->SetVolume(1);
    audioSource->SetClip({});
    audioSource->SetLoop(false);
    audioSource->SetMuted(false);
    audioSource->SetPlayOnEnable(false);
    m_pool.emplace_back(audioSource);
}

void AudioSourcePool::Prewarm() {
    for (int count = 0; count < m_prewarmCount; ++count) {
        m_pool.emplace_back(GetNode()->AddComponent<AudioSource>());
    }
}

} // namespace Vektal
