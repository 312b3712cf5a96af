#include "services/Catalogues/RewardDatabase.h"

#include "engine/Data/Fields.h"
#include "services/Catalogues/EncryptedTable.h"

namespace Vektal {

void RewardDatabase::Describe(Fields<RewardDatabase>& fields) {
    fields.Add("m_rewards", &RewardDatabase::m_rewards);
}

const std::vector<RewardData>& RewardDatabase::GetRewards(std::string_view cohort) const {
    static const std::vector<RewardData> none;
    const auto* rows = m_cohortedRewards.Find(cohort);
    return rows != nullptr ? *rows : none;
}

bool RewardDatabase::LoadFromJsonFile(const std::filesystem::path& path) {
    const auto text = Files::Read(path);
    return text && LoadFromJsonString(*text);
}

bool RewardDatabase::LoadFromJsonString(std::string_view encrypted) {
    auto rows = EncryptedTable::TryRead<RewardData>(encrypted);
    if (!rows) {
        return false;
    }
    m_rewards = std::move(*rows);
    GroupByCohort();
    return true;
}

bool RewardDatabase::SaveToJson(const std::filesystem::path& file) const {
    return EncryptedTable::Write(file, m_rewards);
}

void RewardDatabase::GroupByCohort() {
    m_cohortedRewards.clear();
    for (const RewardData& row : m_rewards) {
        if (!row.cohort.empty()) {
            m_cohortedRewards[row.cohort].push_back(row);
        }
    }
}

} // namespace Vektal
