#pragma once

#include "engine/Core/OrderedMap.h"
#include "engine/Data/Resources.h"

namespace Vektal {

struct LevelBackgroundData {
    static void Describe(Fields<LevelBackgroundData>& fields);

    std::string id;
    /// A village location's id, or empty.
    std::string locationRequirement;
    /// The sprite's id.
    std::string resourcePath;
    std::string assetBundlePath;
};

/// The pictures that a level can be played in front of, by background id and by village location.
class LevelBackgroundDatabase : public DataAsset {
public:
    static void Describe(Fields<LevelBackgroundDatabase>& fields);

    [[nodiscard]] const std::vector<LevelBackgroundData>& GetAllData() const { return m_dataList; }
    // The first lookup throws `DataError` if an id is listed twice.
    [[nodiscard]] std::optional<LevelBackgroundData> TryGetData(std::string_view id) const;
    /// All empty for an unknown id.
    [[nodiscard]] LevelBackgroundData GetData(std::string_view id) const {
        return TryGetData(id).value_or(LevelBackgroundData());
    }
    [[nodiscard]] bool HasData(std::string_view id) const { return TryGetData(id).has_value(); }

private:
    std::vector<LevelBackgroundData> m_dataList;
    mutable OrderedMap<std::string, LevelBackgroundData> m_dataTable;
};

} // namespace Vektal
