#pragma once

#include "engine/Core/OrderedMap.h"
#include "engine/Data/Resources.h"
#include "model/Quests/QuestData.h"

namespace Vektal {

/// The quests that can be offered, by cohort. What it hands out is good until its rows are replaced.
class QuestDatabase : public DataAsset {
public:
    using Table = OrderedMap<std::string, QuestData>;

    static void Describe(Fields<QuestDatabase>& fields);

    void OnLoaded(const Data& /*source*/) override { GroupByCohort(); }

    [[nodiscard]] const QuestData* GetQuestData(std::string_view id, std::string_view cohort) const;
    /// A cohort's quests by id. Of two rows with one id the first counts.
    [[nodiscard]] const Table& GetTable(std::string_view cohort) const;

    void UpdateData(std::vector<QuestData> rows);
    /// False, with nothing changed, if it cannot be read or parsed. Throws `DecryptionError`.
    bool LoadFromJsonFile(const std::filesystem::path& path);
    bool LoadFromJsonString(std::string_view encrypted);
    /// Adds ".json" to the name.
    bool SaveToJson(const std::string& fileName) const;

private:
    void GroupByCohort();

    std::vector<QuestData> m_questDataList;
    OrderedMap<std::string, Table> m_cohortedTable;
};

} // namespace Vektal
