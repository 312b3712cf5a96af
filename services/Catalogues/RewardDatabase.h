#pragma once

#include "engine/Data/Resources.h"
#include "model/Rewards/RewardData.h"

namespace Vektal {

/// The weighted rows that chests are drawn from, by cohort and pool. It holds its built-in rows until a table loads.
class RewardDatabase : public DataAsset {
public:
    static constexpr const char* jsonFile = "RewardDatabaseV3.json";
    static constexpr int LOCATION_COMPLETED_BASEPOOL = 1000;
    static constexpr int BLIMKSGOAL_COMPLETED_BASEPOOL = 2000;
    static constexpr int AREACHALLENGE_BASEPOOL = 3000;
    static constexpr const char* LOCATION_COMPLETED_CHESTTYPE_PREFIX = "locationCompleted";
    static constexpr const char* BLIMKSGOAL_COMPLETED_CHESTTYPE_PREFIX = "blimksGoalCompleted";
    static constexpr const char* AREACHALLENGE_CHESTTYPE_PREFIX = "areaChallenge";

    static void Describe(Fields<RewardDatabase>& fields);

    void OnLoaded(const Data& /*source*/) override { GroupByCohort(); }

    /// Rows without a cohort are left out. Good until the next load.
    [[nodiscard]] const OrderedMap<std::string, std::vector<RewardData>>& CohortedRewards() const {
        return m_cohortedRewards;
    }
    /// In table order.
    [[nodiscard]] const std::vector<RewardData>& GetRewards(std::string_view cohort) const;

    /// False, with nothing changed and the reason in the log, if it cannot be read, decrypted or parsed, holds no
    /// rows, or names a character or decoration that the catalogue lacks.
    bool LoadFromJsonFile(const std::filesystem::path& path);
    bool LoadFromJsonString(std::string_view encrypted);
    bool SaveToJson(const std::filesystem::path& file) const;

private:
    void GroupByCohort();

    std::vector<RewardData> m_rewards;
    OrderedMap<std::string, std::vector<RewardData>> m_cohortedRewards;
};

} // namespace Vektal
