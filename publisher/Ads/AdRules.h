#pragma once

#include "publisher/Analytics/AnalyticsTypes.h"

#include <set>

namespace Vektal {
class Object;
class UserResources;
} // namespace Vektal

namespace Vektal::Halvex {

/// So many views on each UTC day, with a pause after each.
struct DailyAdLimits {
    int sharedViewsPerDay = 0;
    /// In minutes.
    int sharedTimer = 0;
    int minHrsSinceInstallToView = 0;
    int minimumLevel = 0;
};

/// So many views in a window of time that opens with the first of them.
struct WindowedAdLimits {
    int maxViews = 0;
    /// In minutes.
    int cadence = 0;
    int minimumLevel = 0;
};

struct RewardedAdRules {
    std::set<AdLocation> allowedPlacements;
    bool useInGameBanners = false;
    DailyAdLimits general;
    DailyAdLimits berries;
    WindowedAdLimits collection;
    WindowedAdLimits inGame;
};

struct AdBannerRules {
    bool enabled = false;
    int minimumLevel = 0;
    int minimumAgeInDays = 0;
    /// In days.
    int iapGracePeriod = 0;
};

struct InterstitialRules : AdBannerRules {
    int playsPerView = 0;
    int maxViewsPerDay = 0;
    /// Before or after a level, as `Advertising::PlayInterstitial` counts.
    int location = 0;
};

/// All that the live-ops service says about the village hub's ads. Until it has, there are none.
struct AdRules {
    /// Throws at a value that does not convert, and keeps what it has not read by then.
    void Load(const UserResources& resources, const Object* logSource);

    RewardedAdRules rewarded;
    InterstitialRules interstitial;
    AdBannerRules banner;
};

/// Why an ad may not be shown, for the log; an empty text is a refusal that is not worth a line.
using AdRefusal = std::optional<std::string>;

} // namespace Vektal::Halvex
