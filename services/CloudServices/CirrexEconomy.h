#pragma once

#include "engine/Core/OrderedMap.h"
#include "services/CloudServices/CirrexModule.h"
#include "services/CloudServices/EconomyResults.h"

namespace Vektal {

/// The module for the economy service. It mirrors the configuration and the player's holdings; an operation that fails
/// leaves the mirror as it was.
class CirrexEconomy : public CirrexModule {
public:
    /// Fetches the configuration, then the balances and the inventory. This one alone fails, with a `ServiceError`.
    Task<> RefreshEconomyConfiguration(EconomyCallback<RefreshEconomyResult> callback = {});
    Task<> RefreshCurrencyBalances(EconomyCallback<bool> callback = {});
    Task<> RefreshInventory(EconomyCallback<bool> callback = {});
    Task<> MakeVirtualPurchase(std::string purchaseId, EconomyCallback<VirtualPurchaseResult> callback = {});
    Task<> GrantDebugCurrency(std::string currencyId, int amount, EconomyCallback<GrantCurrencyResult> callback = {});

    /// The first currency of the last refresh, or the one last granted.
    std::string Currency;
    int64_t CurrencyBalanceAmount = 0;
    std::vector<PlayerBalance> CurrencyBalanceList;
    std::vector<PlayersInventoryItem> Inventory;
    std::vector<EconomyDefinition> CurrencyDefinitions;
    std::vector<EconomyDefinition> InventoryItemDefinitions;
    /// By the virtual purchase's id.
    OrderedMap<std::string, OfferTemplate> VirtualPurchaseTransactions;

private:
    void InitializeVirtualPurchaseLookup(const std::vector<VirtualPurchaseDefinition>& definitions);
    void SetCurrency(const PlayerBalance& balance);
};

} // namespace Vektal
