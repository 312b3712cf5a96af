#pragma once

#include "engine/Core/Enum.h"
#include "engine/Data/Resources.h"
#include "engine/Render/Sprite.h"
#include "model/Hub/WardrobeTables.h"

#include <string>
#include <vector>

namespace Vektal {

enum class PriceType { Berries = 0, Coin = 1 };
DESCRIBE_ENUM(PriceType, Berries, Coin);

/// A costume that the village's wardrobe offers. Which costumes there are, with their skins, thumbnails and names, is
/// the map's costume list (`BlimksCostumeList`): a row names its costume there, and adds the village's price and rules.
struct CostumeData {
    static void Describe(Fields<CostumeData>& fields);

    std::string id;
    /// The catalogue id of the character who wears it.
    std::string npcId;
    std::string localizedKey;
    bool isExclusive = false;
    /// Its skin in the character's own skeleton.
    std::string spineSkinName;
    std::string thumbnailName;
    int price = 0;
    PriceType priceType = PriceType::Berries;
    /// The level number from which it can be bought.
    int unlockLevel = 0;
    /// Offered to a player who does not own it.
    bool isEnable = true;

private:
    friend class WardrobeDatabase;
    /// Its row in the map's list, from which the id, skin, thumbnail and name come.
    Ref<BlimksCostumeData> m_costume;
};

/// The village's costumes, in catalogue order.
class WardrobeDatabase : public DataAsset {
public:
    static void Describe(Fields<WardrobeDatabase>& fields);
    void OnLoaded(const Data& source) override;

    std::vector<CostumeData> costumes;
};

/// The costumes' thumbnails, found by their names.
class CostumesThumbnailDatabase : public DataAsset {
public:
    static void Describe(Fields<CostumesThumbnailDatabase>& fields);

    /// Null for an empty id, or when no sprite has that name.
    [[nodiscard]] Sprite GetSprite(std::string_view id) const;

    std::vector<Sprite> m_costumesThumbnails;
};

} // namespace Vektal
