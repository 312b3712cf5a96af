#pragma once

#include "engine/Util/DateTime.h"

namespace Vektal {

/// One real-money purchase.
struct IapPurchaseData {
    bool operator==(const IapPurchaseData&) const = default;

    template <class Visit>
    void Members(Visit& visit) {
        visit("date", date);
        visit("sku", sku);
        visit("price", price);
        visit("rewardAmount", rewardAmount);
    }

    DateTime date;
    std::string sku;
    float price = 0;
    int rewardAmount = 0;
};

/// The player's requests and gifts in one location.
struct PlayerRequestLocationData {
    static constexpr std::int64_t NotStarted = -1;

    bool operator==(const PlayerRequestLocationData&) const = default;

    template <class Visit>
    void Members(Visit& visit) {
        visit("iD", locationId);
        visit("iR", isRequested);
        visit("lTr", lastTimeRequested);
        visit("xSC", extraBlimkCollected);
        visit("mSC", mainBlimkCollected);
    }

    std::string locationId;
    bool isRequested = false;
    /// The local midnight, in ticks, at which the gift cycle began.
    std::int64_t lastTimeRequested = NotStarted;
    int extraBlimkCollected = 0;
    bool mainBlimkCollected = false;
};

} // namespace Vektal
