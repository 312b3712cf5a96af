/*
 * Holds the quest rows twice: as the flat list that is loaded and saved, and grouped by cohort and
 * id for look-ups. GroupByCohort derives the second from the first, so it has to run after each
 * change of the list; OnLoaded and UpdateData see to that.
 */
#include "services/Catalogues/QuestDatabase.h"

#include "engine/Data/Fields.h"
#include "services/Catalogues/EncryptedTable.h"

namespace Vektal {

void QuestDatabase::Describe(Fields<QuestDatabase>& fields) {
    fields.Add("m_questDataList", &QuestDatabase::m_questDataList);
}

const QuestData* QuestDatabase::GetQuestData(std::string_view id, std::string_view cohort) const {
    return id.empty() ? nullptr : GetTable(cohort).Find(id);
}

const QuestDatabase::Table& QuestDatabase::GetTable(std::string_view cohort) const {
    // Gives an unknown cohort an empty table that outlives the call, since a reference is
    // returned.
    static const Table none;
    const Table* table = m_cohortedTable.Find(cohort);
    return table != nullptr ? *table : none;
}

void QuestDatabase::UpdateData(std::vector<QuestData> rows) {
    m_questDataList = std::move(rows);
    GroupByCohort();
}

bool QuestDatabase::LoadFromJsonFile(const std::filesystem::path& path) {
    const auto text = Files::Read(path);
    return text && LoadFromJsonString(*text);
}

bool QuestDatabase::LoadFromJsonString(std::string_view encrypted) {
    // A `DecryptionError` leaves from here, before UpdateData, so the old rows survive it.
    auto rows = EncryptedTable::Read<QuestData>(encrypted);
    if (!rows) {
        return false;
    }
    UpdateData(std::move(*rows));
    return true;
}

bool QuestDatabase::SaveToJson(const std::string& fileName) const {
    return EncryptedTable::Write(fileName + ".json", m_questDataList);
}

void QuestDatabase::GroupByCohort() {
    m_cohortedTable.clear();
    for (const QuestData& row : m_questDataList) {
        // A row without a cohort cannot be looked up, but it stays in the list and is saved with
        // it.
        if (!row.cohort.empty()) {
            m_cohortedTable[row.cohort].TryAdd(row.id, row);
        }
    }
}

} // namespace Vektal
