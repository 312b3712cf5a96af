#pragma once

#include "engine/Util/DateTime.h"
#include "model/Rewards/BoosterType.h"

#include <limits>

namespace Vektal {

/// One thing that the store sells: a bundle, a coin pack, or berries for coins.
struct StoreItemData {
    enum class DataType { LTO_BUNDLE, BUNDLE, COIN_PACK, COIN_CONVERSION };
    friend DESCRIBE_ENUM(DataType, LTO_BUNDLE, BUNDLE, COIN_PACK, COIN_CONVERSION);

    static constexpr int NoSlot = std::numeric_limits<int>::max();

    explicit StoreItemData(DataType type) : dataType(type) {}

    /// Fills each character slot with its first alternative that the player lacks. True when a slot has none left.
    bool HasOwnedBlimk(const std::vector<std::string>& unlockedNpcs);

    bool isEnabled = false;
    /// Also its live-ops resource's id; for an item made from a sale, the offer's.
    std::string id;
    std::string skuSuffix;
    std::string saleSkuSuffix;
    /// The coins that it gives, or the price of a coin conversion.
    int coinValue = 0;
    /// A conversion's reduced price, if 1 or more.
    int saleCoinValue = 0;
    int blimkberryValue = 0;
    std::string saleBanner;
    std::string storeItemNameKey;
    BoosterAmounts boosterQuantityData;
    /// A character for each slot.
    std::vector<std::string> blimkIdList;
    std::vector<std::string> costumesIdList;
    /// List k holds the k-th choice for every slot; the first repeats `blimkIdList`.
    std::vector<std::vector<std::string>> blimkIdBackups;
    OrderedMap<std::string, int> decorationIdList;
    DataType dataType;
    DateTimeOffset limitedTimeOfferStartTime;
    DateTimeOffset limitedTimeOfferEndTime;
    /// The bundle that a limited-time bundle stands in for while it runs.
    std::string replaceBundlePackId;
    std::string saleId;
    int ltoSlot = NoSlot;
    int ltoSlotPriority = NoSlot;
};

} // namespace Vektal
