#pragma once

#include "engine/Core/Enum.h"
#include "engine/Data/TypeInfo.h"
#include "model/Grid/int2.h"

namespace Vektal {

enum class NpcType { BLIMK = 0, DECORATION = 1, OTHER = 3 };
DESCRIBE_ENUM(NpcType, BLIMK, DECORATION, OTHER);

enum class NpcGender { MALE, FEMALE, OTHER };
DESCRIBE_ENUM(NpcGender, MALE, FEMALE, OTHER);

struct SpineAnimationData {
    static void Describe(Fields<SpineAnimationData>& fields);

    std::string textureAtlasName;
    std::string skinName;
    float modelScale = 0;
};

/// How a character or decoration is drawn.
struct ModelData {
    static void Describe(Fields<ModelData>& fields);

    NpcGender gender = NpcGender::MALE;
    /// The item template is used in place of a skeleton.
    bool usePrefab = false;
    std::string prefabName;
    SpineAnimationData spineAnimationData;
};

/// The catalogue's record of anything that can stand in a location.
struct BasePlaceableData {
    std::string id;
    std::string nameLocalizationId;
    ModelData modelData;
    /// It may be a random reward.
    bool isRainbowChestable = false;
    /// Its footprint, from its bottom-left tile.
    int2 tileSize{2, 2};
    /// Where it goes when the player has not chosen a tile.
    int2 defaultTilePosition;
    bool isExclusive = false;
};

/// A character.
struct BlimkData : BasePlaceableData {
    static void Describe(Fields<BlimkData>& fields);

    /// Only those who walk also wave and ask for decorations.
    bool canWalk = false;
    int price = 0;
    int levelToUnlock = 0;
};

/// A decoration of the village; the map's are `MapHub::DecorationData`.
struct DecorationData : BasePlaceableData {
    static void Describe(Fields<DecorationData>& fields);

    std::string npcUnlockLocation;
    bool isPurchaseable = true;
    int price = 0;
    /// Paid when it is placed.
    int coinBonus = 0;
    int levelUnlock = 0;
    std::string npcThemeType;
    bool isRequestable = true;
    /// Paid when it fulfils a character's request.
    int coinRewardValue = 0;
    bool isMysteryItem = false;
    bool isAvailable = true;
    int sortingIndex = 0;
};

/// The art files that all characters of one gender share.
struct DefaultAnimationData {
    static void Describe(Fields<DefaultAnimationData>& fields);

    std::string SkeletonJsonFilepath;
    std::string AtlasFilepath;
    std::string CommonTextureFilePath;
    std::string CommonHDTextureFilePath;
    std::string AnimatorFilePath;
    std::string graphicResourcePath;
};

struct SharedDecorationData {
    static void Describe(Fields<SharedDecorationData>& fields);

    std::string graphicResourcePath;
};

} // namespace Vektal
