/*
 * Shows and pays the rewards of a chest popup. The number of rewards is read back from the texts
 * of the cells and decides which container appears. Amounts handed over beforehand wait in
 * m_unpaidRewards until the popup's hide event runs PayRewards, which passes them to SaveRewards
 * to be granted and saved.
 */
#include "presenter/Chests/ChestController.h"

#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "model/Rewards/RewardData.h"
#include "presenter/Hub/RewardGrant.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

void ChestController::Describe(Fields<ChestController>& fields) {
    fields.Add("oneRewardContainer", &ChestController::m_oneRewardContainer);
    fields.Add("moreRewardsContainer", &ChestController::m_moreRewardsContainer);
    fields.Add("chestRewardList", &ChestController::m_chestRewardList);
    fields.Method("SetRewards", &ChestController::SetRewards);
    fields.Method("ShowRewards", &ChestController::ShowRewards);
    fields.Method("SkipRewardsSequence", &ChestController::SkipRewardsSequence);
}

void ChestController::Awake() {
    GetComponent<NamedPopup>()->HideEvent.Add(this, &ChestController::PayRewards);
}

// Either opener leaves the amounts of the unused cells empty.
int ChestController::RewardCount() const {
    // Cells that are switched off must count too, because SetRewards switches cells off and
    // ShowRewards counts them again.
    return static_cast<int>(std::ranges::count_if(
        m_chestRewardList, [](Node* cell) { return !cell->GetComponentInChildren<Text>(true)->GetText().empty(); }));
}

void ChestController::SetRewards() {
    const int count = RewardCount();
    for (int i = 0; i < std::ssize(m_chestRewardList); ++i) {
        // A lone reward has its own container, so all cells go dark for it. With 3 rewards cells 0
        // to 2 stay on, which needs the filled cells to come first.
        m_chestRewardList[i]->SetActive(count > 1 && i < count);
    }
}

void ChestController::ShowRewards() {
    if (const int count = RewardCount(); count > 0) {
        (count == 1 ? m_oneRewardContainer : m_moreRewardsContainer)->Show();
    }
}

void ChestController::SkipRewardsSequence() {
    if (const BlimksActualGame* game = BlimksActualGame::Current()) {
        game->SkipRewardSequence();
    } else {
        GetComponent<NamedPopup>()->Hide();
    }
}

void ChestController::PayRewards() {
    RewardVector2Dictionary rewards;
    // The exchange empties the member before anything is granted, so a second hide event finds
    // nothing to pay.
    for (const auto& [kind, amount] : std::exchange(m_unpaidRewards, {})) {
        // The amount is already drawn; as a range with equal ends it can go through SaveRewards.
        rewards[kind] = Vec2(static_cast<float>(amount));
    }
    if (!rewards.empty()) {
        SaveRewards(rewards);
    }
}

void ChestController::SaveRewards(const RewardVector2Dictionary& rewards) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    for (const auto& [kind, range] : rewards) {
        GrantReward(*kind, RollRewardAmount(range, RewardDice()));
    }
    player.SendEvent_ResourceBalance();
    player.SavePlayerData();
    player.ShowPendingCoins();
}

} // namespace Vektal
