/*
 * Keeps early attribution and purchase data in the preferences, and sends breadcrumb events.
 * `SetPrecalledData` stores the install text, which `ProcessPrecalledData` later hands on and
 * removes.
 */
#include "publisher/Analytics/UAHandler.h"

#include "engine/Storage/Preferences.h"
#include "engine/Util/Strings.h"
#include "publisher/MapHub/EngineAnalyticsManager.h"
#include "publisher/PersonalData/DataCollection.h"

namespace Vektal {
namespace {

constexpr std::string_view InstallKey = "HALVEXDATA_INSTALL_STRING";
constexpr std::string_view PurchaseKey = "HALVEXDATA_PURCHASE_STRING";

// While a key is present, later values for it are dropped without notice.
void SetUnlessPresent(std::string_view key, std::string_view value) {
    if (!Preferences::HasKey(key)) {
        Preferences::SetString(key, value);
    }
}

} // namespace

void UAHandler::SetPrecalledData(std::string_view attribution) {
    SetUnlessPresent(InstallKey, attribution);
}

// Packs the three values into one preference, in the order product, price, currency, with "|"
// between them.
void UAHandler::SetPrecalledPurchaseData(std::string_view productID, float productPriceLocal,
                                         std::string_view currencyCode) {
    SetUnlessPresent(PurchaseKey,
                     fmt::format("{}|{}|{}", productID, Strings::FromFloat(productPriceLocal), currencyCode));
}

void UAHandler::ProcessPrecalledData() {
    if (Preferences::HasKey(InstallKey)) {
        Halvex::DataCollection::TrackAppInstall(Preferences::GetString(InstallKey));
        // Without this the same install would be tracked again on the next call, and
        // `SetPrecalledData` could not store a new one.
        Preferences::DeleteKey(InstallKey);
    }
}

void CrashResearch(const AnalyticsParameters& keyValues) {
    if (!keyValues.empty()) {
        EngineAnalyticsManager::SendEvent("CrashResearch", keyValues);
    }
}

} // namespace Vektal
