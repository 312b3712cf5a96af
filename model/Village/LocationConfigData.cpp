/*
 * Ties the fields of a location's configuration to the names they have in the data. The
 * configuration is a tree: `LocationConfigData` holds the decoration set, two characters and the
 * rewards, and each of those describes its own fields. The same names appear in the `Members`
 * templates of the header, so a renamed or added field must be changed in both places to keep the
 * two in step.
 */
#include "model/Village/LocationConfigData.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void LocationDecorationSet::Describe(Fields<LocationDecorationSet>& fields) {
    fields.Add("mandatoryDecorations", &LocationDecorationSet::mandatoryDecorations);
}

void LocationBlimkData::Describe(Fields<LocationBlimkData>& fields) {
    fields.Add("id", &LocationBlimkData::id);
    fields.Add("tilePos", &LocationBlimkData::tilePos);
}

void LocationRewardConfig::Describe(Fields<LocationRewardConfig>& fields) {
    fields.Add("completionRewardPool", &LocationRewardConfig::completionRewardPool);
    fields.Add("blimkberriesPerCollectMain", &LocationRewardConfig::blimkberriesPerCollectMain);
    fields.Add("blimkberriesPerCollectExtra", &LocationRewardConfig::blimkberriesPerCollectExtra);
    fields.Add("goldPerCollectMain", &LocationRewardConfig::goldPerCollectMain);
    fields.Add("goldPerCollectExtra", &LocationRewardConfig::goldPerCollectExtra);
    fields.Add("collectCooldown", &LocationRewardConfig::collectCooldown);
    fields.Add("maxExtraBlimks", &LocationRewardConfig::maxExtraBlimks);
}

// All but `locationId` are optional, so code that reads a configuration must check that a part is
// present before using it.
void LocationConfigData::Describe(Fields<LocationConfigData>& fields) {
    fields.Add("locationId", &LocationConfigData::locationId);
    fields.Add("decorationSet", &LocationConfigData::decorationSet);
    fields.Add("keyBlimk", &LocationConfigData::keyBlimk);
    fields.Add("storyBlimk", &LocationConfigData::storyBlimk);
    fields.Add("rewardConfig", &LocationConfigData::rewardConfig);
}

} // namespace Vektal
