/*
 * Ties the fields of characters, decorations and their art to the names they have in the data. The
 * fields that characters and decorations have in common are added by one helper, which each of the
 * two calls before adding its own. Drawing data is nested: a placeable holds a `ModelData`, which
 * in turn holds a `SpineAnimationData`. The names are plain text, so renaming a member in C++ does
 * not change the name in the data.
 */
#include "model/Village/PlaceableData.h"

#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

// A template because `BlimkData` and `DecorationData` each come with their own `Fields` type,
// while the base has no `Describe` of its own. The pointers name members of `BasePlaceableData`,
// which C++ lets convert to pointers to members of a derived type. A field added to the base must
// be added here to reach both.
template <class T>
void DescribePlaceable(Fields<T>& fields) {
    fields.Add("id", &BasePlaceableData::id);
    fields.Add("nameLocalizationId", &BasePlaceableData::nameLocalizationId);
    fields.Add("modelData", &BasePlaceableData::modelData);
    fields.Add("isRainbowChestable", &BasePlaceableData::isRainbowChestable);
    fields.Add("tileSize", &BasePlaceableData::tileSize);
    fields.Add("defaultTilePosition", &BasePlaceableData::defaultTilePosition);
    fields.Add("isExclusive", &BasePlaceableData::isExclusive);
}

} // namespace

void SpineAnimationData::Describe(Fields<SpineAnimationData>& fields) {
    fields.Add("textureAtlasName", &SpineAnimationData::textureAtlasName);
    fields.Add("skinName", &SpineAnimationData::skinName);
    fields.Add("modelScale", &SpineAnimationData::modelScale);
}

// `usePrefab` chooses between the two ways of drawing, but both `prefabName` and
// `spineAnimationData` are described whatever its value.
void ModelData::Describe(Fields<ModelData>& fields) {
    fields.Add("gender", &ModelData::gender);
    fields.Add("usePrefab", &ModelData::usePrefab);
    fields.Add("prefabName", &ModelData::prefabName);
    fields.Add("spineAnimationData", &ModelData::spineAnimationData);
}

// The unlock level is "levelToUnlock" here but "levelUnlock" for decorations, so the two kinds of
// record cannot share that name.
void BlimkData::Describe(Fields<BlimkData>& fields) {
    DescribePlaceable(fields);
    fields.Add("canWalk", &BlimkData::canWalk);
    fields.Add("price", &BlimkData::price);
    fields.Add("levelToUnlock", &BlimkData::levelToUnlock);
}

// `price` is described here and for characters separately, because it belongs to each derived type
// and not to the base.
void DecorationData::Describe(Fields<DecorationData>& fields) {
    DescribePlaceable(fields);
    fields.Add("npcUnlockLocation", &DecorationData::npcUnlockLocation);
    fields.Add("isPurchaseable", &DecorationData::isPurchaseable);
    fields.Add("price", &DecorationData::price);
    fields.Add("coinBonus", &DecorationData::coinBonus);
    fields.Add("levelUnlock", &DecorationData::levelUnlock);
    fields.Add("npcThemeType", &DecorationData::npcThemeType);
    fields.Add("isRequestable", &DecorationData::isRequestable);
    fields.Add("coinRewardValue", &DecorationData::coinRewardValue);
    fields.Add("isMysteryItem", &DecorationData::isMysteryItem);
    fields.Add("isAvailable", &DecorationData::isAvailable);
    fields.Add("sortingIndex", &DecorationData::sortingIndex);
}

void DefaultAnimationData::Describe(Fields<DefaultAnimationData>& fields) {
    fields.Add("SkeletonJsonFilepath", &DefaultAnimationData::SkeletonJsonFilepath);
    fields.Add("AtlasFilepath", &DefaultAnimationData::AtlasFilepath);
    fields.Add("CommonTextureFilePath", &DefaultAnimationData::CommonTextureFilePath);
    fields.Add("CommonHDTextureFilePath", &DefaultAnimationData::CommonHDTextureFilePath);
    fields.Add("AnimatorFilePath", &DefaultAnimationData::AnimatorFilePath);
    fields.Add("graphicResourcePath", &DefaultAnimationData::graphicResourcePath);
}

void SharedDecorationData::Describe(Fields<SharedDecorationData>& fields) {
    fields.Add("graphicResourcePath", &SharedDecorationData::graphicResourcePath);
}

} // namespace Vektal
