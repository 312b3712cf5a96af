#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Data/Resources.h"

namespace Vektal {

/// How one clip is played.
struct AudioClipConfiguration {
    static void Describe(Fields<AudioClipConfiguration>& fields);

    float volume = 1;
    bool loop = false;
    /// Starting it fades the music out.
    bool stopBgm = false;
    /// The music is lowered while it plays.
    bool isSting = false;
    int channel = 0;
};

struct AudioConfigPair {
    static void Describe(Fields<AudioConfigPair>& fields);

    /// The name of the signal that plays it, if any.
    std::string note;
    AudioClip audioClip;
    AudioClipConfiguration config;
};

/// One feature's configured sounds: an asset under "Config/Sounds".
class AudioConfigList : public DataAsset {
public:
    static constexpr std::string_view Folder = "Config/Sounds";

    static void Describe(Fields<AudioConfigList>& fields);

    std::vector<AudioConfigPair> configurations;
};

} // namespace Vektal
