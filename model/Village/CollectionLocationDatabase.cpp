/*
 * Answers which locations are open at a given progress and which theme each belongs to. Progress
 * comes in as a level index and is turned into a level number before it is compared with a
 * location's `RequiredLevelNumber`. Themes hold location ids, not records, so going from a theme
 * to its locations takes a second search by id. All look-ups are linear scans in catalogue order,
 * which also decides between duplicates.
 */
#include "model/Village/CollectionLocationDatabase.h"

#include "engine/Data/Fields.h"
#include "model/Player/LevelProgress.h"

namespace Vektal {

namespace {

// Serves both record types, as each has an `Id` member. An empty id gives null even if some
// record's own id is empty, so a blank reference never finds a half-filled record. Of records that
// share an id, the first is found.
template <class Record>
const Record* FindById(const std::vector<Record>& records, std::string_view id) {
    const auto found = std::ranges::find(records, id, &Record::Id);
    return id.empty() || found == records.end() ? nullptr : &*found;
}

} // namespace

void LocationParallaxConfigData::Describe(Fields<LocationParallaxConfigData>& fields) {
    fields.Add("AssetBundleVariant", &LocationParallaxConfigData::AssetBundleVariant);
    fields.Add("PrefabResPath", &LocationParallaxConfigData::PrefabResPath);
    fields.Add("MainTextureFilename", &LocationParallaxConfigData::MainTextureFilename);
}

void CollectionLocationData::Describe(Fields<CollectionLocationData>& fields) {
    fields.Add("Id", &CollectionLocationData::Id);
    fields.Add("NameLocalizationId", &CollectionLocationData::NameLocalizationId);
    fields.Add("ParallaxConfigData", &CollectionLocationData::ParallaxConfigData);
    fields.Add("ThumbnailFilename", &CollectionLocationData::ThumbnailFilename);
    fields.Add("RequiredLevelNumber", &CollectionLocationData::RequiredLevelNumber);
    fields.Add("RewardedDecorationId", &CollectionLocationData::RewardedDecorationId);
    fields.Add("CinematicId", &CollectionLocationData::CinematicId);
}

// Zero means the same unlock level, not the same location, so this must not be used to test
// whether two records are equal.
int CollectionLocationData::CompareTo(const CollectionLocationData& other) const {
    if (RequiredLevelNumber == other.RequiredLevelNumber) {
        return 0;
    }
    return RequiredLevelNumber < other.RequiredLevelNumber ? -1 : 1;
}

void CollectionThemeData::Describe(Fields<CollectionThemeData>& fields) {
    fields.Add("Id", &CollectionThemeData::Id);
    fields.Add("NameLocalizationId", &CollectionThemeData::NameLocalizationId);
    fields.Add("locationIds", &CollectionThemeData::locationIds);
}

void CollectionLocationDatabase::Describe(Fields<CollectionLocationDatabase>& fields) {
    fields.Add("m_locations", &CollectionLocationDatabase::m_locations);
    fields.Add("m_themes", &CollectionLocationDatabase::m_themes);
}

// Callers may use the result without a null check, since a missing asset ends in the exception.
const CollectionLocationDatabase* CollectionLocationDatabase::Instance() {
    const auto* catalogue = Resources::Load<CollectionLocationDatabase>("Catalogues/CollectionLocationDatabase");
    if (catalogue == nullptr) {
        throw DataError("the location catalogue is missing");
    }
    return catalogue;
}

// The index and the catalogue's level numbers are different counts, so they must not be compared
// directly. If the next level's number is 12, locations that require 12 or less are open.
bool CollectionLocationDatabase::IsUnlocked(const CollectionLocationData& location, int levelIndex) {
    return LevelNumberAfter(levelIndex) >= location.RequiredLevelNumber;
}

const CollectionLocationData* CollectionLocationDatabase::GetLocationData(std::string_view locationId) const {
    return FindById(m_locations, locationId);
}

std::vector<std::string> CollectionLocationDatabase::GetAllUnlockedLocationIds(int levelIndex) const {
    std::vector<std::string> ids;
    for (const CollectionLocationData& location : m_locations) {
        if (IsUnlocked(location, levelIndex)) {
            ids.push_back(location.Id);
        }
    }
    return ids;
}

// The set drops the catalogue order and any repeated ids; use the list above where the order
// matters.
std::set<std::string> CollectionLocationDatabase::GetUnlockedLocations(int levelIndex) const {
    const auto ids = GetAllUnlockedLocationIds(levelIndex);
    return {ids.begin(), ids.end()};
}

// Tests for equality, unlike `IsUnlocked`, so a level that opens nothing gives null even when
// earlier locations are open. If two locations share the level, the first in the catalogue is
// returned.
const CollectionLocationData* CollectionLocationDatabase::TryGetLocationUnlockedAtLevelIndex(int levelIndex) const {
    const auto found =
        std::ranges::find(m_locations, LevelNumberAfter(levelIndex), &CollectionLocationData::RequiredLevelNumber);
    return found != m_locations.end() ? &*found : nullptr;
}

// Scans the whole list, so the catalogue need not be sorted by level. The result is a copy, and
// its empty `Id` tells the caller that nothing is open yet.
CollectionLocationData CollectionLocationDatabase::GetLocationAtLevelIndex(int levelIndex) const {
    const CollectionLocationData* newest = nullptr;
    for (const CollectionLocationData& location : m_locations) {
        // With `>=`, the later of two equal levels wins. For required levels 5, 12 and 12, a next
        // level of 12 picks the third location, and a next level of 11 picks the first.
        if (IsUnlocked(location, levelIndex) && (newest == nullptr || location.CompareTo(*newest) >= 0)) {
            newest = &location;
        }
    }
    return newest != nullptr ? *newest : CollectionLocationData();
}

std::vector<std::string> CollectionLocationDatabase::GetThemes() const {
    std::vector<std::string> ids;
    std::ranges::transform(m_themes, std::back_inserter(ids), &CollectionThemeData::Id);
    return ids;
}

const CollectionThemeData* CollectionLocationDatabase::GetThemeData(std::string_view themeId) const {
    return FindById(m_themes, themeId);
}

// An unknown theme and a theme without locations both give an empty list; `GetThemeData` tells
// them apart.
std::vector<std::string> CollectionLocationDatabase::GetLocationInTheme(std::string_view themeId) const {
    const CollectionThemeData* theme = GetThemeData(themeId);
    return theme != nullptr ? theme->locationIds : std::vector<std::string>();
}

std::vector<CollectionLocationData>
CollectionLocationDatabase::GetLocationsDataInTheme(std::string_view themeId) const {
    std::vector<CollectionLocationData> locations;
    for (const std::string& id : GetLocationInTheme(themeId)) {
        const CollectionLocationData* location = GetLocationData(id);
        // The result stays in step with `GetLocationInTheme`: for ids A, X and B with X unknown,
        // it has three records and the second has an empty `Id`.
        locations.push_back(location != nullptr ? *location : CollectionLocationData());
    }
    return locations;
}

// If several themes list the location, the first in catalogue order is returned.
std::string CollectionLocationDatabase::GetThemeByLocationId(std::string_view locationId) const {
    for (const CollectionThemeData& theme : m_themes) {
        if (std::ranges::count(theme.locationIds, locationId) > 0) {
            return theme.Id;
        }
    }
    return {};
}

} // namespace Vektal
