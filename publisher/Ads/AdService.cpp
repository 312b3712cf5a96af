/*
 * Tracks one load state for each kind of ad: a request moves it from idle to loading, the
 * mediation's answer to loaded or back to idle, and the end of a show to idle again. `InitSDK`
 * must have connected before anything can load. Callbacks handed in by the caller are kept until
 * the matching event arrives.
 */
#include "publisher/Ads/AdService.h"

#include "engine/Storage/Settings.h"
#include "publisher/Ads/AdAudience.h"
#include "publisher/Sdk/HalvexLog.h"

namespace Vektal::Halvex {
namespace {

// Empties the member before the call, so that a repeated event finds nothing to run and the
// callback may itself store a successor.
template <class Callback, class... Arguments>
void CallOnce(Callback& callback, Arguments... arguments) {
    if (const Callback taken = std::exchange(callback, {})) {
        taken(arguments...);
    }
}

} // namespace

void AdService::InitSDK() {
    if (m_ads) {
        return;
    }
    m_ads = AdAudience::Connect(Settings::GetString("keys.adsApp"));
    m_ads->LoadedEvent.Add(this, [this](AdKind kind) { OnLoadEnded(kind, true); });
    m_ads->LoadFailedEvent.Add(this, [this](AdKind kind, const std::string& /*reason*/) { OnLoadEnded(kind, false); });
    m_ads->OpenedEvent.Add(this, &AdService::OnOpened);
    m_ads->RewardedEvent.Add(this, &AdService::OnVideoCompleted);
    m_ads->ClosedEvent.Add(this, [this](AdKind kind) { OnShowEnded(kind, true); });
    m_ads->ShowFailedEvent.Add(this, [this](AdKind kind, const std::string& /*reason*/) { OnShowEnded(kind, false); });
}

void AdService::OnApplicationPause(bool paused) {
    if (m_ads) {
        m_ads->OnApplicationPause(paused);
    }
}

AdService::LoadState AdService::StateOf(AdKind kind) const {
    const auto found = m_states.find(kind);
    return found != m_states.end() ? found->second : LoadState::Idle;
}

void AdService::Request(AdKind kind) {
    if (m_ads && StateOf(kind) == LoadState::Idle) {
        // Set before `Load`, since an answer given during that call would otherwise be overwritten
        // with `Loading`.
        m_states[kind] = LoadState::Loading;
        m_ads->Load(kind);
    }
}

void AdService::RequestRewardedVideo(std::function<void(bool)> onLoaded) {
    m_onRewardedAdLoaded = std::move(onLoaded);
    Request(AdKind::Rewarded);
}

bool AdService::HasRewardedVideo() const {
    // `Loaded` is reached only through an event of `m_ads`, so the first test also keeps a null
    // client from being asked.
    return StateOf(AdKind::Rewarded) == LoadState::Loaded && m_ads->IsReady(AdKind::Rewarded);
}

void AdService::PlayRewardedVideo(RewardedCallbacks callbacks) {
    m_rewardedView = std::move(callbacks);
    m_ads->Show(AdKind::Rewarded);
}

void AdService::DisplayInterstitial(std::function<void()> onClosed) {
    m_onInterstitialClosed = std::move(onClosed);
    // Used up, and no other is to be loaded until this one has gone.
    m_states[AdKind::Interstitial] = LoadState::Loading;
    m_ads->Show(AdKind::Interstitial);
}

void AdService::DestroyBanner() {
    if (m_ads) {
        // Idle also marks the banner as unwanted: `OnLoadEnded` reads it to discard one that
        // arrives later.
        m_states[AdKind::Banner] = LoadState::Idle;
        m_ads->DestroyBanner();
    }
}

void AdService::OnLoadEnded(AdKind kind, bool success) {
    if (kind == AdKind::Banner && StateOf(kind) == LoadState::Idle) {
        DestroyBanner(); // It has come too late for the screen that wanted it.
        return;
    }
    m_states[kind] = success ? LoadState::Loaded : LoadState::Idle;
    if (kind == AdKind::Rewarded) {
        if (!success) {
            HalvexLog::Log(this, "Video failed to load.");
        }
        CallOnce(m_onRewardedAdLoaded, success);
    }
}

void AdService::OnOpened(AdKind kind) const {
    if (kind == AdKind::Rewarded && m_rewardedView.onOpened) {
        m_rewardedView.onOpened();
    }
}

void AdService::OnVideoCompleted() {
    HalvexLog::Log(this, "Video completed.");
    // Kept until the close, which reports it to `onClosed`; the completion callback does not wait
    // for that.
    m_didWatchVideo = true;
    CallOnce(m_rewardedView.onCompleted);
}

void AdService::OnShowEnded(AdKind kind, bool wasShown) {
    m_states[kind] = LoadState::Idle;
    if (kind == AdKind::Rewarded) {
        HalvexLog::Log(this, "Video closed.");
        // Reading the flag also resets it, so a watched video cannot make the next, skipped one
        // count.
        CallOnce(m_rewardedView.onClosed, std::exchange(m_didWatchVideo, false));
    } else if (wasShown) {
        CallOnce(m_onInterstitialClosed);
    }
}

} // namespace Vektal::Halvex
