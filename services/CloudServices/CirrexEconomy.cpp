/*
 * Mirrors the economy service in the module's public fields: definitions, balances, inventory and
 * the table of virtual purchases. The two list requests go through Fetch, which turns a failure
 * into an empty optional, so a refresh overwrites its part of the mirror only when an answer came.
 * Purchases and grants catch ServiceError themselves and report it as an unsuccessful result. Each
 * operation calls back last, after its changes to the mirror, so a callback can read the new
 * values.
 */
#include "services/CloudServices/CirrexEconomy.h"

#include "platform/Platform.h"
#include "services/CloudServices/CirrexUtils.h"

namespace Vektal {
namespace {

constexpr int ItemsPerFetch = 100;

Task<std::vector<PlayerBalance>> GetEconomyBalances() {
    return Platform::Economy().GetBalances(ItemsPerFetch);
}

Task<std::vector<PlayersInventoryItem>> GetEconomyPlayerInventory() {
    return Platform::Economy().GetInventory(ItemsPerFetch);
}

/// The answer to a request, which is repeated once after a rate limit; none after a failure.
template <class T>
Task<std::optional<T>> Fetch(Task<T> (*request)(), std::string what) {
    int retryAfterSeconds = 0;
    try {
        co_return co_await request();
    } catch (const RateLimitError& error) {
        // A coroutine cannot co_await inside a handler, so this one only keeps the delay, and the
        // wait and second try follow after the try block.
        retryAfterSeconds = error.RetryAfterSeconds();
    } catch (const ServiceError& error) {
        Log::Warning("Problem getting Economy {}: {}", what, error.what());
        co_return std::nullopt;
    }
    co_return co_await CirrexUtils::RetryEconomyFunction<T>(request, retryAfterSeconds);
}

std::vector<ItemAndAmountSpec> ParseEconomyItems(const std::vector<PurchaseItemQuantity>& quantities) {
    std::vector<ItemAndAmountSpec> items;
    items.reserve(quantities.size());
    for (const PurchaseItemQuantity& quantity : quantities) {
        // The order of the service is kept, because EconomyController reads the first cost as the
        // price.
        items.push_back({quantity.id, quantity.amount});
    }
    return items;
}

} // namespace

Task<> CirrexEconomy::RefreshEconomyConfiguration(EconomyCallback<RefreshEconomyResult> callback) {
    // If this throws, nothing has been assigned yet and the callback is not called.
    const EconomyConfiguration configuration = co_await Platform::Economy().SyncConfiguration();
    CurrencyDefinitions = configuration.currencies;
    InventoryItemDefinitions = configuration.inventoryItems;
    co_await RefreshCurrencyBalances();
    co_await RefreshInventory();
    InitializeVirtualPurchaseLookup(configuration.virtualPurchases);
    // Success stands for the configuration alone: the two refreshes above log their own failures
    // and do not change this result.
    CallBack(callback, {.IsSuccess = true});
}

Task<> CirrexEconomy::RefreshCurrencyBalances(EconomyCallback<bool> callback) {
    const auto balances = co_await Fetch(&GetEconomyBalances, "currency balances");
    // An empty list counts as a failure too, since front() below needs an element.
    const bool succeeded = balances && !balances->empty();
    if (succeeded) {
        CurrencyBalanceList = *balances;
        SetCurrency(balances->front());
    } else if (balances) {
        Log::Warning("Problem getting Economy currency balances: there are none");
    }
    CallBack(callback, succeeded);
}

Task<> CirrexEconomy::RefreshInventory(EconomyCallback<bool> callback) {
    const auto items = co_await Fetch(&GetEconomyPlayerInventory, "inventory items");
    // Unlike the balances, an empty inventory is a valid answer and replaces the old one.
    if (items) {
        Inventory = *items;
    }
    CallBack(callback, items.has_value());
}

Task<> CirrexEconomy::MakeVirtualPurchase(std::string purchaseId, EconomyCallback<VirtualPurchaseResult> callback) {
    // The result starts as unsuccessful and stays so if the request throws. A purchase does not
    // touch the mirror; new balances and items show up with the next refresh.
    VirtualPurchaseResult result;
    try {
        result = {true, co_await Platform::Economy().MakeVirtualPurchase(purchaseId)};
    } catch (const ServiceError& error) {
        // A player who cannot pay is an ordinary outcome, so it is logged as information and not
        // as a warning.
        const bool cannotPay = error.Code() == IEconomy::CostsNotMetCode;
        Log::Write(cannotPay ? LogLevel::Info : LogLevel::Warning,
                   fmt::format("The purchase {} failed: {}", purchaseId, error.what()));
    }
    CallBack(callback, result);
}

Task<> CirrexEconomy::GrantDebugCurrency(std::string currencyId, int amount,
                                         EconomyCallback<GrantCurrencyResult> callback) {
    GrantCurrencyResult result;
    try {
        result = {true, co_await Platform::Economy().IncrementBalance(currencyId, amount)};
        // Only the current currency and its amount change here; CurrencyBalanceList keeps its
        // figures until the next refresh.
        SetCurrency(result.PlayerBalance);
    } catch (const ServiceError& error) {
        Log::Warning("The grant of {} failed: {}", currencyId, error.what());
    }
    CallBack(callback, result);
}

void CirrexEconomy::InitializeVirtualPurchaseLookup(const std::vector<VirtualPurchaseDefinition>& definitions) {
    // Cleared first, so that purchases missing from the new configuration disappear. If an id
    // occurs twice, the later definition wins.
    VirtualPurchaseTransactions.clear();
    for (const VirtualPurchaseDefinition& definition : definitions) {
        VirtualPurchaseTransactions[definition.id] = {ParseEconomyItems(definition.costs),
                                                      ParseEconomyItems(definition.rewards), definition.customData};
    }
}

void CirrexEconomy::SetCurrency(const PlayerBalance& balance) {
    Currency = balance.currencyId;
    CurrencyBalanceAmount = balance.balance;
}

} // namespace Vektal
