#include "services/Catalogues/LocationConfigDatabase.h"

#include "engine/Data/Fields.h"
#include "services/Catalogues/EncryptedTable.h"

namespace Vektal {

void LocationConfigDatabase::Describe(Fields<LocationConfigDatabase>& fields) {
    fields.Add("data", &LocationConfigDatabase::data);
}

const LocationConfigData* LocationConfigDatabase::GetLocationConfigData(std::string_view locationId) const {
    const auto found = std::ranges::find(data, locationId, &LocationConfigData::locationId);
    return locationId.empty() || found == data.end() ? nullptr : &*found;
}

bool LocationConfigDatabase::LoadFromJsonFile(const std::filesystem::path& path) {
    const auto text = Files::Read(path);
    return text && LoadFromJsonString(*text);
}

bool LocationConfigDatabase::LoadFromJsonString(std::string_view encrypted) {
    auto rows = EncryptedTable::TryRead<LocationConfigData>(encrypted);
    if (!rows) {
        return false;
    }
    data = std::move(*rows);
    return true;
}

bool LocationConfigDatabase::SaveToJson(const std::string& fileName) const {
    return EncryptedTable::Write(fileName + ".json", data);
}

} // namespace Vektal
