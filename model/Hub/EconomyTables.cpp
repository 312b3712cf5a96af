/*
 * Names the fields that the hub's price, unlock, reward, product and ad tables read from data, and
 * holds the two steps that need code of their own: rolling a reward's amount and looking up ad
 * rules. Rows add the `BaseData` fields to their own, because their lists find them by `dataName`;
 * the price and environment tables are single assets and have no such key.
 */
#include "model/Hub/EconomyTables.h"

#include "engine/Util/Rounding.h"
#include "model/Rewards/RandomAmount.h"

namespace Vektal {

void PriceDataBase::Describe(Fields<PriceDataBase>& fields) {
    fields.Add("pBoosters", &PriceDataBase::pBoosters);
    fields.Add("iBoosters", &PriceDataBase::iBoosters);
    fields.Add("continuesTier", &PriceDataBase::continuesTier);
    fields.Add("superFill", &PriceDataBase::superFill);
    fields.Add("refillHearts", &PriceDataBase::refillHearts);
    fields.Add("LowBubbles", &PriceDataBase::LowBubbles);
}

void EnvironmentSelection::Describe(Fields<EnvironmentSelection>& fields) {
    fields.Add("currentEnvironment", &EnvironmentSelection::currentEnvironment);
}

void UnlockData::Describe(Fields<UnlockData>& fields) {
    fields.Base<BaseData>();
    fields.Add("UnlockID", &UnlockData::UnlockID);
    fields.Add("Cost", &UnlockData::Cost);
    fields.Add("LevelUnlock", &UnlockData::LevelUnlock);
}

void MissionRewardData::Describe(Fields<MissionRewardData>& fields) {
    fields.Base<BaseData>();
    fields.Add("rewardId", &MissionRewardData::rewardId);
    fields.Add("Icon", &MissionRewardData::Icon);
}

int RollRewardAmount(Vec2 range, RandomSource& random) {
    // Fractions are dropped at both ends before the draw, so a range of 1.9 to 3.9 is drawn as 1
    // to 3.
    return RandomAmount(TruncateToInt(range.x), TruncateToInt(range.y), random);
}

void ProductData::Describe(Fields<ProductData>& fields) {
    fields.Base<BaseData>();
    fields.Add("Icon", &ProductData::Icon);
}

void AdData::Describe(Fields<AdData>& fields) {
    fields.Base<BaseData>();
    DescribeIn(fields);
}

// Unlike the lookups that fall back to a "Default" row, a missing key is an error here, so callers
// never get null.
AdData* AdDataBase::GetByKey(std::string_view key) const {
    AdData* rules = Find(key);
    if (rules == nullptr) {
        throw std::out_of_range(fmt::format("there are no ad rules for '{}'", key));
    }
    return rules;
}

} // namespace Vektal
