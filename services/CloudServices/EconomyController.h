#pragma once

#include "engine/Core/Singleton.h"
#include "services/CloudServices/EconomyResults.h"

namespace Vektal {

class CirrexEconomy;

/// The client of the cloud economy, whose balances are apart from the coins of the saved game. It is one of the
/// `CoreServices`, and lasts for the run. While it is not initialised, its operations do nothing and never call back.
class EconomyController : public Component, public Singleton<EconomyController> {
public:
    void Awake() override { ClaimPersistentInstance(); }

    /// Waits for the configuration, which says whether there is an economy, and fetches it. Never fails.
    Task<> Init();
    [[nodiscard]] bool GetIsInitialized() const { return m_initialized; }

    Task<> RefreshCurrencyBalances(EconomyCallback<bool> callback = {});
    Task<> RefreshInventory(EconomyCallback<bool> callback = {});
    Task<> MakeVirtualPurchase(std::string purchaseId, EconomyCallback<bool> callback = {});
    Task<> GrantDebugCurrency(std::string currency, int amount, EconomyCallback<GrantCurrencyResult> callback = {});
    void UpdateBalance();

    // These answer at once. The data name "hat" stands for the virtual purchase "HAT_OFFER".

    /// The price is the first cost; a purchase without costs has none.
    void GetInventoryItemPrice(std::string_view dataName,
                               const EconomyCallback<GetSingleVirtualPurchaseData>& callback) const;
    void GetOfferById(std::string_view dataName, const EconomyCallback<GetVirtualPurchaseData>& callback) const;
    void GetAllOffers(const EconomyCallback<GetVirtualPurchaseData>& callback) const;

    /// As of the last operation.
    std::string currencyId;
    int64_t currencyBalanceAmount = 0;

private:
    template <class Result>
    EconomyCallback<Result> AfterUpdatingBalance(EconomyCallback<Result> callback);
    [[nodiscard]] const OfferTemplate* FindOffer(std::string_view dataName) const;

    Ref<CirrexEconomy> m_module;
    bool m_initialized = false;
};

} // namespace Vektal
