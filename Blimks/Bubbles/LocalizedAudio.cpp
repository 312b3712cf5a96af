/*
 * Picks the clip whose language string equals the current language, from a list loaded as data.
 */
#include "Blimks/Bubbles/LocalizedAudio.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"

namespace Vektal {

void LocalizedAudio::AudioCoupling::Describe(Fields<AudioCoupling>& fields) {
    fields.Add("language", &AudioCoupling::language);
    fields.Add("clip", &AudioCoupling::clip);
}

void LocalizedAudio::Describe(Fields<LocalizedAudio>& fields) {
    fields.Add("locationClips", &LocalizedAudio::locationClips);
}

AudioClip LocalizedAudio::Audio() const {
    // The comparison is exact, and of two entries for one language the first wins.
    const auto found = std::ranges::find(locationClips, Localization::GetLanguage(), &AudioCoupling::language);
    if (found != locationClips.end()) {
        return found->clip;
    }
    // An empty list gives an empty clip, as `front` needs an element.
    return locationClips.empty() ? AudioClip() : locationClips.front().clip;
}

} // namespace Vektal
