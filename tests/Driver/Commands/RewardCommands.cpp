#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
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

const DriverExtension extension([](Vocabulary& vocabulary) { vocabulary.commands["chest"] = GiveChest; });

} // namespace
} // namespace Vektal
