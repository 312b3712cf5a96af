/*
 * Binds the fields of the level, popup and map node rows to their names in the data, and offers
 * the lists that a level's three references choose from. Each `Describe` first takes in the fields
 * of `BaseData`, then adds its own. The three getters go through `HubScriptableObject::Get`, so
 * they share its run-wide tables.
 */
#include "model/Hub/LevelTables.h"

namespace Vektal {

void MapBaseTypeData::Describe(Fields<MapBaseTypeData>& fields) {
    fields.Base<BaseData>();
    fields.Add("baseType", &MapBaseTypeData::baseType);
    fields.Add("baseIn", &MapBaseTypeData::baseIn);
    fields.Add("baseOff", &MapBaseTypeData::baseOff);
    fields.Add("baseOn", &MapBaseTypeData::baseOn);
    fields.Add("baseComplete", &MapBaseTypeData::baseComplete);
    fields.Add("baseScale", &MapBaseTypeData::baseScale);
}

void InfoPopupData::Describe(Fields<InfoPopupData>& fields) {
    fields.Base<BaseData>();
    fields.Add("HeadSprite", &InfoPopupData::HeadSprite);
    fields.Add("CharacterSprite", &InfoPopupData::CharacterSprite);
    fields.Add("DifficultySprite", &InfoPopupData::DifficultySprite);
    fields.Add("MissionSprite", &InfoPopupData::MissionSprite);
    fields.Add("BgMissionGoal", &InfoPopupData::BgMissionGoal);
    fields.Add("MissionGoal", &InfoPopupData::MissionGoal);
    fields.Add("MissionText", &InfoPopupData::MissionText);
}

void MissionTypeData::Describe(Fields<MissionTypeData>& fields) {
    fields.Base<BaseData>();
    fields.Add("HeaderBackground", &MissionTypeData::HeaderBackground);
    fields.Add("DifficultyFlag", &MissionTypeData::DifficultyFlag);
    fields.Add("MissionWinText", &MissionTypeData::MissionWinText);
    fields.Add("MissionLoseText", &MissionTypeData::MissionLoseText);
    fields.Add("CharacterSprite", &MissionTypeData::CharacterSprite);
    fields.Add("MissionIcon", &MissionTypeData::MissionIcon);
    // Text rather than a number, unlike the level's numeric fields.
    fields.Add("MissionAmount", &MissionTypeData::MissionAmount);
    fields.Add("BossSprite", &MissionTypeData::BossSprite);
    fields.Add("PlacementData", &MissionTypeData::PlacementData);
    fields.Add("RewardsList", &MissionTypeData::RewardsList);
}

void LevelClassData::Describe(Fields<LevelClassData>& fields) {
    fields.Base<BaseData>();
    // The row's `IndexKey` is this number as text: 12 becomes "12", the same text that
    // `GetMapBaseTypeByLevelIndex(12)` searches for.
    fields.Add("LevelIndex", &LevelClassData::LevelIndex);
    fields.Add("SpecialLevel", &LevelClassData::SpecialLevel);
    fields.Add("IsHardLevel", &LevelClassData::IsHardLevel);
    fields.Add("FTUELevel", &LevelClassData::FTUELevel);
    fields.Add("FTUEStep", &LevelClassData::FTUEStep);
    fields.Add("Background", &LevelClassData::Background);
    fields.Add("BaseType", &LevelClassData::BaseType);
    fields.Add("InfoPopupData", &LevelClassData::InfoPopupData);
    fields.Add("MissionType", &LevelClassData::MissionType);
}

// `Get` throws for a missing table, so its result is used without a null check. If this is the
// first `Get` of the list, it fixes the built-in table for the run, and a later `Get` with a
// remote configuration changes nothing. The returned vector is a copy, so adding or removing
// entries leaves the table as it was.
std::vector<Ref<MapBaseTypeData>> LevelClassData::GetMapBaseTypes() {
    return HubScriptableObject::Get<MapBaseTypeList>()->Items;
}

// The return type is looked up before `LevelClassData::` is reached, so `InfoPopupData` is the
// type here. Inside the class the same name is the member, which is why the header writes
// `Vektal::InfoPopupData`.
std::vector<Ref<InfoPopupData>> LevelClassData::GetLevelInfoPopupData() {
    return HubScriptableObject::Get<InfoPopupList>()->Items;
}

std::vector<Ref<MissionTypeData>> LevelClassData::GetMissionType() {
    return HubScriptableObject::Get<MissionTypeList>()->Items;
}

void GenericInfoData::Describe(Fields<GenericInfoData>& fields) {
    fields.Base<BaseData>();
    fields.Add("genericId", &GenericInfoData::genericId);
    fields.Add("title", &GenericInfoData::title);
    fields.Add("description", &GenericInfoData::description);
    fields.Add("boosterSprite", &GenericInfoData::boosterSprite);
    fields.Add("forcedBooster", &GenericInfoData::forcedBooster);
}

} // namespace Vektal
