#pragma once

/// Whether the services that play and the store depend on have come up.
namespace Vektal::MetaLogicController {

[[nodiscard]] bool IsInternetReady();
/// The constants are applied and the store's short layout has bundles. It also refreshes that layout's list.
bool IsLiveOpsReady();
[[nodiscard]] bool IsHalvexReady();
[[nodiscard]] bool IsCDNFilesDownloaded();
[[nodiscard]] bool IsPurchaseServiceReady();
[[nodiscard]] bool IsAnalyticsReady();

/// Offline, it does not wait for the live-ops resources.
bool IsReadyToPlay();
bool IsReadyToShowShop();

void RequestLiveOpsResourcesAgain();

} // namespace Vektal::MetaLogicController
