#include "model/Hub/ChestTables.h"

#include "engine/Util/Random.h"

namespace Vektal {

void ChestData::Describe(Fields<ChestData>& fields) {
    fields.Base<BaseData>();
    fields.Add("rewards", &ChestData::rewards);
}

void ChestPoolData::Describe(Fields<ChestPoolData>& fields) {
    fields.Base<BaseData>();
    fields.Add("chestClosedArt", &ChestPoolData::chestClosedArt);
    fields.Add("chestOpenedArt", &ChestPoolData::chestOpenedArt);
    fields.Add("chestPool", &ChestPoolData::chestPool);
}

void ChestPlacementData::Describe(Fields<ChestPlacementData>& fields) {
    fields.Base<BaseData>();
    fields.Add("placementPool", &ChestPlacementData::placementPool);
}

ChestPoolData* ChestPlacementData::DrawPool() const {
    return PickByWeight(placementPool, Random::Value());
}

std::vector<RewardVector2List> ChestPlacementData::DrawRewards() const {
    const ChestData* chest = ChestPlacementList::GetChest(ChestPlacementList::GetChestPool(placementPool));
    return chest != nullptr ? chest->rewards : std::vector<RewardVector2List>();
}

std::vector<ChestDataWeightList> ChestPlacementList::GetChestPool(const std::vector<ChestPoolDataWeightList>& pools) {
    const ChestPoolData* pool = PickByWeight(pools, Random::Value());
    return pool != nullptr ? pool->chestPool : std::vector<ChestDataWeightList>();
}

ChestData* ChestPlacementList::GetChest(const std::vector<ChestDataWeightList>& chests) {
    return PickByWeight(chests, Random::Value());
}

} // namespace Vektal
