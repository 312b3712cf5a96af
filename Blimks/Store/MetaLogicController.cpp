/*
 * Answers whether play and the shop may start from the state of other services, and keeps no state
 * of its own. IsReadyToPlay and IsReadyToShowShop combine the single checks, and their
 * short-circuit order decides which of those run at all. IsLiveOpsReady is more than a question:
 * once it finds the priority text, it rewrites the short bundle list in the shared constants.
 */
#include "Blimks/Store/MetaLogicController.h"

#include "engine/System/Application.h"
#include "engine/Util/Strings.h"
#include "platform/LiveOps/ILiveOps.h"
#include "platform/Platform.h"
#include "publisher/Analytics/AnalyticsBase.h"
#include "publisher/PersonalData/DataCollection.h"
#include "publisher/Purchasing/PurchaseService.h"
#include "publisher/Sdk/HalvexInitializer.h"
#include "services/Constants/GameConstants.h"
#include "services/Downloads/EssentialCDNFilesManager.h"

namespace Vektal {

bool MetaLogicController::IsInternetReady() {
    return Application::IsOnline();
}

bool MetaLogicController::IsLiveOpsReady() {
    const UserResources& resources = Platform::LiveOps().Resources();
    // Until the constants and the resources are both loaded nothing is written, so the shared list
    // keeps its earlier contents.
    if (!GameConstants::ConstantsLoaded() || !resources.IsLoaded()) {
        return false;
    }
    const std::optional<std::string> priority = resources["STORE_ITEM_CONFIG"].FindText("SHORT_BUNDLE_PRIORITY");
    if (!priority) {
        return false;
    }
    // A reference into the shared tables, so the split replaces the list itself. "A,,B" ends as A
    // and B, while a text of commas alone leaves the list empty and the answer false.
    std::vector<std::string>& bundleIds = GameConstants::Tables().StoreItemLayout.shortBundleIds;
    bundleIds = Strings::Split(*priority, ',');
    std::erase(bundleIds, "");
    return !bundleIds.empty();
}

bool MetaLogicController::IsHalvexReady() {
    return Halvex::HalvexInitializer::IsInitialized() && Halvex::DataCollection::IsReady();
}

bool MetaLogicController::IsCDNFilesDownloaded() {
    // Online the title gives the files their time to be brought up to date, rather than open on older copies.
    return EssentialCDNFilesManager::AreAllFilesConfirmed();
}

bool MetaLogicController::IsPurchaseServiceReady() {
    return PurchaseService::Instance().PurchaseEnabled();
}

bool MetaLogicController::IsAnalyticsReady() {
    return Halvex::AnalyticsBase::IsInitialized();
}

// Offline the short bundle list is not refreshed from here, because IsLiveOpsReady is never
// reached.
bool MetaLogicController::IsReadyToPlay() {
    // Offline no file can arrive, or even be confirmed as current, so there is nothing to wait for.
    return IsHalvexReady() && (!IsInternetReady() || (IsLiveOpsReady() && IsCDNFilesDownloaded()));
}

// Unlike play, the shop has no way through offline.
bool MetaLogicController::IsReadyToShowShop() {
    return IsInternetReady() && IsLiveOpsReady() && IsPurchaseServiceReady();
}

void MetaLogicController::RequestLiveOpsResourcesAgain() {
    if (ILiveOps& liveOps = Platform::LiveOps(); liveOps.IsInitialized()) {
        liveOps.RefreshResources();
    }
}

} // namespace Vektal
