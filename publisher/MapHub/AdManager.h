#pragma once

#include "engine/Core/Singleton.h"
#include "model/Player/AdRecords.h"
#include "platform/Ads/IAds.h"

namespace Vektal {

/// The map hub's ads: whether a placement may offer one now, and the showing of it. It is kept across scenes, and has
/// nothing to offer before `Init`.
class AdManager : public Component, private Singleton<AdManager> {
public:
    using Action = std::function<void()>;

    /// Never null: one is made if there is none.
    static AdManager* Instance();

    void Awake() override { ClaimPersistentInstance(); }
    void OnApplicationPause(bool paused) override;

    /// The title awaits it, after the remote configuration. Later calls change nothing.
    Task<> Init();

    /// Ask before showing a watch-ad button. False for a placement that has no rules.
    [[nodiscard]] bool CheckRequirements(AdPlacement placement) const;
    /// `reward` runs if the video is watched to its end, and `callback` when it has gone or has failed to appear. With
    /// no video to show, this gives false and neither runs.
    bool ShowRewardedVideo(AdPlacement placement, Action callback, Action reward);
    /// Shows as many in a row as the placement's rules say. `callback` always runs: at once if there is none to show.
    void ShowInterstitial(AdPlacement placement, Action callback);

    /// Null if the configuration has no rules for it.
    [[nodiscard]] static const RemoteAdData* GetAdDataByPlacement(AdPlacement placement);
    /// Whether the player's no-ads purchase is in force.
    [[nodiscard]] static bool CheckNoAdsActive();

private:
    friend class Singleton<AdManager>;

    [[nodiscard]] bool IsReady(AdKind kind) const { return m_ads && m_ads->IsReady(kind); }
    void Show(AdKind kind);
    Task<> RequestInterstitial();
    void EndAd();

    void OnLoaded(AdKind kind);
    void OnLoadFailed(AdKind kind, const std::string& reason);
    void OnOpened(AdKind kind);
    void OnShowFailed(AdKind kind, const std::string& reason);
    void OnRewarded();
    void OnClosed(AdKind kind);
    void OnImpression(const AdImpression& impression) const;

    std::shared_ptr<IAdClient> m_ads;
    Action m_callback;
    Action m_reward;
    AdPlacement m_lastPlacement{};
    bool m_isLoadingInterstitial = false;
    /// Those of the current request that have not been asked to show yet, and those that have and are not over.
    int m_interstitialsRemaining = 0;
    int m_adsShowing = 0;
};

} // namespace Vektal
