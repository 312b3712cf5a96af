#pragma once

#include "services/Constants/ConstantRecords.h"

#include <array>

namespace Vektal {

/// All the game's tunable values. A new one holds the built-in defaults.
struct ConstantTables {
    static constexpr std::size_t CoinpackCount = 12;
    /// The first so many packs are those of the coin store, which live-ops can change.
    static constexpr std::size_t StoreCoinpackCount = 6;

    ConstantTables();

    OrderedMap<std::string, int> ints;
    OrderedMap<std::string, std::string> strings;
    OrderedMap<std::string, float> floats;

    Vektal::NotificationRules NotificationRules;
    std::optional<IamSaleInfo> iamSaleInfo;
    /// Days without interstitials after a purchase, by product suffix or "DEFAULT".
    OrderedMap<std::string, int> iapAdGracePeriods;
    std::array<IapResource, CoinpackCount> CoinpackInfos;
    /// Shared, so that an open store keeps its items when new ones arrive.
    std::vector<std::shared_ptr<StoreItemData>> StoreItemDataInfos;
    std::vector<Vektal::RetryOfferConfig> RetryOfferConfig;
    ShortStoreLayout StoreItemLayout;
    ShortStoreLayout StoreGameplayItemLayout;
    std::optional<std::array<std::string, StoreCoinpackCount>> StoreBannerInfos;
    std::vector<BoosterWeight> BoosterWeightList;
    /// The highest playable level, by app version.
    OrderedMap<std::string, int> VersionedMaxLevelNumber;
};

} // namespace Vektal
