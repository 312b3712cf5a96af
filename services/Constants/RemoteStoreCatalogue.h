#pragma once

#include "platform/LiveOps/UserResources.h"
#include "services/Constants/ConstantTables.h"

namespace Vektal {

/// Reads what the store sells from the live-ops resources. A number that does not convert throws.
namespace RemoteStoreCatalogue {

/// Visits the resources whose ids are `pattern` with 1, 2, 3 and so on, up to the first gap.
void ForEachNumbered(const UserResources& resources, std::string_view pattern,
                     const std::function<void(int number, const UserResource& resource)>& visit);
/// Whether its "isEnabled" says so.
bool IsEnabled(const UserResource& resource);
/// Dates are shown on the publisher's own clock.
std::optional<DateTimeOffset> ParseDate(std::string_view text);

/// An empty bundle if there is no such resource.
std::shared_ptr<StoreItemData> ReadBundle(const std::string& bundleId, const UserResources& resources);

void ApplyCoinPacks(const UserResources& resources, ConstantTables& tables);
void ApplyRetryOffers(const UserResources& resources, ConstantTables& tables);
void ApplyLayouts(const UserResources& resources, ConstantTables& tables);
void ApplyStoreItems(const UserResources& resources, ConstantTables& tables);

} // namespace RemoteStoreCatalogue

} // namespace Vektal
