#pragma once

#include "model/Hub/EconomyTables.h"

namespace Vektal {

// Every random reward of the hub is drawn in two steps: a placement gives a pool, and the pool a chest.

/// An entry of the weighted and ranged lists below. In data such a list is a map, to keep it short.
template <class Row, class Amount>
struct KeyedEntry {
    Ref<Row> Key;
    Amount Value{};
};

template <class Row, class Amount>
void ReadValue(const Data& data, std::vector<KeyedEntry<Row, Amount>>& entries, const LoadContext& context) {
    entries.clear();
    for (const auto& [row, amount] : ReadAs<OrderedMap<Ref<Row>, Amount>>(data, context)) {
        entries.push_back({row, amount});
    }
}

/// A reward with its least (x) and greatest (y) amount.
using RewardVector2List = KeyedEntry<MissionRewardData, Vec2>;

struct ChestData : BaseData {
    static constexpr const char* ListName = "ChestList";
    static void Describe(Fields<ChestData>& fields);

    std::vector<RewardVector2List> rewards;
};
using ChestDataWeightList = KeyedEntry<ChestData, float>;
using ChestDataWeightDictionary = OrderedMap<Ref<ChestData>, float>;

struct ChestPoolData : BaseData {
    static constexpr const char* ListName = "ChestPoolList";
    static void Describe(Fields<ChestPoolData>& fields);

    Sprite chestClosedArt;
    Sprite chestOpenedArt;
    std::vector<ChestDataWeightList> chestPool;
};
using ChestPoolDataWeightList = KeyedEntry<ChestPoolData, float>;
using ChestPoolDataWeightDictionary = OrderedMap<Ref<ChestPoolData>, float>;

/// A spot in the game that gives a chest: a boss, the star chest, a bundle.
struct ChestPlacementData : BaseData {
    static constexpr const char* ListName = "ChestPlacementList";
    static void Describe(Fields<ChestPlacementData>& fields);

    /// Null if it has no pool. Each draw takes the stream of the feature that gives the chest.
    [[nodiscard]] ChestPoolData* DrawPool(RandomSource& random) const;
    /// The rewards of a chest drawn from a drawn pool; none if either list is empty.
    [[nodiscard]] std::vector<RewardVector2List> DrawRewards(RandomSource& random) const;

    std::vector<ChestPoolDataWeightList> placementPool;
};
using StringChestPlacementDictionary = OrderedMap<std::string, Ref<ChestPlacementData>>;

/// The first entry whose running weight reaches `share` (0 to 1) of the total; null for an empty list.
template <class Row>
Row* PickByWeight(const std::vector<KeyedEntry<Row, float>>& entries, float share) {
    float total = 0;
    for (const auto& entry : entries) {
        total += entry.Value;
    }
    float running = 0;
    for (const auto& entry : entries) {
        running += entry.Value;
        if (running >= total * share) {
            return entry.Key;
        }
    }
    return nullptr;
}

struct ChestList : HubList<ChestData> {
    [[nodiscard]] ChestData* LoadChestDataById(std::string_view chest) const { return FindOrDefault(chest); }
};

struct ChestPoolList : HubList<ChestPoolData> {
    [[nodiscard]] ChestPoolData* LoadChestPoolDataById(std::string_view pool) const { return FindOrDefault(pool); }
};

struct ChestPlacementList : HubList<ChestPlacementData> {
    /// The chests of a pool drawn by weight; none for an empty list.
    static std::vector<ChestDataWeightList> GetChestPool(const std::vector<ChestPoolDataWeightList>& pools,
                                                         RandomSource& random);
    /// A chest drawn by weight; null for an empty list.
    static ChestData* GetChest(const std::vector<ChestDataWeightList>& chests, RandomSource& random);

    [[nodiscard]] ChestPlacementData* LoadChestPlacementDataById(std::string_view placement) const {
        return FindOrDefault(placement);
    }
    [[nodiscard]] std::vector<RewardVector2List> GetRewardsByPlacementId(std::string_view placement,
                                                                         RandomSource& random) const {
        return FindOrDefault(placement)->DrawRewards(random);
    }
};

} // namespace Vektal
