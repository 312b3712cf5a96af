/*
 * Keeps location records in one list that is read from and written to encrypted JSON. Loading
 * replaces the list only after the whole text has been decrypted and parsed. Whether the ids in it
 * exist is a separate question: FindUnknownId compares them with the village catalogues, and
 * LocationManager asks it before it puts a download to use.
 */
#include "services/Catalogues/LocationConfigDatabase.h"

#include "engine/Data/Fields.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "services/Catalogues/EncryptedTable.h"

namespace Vektal {

void LocationConfigDatabase::Describe(Fields<LocationConfigDatabase>& fields) {
    fields.Add("data", &LocationConfigDatabase::data);
}

const LocationConfigData* LocationConfigDatabase::GetLocationConfigData(std::string_view locationId) const {
    const auto found = std::ranges::find(data, locationId, &LocationConfigData::locationId);
    // An empty id finds nothing, even if a record has one. The pointer leads into `data`, so it
    // must not be kept once the rows are replaced.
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

std::optional<std::string> LocationConfigDatabase::FindUnknownId() const {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    const CollectionLocationDatabase& locations = *CollectionLocationDatabase::Instance();
    for (const LocationConfigData& config : data) {
        if (locations.GetLocationData(config.locationId) == nullptr) {
            return fmt::format("there is no location \"{}\"", config.locationId);
        }
        for (const auto& blimk : {config.keyBlimk, config.storyBlimk}) {
            // A character may be absent or have an empty id. Without a catalogue, an id that is
            // given counts as unknown.
            if (blimk && !blimk->id.empty() && (catalogue == nullptr || !catalogue->HasBlimkData(blimk->id))) {
                return fmt::format("{} has no character \"{}\"", config.locationId, blimk->id);
            }
        }
        // Both branches yield a temporary list, either a copy of the ids or an empty one, which
        // lives as long as the loop.
        for (const std::string& id :
             config.decorationSet ? config.decorationSet->mandatoryDecorations : std::vector<std::string>()) {
            if (catalogue == nullptr || !catalogue->HasDecorationData(id)) {
                return fmt::format("{} has no decoration \"{}\"", config.locationId, id);
            }
        }
    }
    return std::nullopt;
}

bool LocationConfigDatabase::SaveToJson(const std::string& fileName) const {
    return EncryptedTable::Write(fileName + ".json", data);
}

} // namespace Vektal
