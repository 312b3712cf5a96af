/*
 * Draws chests by weight and names the fields that the chest tables read from data. A full draw
 * takes one random value for the pool and then one for the chest, so the order of the calls
 * decides what a given stream yields.
 */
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

// Takes a value from the stream even when the list is empty.
ChestPoolData* ChestPlacementData::DrawPool(RandomSource& random) const {
    return PickByWeight(placementPool, random.Value());
}

std::vector<RewardVector2List> ChestPlacementData::DrawRewards(RandomSource& random) const {
    // The pool is drawn before `GetChest` takes its own value. Both values are used up even if no
    // pool is found. The chest pointer comes from the entry's `Ref`, so it does not depend on the
    // temporary list.
    const ChestData* chest =
        ChestPlacementList::GetChest(ChestPlacementList::GetChestPool(placementPool, random), random);
    return chest != nullptr ? chest->rewards : std::vector<RewardVector2List>();
}

std::vector<ChestDataWeightList> ChestPlacementList::GetChestPool(const std::vector<ChestPoolDataWeightList>& pools,
                                                                  RandomSource& random) {
    const ChestPoolData* pool = PickByWeight(pools, random.Value());
    return pool != nullptr ? pool->chestPool : std::vector<ChestDataWeightList>();
}

ChestData* ChestPlacementList::GetChest(const std::vector<ChestDataWeightList>& chests, RandomSource& random) {
    // With weights 1 and 3 a value of 0.5 asks for a running weight of 2, which the second chest
    // reaches.
    return PickByWeight(chests, random.Value());
}

} // namespace Vektal
