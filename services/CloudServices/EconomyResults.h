#pragma once

#include "platform/Cloud/IEconomy.h"

#include <functional>

namespace Vektal {

/// So many of one currency or inventory item.
struct ItemAndAmountSpec {
    [[nodiscard]] std::string ToString() const { return id + ":" + std::to_string(amount); }

    std::string id;
    int amount = 0;
};

/// What a virtual purchase costs and gives.
struct OfferTemplate {
    std::vector<ItemAndAmountSpec> costs;
    std::vector<ItemAndAmountSpec> rewards;
    /// JSON text.
    std::optional<std::string> data;
};

struct RefreshEconomyResult {
    bool IsSuccess = false;
};

struct VirtualPurchaseResult {
    bool IsSuccess = false;
    MakeVirtualPurchaseResult Purchase = {};
};

struct GrantCurrencyResult {
    bool IsSuccess = false;
    Vektal::PlayerBalance PlayerBalance = {};
};

struct GetSingleVirtualPurchaseData {
    bool IsSuccess = false;
    int Price = 0;
};

struct GetVirtualPurchaseData {
    bool IsSuccess = false;
    std::vector<OfferTemplate> Offers = {};
};

/// Hears of an operation's outcome, once. May be empty.
template <class Result>
using EconomyCallback = std::function<void(const Result&)>;

template <class Result>
void CallBack(const EconomyCallback<Result>& callback, const std::type_identity_t<Result>& result) {
    if (callback) {
        callback(result);
    }
}

} // namespace Vektal
