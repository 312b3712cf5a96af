/*
 * Connects to the store, runs one purchase at a time and keeps paid purchases until their goods
 * are granted. Purchase sets m_skuInProgress and waits frame by frame, while the store's callbacks
 * put its answer into one of two slots. Paid products that match no running purchase go to the
 * leftovers. A payment is confirmed to the store only through a fulfilment action, and
 * m_skuInProgress stays set until that action has run or been given up.
 */
#include "publisher/Purchasing/PurchaseService.h"

#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Component.h"
#include "engine/Core/Log.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Time.h"
#include "engine/System/Application.h"
#include "engine/Util/Guid.h"
#include "platform/Platform.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/PersonalData/DataCollection.h"
#include "services/Encryption/SecurePlayerPrefs.h"

namespace Vektal {

using Halvex::Analytics;

namespace {

/// One for each run of the engine: the store that it talks to is the run's.
std::unique_ptr<PurchaseService>& TheInstance() {
    // no_destroy leaves out the destructor at program exit, so the service is not torn down among
    // other statics.
    [[clang::no_destroy]] static PerRun<std::unique_ptr<PurchaseService>> instance;
    return *instance;
}

void SetLoadingIndicator(bool visible) {
    if (NewPopupService* popups = NewPopupService::Instance()) {
        popups->SetLoadingIndicatorVisible(visible);
    }
}

std::string AttemptId() {
    return SecurePlayerPrefs::GetString(PurchaseService::PlayerPrefsPurchaseAttemptIdKey);
}

void ForgetAttempt() {
    SecurePlayerPrefs::DeleteKey(PurchaseService::PlayerPrefsPurchaseAttemptIdKey);
}

// Reads the stored attempt id, so it has to be called before ForgetAttempt.
void ReportFailure(std::string_view sku, IapStep step, IapError error) {
    Analytics::IAP_FAILED(AttemptId(), sku, step, error);
}

/// Shared by the copies of one paid answer's fulfilment action: it confirms at most once, and the last copy to go
/// hands the purchase over if none was run.
class AnswerFulfilment {
public:
    AnswerFulfilment(FulfillAction confirm, FulfillAction handOver)
        : m_confirm(std::move(confirm)), m_handOver(std::move(handOver)) {}
    // A copy would have its own m_done and could confirm or hand over the same purchase a second
    // time.
    AnswerFulfilment(const AnswerFulfilment&) = delete;
    AnswerFulfilment& operator=(const AnswerFulfilment&) = delete;
    ~AnswerFulfilment() {
        if (m_done) {
            return;
        }
        // An exception that left a destructor would end the program.
        try {
            m_handOver();
        } catch (...) {
            Log::CurrentException("handing over a purchase");
        }
    }

    void Run() {
        // The flag is set before the confirmation runs, so a second call, even one from inside the
        // first, does nothing. It also means that a confirmation which throws is not followed by a
        // handover.
        if (!std::exchange(m_done, true)) {
            m_confirm();
        }
    }

private:
    FulfillAction m_confirm;
    FulfillAction m_handOver;
    bool m_done = false;
};

} // namespace

IapError ToIapError(PurchaseFailureReason reason) {
    // The cases match by name because IapError has its own numbering. With no default label, the
    // compiler can warn when a new reason lacks a case.
    switch (reason) {
        using enum PurchaseFailureReason;
    case PurchasingUnavailable:
        return IapError::PurchasingUnavailable;
    case ExistingPurchasePending:
        return IapError::ExistingPurchasePending;
    case ProductUnavailable:
        return IapError::ProductUnavailable;
    case SignatureInvalid:
        return IapError::SignatureInvalid;
    case UserCancelled:
        return IapError::UserCancelled;
    case PaymentDeclined:
        return IapError::PaymentDeclined;
    case DuplicateTransaction:
        return IapError::DuplicateTransaction;
    case Unknown:
        break;
    }
    return IapError::Unknown;
}

IPurchaseService& PurchaseService::Instance() {
    std::unique_ptr<PurchaseService>& instance = TheInstance();
    if (!instance) {
        instance = std::make_unique<PurchaseService>(Platform::Store());
    }
    return *instance;
}

PurchaseService& PurchaseService::ResetInstance(IStore& store) {
    // The new service is built before the old one is destroyed, and references to the old one are
    // invalid from then on.
    return *(TheInstance() = std::make_unique<PurchaseService>(store));
}

PurchaseService::PurchaseService(IStore& store) : m_store(store) {}

PurchaseService::~PurchaseService() = default;

void PurchaseService::InitService(std::vector<std::string> skus, bool enableDebugLogging,
                                  std::function<void(bool)> initResultCallback, Component* runner) {
    if (m_skuInProgress) {
        Analytics::Basic_Event("Iap");
    }
    m_coroutineRunner = runner;
    // Only the first callback is kept; it hears the results of all later attempts too. A call
    // without a callback is a retry: it connects again while there is no controller and does
    // nothing once there is one.
    if (initResultCallback && !m_initializationCallback) {
        m_initializationCallback = std::move(initResultCallback);
    } else if (!initResultCallback && m_storeController) {
        return;
    }
    if (enableDebugLogging) {
        Log::Info("The purchase service connects with {} products", skus.size());
    }
    // Every product of the catalogue is registered, so that the store can list, price and sell it.
    std::vector<ProductDefinition> products;
    for (std::string& sku : skus) {
        // Empty and repeated ids are dropped: "a", "", "b", "a" registers "a" and "b". The
        // comparison has to come before the move, which leaves the string unusable.
        if (!sku.empty() && std::ranges::find(products, sku, &ProductDefinition::id) == products.end()) {
            products.push_back({std::move(sku), ProductType::Consumable});
        }
    }
    m_initializationTimeStart = Time::Now();
    // The connection is held here until the store reports on it; OnInitialized looks for its
    // controller in this list.
    m_connecting.push_back(m_store.Initialize(*this, std::move(products)));
}

void PurchaseService::OnInitialized(IStoreController& controller) {
    // The store passes a plain reference, so the owning pointer is found by address. The first
    // connection to succeed is adopted, and a later one is dropped while the first goes on
    // selling.
    const auto found = std::ranges::find_if(m_connecting, [&](const auto& each) { return each.get() == &controller; });
    if (!m_storeController && found != m_connecting.end()) {
        m_storeController = *found;
    }
    if (found != m_connecting.end() && *found != m_storeController) {
        m_connecting.erase(found);
    }
    std::erase(m_connecting, m_storeController);
    // Reports whether there is a controller at all, so a surplus connection still counts as a
    // success.
    ReportInitialization(m_storeController != nullptr);
}

// The store reports every failed start here, so this is where the initializer hears of it and tries again later.
void PurchaseService::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    Log::Warning("OnInitializeFailed: {}, {}", EnumName(reason), message);
    switch (reason) {
    case InitializationFailureReason::NoProductsAvailable:
        Log::Warning("App Store does not recognize any products");
        break;
    case InitializationFailureReason::AppNotKnown:
        Log::Warning("App Store does not recognize");
        break;
    case InitializationFailureReason::PurchasingUnavailable:
        break;
    }
    // The failure does not say which connection it belongs to, so all that still wait are dropped.
    // A controller already adopted stays in use, and the retry that follows the report then
    // returns early from InitService.
    std::erase_if(m_connecting, [&](const auto& each) { return each != m_storeController; });
    ReportInitialization(false);
}

void PurchaseService::ReportInitialization(bool success) {
    if (!m_initializationCallback) {
        return;
    }
    // The callback is foreign code called from within the store's own callback, so its exceptions
    // stop here.
    try {
        m_initializationCallback(success);
    } catch (...) {
        Log::CurrentException("the purchase service's start");
    }
}

void PurchaseService::AddSKUs(const std::vector<std::string>& skus) {
    // Before the store is connected the request is dropped, not queued.
    if (skus.empty() || !m_storeController) {
        return;
    }
    std::vector<ProductDefinition> products;
    for (const std::string& sku : skus) {
        if (!sku.empty()) {
            products.push_back({sku, ProductType::Consumable});
        }
    }
    m_storeController->FetchAdditionalProducts(std::move(products));
}

bool PurchaseService::PurchaseEnabled() const {
    if (m_storeController) {
        if (!m_storeController->Products().empty()) {
            return true;
        }
        Log::Warning("**** PurchaseEnabled() false because no products.");
        return false;
    }
    if (!Application::IsOnline()) {
        Log::Info("**** PurchaseEnabled() false because null StoreController or internet not reachable.");
    }
    return false;
}

const Product* PurchaseService::GetProductData(std::string_view sku) const {
    if (sku.empty() || !m_storeController) {
        return nullptr;
    }
    return m_storeController->FindProduct(sku);
}

bool PurchaseService::HasProductDataFor(std::string_view sku) const {
    return GetProductData(sku) != nullptr;
}

std::optional<std::string> PurchaseService::GetProductPrice(std::string_view sku) const {
    const Product* product = GetProductData(sku);
    // A product without a price text counts as having no price, so callers need not test for an
    // empty string.
    if (product == nullptr || product->localizedPriceString.empty()) {
        return std::nullopt;
    }
    return product->localizedPriceString;
}

void PurchaseService::PurchaseProduct(std::string sku, PurchaseResultCallback callback) {
    Purchase(std::move(sku), std::move(callback)).Start(this);
}

// Runs one attempt from request to answer: it refuses what cannot be sold, waits for the store,
// then tells the caller. The parameters are taken by value because the coroutine outlives the call
// that started it.
Routine PurchaseService::Purchase(std::string sku, PurchaseResultCallback callback) {
    SetLoadingIndicator(true);
    SecurePlayerPrefs::SetString(PlayerPrefsPurchaseAttemptIdKey, Guid::New());
    Analytics::IAP_STEP(AttemptId(), sku, IapStep::IapRequested);
    if (!callback) {
        SetLoadingIndicator(false);
        ReportFailure(sku, IapStep::SendingToStore, IapError::MissingCallback);
        ForgetAttempt();
        co_return;
    }
    // This only reports. The check below ends the attempt, since GetProductData finds nothing
    // without a connection.
    if (!PurchaseEnabled()) {
        ReportFailure(sku, IapStep::SendingToStore, IapError::PurchasingUnavailable);
    }
    const auto refusal = [&]() -> std::optional<IapError> {
        // The order decides the reason given: a running purchase comes before an empty SKU, and
        // the lookup comes last.
        if (m_skuInProgress) {
            return IapError::SimultaneousIaps;
        }
        if (sku.empty()) {
            return IapError::SkuNotProvided;
        }
        if (GetProductData(sku) == nullptr) {
            return IapError::MissingProductData;
        }
        return std::nullopt;
    }();
    if (refusal) {
        ReportFailure(sku, IapStep::SendingToStore, *refusal);
        ForgetAttempt();
        callback(sku, std::nullopt, false, {});
        co_return;
    }

    // Has to be set before the store is asked, because ProcessPurchase compares with it and would
    // otherwise file the paid product under the leftovers.
    m_skuInProgress = sku;
    m_purchaseStartTime = Time::Now();
    Log::Info("PurchaseStartTime = {}", m_purchaseStartTime);
    // An answer left over from an earlier attempt must not settle this one.
    m_successSlot.reset();
    m_failureSlot.reset();
    Analytics::IAP_STEP(AttemptId(), sku, IapStep::SendingToStore);

    const auto answer = std::make_shared<StoreAnswer>();
    co_await WaitForStore(sku, answer);
    SetLoadingIndicator(false);

    if (answer->success && answer->product && !answer->product->id.empty()) {
        // A copy, since the callback and the tracking after it both need the product whatever
        // happens to the answer.
        const Product product = *answer->product;
        try {
            Analytics::Iap_Event(product);
        } catch (...) {
            Log::CurrentException("the purchase analytics");
        }
        // An empty m_skuInProgress counts as a mismatch too.
        if (product.id != m_skuInProgress) {
            ReportFailure(sku, IapStep::StoreSuccess, IapError::SkuMismatch);
            // Nothing waits for a fulfilment now, so the next purchase may start.
            m_skuInProgress.reset();
            ForgetAttempt();
            try {
                callback(sku, product, false, {});
            } catch (...) {
                Log::CurrentException("a purchase's answer");
            }
            co_return;
        }
        Analytics::IAP_STEP(AttemptId(), sku, IapStep::StoreSuccess);
        Analytics::IAP_STEP(AttemptId(), sku, IapStep::TellGameToFulfill);
        // Whatever became of whoever asked, the purchase ends here or is handed over: an answer that nobody takes
        // must not hold off every later purchase.
        try {
            // The attempt id is copied into the action because the stored one may be gone when the
            // action runs. The callback may keep the action for later; until it runs or its last
            // copy is destroyed, another purchase is refused with SimultaneousIaps. If the
            // callback throws or ignores the action, the destructor of AnswerFulfilment hands the
            // purchase over.
            callback(sku, product, true, MakeAnswerFulfillAction(product, AttemptId()));
        } catch (...) {
            Log::CurrentException("a purchase's answer");
        }
        Halvex::DataCollection::TrackInAppPurchase(product.id, static_cast<float>(product.localizedPrice),
                                                   product.isoCurrencyCode);
        co_return;
    }
    ReportFailure(sku, IapStep::StoreSuccess, answer->error);
    // Cleared before the callback, so that the caller can start a new purchase from inside it.
    // After a timeout this also sends a late payment to the leftovers.
    m_skuInProgress.reset();
    ForgetAttempt();
    try {
        callback(sku, answer->product, false, {});
    } catch (...) {
        Log::CurrentException("a purchase's answer");
    }
}

// Polls the two slots once per frame and writes the outcome into the shared answer, which both
// coroutines keep alive. With a start at 100 and a limit of 90 seconds, the loop ends at the first
// frame whose time is 190 or more.
Routine PurchaseService::WaitForStore(std::string sku, std::shared_ptr<StoreAnswer> answer) {
    Analytics::Basic_Event("SkuIapAttempt");
    SecurePlayerPrefs::SetString(SkuIapInProgressKey, sku);
    // The store may answer during this very call; the slots are checked before the first
    // NextFrame, so such an answer is taken at once.
    m_storeController->InitiatePurchase(sku);
    while (Time::Now() < m_purchaseStartTime + TimeoutSeconds) {
        if (m_successSlot) {
            Analytics::Basic_Event("SkuIapSuccess");
            *answer = {.success = true, .product = std::exchange(m_successSlot, std::nullopt)};
            SetLoadingIndicator(false);
            co_return;
        }
        if (m_failureSlot) {
            const auto [product, reason] = *std::exchange(m_failureSlot, std::nullopt);
            Analytics::Basic_Event(fmt::format("SkuIapFailure{}", EnumName(reason)));
            *answer = {.success = false, .product = product, .error = ToIapError(reason)};
            SetLoadingIndicator(false);
            co_return;
        }
        co_await NextFrame();
    }
    Analytics::Basic_Event("SkuIapTimeout");
    *answer = {.success = false, .error = IapError::TimeOut};
    SetLoadingIndicator(false);
}

PurchaseProcessingResult PurchaseService::ProcessPurchase(const Product& product) {
    if (product.id.empty()) {
        return PurchaseProcessingResult::Pending;
    }
    // While "a" is being bought, a paid "a" goes to the waiting purchase and a paid "b" to the
    // leftovers; with nothing in progress both are leftovers. The map has one entry for each
    // product id, so a newer purchase of the same product replaces the older entry.
    if (!m_skuInProgress || product.id != *m_skuInProgress) {
        m_unfulfilledConsumables.insert_or_assign(product.id, std::pair(product, MakeFulfillAction(product, {})));
    } else {
        m_successSlot = product;
    }
    // Nothing is confirmed here: the goods come first.
    return PurchaseProcessingResult::Pending;
}

void PurchaseService::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    if (reason == PurchaseFailureReason::UserCancelled) {
        Log::Info("Purchase failed due to player cancelling.");
    } else if (reason == PurchaseFailureReason::PaymentDeclined) {
        Log::Info("Purchase failed due to declined payment.");
    }
    // A failure of another product, or one without an id, does not end the wait of the running
    // purchase.
    if (!product.id.empty() && m_skuInProgress && product.id == *m_skuInProgress) {
        m_failureSlot = std::pair(product, reason);
    }
}

FulfillAction PurchaseService::MakeFulfillAction(const Product& product, std::string attemptId) {
    // The game may hold the action longer than this service exists, hence WhileAlive. Product and
    // attempt id are captured as copies.
    return WhileAlive(this, [this, product, attemptId]() { Fulfill(product, attemptId); });
}

FulfillAction PurchaseService::MakeAnswerFulfillAction(const Product& product, std::string attemptId) {
    // The shared pointer gives all copies of the returned function one common state: the first to
    // run confirms, and handing over waits for the last copy to go.
    auto fulfilment = std::make_shared<AnswerFulfilment>(MakeFulfillAction(product, std::move(attemptId)),
                                                         WhileAlive(this, [this, product] { HandOver(product); }));
    return [fulfilment] { fulfilment->Run(); };
}

// The store keeps the purchase paid and unconfirmed; the leftovers' path grants it, once, as it does for one that
// was paid after its wait gave up.
void PurchaseService::HandOver(const Product& product) {
    Log::Warning("The purchase of {} was answered but not fulfilled; it waits with the leftovers", product.id);
    m_unfulfilledConsumables.insert_or_assign(product.id, std::pair(product, MakeFulfillAction(product, {})));
    // By now another product may be in progress, and its attempt must not be disturbed.
    if (m_skuInProgress && *m_skuInProgress == product.id) {
        ForgetAttempt();
        m_skuInProgress.reset();
    }
}

void PurchaseService::Fulfill(const Product& product, std::string attemptId) {
    // Settled once at the top, so that the report, the confirmation and the clean-up below agree
    // even if a handler changes the state.
    const bool isInProgress = m_skuInProgress && product.id == *m_skuInProgress;
    if (!isInProgress) {
        attemptId = "UnknownAttemptId";
    }
    Analytics::IAP_STEP(attemptId, product.id, IapStep::GameHasFulfilled);
    m_unfulfilledConsumables.erase(product.id);
    if (m_storeController) {
        m_storeController->ConfirmPendingPurchase(product);
    }
    // The handlers run after the store was told but before m_skuInProgress is cleared, so the
    // purchase still counts as running for them.
    ProductFulfilled.InvokeSafely(product);
    Analytics::IAP_STEP(attemptId, product.id, IapStep::FulfillmentReportedToStore);
    // A leftover confirmed while another purchase is in flight leaves that one alone.
    if (isInProgress) {
        ForgetAttempt();
        m_skuInProgress.reset();
    }
}

// The result is a copy, so a caller can loop over it and call FulfillUnfulfilled, which erases
// entries from the map.
std::vector<Product> PurchaseService::GetUnfulfilledProducts() const {
    std::vector<Product> products;
    for (const auto& [id, entry] : m_unfulfilledConsumables) {
        products.push_back(entry.first);
    }
    return products;
}

void PurchaseService::FulfillUnfulfilled(const Product& product) {
    if (product.id.empty()) {
        return;
    }
    // Only the id of the argument matters; the stored action confirms the product that the store
    // handed over.
    const auto found = m_unfulfilledConsumables.find(product.id);
    if (found == m_unfulfilledConsumables.end()) {
        return;
    }
    // Copied out because erasing the entry destroys the function in it. Erasing before the call
    // means that a second request for the same product finds nothing and cannot confirm twice.
    const FulfillAction action = found->second.second;
    m_unfulfilledConsumables.erase(found);
    try {
        if (action) {
            action();
        }
    } catch (...) {
        Log::CurrentException("a leftover purchase's fulfilment");
    }
}

} // namespace Vektal
