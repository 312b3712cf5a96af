/*
 * Puts a guard between the callers and the ad mediation, so that the age rules are applied in one
 * place. Connect wraps the platform's client in a GuardedClient, which passes calls down and
 * forwards the mediation's events up. IsLocked is asked anew on each readiness check and each
 * show, so a changed constant or age also holds for an ad that is already loaded.
 */
#include "publisher/Ads/AdAudience.h"

#include "platform/Platform.h"
#include "publisher/Privacy/AdTargeting.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "services/Constants/GameConstants.h"

namespace Vektal {
namespace {

// The target is captured by reference, so it has to outlive the handler added to the source.
template <class... Arguments>
void Forward(Event<Arguments...>& from, Event<Arguments...>& to) {
    from.Add([&to](const Arguments&... arguments) { to.Invoke(arguments...); });
}

/// Stands between a hub and the mediation. Loading is left alone: it shows nothing, and a banner is never locked.
class GuardedClient final : public IAdClient, public Object {
public:
    explicit GuardedClient(std::shared_ptr<IAdClient> mediation) : m_mediation(std::move(mediation)) {
        Forward(m_mediation->LoadedEvent, LoadedEvent);
        Forward(m_mediation->LoadFailedEvent, LoadFailedEvent);
        Forward(m_mediation->OpenedEvent, OpenedEvent);
        Forward(m_mediation->ShowFailedEvent, ShowFailedEvent);
        Forward(m_mediation->ImpressionEvent, ImpressionEvent);
        Forward(m_mediation->RewardedEvent, RewardedEvent);
        Forward(m_mediation->ClosedEvent, ClosedEvent);
    }

    void Load(AdKind kind) override {
        // Worked out afresh before each load and show: the caller's wish and AdTargeting must both
        // agree. With a wish of true and IsAllowed false, the mediation gets false.
        // SetTargetingAllowed only stores the wish, which takes effect at the next of these calls.
        m_mediation->SetTargetingAllowed(m_isTargetingWanted && AdTargeting::IsAllowed());
        m_mediation->Load(kind);
    }

    bool IsReady(AdKind kind) const override { return !AdAudience::IsLocked(kind) && m_mediation->IsReady(kind); }

    void Show(AdKind kind) override {
        // Checked again here because a caller may show an ad without asking IsReady first.
        if (AdAudience::IsLocked(kind)) {
            Refuse(kind);
            return;
        }
        m_mediation->SetTargetingAllowed(m_isTargetingWanted && AdTargeting::IsAllowed());
        m_mediation->Show(kind);
    }

    void DestroyBanner() override { m_mediation->DestroyBanner(); }
    void SetTargetingAllowed(bool allowed) override { m_isTargetingWanted = allowed; }
    void OnApplicationPause(bool paused) override { m_mediation->OnApplicationPause(paused); }

private:
    /// As the mediation would answer: in a later frame.
    Task<> Refuse(AdKind kind) {
        co_await NextFrame();
        ShowFailedEvent.InvokeSafely(kind, "Ads of this kind are not shown to minors");
    }

    std::shared_ptr<IAdClient> m_mediation;
    bool m_isTargetingWanted = true;
};

} // namespace

bool AdAudience::IsLocked(AdKind kind) {
    const char* lock = kind == AdKind::Rewarded       ? ConstantKeys::ChildLockRewarded
                       : kind == AdKind::Interstitial ? ConstantKeys::ChildLockInterstitials
                                                      : nullptr;
    // A kind without a constant, such as a banner, stops at the null test and is never locked. A
    // constant locks only at exactly 1, and only for a minor.
    return lock != nullptr && GameConstants::GetInt(lock) == 1 && CoppaCompliance::IsMinor();
}

std::shared_ptr<IAdClient> AdAudience::Connect(std::string_view appKey) {
    return std::make_shared<GuardedClient>(Platform::Ads().Connect(appKey));
}

} // namespace Vektal
