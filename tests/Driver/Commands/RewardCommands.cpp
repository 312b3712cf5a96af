#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Strings.h"
#include "services/Catalogues/RewardDatabase.h"
#include "services/Encryption/Encryption.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/Driver.h"

namespace Vektal {
namespace {

/// The giver of `chest`: it grants and saves when the popup is done, as every giver does.
class ChestGiver : public Component {
public:
    void Give(ChestType chest) {
        const BlimksPlayerData& record = BlimksSaveService::Record();
        m_reward = RewardSystemService::Instance()->GetRewardForChestType(record.highestLevelCompletedIndex, chest);
        m_popup = RewardSequencePopup::Open(m_reward, RewardSequenceType::OTHER, chest, false);
        if (!m_popup) {
            throw DriverError("the reward popup did not open");
        }
        m_popup->DoneEvent.RemoveAll(this);
        m_popup->DoneEvent.Add(this, &ChestGiver::Grant);
    }

private:
    void Grant() {
        m_popup->DoneEvent.RemoveAll(this);
        RewardSystemService::Instance()->UpdateRewardDataInInventory(m_reward, RewardSequenceType::OTHER);
        BlimksSaveService::Instance()->Save(true);
        NewPopupService::Instance()->ClosePopup(m_popup.Get());
    }

    RewardData m_reward;
    Ref<RewardSequencePopup> m_popup;
};

/// `chest KIND`: the reward popup opens on a chest of that kind, drawn by the reward service; its prizes are granted
/// and saved when it is done. `Tap` opens it.
void GiveChest(Driver& driver, const Words& words) {
    driver.Game();
    const auto chest = ParseEnum<ChestType>(words.Text(0));
    if (!chest || *chest == ChestType::None) {
        throw DriverError("there is no chest " + words.Text(0));
    }
    auto* giver = Scenes::FindComponent<ChestGiver>();
    (giver != nullptr ? giver : Scenes::CreatePersistent<ChestGiver>("ChestGiver"))->Give(*chest);
    driver.WaitUntil([] { return !NewPopupService::Instance()->IsTransitioning(); }, "the chest");
}

/// `set rewards.pool.N TUPLES`: every chest of pool N, in the cohort in use, draws that one row, until the table is
/// read again. The tuples are parted by commas, each a booster type and an amount, or `NPCUnlock ID` or `NpcCostume
/// ID`.
void SetRewards(Driver& driver, const std::string& detail, const std::string& value) {
    driver.Game();
    const auto pool = detail.starts_with("pool.") ? Strings::ParseInt(detail.substr(5)) : std::nullopt;
    if (!pool) {
        throw DriverError(fmt::format("the rewards cannot set \"{}\"", detail));
    }
    RewardData row;
    row.cohort = RewardSystemService::Cohort();
    row.pool = *pool;
    for (const std::string& part : Strings::Split(value, ',', Strings::EmptyParts::Remove)) {
        const auto words = Strings::Split(Strings::Trim(part), ' ', Strings::EmptyParts::Remove);
        const auto type = words.size() == 2 ? ParseEnum<BoosterType>(words[0]) : std::nullopt;
        if (!type) {
            throw DriverError(fmt::format("\"{}\" is no booster type with an amount or an id", part));
        }
        if (*type == BoosterType::NpcCostume) {
            row.boosters.emplace_back(*type, words[1]);
        } else if (*type == BoosterType::NPCUnlock) {
            row.boosters.emplace_back(*type, 1, words[1]);
        } else {
            row.boosters.emplace_back(*type, Strings::ParseInt(words[1]).value_or(0));
        }
    }
    std::vector<RewardData> rows;
    RewardDatabase& table = RewardSystemService::Instance()->Database();
    for (const auto& [cohort, cohortRows] : table.CohortedRewards()) {
        std::ranges::copy_if(cohortRows, std::back_inserter(rows),
                             [&](const RewardData& each) { return cohort != row.cohort || each.pool != row.pool; });
    }
    rows.push_back(std::move(row));
    if (!table.LoadFromJsonString(Encryption::Encrypt(ToJsonText(ToJson(rows))))) {
        throw DriverError("the reward table refused " + value);
    }
}

const DriverExtension extension([](Vocabulary& vocabulary) {
    vocabulary.commands["chest"] = GiveChest;
    vocabulary.settings["rewards"] = SetRewards;
});

} // namespace
} // namespace Vektal
