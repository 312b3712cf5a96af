#pragma once

#include "engine/Core/Enum.h"
#include "engine/Data/Resources.h"
#include "model/Village/NpcPlacematData.h"

#include <set>

namespace Vektal {

/// The content bundle that holds a location's background.
enum class ParallaxAssetsBundleVariant { common, village, jungle, theater, beach, desert, ice, space, forest };
DESCRIBE_ENUM(ParallaxAssetsBundleVariant, common, village, jungle, theater, beach, desert, ice, space, forest);

struct LocationParallaxConfigData {
    static void Describe(Fields<LocationParallaxConfigData>& fields);

    ParallaxAssetsBundleVariant AssetBundleVariant = ParallaxAssetsBundleVariant::common;
    /// Under "CollectionParallaxPrefabs/".
    std::string PrefabResPath;
    std::string MainTextureFilename;
};

struct CollectionLocationData {
    static void Describe(Fields<CollectionLocationData>& fields);

    /// Orders by unlock level.
    [[nodiscard]] int CompareTo(const CollectionLocationData& other) const;

    std::string Id;
    std::string NameLocalizationId;
    LocationParallaxConfigData ParallaxConfigData;
    std::string ThumbnailFilename;
    /// It opens when this is the next level to play.
    int RequiredLevelNumber = 0;
    std::string RewardedDecorationId;
    std::string CinematicId;
};

/// One page of the locations pane.
struct CollectionThemeData {
    static void Describe(Fields<CollectionThemeData>& fields);

    std::string Id;
    std::string NameLocalizationId;
    std::vector<std::string> locationIds;
};

/// The catalogue of the village's locations and their themes. Its records last for the run.
/// A `levelIndex` here is that of the highest level completed: -1 before the first.
class CollectionLocationDatabase : public DataAsset {
public:
    static constexpr const char* INVENTORYLOCATION = LocationIds::Inventory;
    static constexpr const char* DEFAULTLOCATION = LocationIds::Village;

    static void Describe(Fields<CollectionLocationDatabase>& fields);
    /// Throws if the asset is missing.
    static const CollectionLocationDatabase* Instance();
    static bool IsUnlocked(const CollectionLocationData& location, int levelIndex);

    [[nodiscard]] const std::vector<CollectionLocationData>& GetAllLocations() const { return m_locations; }
    [[nodiscard]] const CollectionLocationData* GetLocationData(std::string_view locationId) const;
    /// In catalogue order.
    [[nodiscard]] std::vector<std::string> GetAllUnlockedLocationIds(int levelIndex) const;
    [[nodiscard]] std::set<std::string> GetUnlockedLocations(int levelIndex) const;
    /// The location that completing exactly this level opens, or null.
    [[nodiscard]] const CollectionLocationData* TryGetLocationUnlockedAtLevelIndex(int levelIndex) const;
    /// The newest unlocked location; an empty record if there is none.
    [[nodiscard]] CollectionLocationData GetLocationAtLevelIndex(int levelIndex) const;

    [[nodiscard]] std::vector<std::string> GetThemes() const;
    [[nodiscard]] const CollectionThemeData* GetThemeData(std::string_view themeId) const;
    [[nodiscard]] std::vector<std::string> GetLocationInTheme(std::string_view themeId) const;
    /// An id that is not in the catalogue keeps its place, as an empty record.
    [[nodiscard]] std::vector<CollectionLocationData> GetLocationsDataInTheme(std::string_view themeId) const;
    /// Empty if it is in no theme.
    [[nodiscard]] std::string GetThemeByLocationId(std::string_view locationId) const;

private:
    std::vector<CollectionLocationData> m_locations;
    std::vector<CollectionThemeData> m_themes;
};

} // namespace Vektal
