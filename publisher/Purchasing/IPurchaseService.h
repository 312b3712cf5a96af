#pragma once

#include "engine/Core/Event.h"
#include "platform/Store/IStore.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vektal {

class Component;

/// Where a purchase attempt has got to, for the funnel reports.
enum class IapStep {
    Unknown = 0,
    IapRequested = 1,
    SendingToStore = 2,
    StoreSuccess = 3,
    TellGameToFulfill = 6,
    GameHasFulfilled = 7,
    FulfillmentReportedToStore = 8
};
DESCRIBE_ENUM(IapStep, Unknown, IapRequested, SendingToStore, StoreSuccess, TellGameToFulfill, GameHasFulfilled,
              FulfillmentReportedToStore);

/// Why a purchase attempt ended without goods.
enum class IapError {
    Unknown = 0,
    MissingCallback = 1,
    SimultaneousIaps = 2,
    InvalidSku = 3,
    TimeOut = 5,
    DuplicateTransaction = 6,
    ExistingPurchasePending = 7,
    PaymentDeclined = 8,
    ProductUnavailable = 9,
    PurchasingUnavailable = 10,
    SignatureInvalid = 11,
    UserCancelled = 12,
    SkuMismatch = 13,
    SkuNotProvided = 16,
    MissingProductData = 17
};
DESCRIBE_ENUM(IapError, Unknown, MissingCallback, SimultaneousIaps, InvalidSku, TimeOut, DuplicateTransaction,
              ExistingPurchasePending, PaymentDeclined, ProductUnavailable, PurchasingUnavailable, SignatureInvalid,
              UserCancelled, SkuMismatch, SkuNotProvided, MissingProductData);

/// The store's reason, by its ordinal; `Unknown` for any other value.
[[nodiscard]] IapError ToIapError(PurchaseFailureReason reason);

/// Confirms a paid purchase to the store. Run it once, after the goods are granted and saved.
using FulfillAction = std::function<void()>;

/// The answer to one `PurchaseProduct`: the SKU asked for, the product (when the store named one), whether it was paid,
/// and then the action that confirms it (empty unless paid).
using PurchaseResultCallback = std::function<void(const std::string& sku, const std::optional<Product>& product,
                                                  bool wasSuccessful, FulfillAction fulfil)>;

/// The one way to the platform's store. It never grants anything: whoever buys grants the goods, saves, and then runs
/// the fulfilment action. One purchase runs at a time, for at most 90 seconds of game time.
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;

    /// Raised after each fulfilment, with the product that the store has been told of.
    Event<Product> ProductFulfilled;

    /// Purchases that the store handed over outside an attempt (left from an earlier run, or paid after their attempt
    /// gave up): a copy of the list.
    [[nodiscard]] virtual std::vector<Product> GetUnfulfilledProducts() const = 0;
    /// Confirms a leftover purchase, once its goods are granted and saved.
    virtual void FulfillUnfulfilled(const Product& product) = 0;

    /// Connects to the store with those full product ids. The first callback given hears every result; `runner` runs
    /// the service's routines, and should outlive scenes.
    virtual void InitService(std::vector<std::string> skus, bool enableDebugLogging,
                             std::function<void(bool)> initResultCallback, Component* runner) = 0;
    /// Asks the store for more products.
    virtual void AddSKUs(const std::vector<std::string>& skus) = 0;

    /// The store is connected and sells something.
    [[nodiscard]] virtual bool PurchaseEnabled() const = 0;
    [[nodiscard]] virtual bool HasProductDataFor(std::string_view sku) const = 0;
    /// The store's localised price text, or none.
    [[nodiscard]] virtual std::optional<std::string> GetProductPrice(std::string_view sku) const = 0;
    /// The callback comes exactly once, on the main thread, also when the store never answers.
    virtual void PurchaseProduct(std::string sku, PurchaseResultCallback callback) = 0;
    /// Null for an unknown product, and until the store is connected.
    [[nodiscard]] virtual const Product* GetProductData(std::string_view sku) const = 0;
};

} // namespace Vektal
