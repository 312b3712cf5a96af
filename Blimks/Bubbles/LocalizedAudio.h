#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Component.h"

namespace Vektal {

/// One sound in several languages.
struct LocalizedAudio {
    struct AudioCoupling {
        static void Describe(Fields<AudioCoupling>& fields);

        std::string language;
        AudioClip clip;
    };

    static void Describe(Fields<LocalizedAudio>& fields);

    /// The clip of the current language, or else the first.
    [[nodiscard]] AudioClip Audio() const;

    std::vector<AudioCoupling> locationClips{1};
};

} // namespace Vektal
