#pragma once

#include "engine/Core/Task.h"
#include "platform/ServiceError.h"

#include <optional>
#include <vector>

namespace Vektal {

/// A currency or an inventory item of the economy's configuration.
struct EconomyDefinition {
    std::string id;
    std::string name;
};

struct PurchaseItemQuantity {
    std::string id;
    int amount = 0;
};

struct VirtualPurchaseDefinition {
    std::string id;
    std::vector<PurchaseItemQuantity> costs;
    std::vector<PurchaseItemQuantity> rewards;
    /// JSON text.
    std::optional<std::string> customData;
};

struct EconomyConfiguration {
    std::vector<EconomyDefinition> currencies;
    std::vector<EconomyDefinition> inventoryItems;
    std::vector<VirtualPurchaseDefinition> virtualPurchases;
};

struct PlayerBalance {
    std::string currencyId;
    int64_t balance = 0;
};

struct PlayersInventoryItem {
    /// Of this one copy.
    std::string instanceId;
    std::string inventoryItemId;
};

struct MakeVirtualPurchaseResult {
    std::vector<PurchaseItemQuantity> costs;
    std::vector<PurchaseItemQuantity> rewards;
};

/// The signed-in player's balances and inventory at the cloud game services. They have nothing to do with the coins of
/// the saved game. Any task may fail with a RateLimitError.
class IEconomy {
public:
    /// The code of the ServiceError for a purchase that the player cannot pay.
    static constexpr int CostsNotMetCode = 10504;

    virtual ~IEconomy() = default;

    virtual Task<EconomyConfiguration> SyncConfiguration() = 0;
    /// The first page of each.
    virtual Task<std::vector<PlayerBalance>> GetBalances(int itemsPerFetch) = 0;
    virtual Task<std::vector<PlayersInventoryItem>> GetInventory(int itemsPerFetch) = 0;
    virtual Task<MakeVirtualPurchaseResult> MakeVirtualPurchase(std::string purchaseId) = 0;
    virtual Task<PlayerBalance> IncrementBalance(std::string currencyId, int amount) = 0;
};

} // namespace Vektal
