#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "model/Currency/Effectors.h"

namespace Vektal {

/// The village's purse: books coins and berries into the live record and announces it. Each operation gives the new
/// balance. It neither saves nor refuses to overspend; both are up to the caller.
class BlimkInventory {
public:
    [[nodiscard]] static int GetCoinCount();
    [[nodiscard]] static int GetBlimkBerryCount();

    /// A grant with a transaction id counts once, however many devices book it.
    static int AddCoins(int amount, CoinEffector effector, const std::string& transactionId = {},
                        bool showFloater = false, Vec2 position = {});
    static int RemoveCoins(int amount, CoinEffector effector, const std::string& details = {});
    static int AddBerries(int amount, BerryEffector effector, const std::string& transactionId = {},
                          bool showFloaters = false);
    static int RemoveBerries(int amount, BerryEffector effector, const std::string& details = {});
    /// A store purchase's coins and berries, under the purchase's own transaction id, so that a purchase counts once on
    /// every device and two purchases of one product count twice; reported under the product's id.
    static void AddPurchase(int coins, int berries, const std::string& transactionId, const std::string& productId);

    /// The change, the new balance, whether to show a floating number, and where in the world.
    static inline Event<int, int, bool, Vec2> CoinCountChanged;
    static inline Event<int, int, bool, Vec2> BlimkBerryCountChanged;

    // For the publisher's services, which lie above this layer. Raised after the two above.

    /// The cause, the signed amount and the details.
    static inline Event<CoinEffector, int, std::string> CoinsReported;
    static inline Event<BerryEffector, int, std::string> BerriesReported;
    static inline Event<> CoinBalanceReported;
    static inline Event<> BerryBalanceReported;
    static inline Event<int> CoinsSpent;
    /// With the trigger of an in-app message.
    static inline Event<std::string> MessageRequested;

private:
    static int BookCoins(int amount, CoinEffector effector, const std::string& transactionId,
                         const std::string& details, bool showFloater, Vec2 position);
    static int BookBerries(int amount, BerryEffector effector, const std::string& transactionId,
                           const std::string& details, bool showFloaters);
};

} // namespace Vektal
