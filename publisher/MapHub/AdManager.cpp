/*
 * Decides whether a placement may offer an ad, shows it through one shared ad client and reports
 * back to the caller when it is over. Init connects the client and its events. Show raises
 * m_adsShowing, OnClosed and OnShowFailed lower it, and EndAd runs the stored callback once
 * nothing is showing and nothing of a row is left. Interstitials are loaded one at a time, and
 * OnLoaded shows the next of a row. View counts live in the player's data and the last
 * interstitial's level in Preferences, where CheckRequirements reads them again.
 */
#include "publisher/MapHub/AdManager.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Clock.h"
#include "platform/Platform.h"
#include "publisher/Ads/AdAudience.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "services/CloudServices/ConfigData.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {
namespace {

constexpr int Unlimited = -1;
constexpr int ViewFailed = 0;
constexpr int ViewCompleted = 1;
/// The player's level when the last interstitial was shown.
constexpr std::string_view InterstitialLevelKey = "LastInterstitialLevel";

// The stored count matters only on the UTC date of the last view. With viewsPerDay 3 and
// timesViewed 3 the answer is no today, and yes tomorrow although the count still says 3.
// Unlimited lifts this cap alone; the other rules still apply.
bool MeetsRules(const RemoteAdData& rules, const PlayerDataManager& player, const AdSaveData& views) {
    const DateTime now = Clock::UtcNow();
    const bool isWithinDailyCap =
        rules.viewsPerDay == Unlimited || views.lastView.Date() != now.Date() || views.timesViewed < rules.viewsPerDay;
    // The comparisons are strict: a completedLevelRequirement of 10 admits players from level 11,
    // and a cooldown has to be fully over.
    return isWithinDailyCap && rules.completedLevelRequirement < player.CurrentPlayerLevel &&
           now > player.RegisterDate.AddDays(rules.ageRequirement) && now > views.lastView.AddMinutes(rules.cooldown) &&
           now > player.SessionTime.AddMinutes(rules.sessionGracePeriod) &&
           now > player.LastPurchaseTime.AddDays(rules.iapGracePeriod);
}

/// The placements' rules go by the clock alone, under which a slow player would get one after every level.
bool HasAdvancedSinceInterstitial(const PlayerDataManager& player) {
    // Until a level is stored, the first interstitial is not held back. Later, with a setting of 3
    // and the last one at level 12, level 14 is too early and level 15 passes.
    return !Preferences::HasKey(InterstitialLevelKey) ||
           player.CurrentPlayerLevel - Preferences::GetInt(InterstitialLevelKey) >=
               Settings::GetInt("publisher.levelsBetweenInterstitials");
}

void UpdateAdSaveData(AdPlacement placement) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (player == nullptr) {
        return;
    }
    const DateTime now = Clock::UtcNow();
    AdSaveData& views = player->AdsData[placement];
    // This has to come before lastView is overwritten, since the old date decides whether the
    // count goes on or starts again at 1.
    views.timesViewed = views.lastView.Date() == now.Date() ? views.timesViewed + 1 : 1;
    views.lastView = now;
    player->SavePlayerData();
    // CheckRequirements applies the level spacing to this placement alone, so no other placement
    // moves the stored level.
    if (placement == AdPlacement::LevelWin) {
        Preferences::SetInt(InterstitialLevelKey, player->CurrentPlayerLevel);
    }
}

} // namespace

AdManager* AdManager::Instance() {
    AdManager* manager = Singleton::Instance();
    return manager != nullptr ? manager : Scenes::CreatePersistent<AdManager>("AdManager");
}

void AdManager::OnApplicationPause(bool paused) {
    if (m_ads) {
        m_ads->OnApplicationPause(paused);
    }
}

Task<> AdManager::Init() {
    co_await NextFrame();
    // Tested after the wait, so that of two calls made in one frame the second finds the client
    // and does not subscribe again.
    if (m_ads) {
        co_return;
    }
    const std::string appKey = Settings::GetString("keys.adsApp");
    if (appKey.empty()) {
        Log::Warning("There will be no ads: the setting keys.adsApp is empty.");
        co_return;
    }
    m_ads = AdAudience::Connect(appKey);
    // The handlers are in place before the first load is requested, so its outcome reaches them.
    m_ads->LoadedEvent.Add(this, &AdManager::OnLoaded);
    m_ads->LoadFailedEvent.Add(this, &AdManager::OnLoadFailed);
    m_ads->OpenedEvent.Add(this, &AdManager::OnOpened);
    m_ads->ShowFailedEvent.Add(this, &AdManager::OnShowFailed);
    m_ads->RewardedEvent.Add(this, &AdManager::OnRewarded);
    m_ads->ClosedEvent.Add(this, &AdManager::OnClosed);
    m_ads->ImpressionEvent.Add(this, &AdManager::OnImpression);
    RequestInterstitial();
}

bool AdManager::CheckRequirements(AdPlacement placement) const {
    // This skips the readiness test as well, so true does not promise a video here.
    // ShowRewardedVideo and ShowInterstitial ask IsReady themselves.
    if (ConfigData::Current().ignoreAdRequirements) {
        return true;
    }
    const RemoteAdData* rules = GetAdDataByPlacement(placement);
    const PlayerDataManager* player = PlayerDataManager::Instance();
    if (rules == nullptr || player == nullptr || !MeetsRules(*rules, *player, player->AdsData.GetOr(placement))) {
        return false;
    }
    // LevelWin is the interstitial placement. A no-ads purchase silences it, while rewarded videos
    // stay on offer.
    if (placement != AdPlacement::LevelWin) {
        return IsReady(AdKind::Rewarded);
    }
    return IsReady(AdKind::Interstitial) && !CheckNoAdsActive() && HasAdvancedSinceInterstitial(*player);
}

// The view is not counted here but in OnRewarded, so a video left early uses up nothing of the
// daily cap.
bool AdManager::ShowRewardedVideo(AdPlacement placement, Action callback, Action reward) {
    if (!IsReady(AdKind::Rewarded) || m_adsShowing > 0) {
        return false;
    }
    m_lastPlacement = placement;
    m_callback = std::move(callback);
    m_reward = std::move(reward);
    Show(AdKind::Rewarded);
    return true;
}

void AdManager::ShowInterstitial(AdPlacement placement, Action callback) {
    // The request waits a frame before loading, so it does not change the readiness test below. It
    // fetches the ad for the next of the row or for a later call.
    RequestInterstitial();
    const RemoteAdData* rules = GetAdDataByPlacement(placement);
    if (rules == nullptr || !IsReady(AdKind::Interstitial) || m_adsShowing > 0) {
        if (callback) {
            callback();
        }
        return;
    }
    m_lastPlacement = placement;
    m_callback = std::move(callback);
    // One is shown now and the others wait for OnLoaded: an instancesPerView of 3 leaves 2. The
    // whole row is counted as one view.
    m_interstitialsRemaining = rules->instancesPerView - 1;
    UpdateAdSaveData(placement);
    Show(AdKind::Interstitial);
}

const RemoteAdData* AdManager::GetAdDataByPlacement(AdPlacement placement) {
    return ConfigData::Current().GetAdData(EnumName(placement));
}

bool AdManager::CheckNoAdsActive() {
    const PlayerDataManager* player = PlayerDataManager::Instance();
    // The period is in days from the purchase: 30 days bought on 1 May end at the same time on 31
    // May. Without a player nothing is in force.
    return player != nullptr && Clock::UtcNow() < player->NoAdsPurchaseDate.AddDays(player->NoAdsPeriod);
}

void AdManager::Show(AdKind kind) {
    // Counted before the client is called, so that a failure reported from inside the call finds
    // the ad already counted.
    ++m_adsShowing;
    m_ads->Show(kind);
}

Task<> AdManager::RequestInterstitial() {
    co_await NextFrame();
    // The exchange raises the flag and tells whether a load was already running, so several
    // requests lead to a single Load. OnLoaded and OnLoadFailed lower the flag again.
    if (m_ads && !std::exchange(m_isLoadingInterstitial, true)) {
        m_ads->Load(AdKind::Interstitial);
    }
}

void AdManager::EndAd() {
    // Runs after each ad, but goes on only after the last one of a row, so the music and the
    // callback come once.
    if (m_adsShowing > 0 || m_interstitialsRemaining > 0) {
        return;
    }
    const PlayerDataManager* player = PlayerDataManager::Instance();
    AudioManager::Instance()->SetBackgroundMusicVolume(player == nullptr || player->IsMusicOn() ? 1 : 0);
    // A reward that was not earned must not be left for a later video.
    m_reward = {};
    // The callback is taken out of the member before it runs, so it may itself start an ad and
    // store a new one.
    if (const Action callback = std::exchange(m_callback, {})) {
        callback();
    }
}

void AdManager::OnLoaded(AdKind /*kind*/) {
    m_isLoadingInterstitial = false;
    // In a row of three, 2 remaining and 1 showing become 1 and 2 if the next loads while the
    // first is open. EndAd holds back until both counts are 0.
    if (m_interstitialsRemaining > 0) {
        --m_interstitialsRemaining;
        Show(AdKind::Interstitial);
        RequestInterstitial();
    }
}

void AdManager::OnLoadFailed(AdKind /*kind*/, const std::string& /*reason*/) {
    m_isLoadingInterstitial = false;
    RequestInterstitial();
    // The player does not wait for the rest of a row.
    if (std::exchange(m_interstitialsRemaining, 0) > 0) {
        // If an ad of the row is still open, EndAd returns at once and the callback follows when
        // that ad closes.
        EndAd();
    }
}

void AdManager::OnOpened(AdKind /*kind*/) {
    AudioManager::Instance()->SetBackgroundMusicVolume(0);
}

void AdManager::OnShowFailed(AdKind kind, const std::string& reason) {
    Log::Warning("{} video failed: {}", kind == AdKind::Rewarded ? "Rewarded" : "Interstitial", reason);
    AnalyticsManager::SendEvent_AdView(m_lastPlacement, ViewFailed);
    --m_adsShowing;
    // One failure gives up the rest of the row; otherwise EndAd would keep waiting for it.
    m_interstitialsRemaining = 0;
    EndAd();
}

void AdManager::OnRewarded() {
    UpdateAdSaveData(m_lastPlacement);
    // Taken out first, so a repeated event cannot pay twice. The other callback is left for EndAd.
    if (const Action reward = std::exchange(m_reward, {})) {
        reward();
    }
    AnalyticsManager::SendEvent_AdView(m_lastPlacement, ViewCompleted);
}

void AdManager::OnClosed(AdKind kind) {
    // An interstitial is complete when it closes. A rewarded video is reported by OnRewarded
    // instead, so closing one early reports no completion.
    if (kind == AdKind::Interstitial) {
        AnalyticsManager::SendEvent_AdView(m_lastPlacement, ViewCompleted);
    }
    --m_adsShowing;
    EndAd();
}

void AdManager::OnImpression(const AdImpression& impression) const {
    Platform::CloudAnalytics().LogEvent("ad_impression", {{"ad_name", EnumName(m_lastPlacement)},
                                                          {"ad_platform", "ironSource"},
                                                          {"ad_source", impression.adNetwork},
                                                          {"ad_unit_name", impression.instanceName},
                                                          {"ad_format", impression.adUnit},
                                                          {"currency", "USD"},
                                                          {"value", impression.revenue}});
}

} // namespace Vektal
