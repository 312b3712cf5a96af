/*
 * Reads the wardrobe's rows and completes each from the map's costume that it refers to. A row's
 * own data gives the wearer, price and rules; `OnLoaded` then fills in id, skin, thumbnail name
 * and text key, which are empty until it has run. The thumbnails are an asset of their own,
 * searched by the name stored there.
 */
#include "Blimks/Village/Costumes/CostumeData.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void CostumeData::Describe(Fields<CostumeData>& fields) {
    fields.Add("costume", &CostumeData::m_costume);
    fields.Add("npcId", &CostumeData::npcId);
    fields.Add("isExclusive", &CostumeData::isExclusive);
    fields.Add("price", &CostumeData::price);
    fields.Add("priceType", &CostumeData::priceType);
    fields.Add("unlockLevel", &CostumeData::unlockLevel);
    fields.Add("isEnable", &CostumeData::isEnable);
}

void WardrobeDatabase::Describe(Fields<WardrobeDatabase>& fields) {
    fields.Add("costumes", &WardrobeDatabase::costumes);
}

void WardrobeDatabase::OnLoaded(const Data& source) {
    for (CostumeData& costume : costumes) {
        if (!costume.m_costume) {
            source.Fail(fmt::format("the costume of {} names none of the map's costumes", costume.npcId));
        }
        const BlimksCostumeData& look = *costume.m_costume;
        // Its name there is "<character>_<skin>".
        const std::size_t split = look.costumeName.find('_');
        if (split == std::string::npos) {
            source.Fail(fmt::format("the costume \"{}\" names no skin", look.costumeName));
        }
        costume.id = look.costumeName;
        // The first underscore splits the name, so a skin may contain more of them: "fox_red_hat"
        // gives the skin "red_hat".
        costume.spineSkinName = look.costumeName.substr(split + 1);
        // A look without a thumbnail leaves the name empty, which `GetSprite` answers with a null
        // sprite.
        costume.thumbnailName = look.costumeThumbnail ? look.costumeThumbnail.Id() : std::string();
        costume.localizedKey = look.localizationKey;
    }
}

void CostumesThumbnailDatabase::Describe(Fields<CostumesThumbnailDatabase>& fields) {
    fields.Add("m_costumesThumbnails", &CostumesThumbnailDatabase::m_costumesThumbnails);
}

Sprite CostumesThumbnailDatabase::GetSprite(std::string_view id) const {
    if (id.empty()) {
        return {};
    }
    // Null sprites in the list are passed over before their id is read; of two with the same id
    // the first is taken.
    const auto found =
        std::ranges::find_if(m_costumesThumbnails, [&](const Sprite& sprite) { return sprite && sprite.Id() == id; });
    return found != m_costumesThumbnails.end() ? *found : Sprite();
}

} // namespace Vektal
