/*
 * Binds rarities, costumes and wardrobe characters to their names in the data, and tells listeners
 * when a costume or character changes state. The setters store the new value before they raise an
 * event, so a listener that asks the row sees the new state.
 */
#include "model/Hub/WardrobeTables.h"

#include "engine/Skeleton/SkeletonData.h"

namespace Vektal {

void RarityData::Describe(Fields<RarityData>& fields) {
    fields.Base<BaseData>();
    fields.Add("RarityID", &RarityData::RarityID);
    fields.Add("Particles", &RarityData::Particles);
    fields.Add("Background", &RarityData::Background);
}

// The cell, the events and the two flags are left out: they belong to the running wardrobe and not
// to the table.
void BlimksCostumeData::Describe(Fields<BlimksCostumeData>& fields) {
    fields.Base<BaseData>();
    fields.Add("index", &BlimksCostumeData::index);
    fields.Add("displayName", &BlimksCostumeData::displayName);
    fields.Add("npcId", &BlimksCostumeData::npcId);
    fields.Add("price", &BlimksCostumeData::price);
    fields.Add("levelUnlock", &BlimksCostumeData::levelUnlock);
    fields.Add("costumeThumbnail", &BlimksCostumeData::costumeThumbnail);
    fields.Add("RarityData", &BlimksCostumeData::RarityData);
    fields.Add("skeletonAsset", &BlimksCostumeData::skeletonAsset);
    fields.Add("costumeName", &BlimksCostumeData::costumeName);
    fields.Add("localizationKey", &BlimksCostumeData::localizationKey);
}

// `std::exchange` stores the new value and returns the old one, so a repeated call stays silent:
// false to true raises the event once, and a second true raises nothing.
void BlimksCostumeData::SetSelected(bool selected) {
    if (std::exchange(m_selected, selected) != selected) {
        // The cell is read at this moment, so `costumeCellView` has to be set before the change
        // for listeners to receive it.
        selectedChanged.Invoke(selected, costumeCellView.Get());
    }
}

void BlimksCostumeData::SetEquiped(bool equiped) {
    if (std::exchange(m_equiped, equiped) != equiped) {
        equipChanged.Invoke(equiped, costumeCellView.Get());
    }
}

void BlimksWardrobeData::Describe(Fields<BlimksWardrobeData>& fields) {
    fields.Base<IndexedData>();
    fields.Add("displayName", &BlimksWardrobeData::displayName);
    fields.Add("collection", &BlimksWardrobeData::collection);
    fields.Add("previewBackgroundSelected", &BlimksWardrobeData::previewBackgroundSelected);
    fields.Add("previewBackgroundUnselected", &BlimksWardrobeData::previewBackgroundUnselected);
    fields.Add("npcPreviewThumbnail", &BlimksWardrobeData::npcPreviewThumbnail);
    fields.Add("skeletonAsset", &BlimksWardrobeData::skeletonAsset);
}

// Changes this character alone. The one selected before keeps its flag until its own
// `SetSelected(false)` is called.
void BlimksWardrobeData::SetSelected(bool selected) {
    if (std::exchange(m_selected, selected) != selected) {
        selectedChanged.Invoke(selected);
    }
}

} // namespace Vektal
