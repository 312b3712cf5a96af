#pragma once

#include "platform/Ads/IAds.h"

/// Who may see which ads. Both hubs reach the ad mediation through `Connect`, so that its rules hold for every
/// placement, present and to come.
namespace Vektal::AdAudience {

/// Whether the rules for minors keep this kind of ad from the player: the constants CHILDLOCK_REWARDED and
/// CHILDLOCK_INTERSTITIALS lock their kind for minors, and a player who has not given an age counts as one.
[[nodiscard]] bool IsLocked(AdKind kind);

/// A connection that never offers or shows a locked kind: `IsReady` says no, and `Show` ends in `ShowFailedEvent`. Ads
/// are chosen by who the player is only where `AdTargeting` allows it, whatever the caller asks.
[[nodiscard]] std::shared_ptr<IAdClient> Connect(std::string_view appKey);

} // namespace Vektal::AdAudience
