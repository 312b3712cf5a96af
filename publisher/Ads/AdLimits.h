#pragma once

#include "publisher/Ads/AdRules.h"

#include <functional>

namespace Vektal {
class BlimksPlayerData;
}

/// The ad rules, held against the counts in the player's record. A count whose day or window has passed is set back to
/// 0 on the way; nothing here saves.
namespace Vektal::Halvex::AdLimits {

/// A reason to load no interstitial that will last for a while.
struct BackOff {
    std::string reason;
    double seconds = 0;
};

/// Whether the choose-one event is on, told by the event itself when it is created. Until then its placement is
/// refused.
inline std::function<bool()> ChooseOneEventIsOn;
/// From this many starts of the choose-one event in a day on, its retries are not paid by a video.
inline constexpr int ChooseOneStartsWithoutVideo = 2;

[[nodiscard]] AdRefusal CheckRewarded(const RewardedAdRules& rules, AdLocation placement, BlimksPlayerData& record);
void CountRewardedView(AdLocation placement, BlimksPlayerData& record);

[[nodiscard]] std::optional<BackOff> CheckInterstitialAudience(const InterstitialRules& rules,
                                                               const BlimksPlayerData& record);
[[nodiscard]] AdRefusal CheckInterstitialCaps(const InterstitialRules& rules, BlimksPlayerData& record);
void CountInterstitialView(BlimksPlayerData& record);

[[nodiscard]] AdRefusal CheckBanner(const AdBannerRules& rules, const BlimksPlayerData& record);

} // namespace Vektal::Halvex::AdLimits
