#pragma once

#include "engine/Core/Event.h"
#include "model/Store/StoreItemData.h"

#include <memory>
#include <string>

namespace Vektal {

/// Where the coin store opens.
enum class ViewLocation {
    Normal = 0,
    /// At the bundle that `SetShowBundleId` names.
    BundleId = 1,
    /// At the coin conversions.
    CoinConversion = 2
};
DESCRIBE_ENUM(ViewLocation, Normal, BundleId, CoinConversion);

/// What the coin store popup ("CoinStoreV2Popup") tells the flow that opened it. The popup derives from this beside its
/// popup base; the flow closes it on each outcome.
class CoinStoreOutcomes {
public:
    virtual ~CoinStoreOutcomes() = default;

    /// Before it opens.
    virtual void SetShowLocation(ViewLocation location) = 0;
    /// The bundle to open at, with `ViewLocation::BundleId`.
    virtual void SetShowBundleId(std::string bundleId) = 0;

    /// The full product id and the reason. Nothing was granted.
    Event<std::string, std::string> PurchaseFailed;
    /// The full product id and the item, after its goods are granted, saved and confirmed to the store.
    Event<std::string, std::shared_ptr<StoreItemData>> PurchaseSuccessful;
    /// A conversion that the player has the coins for; the coins change hands when the flow's complete popup closes.
    Event<std::shared_ptr<StoreItemData>> CoinConversionSuccessful;
};

} // namespace Vektal
