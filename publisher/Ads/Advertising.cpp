/*
 * Decides when ads are loaded and shown, and books the views in the player's record. The first
 * rules that load without an error start two polling routines, which ask `AdService` for a new ad
 * whenever none is held and the limits allow one. A rewarded view runs from `PlayRewardedVideo`
 * through the adapter's callbacks to `OnRewardedVideoFinished`, with a timer that ends it if they
 * stay away. `m_isWatchingAds` marks the view as running and lets only one ending take effect.
 */
#include "publisher/Ads/Advertising.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Data/TypeInfo.h"
#include "engine/Storage/Preferences.h"
#include "engine/Util/Strings.h"
#include "platform/LiveOps/ILiveOps.h"
#include "platform/Platform.h"
#include "publisher/Ads/AdAudience.h"
#include "publisher/Ads/AdFreeManager.h"
#include "publisher/Ads/AdLimits.h"
#include "publisher/Ads/AdService.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Sdk/HalvexLog.h"
#include "publisher/Sdk/PlayerRecord.h"
#include "services/Constants/GameConstants.h"

namespace Vektal::Halvex {
namespace {

using LoadState = AdService::LoadState;

/// A preference, so that music silenced for an ad comes back even after a crash.
constexpr std::string_view SavedVolumeKey = "AdsSavedBgmVolume";
constexpr double TimeoutSeconds = 5;
constexpr double RewardedPollSeconds = 1.13;
constexpr double InterstitialPollSeconds = 1.04;
constexpr int CohortCount = 20;

// The volume is read and saved before it is set to 0; the other way round, 0 would be what comes
// back.
void SilenceMusic() {
    Preferences::SetFloat(SavedVolumeKey, AudioManager::Instance()->BgmVolume());
    Preferences::Save();
    AudioManager::Instance()->SetBackgroundMusicVolume(0);
}

// Deleting the key makes a second call do nothing, so a volume the player has chosen since is not
// overwritten.
void RestoreMusic() {
    if (Preferences::HasKey(SavedVolumeKey)) {
        AudioManager::Instance()->SetBackgroundMusicVolume(Preferences::GetFloat(SavedVolumeKey));
        Preferences::DeleteKey(SavedVolumeKey);
    }
}

} // namespace

void Advertising::Init() {
    if (Instance() != nullptr) {
        return;
    }
    SetInstance(this);
    m_adService = GetComponent<AdService>();
    if (!m_adService) {
        HalvexLog::Error(this, "Null AdService.");
    }
}

void Advertising::Start() {
    RestoreMusic();
}

Advertising* Advertising::Working() {
    Advertising* ads = Instance();
    const bool works = ads != nullptr && ads->m_adService && ads->m_adService->IsInitialized();
    return works && FindPlayerRecord() != nullptr ? ads : nullptr;
}

// No value means the ad may go ahead. A plain text converts to a refusal, so `return
// Passes("...")` logs it and returns false.
bool Advertising::Passes(const AdRefusal& refusal) const {
    if (refusal && !refusal->empty()) {
        HalvexLog::Log(this, *refusal);
    }
    return !refusal;
}

void Advertising::OnSwrveResourcesUpdated() {
    Advertising* ads = Instance();
    if (ads == nullptr) {
        return;
    }
    try {
        ads->m_rules.Load(Platform::LiveOps().Resources(), ads);
        // Reached only if `Load` did not throw, so after a failed first load the routines wait for
        // a later update. Once they run, further updates just change `m_rules`, which they read
        // anew on each round.
        if (!std::exchange(ads->m_adLoadsInvoked, true)) {
            ads->StartLoadingAds();
        }
    } catch (const std::exception& error) {
        HalvexLog::Error(ads, fmt::format("OnSwrveResourcesUpdated received {}: {}",
                                          Detail::QualifiedTypeName(typeid(error)), error.what()));
    }
}

void Advertising::StartLoadingAds() {
    // The connection refuses them in any case; here they are not even kept loaded.
    if (AdAudience::IsLocked(AdKind::Interstitial)) {
        Log::Info("\nCannot show interstitial ads to minors.");
    } else {
        StartRoutine(KeepInterstitialLoaded());
    }
    if (AdAudience::IsLocked(AdKind::Rewarded)) {
        Log::Info("\nCannot show rewarded ads to minors.");
    } else {
        StartRoutine(KeepRewardedAdLoaded());
    }
}

// One loaded video serves whichever placement plays it, so a single passing set of limits is
// enough to ask for one. A failed load puts the state back to idle, and a later round tries again.
Routine Advertising::KeepRewardedAdLoaded() {
    // The sets of limits that may call for a video, in the order in which they are asked.
    constexpr std::array Placements{AdLocation::WIMBOPRANKEVENT, AdLocation::COLLECTIONCOINS, AdLocation::ANYREWARDED,
                                    AdLocation::POSTLEVELDOUBLEBLIMKBERRY};
    Log::Info("Starting KeepRewardedAdLoaded()");
    while (true) {
        if (Working() != nullptr && m_adService->StateOf(AdKind::Rewarded) == LoadState::Idle &&
            std::ranges::any_of(Placements, [this](AdLocation each) { return AreRewardedAdRequirementsMet(each); })) {
            m_adService->RequestRewardedVideo([](bool success) {
                Analytics::AdView_Event(AdEventType::REQUESTED, AdLocation::ANYREWARDED, {},
                                        success ? "" : "not loaded");
            });
        }
        co_await Seconds(RewardedPollSeconds);
    }
}

Routine Advertising::KeepInterstitialLoaded() {
    while (true) {
        // The wait comes first so that the `continue` below also passes through it; otherwise the
        // loop would spin without yielding.
        co_await Seconds(InterstitialPollSeconds);
        if (Working() == nullptr) {
            continue;
        }
        if (const auto backOff = AdLimits::CheckInterstitialAudience(m_rules.interstitial, ReadPlayerRecord())) {
            HalvexLog::Log(this, backOff->reason);
            // Added to the normal wait: a back-off of 60 seconds puts the next check about 61
            // seconds away.
            co_await Seconds(backOff->seconds);
        } else if (m_adService->StateOf(AdKind::Interstitial) != LoadState::Idle) {
            HalvexLog::Log(this, "Interstial load aborted: Already loaded or currently loading");
        } else if (Passes(AdLimits::CheckInterstitialCaps(m_rules.interstitial, BlimksSaveService::Record()))) {
            m_adService->RequestInterstitial();
        }
    }
}

// Although const, this can change the player's record, because the check sets outdated counts back
// to 0.
bool Advertising::AreRewardedAdRequirementsMet(AdLocation placement) const {
    return Passes(AdLimits::CheckRewarded(m_rules.rewarded, placement, BlimksSaveService::Record()));
}

bool Advertising::IsPlacementEnabled(AdLocation placement) {
    const Advertising* ads = Working();
    return ads != nullptr && ads->m_rules.rewarded.allowedPlacements.contains(placement) &&
           ads->m_adService->HasRewardedVideo();
}

bool Advertising::IsPlacementReady(AdLocation placement) {
    if (IsPlacementEnabled(placement)) {
        return IsGdprAccepted() && Instance()->AreRewardedAdRequirementsMet(placement);
    }
    if (Instance() != nullptr) {
        HalvexLog::Log(Instance(), "Rewarded Ad load aborted: Placement not enabled.");
    }
    return false;
}

// Neither the limits nor the placement's switch are checked again here; `IsPlacementReady` has to
// be asked first. On false, `onVideoFinished` is dropped without being called.
bool Advertising::PlayRewardedVideo(AdLocation placement, std::string_view /*reward*/,
                                    FinishedCallback onVideoFinished) {
    Advertising* ads = Working();
    // The callback never hears of a failure, so the caller has to learn of it here.
    if (ads == nullptr || ads->m_isWatchingAds || !IsGdprAccepted() || !ads->m_adService->HasRewardedVideo()) {
        return false;
    }
    ads->m_currentPlacement = placement;
    ads->m_onRewardedAdFinished = std::move(onVideoFinished);
    ads->ShowRewardedVideo();
    return true;
}

void Advertising::ShowRewardedVideo() {
    SilenceMusic();
    StartTimeout(false);
    // Must be set before the adapter is called, since `OnRewardedVideoFinished` ignores an ending
    // that arrives while no view is running.
    m_isWatchingAds = true;
    // Set when the video starts, so even a skipped one spares the player the next interstitial
    // before a level.
    m_doSkipOneInterstitialPlay = true;
    m_adService->PlayRewardedVideo(
        {.onOpened = WhileAlive(this, [this] { m_timeout.Stop(); }),
         .onCompleted = WhileAlive(this, [this] { OnRewardedVideoCompleted(); }),
         .onClosed = WhileAlive(this, [this](bool didWatch) { OnRewardedVideoFinished(didWatch, true); })});
}

// `isRewardView` is what the view counts as if the time runs out: unwatched if the ad never
// opened, watched once the player has come back from a pause.
void Advertising::StartTimeout(bool isRewardView) {
    m_timeout.Stop();
    m_timeout = CallAfter(TimeoutSeconds, [this, isRewardView] { OnRewardedVideoFinished(isRewardView, false); });
}

void Advertising::OnApplicationPause(bool paused) {
    if (!m_isWatchingAds) {
        return;
    }
    if (paused) {
        // Time spent outside the game must not use up the five seconds; they start afresh on
        // return. If the close is reported within them, its own result counts instead.
        m_timeout.Stop();
    } else {
        // An ad that has led the player out of the game may never report its end.
        StartTimeout(true);
    }
}

// Runs when the video completes, not when it closes. A time-out does not come through here, so it
// can count a view but never calls the callback.
void Advertising::OnRewardedVideoCompleted() {
    if (const FinishedCallback callback = std::exchange(m_onRewardedAdFinished, {})) {
        callback(true);
    }
}

void Advertising::OnRewardedVideoFinished(bool didWatch, bool sendAnalytics) {
    // The adapter may still report a view that the time-out has ended.
    if (!std::exchange(m_isWatchingAds, false)) {
        return;
    }
    RestoreMusic();
    if (didWatch) {
        // Only a watched video uses up the limits of its placement; a skipped one leaves them as
        // they were.
        AdLimits::CountRewardedView(m_currentPlacement, BlimksSaveService::Record());
        SavePlayerRecord();
    } else {
        HalvexLog::Log(this, "Video view was not completed. Will not reward. (If in Editor, this is a test)");
    }
    if (sendAnalytics) {
        Analytics::AdView_Event(didWatch ? AdEventType::REWARDED : AdEventType::SKIPPED, m_currentPlacement);
    }
    if (IPopupService* popups = NewPopupService::Instance()) {
        popups->SetLoadingIndicatorVisible(false);
    }
    m_timeout.Stop();
}

bool Advertising::PlayInterstitial(int placement) {
    Advertising* ads = Working();
    return ads != nullptr && ads->ShowInterstitial(placement);
}

// The caps are not asked here, since `KeepInterstitialLoaded` applies them before it loads an ad.
// True means that the show was requested; the ad may still fail to appear.
bool Advertising::ShowInterstitial(int placement) {
    const AdLocation location =
        placement == BeforeLevel ? AdLocation::INTERSTITIAL_PRELVL : AdLocation::INTERSTITIAL_POSTLVL;
    if (!IsInterstitialMinimumLevelReached()) {
        return Passes("Aborting interstitial display: Interstitials not enabled");
    }
    if (placement != m_rules.interstitial.location) {
        return Passes("Aborting interstitial display: Placement not enabled.");
    }
    // The flag is tested last, so only a call before a level that has passed the placement check
    // uses it up.
    if (placement == BeforeLevel && std::exchange(m_doSkipOneInterstitialPlay, false)) {
        Analytics::AdView_Event(AdEventType::SKIPPED, location);
        return Passes("Aborting interstitial display: Just watched a rewarded ad.");
    }
    // While the ad-free time is active it alone decides, and the grace period from purchases is
    // not looked at.
    if (const AdFreeManager& adFree = AdFreeManager::GetInstance(); adFree.IsActive()) {
        if (!adFree.IsAdShown()) {
            return Passes(fmt::format("Aborting interstitial display: {}", AdFreeManager::FreeTimeRefusal));
        }
    } else if (ReadPlayerRecord().interstitialGracePeriodEndDate > Clock::UtcNow()) {
        return Passes("Aborting interstitial display: Within IAP grace period.");
    }
    if (m_adService->StateOf(AdKind::Interstitial) != LoadState::Loaded) {
        return false;
    }
    Analytics::AdView_Event(AdEventType::STARTED, location);
    HalvexLog::Log(this, "Displaying interstitial");
    // Counted on closing, so an ad that fails to appear does not use up the daily allowance.
    m_adService->DisplayInterstitial([] {
        AdLimits::CountInterstitialView(BlimksSaveService::Record());
        SavePlayerRecord();
    });
    return true;
}

bool Advertising::IsInterstitialMinimumLevelReached() {
    const Advertising* ads = Working();
    return ads != nullptr && ads->m_rules.interstitial.enabled &&
           ReadPlayerRecord().lastLevelCompleted >= ads->m_rules.interstitial.minimumLevel;
}

void Advertising::UpdateInterstitialGracePeriod(const std::string& productID) {
    if (BlimksPlayerData* record = FindPlayerRecord()) {
        DateTime& end = record->interstitialGracePeriodEndDate;
        // Purchases add up: with 3 days left, one that brings 7 ends 10 days from now. If the old
        // end has passed, the 7 days start now. `end` refers into the record, so the save below
        // includes it.
        end = std::max(end, Clock::UtcNow()).AddDays(GameConstants::GetInterstitialGracePeriod(productID));
        SavePlayerRecord();
    }
}

bool Advertising::ShowAdBanner() {
    const Advertising* ads = Working();
    if (ads == nullptr || !ads->Passes(AdLimits::CheckBanner(ads->m_rules.banner, ReadPlayerRecord()))) {
        return false;
    }
    ads->m_adService->RequestBanner();
    return true;
}

void Advertising::DestroyAdBanner() {
    if (const Advertising* ads = Working()) {
        ads->m_adService->DestroyBanner();
    }
}

bool Advertising::UseInGameBanners() {
    return Instance() != nullptr && Instance()->m_rules.rewarded.useInGameBanners;
}

bool Advertising::IsGdprAccepted() {
    return Preferences::GetInt(TargetedAdsConsentPopupShownPlayerprefsKey) == 1;
}

// A name containing "Payer" ends the search. One that passes only the "Nonpayer" test is kept for
// the time being: if number 2 is such a name and number 5 contains "Payer", number 5 is returned.
// An empty result is not remembered, so the next call searches again.
const std::string& Advertising::GetRewardedAdABCohort() {
    if (!m_rewardedAdABCohort.empty()) {
        return m_rewardedAdABCohort;
    }
    for (int number = 1; number <= CohortCount; ++number) {
        const std::string cohort = GameConstants::TryGetString(fmt::format("AB_COHORT_{}", number)).value_or("");
        const bool isPayer = Strings::Contains(cohort, "Payer");
        if (isPayer || Strings::Contains(cohort, "Nonpayer")) {
            m_rewardedAdABCohort = cohort;
        }
        if (isPayer) {
            break;
        }
    }
    return m_rewardedAdABCohort;
}

} // namespace Vektal::Halvex
