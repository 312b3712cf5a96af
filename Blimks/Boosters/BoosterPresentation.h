#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Data/Prefab.h"
#include "engine/Data/Resources.h"
#include "model/Rewards/BoosterType.h"

namespace Vektal {

/// What the player sees and hears while a booster arrives. The wait is kept even if there is nothing to show.
struct BoosterShow {
    static void Describe(Fields<BoosterShow>& fields);

    /// Made on the launcher; it plays by itself.
    Prefab animation;
    AudioClip sfx;
    float seconds = 1;
};

/// The boosters' sounds, animations and timings, which all the game's shooters share.
class BoosterPresentation : public DataAsset {
public:
    static void Describe(Fields<BoosterPresentation>& fields);

    OrderedMap<BoosterType, AudioClip> activationSfx;
    BoosterShow moreBubbles{.seconds = 2};
    BoosterShow streakHorizontalZap;
    BoosterShow streakVerticalZap;
    BoosterShow streakSuperFillRate;
    Prefab starBubbleIntroVFXPrefab;
    float starBubblePopDelay = 1;
    float starBubblePopInterval = 0.25f;
    float starBubbleScaleDuration = 0.3f;
};

} // namespace Vektal
