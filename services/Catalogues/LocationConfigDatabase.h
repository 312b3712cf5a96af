#pragma once

#include "engine/Data/Resources.h"
#include "model/Village/LocationConfigData.h"

namespace Vektal {

/// The configuration of every location: the built-in one, or one that was downloaded.
class LocationConfigDatabase : public DataAsset {
public:
    static void Describe(Fields<LocationConfigDatabase>& fields);

    /// The first record with that id, or null.
    [[nodiscard]] const LocationConfigData* GetLocationConfigData(std::string_view locationId) const;

    /// False, with nothing changed, if it cannot be read, decrypted or parsed.
    bool LoadFromJsonFile(const std::filesystem::path& path);
    bool LoadFromJsonString(std::string_view encrypted);
    /// Adds ".json" to the name.
    bool SaveToJson(const std::string& fileName) const;
    /// The first id that names no location, character or decoration of the catalogues, worded for the log; none when
    /// every one is known.
    [[nodiscard]] std::optional<std::string> FindUnknownId() const;

    std::vector<LocationConfigData> data;
};

} // namespace Vektal
