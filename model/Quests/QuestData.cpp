/*
 * Registers the columns of a quest row and derives a quest's chest from its difficulty alone.
 */
#include "model/Quests/QuestData.h"

#include "engine/Data/Fields.h"

namespace Vektal {

// The names match those in `Members`, so a new column belongs in both lists.
void QuestData::Describe(Fields<QuestData>& fields) {
    fields.Add("id", &QuestData::id);
    fields.Add("cohort", &QuestData::cohort);
    fields.Add("questType", &QuestData::questType);
    fields.Add("questGroup", &QuestData::questGroup);
    fields.Add("goalAmount", &QuestData::goalAmount);
    fields.Add("questDifficulty", &QuestData::questDifficulty);
    fields.Add("requiredLevel", &QuestData::requiredLevel);
    fields.Add("decorationId", &QuestData::decorationId);
    fields.Add("titleLocalizationId", &QuestData::titleLocalizationId);
    fields.Add("descriptionLocalizationId", &QuestData::descriptionLocalizationId);
}

// `easy` has no case of its own: it shares the default with any value outside the enum, so every
// row earns some chest.
ChestType QuestData::RewardType() const {
    switch (questDifficulty) {
    case QuestDifficulty::hard:
        return ChestType::Gold;
    case QuestDifficulty::medium:
        return ChestType::Silver;
    default:
        return ChestType::Wood;
    }
}

} // namespace Vektal
