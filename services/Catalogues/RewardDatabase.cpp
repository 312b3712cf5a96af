/*
 * Holds the reward rows as a flat list for saving and grouped by cohort for look-ups. A loaded
 * text is decrypted, parsed and then checked row by row by FaultOf; one bad row refuses the whole
 * table, and the old rows stay. Only an accepted table replaces the list, after which
 * GroupByCohort rebuilds the groups. Each refusal is logged with its reason, and the caller sees
 * only false.
 */
#include "services/Catalogues/RewardDatabase.h"

#include "engine/Data/Fields.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Catalogues/EncryptedTable.h"

namespace Vektal {

namespace {

/// No chest gives more of one thing.
constexpr int MostInOneRow = 1'000'000;

/// Why the rows are no table that the game can give from, or none when they are.
std::optional<std::string> FaultOf(const std::vector<RewardData>& rows) {
    if (rows.empty()) {
        return "it holds no rows";
    }
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const RewardData& row = rows[index];
        // A weight of 0 is accepted; only negative ones are refused.
        if (row.weight < 0) {
            return fmt::format("row {} weighs {}", index + 1, row.weight);
        }
        for (const BoosterTouple& tuple : row.boosters) {
            if (tuple.booster == BoosterType::None) {
                return fmt::format("row {} gives nothing", index + 1);
            }
            // Only an NPCUnlock has to name an item of the village. Without a catalogue, every
            // such reward is refused.
            if (tuple.booster == BoosterType::NPCUnlock &&
                (catalogue == nullptr || catalogue->TryGetBasePlaceableData(tuple.NPCID) == nullptr)) {
                return fmt::format("row {} names \"{}\", which is no item of the village", index + 1, tuple.NPCID);
            }
            const auto outOfRange = [](int amount) { return amount < 0 || amount > MostInOneRow; };
            // The fixed quantity is checked even when the amount is random, whereas the two bounds
            // count only then. A random 3 to 5 passes, as does 4 to 4, but 5 to 3 is refused, and
            // so is 0 to 1000001.
            if (outOfRange(tuple.quantity) ||
                (tuple.isQuantityRandom && (outOfRange(tuple.minQuantity) || outOfRange(tuple.maxQuantity) ||
                                            tuple.minQuantity > tuple.maxQuantity))) {
                return fmt::format("row {} gives {} of {} (from {} to {}), outside 0 to {}", index + 1, tuple.quantity,
                                   EnumName(tuple.booster), tuple.minQuantity, tuple.maxQuantity, MostInOneRow);
            }
            if (tuple.booster == BoosterType::NpcCostume && tuple.costumeId.empty()) {
                return fmt::format("row {} gives a costume without naming it", index + 1);
            }
        }
    }
    return std::nullopt;
}

} // namespace

void RewardDatabase::Describe(Fields<RewardDatabase>& fields) {
    fields.Add("m_rewards", &RewardDatabase::m_rewards);
}

const std::vector<RewardData>& RewardDatabase::GetRewards(std::string_view cohort) const {
    // Serves every cohort that has no rows, so that the returned reference stays valid after the
    // call.
    static const std::vector<RewardData> none;
    const auto* rows = m_cohortedRewards.Find(cohort);
    return rows != nullptr ? *rows : none;
}

bool RewardDatabase::LoadFromJsonFile(const std::filesystem::path& path) {
    const auto text = Files::Read(path);
    if (!text) {
        Log::Warning("The reward table {} cannot be read", path.string());
        return false;
    }
    return LoadFromJsonString(*text);
}

bool RewardDatabase::LoadFromJsonString(std::string_view encrypted) {
    auto rows = EncryptedTable::TryRead<RewardData>(encrypted);
    if (!rows) {
        Log::Warning("The reward table was refused: it cannot be decrypted or read");
        return false;
    }
    if (const auto fault = FaultOf(*rows)) {
        Log::Warning("The reward table was refused: {}", *fault);
        return false;
    }
    // Replacing the rows and regrouping belong together: until GroupByCohort has run, GetRewards
    // still answers from the old table. References that it gave out earlier must not be used after
    // this.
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
        // Rows without a cohort belong to no group, so GetRewards does not return them, though
        // SaveToJson still writes them. Within a cohort the rows keep the order of the table, and
        // repeated rows are all kept.
        if (!row.cohort.empty()) {
            m_cohortedRewards[row.cohort].push_back(row);
        }
    }
}

} // namespace Vektal
