#pragma once

#include "engine/Render/Sprite.h"
#include "model/Hub/HubList.h"
#include "model/Player/Dictionaries.h"

namespace Vektal {

class SkeletonData;

struct RarityData : BaseData {
    static constexpr const char* ListName = "RarityList";
    static void Describe(Fields<RarityData>& fields);

    std::string RarityID;
    /// Costumes of this rarity sparkle.
    bool Particles = false;
    Sprite Background;
};

struct RarityList : HubList<RarityData> {
    [[nodiscard]] RarityData* LoadRarityDataById(std::string_view rarity) const { return FindOrDefault(rarity); }
};

/// A costume, and for this run also whether the wardrobe has it selected or equipped.
class BlimksCostumeData : public BaseData {
public:
    static constexpr const char* ListName = "BlimksCostumeList";
    static void Describe(Fields<BlimksCostumeData>& fields);

    [[nodiscard]] bool Selected() const { return m_selected; }
    void SetSelected(bool selected);
    [[nodiscard]] bool Equiped() const { return m_equiped; }
    void SetEquiped(bool equiped);

    int index = 0;
    std::string displayName;
    /// The character who wears it.
    std::string npcId;
    int price = 0;
    int levelUnlock = 0;
    Sprite costumeThumbnail;
    Ref<Vektal::RarityData> RarityData;
    Ref<SkeletonData> skeletonAsset;
    /// Its key among the player's owned costumes.
    std::string costumeName;
    std::string localizationKey;

    /// The wardrobe cell that shows it. The events, raised only by a change, pass it on with the new value.
    Ref<Component> costumeCellView;
    Event<bool, Component*> selectedChanged;
    Event<bool, Component*> equipChanged;

private:
    bool m_selected = false;
    bool m_equiped = false;
};

struct BlimksCostumeList : HubList<BlimksCostumeData> {
    /// Null for an unknown costume.
    [[nodiscard]] BlimksCostumeData* LoadBlimksCostumeDataById(std::string_view costume) const { return Find(costume); }
};

/// A character of the wardrobe's strip.
class BlimksWardrobeData : public IndexedData {
public:
    static constexpr const char* ListName = "BlimksWardrobeList";
    static void Describe(Fields<BlimksWardrobeData>& fields);

    [[nodiscard]] bool Selected() const { return m_selected; }
    void SetSelected(bool selected);

    std::string displayName;
    std::string collection;
    Sprite previewBackgroundSelected;
    Sprite previewBackgroundUnselected;
    Sprite npcPreviewThumbnail;
    Ref<SkeletonData> skeletonAsset;

    /// Raised only by a change.
    Event<bool> selectedChanged;

private:
    bool m_selected = false;
};

struct BlimksWardrobeList : HubList<BlimksWardrobeData> {};

struct CharacterData {
    StringIntDictionary CostumeDataList;
};

} // namespace Vektal
