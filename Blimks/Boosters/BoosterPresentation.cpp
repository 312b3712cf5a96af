/*
 * Binds text keys to the members of the booster asset and of its nested show entries, so that
 * values can be matched to them by name. Each key repeats its member's name, but as a separate
 * string: renaming a member leaves the key as it was.
 */
#include "Blimks/Boosters/BoosterPresentation.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void BoosterShow::Describe(Fields<BoosterShow>& fields) {
    fields.Add("animation", &BoosterShow::animation);
    fields.Add("sfx", &BoosterShow::sfx);
    fields.Add("seconds", &BoosterShow::seconds);
}

void BoosterPresentation::Describe(Fields<BoosterPresentation>& fields) {
    fields.Add("activationSfx", &BoosterPresentation::activationSfx);
    // Its default wait is 2 seconds, where the three streak shows below keep the struct's 1.
    fields.Add("moreBubbles", &BoosterPresentation::moreBubbles);
    fields.Add("streakHorizontalZap", &BoosterPresentation::streakHorizontalZap);
    fields.Add("streakVerticalZap", &BoosterPresentation::streakVerticalZap);
    fields.Add("streakSuperFillRate", &BoosterPresentation::streakSuperFillRate);
    fields.Add("starBubbleIntroVFXPrefab", &BoosterPresentation::starBubbleIntroVFXPrefab);
    fields.Add("starBubblePopDelay", &BoosterPresentation::starBubblePopDelay);
    fields.Add("starBubblePopInterval", &BoosterPresentation::starBubblePopInterval);
    fields.Add("starBubbleScaleDuration", &BoosterPresentation::starBubbleScaleDuration);
}

} // namespace Vektal
