#pragma once

#include "engine/Audio/AudioSource.h"

#include <deque>

namespace Vektal {

/// Lends out audio sources, all on its own node. It only grows.
class AudioSourcePool : public Component {
public:
    static void Describe(Fields<AudioSourcePool>& fields);

    void Awake() override { Prewarm(); }

    /// Silent, at full volume and without a clip.
    [[nodiscard]] AudioSource* GetInstance();
    void Pool(AudioSource* audioSource);
    void Prewarm();

private:
    int m_prewarmCount = 0;
    std::deque<Ref<AudioSource>> m_pool;
};

} // namespace Vektal
