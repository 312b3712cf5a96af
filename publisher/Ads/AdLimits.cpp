/*
 * Decides from the given rules and the player's record whether a rewarded ad, an interstitial or a
 * banner may go ahead. An AdRefusal of nullopt allows the ad and a text refuses it, even an empty
 * text. The rewarded checks and the interstitial caps also write to the record: they zero a view
 * counter whose day or window has passed. The Count functions don't look for that, so the matching
 * check has to run before a view is counted, or old views carry over. Times are compared in UTC.
 */
#include "publisher/Ads/AdLimits.h"

#include "publisher/Ads/AdFreeManager.h"
#include "services/Record/BlimksPlayerData.h"

namespace Vektal::Halvex::AdLimits {
namespace {

constexpr double DisabledBackOffSeconds = 60;
constexpr double PurchaseBackOffSeconds = 120;
constexpr double NewPlayerBackOffSeconds = 10;

TimeSpan SinceInstall(const BlimksPlayerData& record) {
    return Clock::UtcNow() - record.timeOfInstall.UtcDateTime();
}

bool IsTooNew(const AdBannerRules& rules, const BlimksPlayerData& record) {
    // Counts fractions of a day: with a minimum of 2, an install 47 hours ago is 1.96 days old and
    // still too new.
    return SinceInstall(record).TotalDays() < rules.minimumAgeInDays;
}

bool HasBoughtLately(const AdBannerRules& rules, const BlimksPlayerData& record) {
    // The grace period is in days and slides with the clock: at 7, any purchase in the last 168
    // hours counts.
    const DateTimeOffset since(Clock::UtcNow().AddDays(-rules.iapGracePeriod));
    return std::ranges::any_of(record.iapPurchaseHistory,
                               [&](const auto& purchase) { return DateTimeOffset(purchase.date) > since; });
}

void RestartOnNewDay(int& views, DateTime lastView) {
    // The day changes at midnight UTC, not at the player's midnight.
    if (lastView.Date() != Clock::UtcNow().Date()) {
        views = 0;
    }
}

AdRefusal CheckDaily(const DailyAdLimits& limits, const BlimksPlayerData& record, int& views, DateTime lastView) {
    if (SinceInstall(record).TotalHours() < limits.minHrsSinceInstallToView) {
        // Still a refusal, only without a text, because callers can tell it from nullopt.
        return "";
    }
    if (record.lastLevelCompleted < limits.minimumLevel) {
        return "Rewarded Ad load aborted: Not past required level.";
    }
    RestartOnNewDay(views, lastView);
    if (views >= limits.sharedViewsPerDay) {
        return "Rewarded Ad load aborted: Too many views today.";
    }
    // The cooldown runs across midnight although the counter restarts. With a sharedTimer of 30, a
    // view at 23:50 still refuses at 00:05, and the first pass comes just after 00:20.
    if (Clock::UtcNow() <= lastView.AddMinutes(limits.sharedTimer)) {
        return "Rewarded Ad load aborted: Cooldown not yet completed.";
    }
    return std::nullopt;
}

AdRefusal CheckWindow(const WindowedAdLimits& limits, const BlimksPlayerData& record, int& views, DateTime firstView,
                      std::string_view name) {
    // The window is counted from its first view, whatever the record's field names say. With a
    // cadence of 60 and maxViews of 2, views at 10:00 and 10:20 refuse a third until just after
    // 11:00. The counter then drops to 0, and the next counted view opens a new window.
    if (firstView.AddMinutes(limits.cadence) < Clock::UtcNow()) {
        views = 0;
    }
    if (record.lastLevelCompleted < limits.minimumLevel) {
        return fmt::format("Rewarded Ad load aborted: Not past required level for {} ad.", name);
    }
    if (views >= limits.maxViews) {
        return fmt::format("Rewarded Ad load aborted: Too many {} ad views.", name);
    }
    return std::nullopt;
}

} // namespace

AdRefusal CheckRewarded(const RewardedAdRules& rules, AdLocation placement, BlimksPlayerData& record) {
    switch (placement) {
    case AdLocation::INGAMEBOOSTER:
        return CheckWindow(rules.inGame, record, record.rvInGameBoosterViews, record.rvLastViewInGameBooster,
                           "in game");
    case AdLocation::COLLECTIONCOINS:
        return CheckWindow(rules.collection, record, record.rvCollectionViews,
                           record.rvLastViewTimeCollection.UtcDateTime(), "collection");
    case AdLocation::POSTLEVELDOUBLEBLIMKBERRY:
        return CheckDaily(rules.berries, record, record.rvViewsTodayDoubleBerries, record.rvLastViewTimeDoubleBerries);
    case AdLocation::WIMBOPRANKEVENT:
        // The hook may be unset, which counts as the event being off.
        if (!ChooseOneEventIsOn || !ChooseOneEventIsOn()) {
            return "Rewarded Ad load aborted: The choose-one event is not on.";
        }
        if (record.retryTimesChooseOneEvent >= ChooseOneStartsWithoutVideo) {
            return "Rewarded Ad load aborted: The choose-one event was started twice today.";
        }
        return std::nullopt;
    default:
        return CheckDaily(rules.general, record, record.rvViewsToday, record.rvLastViewTime.UtcDateTime());
    }
}

void CountRewardedView(AdLocation placement, BlimksPlayerData& record) {
    const DateTime now = Clock::UtcNow();
    switch (placement) {
    case AdLocation::INGAMEBOOSTER:
        // Only the view that takes the counter from 0 to 1 sets the time. Stamping later views too
        // would push the end of the window back with each one.
        if (++record.rvInGameBoosterViews == 1) {
            record.rvLastViewInGameBooster = now;
        }
        break;
    case AdLocation::COLLECTIONCOINS:
        if (++record.rvCollectionViews == 1) {
            record.rvLastViewTimeCollection = DateTimeOffset(now);
        }
        break;
    case AdLocation::POSTLEVELDOUBLEBLIMKBERRY:
        ++record.rvViewsTodayDoubleBerries;
        record.rvLastViewTimeDoubleBerries = now;
        break;
    default:
        // A WIMBOPRANKEVENT view is counted here as well, so it uses up the general daily
        // allowance and restarts its cooldown.
        ++record.rvViewsToday;
        record.rvLastViewTime = DateTimeOffset(now);
    }
}

// The first matching reason sets the wait, so a new player who has just bought something gets 120
// seconds, not 10.
std::optional<BackOff> CheckInterstitialAudience(const InterstitialRules& rules, const BlimksPlayerData& record) {
    if (!rules.enabled) {
        return BackOff{"Interstitial load aborted: Interstitials not enabled", DisabledBackOffSeconds};
    }
    if (HasBoughtLately(rules, record)) {
        return BackOff{"Interstitial load aborted: Within IAP grace period.", PurchaseBackOffSeconds};
    }
    if (IsTooNew(rules, record)) {
        return BackOff{"Interstitial load aborted: Player age requirement not reached", NewPlayerBackOffSeconds};
    }
    return std::nullopt;
}

AdRefusal CheckInterstitialCaps(const InterstitialRules& rules, BlimksPlayerData& record) {
    if (record.lastLevelCompleted < rules.minimumLevel) {
        return "Interstitial load aborted: Minumum level requirement not reached";
    }
    RestartOnNewDay(record.interstitialViewsToday, record.interstitialLastViewTime.UtcDateTime());
    if (record.interstitialViewsToday >= rules.maxViewsPerDay) {
        return "Interstitial load aborted: Too many views today";
    }
    // CountInterstitialView sets the plays back to 0, so with playsPerView at 3 the next
    // interstitial needs three more plays to be recorded.
    if (record.interstitialPlaysSinceView < rules.playsPerView) {
        return "Interstitial load aborted: Cooldown not yet reached";
    }
    return std::nullopt;
}

void CountInterstitialView(BlimksPlayerData& record) {
    record.interstitialPlaysSinceView = 0;
    ++record.interstitialViewsToday;
    record.interstitialLastViewTime = DateTimeOffset(Clock::UtcNow());
}

AdRefusal CheckBanner(const AdBannerRules& rules, const BlimksPlayerData& record) {
    if (!rules.enabled) {
        return "Aborting ad banner display: Ad banners not enabled";
    }
    if (record.lastLevelCompleted < rules.minimumLevel) {
        return "Aborting ad banner display: Ad banner minimum level not reached";
    }
    if (IsTooNew(rules, record)) {
        return "Ad banner aborted: Player age requirement not reached";
    }
    if (HasBoughtLately(rules, record)) {
        return "Ad banner aborted: Within IAP grace period.";
    }
    // Asked only while the rule is active, since IsAdShown doesn't look at the switch itself.
    if (const AdFreeManager& adFree = AdFreeManager::GetInstance(); adFree.IsActive() && !adFree.IsAdShown()) {
        return fmt::format("Aborting ad banner display: {}", AdFreeManager::FreeTimeRefusal);
    }
    return std::nullopt;
}

} // namespace Vektal::Halvex::AdLimits
