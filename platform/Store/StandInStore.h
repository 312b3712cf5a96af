#pragma once

#include "platform/Store/IStore.h"

#include <map>

namespace Vektal {

/// Sells the products of content/store for nothing, through a dialog that says so. A paid purchase is kept in the
/// profile until it is confirmed. Lives for a run.
class StandInStore : public IStore {
public:
    /// The dialog's buttons.
    enum Choice { Buy, Cancel };

    /// How the next purchases are answered, until it is changed.
    enum class Answer {
        /// The dialog asks.
        Dialog,
        /// Paid at once, without the dialog.
        Success,
        /// Paid, and handed over only after `LateSeconds`, as a purchase that waits for approval.
        Pending,
        /// Neither paid nor refused: no answer ever comes.
        Silence,
        /// Refused for `Refusal()`.
        Failure
    };
    static constexpr double LateSeconds = 100;

    /// "dialog", "success", "pending", "silence", "cancel", "decline", or the name of a failure reason. False for any
    /// other text, which changes nothing.
    static bool SetAnswer(std::string_view name);
    [[nodiscard]] static Answer CurrentAnswer();
    [[nodiscard]] static PurchaseFailureReason Refusal();

    StandInStore();

    std::shared_ptr<IStoreController> Initialize(IStoreListener& listener,
                                                 std::vector<ProductDefinition> products) override;

    /// What is paid and not yet confirmed: the transaction of each product.
    static std::map<std::string, std::string> PendingPurchases();
    /// Holds a purchase as paid and unconfirmed, as a crash after its goods were saved leaves it.
    static void HoldPending(const std::string& productId, const std::string& transactionId);
};

} // namespace Vektal
