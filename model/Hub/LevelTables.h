#pragma once

#include "model/Hub/ChestTables.h"

namespace Vektal {

/// The look of one kind of map node.
struct MapBaseTypeData : BaseData {
    static constexpr const char* ListName = "MapBaseTypeList";
    static void Describe(Fields<MapBaseTypeData>& fields);

    std::string baseType;
    /// Current, locked, played and completed.
    Sprite baseIn;
    Sprite baseOff;
    Sprite baseOn;
    Sprite baseComplete;
    float baseScale = 1;
};

struct MapBaseTypeList : HubList<MapBaseTypeData> {
    [[nodiscard]] MapBaseTypeData* LoadMapBaseTypeById(std::string_view type) const { return FindOrDefault(type); }
};

/// The art and texts of the popup before a level.
struct InfoPopupData : BaseData {
    static constexpr const char* ListName = "InfoPopupList";
    static void Describe(Fields<InfoPopupData>& fields);

    Sprite HeadSprite;
    Sprite CharacterSprite;
    Sprite DifficultySprite;
    Sprite MissionSprite;
    Sprite BgMissionGoal;
    std::string MissionGoal;
    std::string MissionText;
};

struct InfoPopupList : HubList<InfoPopupData> {
    [[nodiscard]] InfoPopupData* LoadInfoPopupDataById(std::string_view popup) const { return FindOrDefault(popup); }
};

/// The art and texts of the popups after a level, and what winning it pays.
struct MissionTypeData : BaseData {
    static constexpr const char* ListName = "MissionTypeList";
    static void Describe(Fields<MissionTypeData>& fields);

    Sprite HeaderBackground;
    Sprite DifficultyFlag;
    std::string MissionWinText;
    std::string MissionLoseText;
    Sprite CharacterSprite;
    Sprite MissionIcon;
    std::string MissionAmount;
    Sprite BossSprite;
    /// A boss's chest.
    Ref<ChestPlacementData> PlacementData;
    RewardVector2Dictionary RewardsList;
};

struct MissionTypeList : HubList<MissionTypeData> {
    [[nodiscard]] MissionTypeData* LoadMissionTypeDataById(std::string_view type) const { return FindOrDefault(type); }
};

/// How one level of the map is dressed and rewarded.
struct LevelClassData : BaseData {
    static constexpr const char* ListName = "LevelDataList";
    static void Describe(Fields<LevelClassData>& fields);

    /// What its three references can be set to.
    static std::vector<Ref<MapBaseTypeData>> GetMapBaseTypes();
    static std::vector<Ref<Vektal::InfoPopupData>> GetLevelInfoPopupData();
    static std::vector<Ref<MissionTypeData>> GetMissionType();

    [[nodiscard]] std::string IndexKey() const override { return std::to_string(LevelIndex); }

    /// The level's number, from 1.
    int LevelIndex = 0;
    bool SpecialLevel = false;
    bool IsHardLevel = false;
    /// A tutorial runs in it, at that step.
    bool FTUELevel = false;
    int FTUEStep = 0;
    Prefab Background;
    Ref<MapBaseTypeData> BaseType;
    Ref<Vektal::InfoPopupData> InfoPopupData;
    Ref<MissionTypeData> MissionType;
};

/// Every level in order, then a row named "Default" that serves any other number.
struct LevelDataList : HubList<LevelClassData> {
    [[nodiscard]] LevelClassData* GetMapBaseTypeByLevelIndex(int levelNumber) const {
        return FindOrDefault(std::to_string(levelNumber));
    }
};

/// An entry of the popup that explains a booster or a resource.
struct GenericInfoData : BaseData {
    static constexpr const char* ListName = "GenericInfoList";
    static void Describe(Fields<GenericInfoData>& fields);

    std::string genericId;
    std::string title;
    std::string description;
    Sprite boosterSprite;
    std::string forcedBooster;
};
using GenericInfoDataLevel = OrderedMap<int, Ref<GenericInfoData>>;

struct GenericInfoList : HubList<GenericInfoData> {
    [[nodiscard]] GenericInfoData* LoadGenericInfoById(std::string_view info) const { return FindOrDefault(info); }
};

} // namespace Vektal
