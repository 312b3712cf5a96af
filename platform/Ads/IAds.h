#pragma once

#include "engine/Core/Event.h"

#include <memory>
#include <string>

namespace Vektal {

enum class AdKind { Rewarded, Interstitial, Banner };

/// What one showing earned.
struct AdImpression {
    std::string adNetwork;
    std::string instanceName;
    std::string adUnit;
    /// In US dollars.
    double revenue = 0;
};

/// One user's connection to the ad mediation. It hears only of the ads that it asked for, and always in a later frame.
///
/// A showing raises `OpenedEvent`, `ImpressionEvent`, `RewardedEvent` (for a rewarded video watched to its end) and
/// `ClosedEvent`, or else just `ShowFailedEvent`.
class IAdClient {
public:
    virtual ~IAdClient() = default;

    /// Ends in `LoadedEvent` or `LoadFailedEvent`. A loaded interstitial is good for one showing, and a loaded banner
    /// appears by itself. Rewarded videos are kept loaded without being asked for.
    virtual void Load(AdKind kind) = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    virtual void Show(AdKind kind) = 0;
    virtual void DestroyBanner() = 0;
    /// Whether ads may be chosen by who the player is. Off until it is switched on.
    virtual void SetTargetingAllowed(bool allowed) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    Event<AdKind> LoadedEvent;
    Event<AdKind, std::string> LoadFailedEvent;
    Event<AdKind> OpenedEvent;
    Event<AdKind, std::string> ShowFailedEvent;
    Event<AdImpression> ImpressionEvent;
    Event<> RewardedEvent;
    Event<AdKind> ClosedEvent;
};

class IAds {
public:
    virtual ~IAds() = default;

    /// The connection lasts for as long as the caller keeps it.
    virtual std::shared_ptr<IAdClient> Connect(std::string_view appKey) = 0;
};

} // namespace Vektal
