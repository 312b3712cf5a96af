#pragma once

#include "engine/Core/Object.h"
#include "engine/Core/Routine.h"
#include "publisher/Purchasing/IPurchaseService.h"

#include <map>
#include <memory>

namespace Vektal {

class IStore;

/// The purchase service over the platform's store. One lives for the run; `Instance` makes it on first use.
class PurchaseService : public Object, public IPurchaseService, private IStoreListener {
public:
    static constexpr double TimeoutSeconds = 90;
    static constexpr std::string_view PlayerPrefsPurchaseAttemptIdKey = "PurchaseAttemptId";
    static constexpr std::string_view SkuIapInProgressKey = "SkuIapInProgress";

    [[nodiscard]] static IPurchaseService& Instance();
    /// For tests: a fresh service on that store, which becomes the instance until the next call.
    static PurchaseService& ResetInstance(IStore& store);

    explicit PurchaseService(IStore& store);
    ~PurchaseService() override;

    [[nodiscard]] std::vector<Product> GetUnfulfilledProducts() const override;
    void FulfillUnfulfilled(const Product& product) override;
    void InitService(std::vector<std::string> skus, bool enableDebugLogging,
                     std::function<void(bool)> initResultCallback, Component* runner) override;
    void AddSKUs(const std::vector<std::string>& skus) override;
    [[nodiscard]] bool PurchaseEnabled() const override;
    [[nodiscard]] bool HasProductDataFor(std::string_view sku) const override;
    [[nodiscard]] std::optional<std::string> GetProductPrice(std::string_view sku) const override;
    void PurchaseProduct(std::string sku, PurchaseResultCallback callback) override;
    [[nodiscard]] const Product* GetProductData(std::string_view sku) const override;

    /// The SKU of the purchase in flight or waiting for its fulfilment.
    [[nodiscard]] const std::optional<std::string>& SkuInProgress() const { return m_skuInProgress; }

private:
    void OnInitialized(IStoreController& controller) override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;

    Routine Purchase(std::string sku, PurchaseResultCallback callback);
    /// What the store answered for the SKU in flight, or a time-out.
    struct StoreAnswer {
        bool success = false;
        std::optional<Product> product;
        IapError error = IapError::Unknown;
    };
    Routine WaitForStore(std::string sku, std::shared_ptr<StoreAnswer> answer);
    FulfillAction MakeFulfillAction(const Product& product, std::string attemptId);
    /// The action given with a paid answer. Run, it confirms once; if every copy of it goes unrun (whoever asked is
    /// gone, or did not grant), the purchase is handed over with the leftovers.
    FulfillAction MakeAnswerFulfillAction(const Product& product, std::string attemptId);
    void HandOver(const Product& product);
    void Fulfill(const Product& product, std::string attemptId);
    void ReportInitialization(bool success);

    IStore& m_store;
    std::shared_ptr<IStoreController> m_storeController;
    std::function<void(bool)> m_initializationCallback;
    Ref<Component> m_coroutineRunner;
    double m_initializationTimeStart = -1;
    std::optional<std::string> m_skuInProgress;
    double m_purchaseStartTime = 0;
    std::optional<Product> m_successSlot;
    std::optional<std::pair<Product, PurchaseFailureReason>> m_failureSlot;
    /// By product id; a second report of one replaces the first.
    std::map<std::string, std::pair<Product, FulfillAction>> m_unfulfilledConsumables;
    /// Those asked for whose answer has not come; the first to succeed becomes the controller.
    std::vector<std::shared_ptr<IStoreController>> m_connecting;
};

} // namespace Vektal
