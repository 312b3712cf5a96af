#pragma once

#include "publisher/Purchasing/IPurchaseService.h"

#include <string>
#include <vector>

namespace Vektal {

/// A store that sells everything at "$1.99", and keeps each purchase's answer for the test to give.
class ScriptedPurchases : public IPurchaseService {
public:
    std::vector<Product> GetUnfulfilledProducts() const override { return {}; }
    void FulfillUnfulfilled(const Product& /*product*/) override {}
    void InitService(std::vector<std::string> /*skus*/, bool /*enableDebugLogging*/,
                     std::function<void(bool)> /*initResultCallback*/, Component* /*runner*/) override {}
    void AddSKUs(const std::vector<std::string>& /*skus*/) override {}
    bool PurchaseEnabled() const override { return true; }
    bool HasProductDataFor(std::string_view /*sku*/) const override { return true; }
    std::optional<std::string> GetProductPrice(std::string_view sku) const override {
        return sku.find("unpriced") == std::string_view::npos ? std::optional<std::string>("$1.99") : std::nullopt;
    }
    void PurchaseProduct(std::string sku, PurchaseResultCallback callback) override {
        asked.push_back(sku);
        pending = std::move(callback);
    }
    const Product* GetProductData(std::string_view /*sku*/) const override { return nullptr; }

    /// Answers the purchase in flight; a paid one counts its confirmations.
    void Answer(bool paid, bool withProduct = true) {
        PurchaseResultCallback callback = std::exchange(pending, nullptr);
        const std::string sku = asked.back();
        std::optional<Product> product;
        if (withProduct) {
            product = Product{.id = sku, .localizedPriceString = "$1.99", .localizedPrice = 1.99};
            product->transactionId = "T" + std::to_string(asked.size());
        }
        callback(sku, product, paid, paid ? FulfillAction([this] { ++confirmed; }) : FulfillAction());
    }

    std::vector<std::string> asked;
    PurchaseResultCallback pending;
    int confirmed = 0;
};

} // namespace Vektal
