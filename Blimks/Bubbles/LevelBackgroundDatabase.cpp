/*
 * Loads the list of level backgrounds and answers lookups by id from a table built on the first
 * one.
 */
#include "Blimks/Bubbles/LevelBackgroundDatabase.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void LevelBackgroundData::Describe(Fields<LevelBackgroundData>& fields) {
    fields.Add("id", &LevelBackgroundData::id);
    fields.Add("locationRequirement", &LevelBackgroundData::locationRequirement);
    fields.Add("resourcePath", &LevelBackgroundData::resourcePath);
    fields.Add("assetBundlePath", &LevelBackgroundData::assetBundlePath);
}

void LevelBackgroundDatabase::Describe(Fields<LevelBackgroundDatabase>& fields) {
    fields.Add("m_dataList", &LevelBackgroundDatabase::m_dataList);
}

std::optional<LevelBackgroundData> LevelBackgroundDatabase::TryGetData(std::string_view id) const {
    if (m_dataTable.empty()) {
        // Filled as a local and moved in only when complete: after a duplicate id throws, the
        // member is still empty, so the next lookup throws again instead of using half a table.
        OrderedMap<std::string, LevelBackgroundData> table;
        for (const LevelBackgroundData& data : m_dataList) {
            if (!table.TryAdd(data.id, data)) {
                throw DataError(fmt::format("the level background '{}' is listed twice", data.id));
            }
        }
        m_dataTable = std::move(table);
    }
    const LevelBackgroundData* data = m_dataTable.Find(id);
    // Returns a copy, so callers hold nothing that points into the table.
    return data != nullptr ? std::optional(*data) : std::nullopt;
}

} // namespace Vektal
