#pragma once

#include "platform/Analytics/IAnalytics.h"

namespace Vektal {

/// Holds what an attribution service learns before the SDK is up. The first value of each kind stays.
namespace UAHandler {

void SetPrecalledData(std::string_view attribution);
void SetPrecalledPurchaseData(std::string_view productID, float productPriceLocal, std::string_view currencyCode);
/// Hands a waiting attribution to `DataCollection`.
void ProcessPrecalledData();

} // namespace UAHandler

/// A developer's breadcrumbs, for the map hub's analytics service. An empty set is not sent.
void CrashResearch(const AnalyticsParameters& keyValues);

} // namespace Vektal
