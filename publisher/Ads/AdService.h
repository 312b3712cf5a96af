#pragma once

#include "engine/Core/Component.h"
#include "platform/Ads/IAds.h"

#include <map>

namespace Vektal::Halvex {

/// The adapter between `Advertising` and the ad mediation: it knows what is loading and what is loaded, and turns the
/// mediation's events into callbacks. It sits beside `Advertising`.
class AdService : public Component {
public:
    enum class LoadState { Idle, Loading, Loaded };

    /// The steps of one rewarded view. `onClosed` always comes, with whether the video was watched to its end.
    struct RewardedCallbacks {
        std::function<void()> onOpened;
        std::function<void()> onCompleted;
        std::function<void(bool)> onClosed;
    };

    void Start() override { InitSDK(); }
    void OnApplicationPause(bool paused) override;

    void InitSDK();
    [[nodiscard]] bool IsInitialized() const { return m_ads != nullptr; }
    [[nodiscard]] LoadState StateOf(AdKind kind) const;

    // A request is ignored while that kind is loading or loaded.

    void RequestRewardedVideo(std::function<void(bool)> onLoaded);
    [[nodiscard]] bool HasRewardedVideo() const;
    void PlayRewardedVideo(RewardedCallbacks callbacks);

    void RequestInterstitial() { Request(AdKind::Interstitial); }
    /// `onClosed` does not come if it fails to appear.
    void DisplayInterstitial(std::function<void()> onClosed);

    void RequestBanner() { Request(AdKind::Banner); }
    void DestroyBanner();

private:
    void Request(AdKind kind);
    void OnLoadEnded(AdKind kind, bool success);
    void OnOpened(AdKind kind) const;
    void OnVideoCompleted();
    void OnShowEnded(AdKind kind, bool wasShown);

    std::shared_ptr<IAdClient> m_ads;
    std::map<AdKind, LoadState> m_states;
    std::function<void(bool)> m_onRewardedAdLoaded;
    RewardedCallbacks m_rewardedView;
    bool m_didWatchVideo = false;
    std::function<void()> m_onInterstitialClosed;
};

} // namespace Vektal::Halvex
