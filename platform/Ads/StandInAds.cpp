#include "platform/Ads/StandInAds.h"

#include "engine/Core/Time.h"
#include "engine/Storage/Settings.h"
#include "platform/StandIns/ServiceSwitch.h"
#include "platform/StandIns/StandInScreen.h"

#include <set>

namespace Vektal {
namespace {

constexpr std::string_view VideoName = "TestAd";
constexpr std::string_view BannerName = "TestBanner";
/// Callers ask again as soon as a load has failed.
constexpr double FailedLoadSeconds = 2;
constexpr double RevenuePerView = 0.01;

/// True when it ran to its end. It belongs to no client, so the screen goes even if the client does.
Task<bool> PlayVideo() {
    const Ref<StandInScreen> screen = StandInScreen::Open(VideoName);
    const Task<int> skipped = screen->Choice();
    const float length = Settings::GetSeconds("standIns.adSeconds");
    for (float shown = 0; shown < length && !skipped.IsDone(); shown += Time::UnscaledDelta()) {
        screen->SetProgress(shown / length);
        co_await NextFrame();
    }
    const bool watched = !skipped.IsDone();
    StandInScreen::Close(screen);
    co_return watched;
}

class Client : public IAdClient, public Object {
public:
    ~Client() override { StandInScreen::Close(m_banner); }

    void Load(AdKind kind) override { LoadAd(kind); }

    bool IsReady(AdKind kind) const override {
        return ServiceSwitch::Works(Service::Ads) && (kind == AdKind::Rewarded || m_loaded.contains(kind));
    }

    void Show(AdKind kind) override { ShowAd(kind); }

    void DestroyBanner() override {
        m_loaded.erase(AdKind::Banner);
        StandInScreen::Close(std::exchange(m_banner, nullptr));
    }

    void SetTargetingAllowed(bool allowed) override { m_isTargeted = allowed; }

    void OnApplicationPause(bool /*paused*/) override {} // The placeholder runs on frames, and so pauses with the game.

private:
    Task<> LoadAd(AdKind kind) {
        if (!(co_await ServiceSwitch::Reach(Service::Ads)).Works()) {
            co_await RealSeconds(FailedLoadSeconds);
            LoadFailedEvent.InvokeSafely(kind, "No ad is available");
            co_return;
        }
        m_loaded.insert(kind);
        if (kind == AdKind::Banner && !m_banner) {
            m_banner = StandInScreen::Open(BannerName);
        }
        LoadedEvent.InvokeSafely(kind);
    }

    // A handler may drop this client, so each event is followed by a wait, at which the task then ends.
    Task<> ShowAd(AdKind kind) {
        const bool ready = kind != AdKind::Banner && IsReady(kind);
        if (kind == AdKind::Interstitial) {
            m_loaded.erase(kind);
        }
        co_await NextFrame();
        if (!ready) {
            ShowFailedEvent.InvokeSafely(kind, "No ad is ready");
            co_return;
        }
        // One that is asked for during another follows it, so that several can be shown in a row.
        co_await While([] { return StandInScreen::Find(VideoName) != nullptr; });
        const Task<bool> video = PlayVideo();
        OpenedEvent.InvokeSafely(kind);
        co_await NextFrame();
        const std::string unit = kind == AdKind::Rewarded ? "rewarded_video" : "interstitial";
        ImpressionEvent.InvokeSafely(
            {"stand-in", m_isTargeted ? "targeted placeholder" : "placeholder", unit, RevenuePerView});
        co_await NextFrame();
        if (co_await video && kind == AdKind::Rewarded) {
            RewardedEvent.InvokeSafely();
            co_await NextFrame();
        }
        ClosedEvent.InvokeSafely(kind);
    }

    std::set<AdKind> m_loaded;
    Ref<StandInScreen> m_banner;
    bool m_isTargeted = false;
};

} // namespace

std::shared_ptr<IAdClient> StandInAds::Connect(std::string_view /*appKey*/) {
    return std::make_shared<Client>();
}

} // namespace Vektal
