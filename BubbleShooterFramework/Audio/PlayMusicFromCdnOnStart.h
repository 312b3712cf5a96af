#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Component.h"

namespace Vektal {

/// Makes downloaded music the background music when it starts, if there is such music.
class PlayMusicFromCdnOnStart : public Component {
public:
    using Answer = std::function<void(AudioClip)>;

    static void Describe(Fields<PlayMusicFromCdnOnStart>& fields);

    void Start() override;

    /// Asks for the clip of a file. Whoever keeps the downloads answers, but only for a file that it has.
    static inline Event<std::string, Answer> ClipRequestedEvent;

private:
    std::string m_musicFilenameWithExtension;
};

} // namespace Vektal
