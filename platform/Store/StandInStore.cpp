/*
 * Plays the platform's store: it lists products from the content, takes test payments and hands
 * them to the listener. `Initialize` makes a `Connection`, whose `Open` fetches the listings and
 * then hands over purchases left from before. A purchase waits out the latency, may be refused,
 * and then follows the answer set with `SetAnswer`. A payment is written to `pending_purchases`
 * before the listener hears of it, and its row goes once the purchase is confirmed, so an
 * interrupted one comes back at the next initialisation.
 */
#include "platform/Store/StandInStore.h"

#include "engine/Core/Log.h"
#include "engine/Core/PerRun.h"
#include "engine/Storage/Files.h"
#include "engine/System/Application.h"
#include "engine/System/Device.h"
#include "engine/Util/Format.h"
#include "engine/Util/Guid.h"
#include "engine/Util/JsonRecord.h"
#include "platform/StandIns/ServiceSwitch.h"
#include "platform/StandIns/StandInData.h"
#include "platform/StandIns/StandInScreen.h"

namespace Vektal {
namespace {

constexpr std::string_view DialogName = "TestPurchase";

struct Answering {
    StandInStore::Answer answer = StandInStore::Answer::Dialog;
    // Has a meaning just for `Failure`; the other answers leave it at `Unknown`.
    PurchaseFailureReason refusal = PurchaseFailureReason::Unknown;
};

Answering& CurrentAnswering() {
    [[clang::no_destroy]] static PerRun<Answering> answering;
    return *answering;
}
// The product is the table's primary key, so a product has at most one pending transaction and a
// second one replaces the first.
constexpr const char* HoldPendingSql = "REPLACE INTO pending_purchases VALUES (?, ?)";

/// The transaction of a product that is paid and not yet confirmed.
std::optional<std::string> PendingTransaction(const std::string& productId) {
    const auto rows = StandInData::Tables().Run("SELECT id FROM pending_purchases WHERE product = ?", {productId});
    return rows.empty() ? std::nullopt : std::optional(rows.front().Text(0));
}

/// A change to the store's own records. Like any other, it fails on a full disk.
bool Record(const char* sql, const std::vector<Database::Value>& parameters) {
    // Failure comes back as false and not as an exception, since the callers are store tasks that
    // have to go on and tell the listener.
    try {
        if (Files::TakeInjectedFailure(Files::Changer::StandIn)) {
            throw DatabaseError("the disk is full");
        }
        StandInData::Tables().Run(sql, parameters);
        return true;
    } catch (const DatabaseError& error) {
        Log::Warning("The test store cannot keep its purchases: {}", error.what());
        return false;
    }
}

// The JSON is nested as text, so a reader parses three times: the receipt, its "Payload", and the
// "json" in that, which holds the order.
std::string Receipt(const std::string& productId, const std::string& transactionId) {
    const Json order{{"orderId", transactionId}, {"packageName", Application::Identifier()}, {"productId", productId}};
    const Json payload{{"json", ToJsonText(order)}, {"signature", "test purchase"}};
    return ToJsonText({{"Store", "StandIn"}, {"TransactionID", transactionId}, {"Payload", ToJsonText(payload)}});
}

/// A store names its products in the device's language.
std::string LocalizedTitle(const Json& listing, const std::string& productId) {
    return StandInData::InDevicesLanguage(Member(listing, "title"), productId);
}

/// Its tasks end with it, which is how a listener that has gone is never called.
class Connection : public IStoreController, public Object {
public:
    // The listener is held by reference and not owned, so it has to outlive the connection.
    explicit Connection(IStoreListener& listener) : m_listener(listener) {}

    const std::vector<Product>& Products() const override { return m_products; }

    // The pointer goes into `m_products`, and a later fetch that adds products can invalidate it.
    // Copy the product before waiting on anything.
    const Product* FindProduct(std::string_view id) const override {
        const auto found = std::ranges::find(m_products, id, &Product::id);
        return found == m_products.end() ? nullptr : &*found;
    }

    void FetchAdditionalProducts(std::vector<ProductDefinition> products) override { Fetch(std::move(products)); }
    void InitiatePurchase(std::string productId) override { Purchase(std::move(productId)); }

    /// One that is not forgotten is handed over again.
    void ConfirmPendingPurchase(const Product& product) override {
        Record("DELETE FROM pending_purchases WHERE product = ?", {product.id});
    }

    // Reports either one failure or `OnInitialized`, and goes on to the pending purchases just in
    // the latter case. Those of products that were not asked for, or that the content no longer
    // lists, stay in the table.
    Task<> Open(std::vector<ProductDefinition> wanted) {
        if (!co_await Fetch(std::move(wanted))) {
            m_listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                          "The store does not answer");
            co_return;
        }
        if (m_products.empty()) {
            m_listener.OnInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                          "None of these is for sale");
            co_return;
        }
        // A copy, as the listener may fetch more, or drop this connection.
        const std::vector<Product> products = m_products;
        m_listener.OnInitialized(*this);
        for (const Product& product : products) {
            if (const auto transaction = PendingTransaction(product.id)) {
                // The wait keeps a hand-over out of the `OnInitialized` call and puts each on a
                // frame of its own.
                co_await NextFrame();
                HandOver(product, *transaction);
            }
        }
    }

private:
    // False means that the store gave no usable answer. Finding none of the wanted products still
    // gives true, and `Open` tells the two apart by looking at `m_products`.
    Task<bool> Fetch(std::vector<ProductDefinition> wanted) {
        if (!(co_await ServiceSwitch::Reach(Service::Store)).Works()) {
            co_return false;
        }
        const Json catalogue = StandInData::Content().Joined("store");
        for (const ProductDefinition& definition : wanted) {
            const Json& listing = Member(catalogue, definition.id);
            // A product that is already listed is skipped, so asking again neither duplicates it
            // nor updates its price.
            if (listing.is_object() && FindProduct(definition.id) == nullptr) {
                const double price = MemberOr(listing, "price", 0.0);
                m_products.push_back({definition.id, LocalizedTitle(listing, definition.id),
                                      MemberOr(listing, "description", ""), "$" + FormatNumber(price, "N2"), price,
                                      "USD"});
            }
        }
        co_return true;
    }

    Task<> Purchase(std::string productId) {
        const Product* listed = FindProduct(productId);
        // Copied, as the list may grow during the waits below. An unknown id still gets a product
        // with just that id, so that the failure can name it.
        const Product product = listed != nullptr ? *listed : Product{productId};
        const auto outcome = co_await ServiceSwitch::Reach(Service::Store);
        // Checked after the latency, so a dialog opened or a payment made in the meantime counts.
        if (const auto refusal = Refuse(productId, outcome.mode)) {
            m_listener.OnPurchaseFailed(product, *refusal);
            co_return;
        }
        // A copy, so that a `SetAnswer` during the late delivery does not change a purchase under
        // way.
        const Answering answering = CurrentAnswering();
        switch (answering.answer) {
            using enum StandInStore::Answer;
        case Dialog:
            break;
        case Silence:
            Log::Info("The test store does not answer the purchase of {}", productId);
            co_return;
        case Failure:
            m_listener.OnPurchaseFailed(product, answering.refusal);
            co_return;
        case Success:
        case Pending:
            // The payment is on record before the late delivery starts. If the connection ends
            // during that wait, the next one finds the row and hands it over.
            if (const auto transaction = Pay(product)) {
                if (answering.answer == Pending) {
                    co_await Seconds(StandInStore::LateSeconds);
                }
                HandOver(product, *transaction);
            } else {
                m_listener.OnPurchaseFailed(product, PurchaseFailureReason::Unknown);
            }
            co_return;
        }
        // Reached for `Dialog` alone, as the other answers return inside the switch.
        if (const Payment payment = co_await AskToPay(product); payment.transaction) {
            HandOver(product, *payment.transaction);
        } else {
            m_listener.OnPurchaseFailed(product, payment.failure);
        }
    }

    /// Nothing is paid that the store could not keep.
    static std::optional<std::string> Pay(const Product& product) {
        std::string transaction = "TEST." + Guid::New();
        if (!Record(HoldPendingSql, {product.id, transaction})) {
            return std::nullopt;
        }
        return transaction;
    }

    // The order matters: a store that is out cannot judge the product, so the mode comes first,
    // and `Slow` passes as working. An open dialog blocks purchases of any product. A product that
    // is paid but not confirmed cannot be bought again until its row is gone.
    std::optional<PurchaseFailureReason> Refuse(const std::string& productId, ServiceMode mode) const {
        using enum PurchaseFailureReason;
        if (mode == ServiceMode::Down) {
            return PurchasingUnavailable;
        }
        if (mode == ServiceMode::Garbage) {
            return SignatureInvalid;
        }
        if (FindProduct(productId) == nullptr) {
            return ProductUnavailable;
        }
        if (StandInScreen::Find(DialogName) != nullptr) {
            return ExistingPurchasePending;
        }
        return PendingTransaction(productId) ? std::optional(DuplicateTransaction) : std::nullopt;
    }

    /// The transaction of what was paid, or why nothing was.
    struct Payment {
        std::optional<std::string> transaction;
        // The default is what an empty `Payment{}` means: the player did not buy.
        PurchaseFailureReason failure = PurchaseFailureReason::UserCancelled;
    };

    /// Static, so that it outlives the connection: what is paid after that is handed over to the next one.
    static Task<Payment> AskToPay(Product product) {
        const Ref<StandInScreen> dialog = StandInScreen::Open(DialogName);
        dialog->Fill({.title = product.localizedTitle, .text = product.localizedPriceString});
        // Anything but `Buy` is a cancellation, including the `NoChoice` that comes from the back
        // key or when the screen is destroyed from elsewhere.
        const int choice = co_await dialog->Choice();
        StandInScreen::Close(dialog);
        if (choice != StandInStore::Buy) {
            co_return Payment{};
        }
        const auto transaction = Pay(product);
        if (!transaction) {
            co_return Payment{.failure = PurchaseFailureReason::Unknown};
        }
        co_return Payment{.transaction = transaction};
    }

    // Takes the product by value to fill in the transaction and receipt, which the listed product
    // does not carry. If the listener answers `Pending`, the row stays until
    // `ConfirmPendingPurchase`.
    void HandOver(Product product, const std::string& transaction) {
        product.transactionId = transaction;
        product.receipt = Receipt(product.id, transaction);
        if (m_listener.ProcessPurchase(product) == PurchaseProcessingResult::Complete) {
            // Deletes by transaction and not by product, so a row that holds a different
            // transaction for the same product would stay.
            Record("DELETE FROM pending_purchases WHERE id = ?", {transaction});
        }
    }

    IStoreListener& m_listener;
    std::vector<Product> m_products;
};

} // namespace

StandInStore::StandInStore() {
    // `Refuse` and `Open` query this table without creating it, so it has to exist before the
    // first connection.
    StandInData::Tables().Run("CREATE TABLE IF NOT EXISTS pending_purchases (product TEXT PRIMARY KEY, id TEXT)");
}

std::shared_ptr<IStoreController> StandInStore::Initialize(IStoreListener& listener,
                                                           std::vector<ProductDefinition> products) {
    auto connection = std::make_shared<Connection>(listener);
    // The task is not awaited, because its outcome reaches the caller through the listener.
    connection->Open(std::move(products));
    return connection;
}

std::map<std::string, std::string> StandInStore::PendingPurchases() {
    std::map<std::string, std::string> pending;
    for (const Database::Row& row : StandInData::Tables().Run("SELECT product, id FROM pending_purchases")) {
        pending.emplace(row.Text(0), row.Text(1));
    }
    return pending;
}

// Takes the short names first and then any name of a `PurchaseFailureReason`: "decline" and
// "PaymentDeclined" both make purchases fail with that reason. An unknown name leaves the current
// answer as it was.
bool StandInStore::SetAnswer(std::string_view name) {
    // Starts from the defaults, so a refusal chosen earlier does not linger behind a new answer.
    Answering answering;
    if (name == "dialog") {
        answering.answer = Answer::Dialog;
    } else if (name == "success") {
        answering.answer = Answer::Success;
    } else if (name == "pending") {
        answering.answer = Answer::Pending;
    } else if (name == "silence") {
        answering.answer = Answer::Silence;
    } else if (name == "cancel" || name == "decline") {
        answering = {Answer::Failure,
                     name == "cancel" ? PurchaseFailureReason::UserCancelled : PurchaseFailureReason::PaymentDeclined};
    } else if (const auto reason = ParseEnum<PurchaseFailureReason>(name)) {
        answering = {Answer::Failure, *reason};
    } else {
        return false;
    }
    CurrentAnswering() = answering;
    return true;
}

StandInStore::Answer StandInStore::CurrentAnswer() {
    return CurrentAnswering().answer;
}

PurchaseFailureReason StandInStore::Refusal() {
    return CurrentAnswering().refusal;
}

// Records a payment without a purchase, for the next initialisation to hand over if the product is
// listed. Unlike `Pay`, it bypasses `Record`, so a `DatabaseError` reaches the caller.
void StandInStore::HoldPending(const std::string& productId, const std::string& transactionId) {
    StandInData::Tables().Run(HoldPendingSql, {productId, transactionId});
}

} // namespace Vektal
