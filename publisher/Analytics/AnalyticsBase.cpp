/*
 * Starts the analytics and passes installs, updates and purchases to the live-ops service. Init
 * enables the Firebase catalogue and logs in, compares the running version with the stored one,
 * then starts a coroutine that sets the shared initialized flag a frame later. Purchases take a
 * separate static path that unpacks the store's receipt and does not check that flag.
 */
#include "publisher/Analytics/AnalyticsBase.h"

#include "BubbleShooterFramework/Util/CurrentBundleVersion.h"
#include "engine/Storage/Preferences.h"
#include "engine/Util/Json.h"
#include "platform/LiveOps/ILiveOps.h"
#include "platform/Platform.h"
#include "platform/Store/IStore.h"
#include "publisher/Analytics/FbAnalytics.h"
#include "publisher/Sdk/HalvexLog.h"
#include "publisher/Sdk/JsonText.h"
#include "services/Backend/FirebaseManager.h"

namespace Vektal::Halvex {
namespace {

PerRun<bool> isInitialized;

} // namespace

bool AnalyticsBase::IsInitialized() {
    return *isInitialized;
}

void AnalyticsBase::Init(const std::string& /*playerId*/) {
    InitFirebase();
    DetermineNewInstallOrUpgrade();
    StartRoutine(CaptureAdIds());
}

void AnalyticsBase::InitFirebase() const {
    if (FirebaseManager::Instance() == nullptr) {
        // Only the Firebase part is given up here; Init still goes on to the version check and the
        // coroutine.
        HalvexLog::Error(this, "Init has a null FirebaseManager.Instance");
        return;
    }
    auto& catalogue = FbModule::Get<FbAnalytics>();
    catalogue.EnableAnalytics();
    catalogue.LoginAnalytics();
}

void AnalyticsBase::DetermineNewInstallOrUpgrade() {
    const std::string version = CurrentBundleVersion::Version();
    // The key's presence, not its text, tells a first run from an update. Any difference in
    // version counts as an update, a lower number included.
    const bool hasRunBefore = Preferences::HasKey(LatestPlayedVersionKey);
    const std::string previous = Preferences::GetString(LatestPlayedVersionKey);
    if (hasRunBefore && previous == version) {
        return;
    }
    // Stored before the event goes out, so the next start with the same version returns early.
    Preferences::SetString(LatestPlayedVersionKey, version);
    if (hasRunBefore) {
        Platform::LiveOps().NamedEvent("appUpdated", {{"version", version}, {"previousVersion", previous}});
    } else {
        Platform::LiveOps().NamedEvent("appInstalled", {{"version", version}});
    }
}

Routine AnalyticsBase::CaptureAdIds() {
    // The subclass's hook runs while IsInitialized is still false; the flag turns true only after
    // the frame has passed.
    RunWhenInitialized();
    co_await NextFrame();
    *isInitialized = true;
}

// The receipt is nested: its "Payload" is text that may itself be JSON with "json" and "signature"
// fields. If it is not, the payload goes out whole as the receipt and the transaction id stands in
// for the signature. A receipt without a payload is sent as the text "null".
void AnalyticsBase::Finalize_Iap_Event(const Product& product, const std::string& rewardName, int rewardAmount) {
    const Json receipt = ParseJson(product.receipt).value_or(Json());
    const std::string data = FindJsonText(receipt, "Payload").value_or("null");
    const Json signedData = ParseJson(data).value_or(Json());
    Platform::LiveOps().ReportPurchase(
        {.productId = product.id,
         .price = product.localizedPrice,
         .currency = product.isoCurrencyCode,
         .rewardName = rewardName,
         .rewardAmount = rewardAmount,
         .receipt = FindJsonText(signedData, "json").value_or(data),
         .signature = FindJsonText(signedData, "signature").value_or(product.transactionId)});
}

void AnalyticsBase::PerformFirstPurchaseTracking(const Object* source) {
    HalvexLog::Log(source, "Now sending First-Purchase events to Adjust and Facebook.");
}

} // namespace Vektal::Halvex
