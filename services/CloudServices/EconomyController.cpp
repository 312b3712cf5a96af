/*
 * Stands between the game and the CirrexEconomy module. Init waits for the configuration, obtains
 * the module if the economy is enabled, and sets m_initialized from the result; the other
 * operations check that flag before they use the module. Operations that reach the service wrap
 * the caller's callback so that the public balance fields are copied from the module first. The
 * offer queries read the module's table directly and answer within the call.
 */
#include "services/CloudServices/EconomyController.h"

#include "engine/Util/Strings.h"
#include "services/CloudServices/CirrexEconomy.h"
#include "services/CloudServices/RemoteConfigController.h"

namespace Vektal {

template <class Result>
EconomyCallback<Result> EconomyController::AfterUpdatingBalance(EconomyCallback<Result> callback) {
    // The balance is updated before the caller's callback runs, so that the callback sees the new
    // figures. The lambda holds a plain `this`, hence the WhileAlive around it.
    return WhileAlive(this, [this, callback = std::move(callback)](const Result& result) {
        UpdateBalance();
        CallBack(callback, result);
    });
}

Task<> EconomyController::Init() {
    co_await Until(&RemoteConfigController::IsReady);
    // Read only after the wait above, because Current gives the built-in table until the remote
    // configuration is ready.
    if (!ConfigData::Current().enableEconomy) {
        m_initialized = false;
        co_await NextFrame();
        co_return;
    }
    m_module = &CirrexModule::Get<CirrexEconomy>();
    try {
        // The flag is set in the callback, which is not reached when the refresh throws; it then
        // keeps its earlier value, false on the first run.
        co_await m_module->RefreshEconomyConfiguration(AfterUpdatingBalance<RefreshEconomyResult>(
            [this](const RefreshEconomyResult& result) { m_initialized = result.IsSuccess; }));
    } catch (const ServiceError& error) {
        Log::Warning("The economy is not available: {}", error.what());
    }
}

Task<> EconomyController::RefreshCurrencyBalances(EconomyCallback<bool> callback) {
    if (m_initialized) {
        co_await m_module->RefreshCurrencyBalances(AfterUpdatingBalance(callback));
    }
}

Task<> EconomyController::RefreshInventory(EconomyCallback<bool> callback) {
    if (m_initialized) {
        co_await m_module->RefreshInventory(AfterUpdatingBalance(callback));
    }
}

Task<> EconomyController::MakeVirtualPurchase(std::string purchaseId, EconomyCallback<bool> callback) {
    if (m_initialized) {
        // Reduces the module's full result to the flag that the caller asked for. The template
        // argument below is spelled out because it cannot be deduced from a lambda.
        const auto report = [callback](const VirtualPurchaseResult& result) { CallBack(callback, result.IsSuccess); };
        co_await m_module->MakeVirtualPurchase(purchaseId, AfterUpdatingBalance<VirtualPurchaseResult>(report));
    }
}

Task<> EconomyController::GrantDebugCurrency(std::string currency, int amount,
                                             EconomyCallback<GrantCurrencyResult> callback) {
    if (m_initialized) {
        co_await m_module->GrantDebugCurrency(currency, amount, AfterUpdatingBalance(callback));
    }
}

void EconomyController::UpdateBalance() {
    // This is public and may be called before Init has obtained the module; the fields then stay
    // as they are.
    if (m_module) {
        currencyId = m_module->Currency;
        currencyBalanceAmount = m_module->CurrencyBalanceAmount;
    }
}

void EconomyController::GetInventoryItemPrice(std::string_view dataName,
                                              const EconomyCallback<GetSingleVirtualPurchaseData>& callback) const {
    if (m_initialized) {
        const OfferTemplate* offer = FindOffer(dataName);
        // An unknown offer and one without costs are reported alike: no success and a price of 0.
        const bool hasPrice = offer != nullptr && !offer->costs.empty();
        CallBack(callback, {hasPrice, hasPrice ? offer->costs.front().amount : 0});
    }
}

void EconomyController::GetOfferById(std::string_view dataName,
                                     const EconomyCallback<GetVirtualPurchaseData>& callback) const {
    if (m_initialized) {
        const OfferTemplate* offer = FindOffer(dataName);
        CallBack(callback, offer != nullptr ? GetVirtualPurchaseData{true, {*offer}} : GetVirtualPurchaseData{});
    }
}

void EconomyController::GetAllOffers(const EconomyCallback<GetVirtualPurchaseData>& callback) const {
    if (!m_initialized) {
        return;
    }
    GetVirtualPurchaseData result;
    for (const auto& [id, offer] : m_module->VirtualPurchaseTransactions) {
        result.Offers.push_back(offer);
    }
    // An empty table is reported as no success.
    result.IsSuccess = !result.Offers.empty();
    CallBack(callback, result);
}

const OfferTemplate* EconomyController::FindOffer(std::string_view dataName) const {
    // Only ids in upper case with this suffix can be found: "sword" looks up "SWORD_OFFER". The
    // module is used unchecked, so callers test m_initialized first.
    return m_module->VirtualPurchaseTransactions.Find(Strings::ToUpper(dataName) + "_OFFER");
}

} // namespace Vektal
