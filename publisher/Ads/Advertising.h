#pragma once

#include "engine/Core/Singleton.h"
#include "publisher/Ads/AdRules.h"

namespace Vektal::Halvex {

class AdService;

/// The village hub's ads: it applies the live-ops service's rules, keeps ads loaded, plays them and counts the views in
/// the player's record. It sits on the persistent "Halvex" node; without it, no ad is ever ready.
class Advertising : public Component, public Singleton<Advertising> {
public:
    /// Only ever called with true: a video that is skipped or fails ends without a word.
    using FinishedCallback = std::function<void(bool)>;

    static constexpr std::string_view TargetedAdsConsentPopupShownPlayerprefsKey = "TargetedAdsConsentPopupShown";
    static constexpr int BeforeLevel = 0;
    static constexpr int AfterLevel = 1;

    void Init();
    void Start() override;
    void OnApplicationPause(bool paused) override;

    /// Takes over the rules that the live-ops service holds now.
    static void OnSwrveResourcesUpdated();

    /// Ask before showing a watch-ad button: it tells whether `PlayRewardedVideo` may be called.
    [[nodiscard]] static bool IsPlacementReady(AdLocation placement);
    /// The placement is switched on and there is a video, whatever the limits say.
    [[nodiscard]] static bool IsPlacementEnabled(AdLocation placement);
    /// True if a view has begun.
    static bool PlayRewardedVideo(AdLocation placement, std::string_view reward, FinishedCallback onVideoFinished);

    /// `placement` is `BeforeLevel` or `AfterLevel`. True if one is shown.
    static bool PlayInterstitial(int placement);
    [[nodiscard]] static bool IsInterstitialMinimumLevelReached();
    /// Adds the days without interstitials that a purchase brings.
    static void UpdateInterstitialGracePeriod(const std::string& productID);

    /// True if a banner has been asked for.
    static bool ShowAdBanner();
    static void DestroyAdBanner();
    [[nodiscard]] static bool UseInGameBanners();

    /// Whether the player has opted in at the age gate's consent step. Without that there are no rewarded videos.
    [[nodiscard]] static bool IsGdprAccepted();
    [[nodiscard]] const std::string& GetRewardedAdABCohort();

private:
    /// The instance, if its adapter is up and the player's record is there.
    static Advertising* Working();
    /// Logs the reason if there is one, and tells whether there is none.
    bool Passes(const AdRefusal& refusal) const;

    void StartLoadingAds();
    Routine KeepRewardedAdLoaded();
    Routine KeepInterstitialLoaded();
    [[nodiscard]] bool AreRewardedAdRequirementsMet(AdLocation placement) const;

    void ShowRewardedVideo();
    void StartTimeout(bool isRewardView);
    void OnRewardedVideoCompleted();
    void OnRewardedVideoFinished(bool didWatch, bool sendAnalytics);
    bool ShowInterstitial(int placement);

    AdRules m_rules;
    Ref<AdService> m_adService;
    bool m_adLoadsInvoked = false;
    bool m_doSkipOneInterstitialPlay = false;
    std::string m_rewardedAdABCohort;

    bool m_isWatchingAds = false;
    AdLocation m_currentPlacement = AdLocation::ANYREWARDED;
    FinishedCallback m_onRewardedAdFinished;
    RoutineHandle m_timeout;
};

} // namespace Vektal::Halvex
