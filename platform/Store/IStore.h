#pragma once

#include "engine/Core/Enum.h"

#include <memory>
#include <string>
#include <vector>

namespace Vektal {

enum class ProductType { Consumable, NonConsumable, Subscription };
DESCRIBE_ENUM(ProductType, Consumable, NonConsumable, Subscription);

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
DESCRIBE_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
DESCRIBE_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
              SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    std::string id;
    std::string localizedTitle = {};
    std::string localizedDescription = {};
    /// "$4.99"
    std::string localizedPriceString = {};
    double localizedPrice = 0;
    std::string isoCurrencyCode = {};

    /// These two are set on a product that is handed over as bought. The receipt is JSON whose "Payload" is JSON text
    /// with a "json" and a "signature".
    std::string transactionId = {};
    std::string receipt = {};
};

/// One user's connection to the platform's store.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    /// Those of the asked-for products that the store sells. Empty until initialised.
    virtual const std::vector<Product>& Products() const = 0;
    /// Null when there is none of that id.
    virtual const Product* FindProduct(std::string_view id) const = 0;
    virtual void FetchAdditionalProducts(std::vector<ProductDefinition> products) = 0;

    /// Ends in the listener's `ProcessPurchase` or `OnPurchaseFailed`.
    virtual void InitiatePurchase(std::string productId) = 0;
    /// Call once the goods are saved. Until then the purchase is handed over again at each initialisation.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

/// Called on the main thread, never from inside the call that it answers.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(IStoreController& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    /// A purchase is paid. `Complete` confirms it at once.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class IStore {
public:
    virtual ~IStore() = default;

    /// The listener is called for as long as the result is kept, so the listener (or its owner) should keep it.
    [[nodiscard]] virtual std::shared_ptr<IStoreController> Initialize(IStoreListener& listener,
                                                                       std::vector<ProductDefinition> products) = 0;
};

} // namespace Vektal
