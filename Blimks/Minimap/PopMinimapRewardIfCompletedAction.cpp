#include "Blimks/Minimap/PopMinimapRewardIfCompletedAction.h"

#include "Blimks/Minimap/BlimksMinimapEventHUD.h"
#include "Blimks/Minimap/MinimapEventManager.h"
#include "Blimks/Rewards/RewardActions.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Rewards/RewardsDue.h"
#include "Blimks/Village/Costumes/CostumesManager.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void PopMinimapRewardIfCompletedAction::OnEnter() {
    MinimapEventManager* minimap = MinimapEventManager::Instance();
    const MinimapEventData* event = minimap != nullptr ? minimap->GetActiveOrUpcomingEvent() : nullptr;
    RewardSystemService* rewards = RewardSystemService::Instance();
    if (event == nullptr || rewards == nullptr || !minimap->ShouldRewardUserForTheCurrentEvent()) {
        Finish();
        return;
    }
    m_rewardData =
        rewards->GetRewardForChestType(BlimksSaveService::Record().highestLevelCompletedIndex, ChestType::Jeweled);
    std::erase_if(m_rewardData.boosters, [](const BoosterTouple& tuple) {
        return tuple.booster == BoosterType::NPCUnlock || tuple.booster == BoosterType::NpcCostume;
    });
    if (const auto item = minimap->GetNpcReward(*event)) {
        const CostumesManager* costumes = CostumesManager::Instance();
        const bool isCostume = costumes != nullptr && costumes->GetCostumeData(*item) != nullptr;
        m_rewardData.boosters.emplace_back(isCostume ? BoosterTouple(BoosterType::NpcCostume, *item)
                                                     : BoosterTouple(BoosterType::NPCUnlock, 1, *item));
    }
    Halvex::Analytics::Minimap_Event(MinimapEffector::REWARDED);
    // The prize is due and the event completed in one save before its chest opens; a restart shows it at the next
    // entry.
    m_rewardId = RewardsDue::NewId(fmt::format("minimap:{}", event->ID));
    RewardsDue::Owe(m_rewardId, m_rewardData, RewardSequenceType::MINIMAP, ChestType::Jeweled,
                    [](BlimksPlayerData&) { MinimapEventManager::Instance()->CompleteCurrentEvent(); });
    m_rewardPopup = RewardsDue::Show(m_rewardId);
    if (!m_rewardPopup) {
        // The village goes on, and the prize stays due for its next visit.
        Finish();
        return;
    }
    m_rewardPopup->DoneEvent.RemoveAll(this);
    m_rewardPopup->DoneEvent.Add(this, &PopMinimapRewardIfCompletedAction::OnRewardDone);
}

void PopMinimapRewardIfCompletedAction::OnExit() {
    if (m_rewardPopup) {
        m_rewardPopup->DoneEvent.RemoveAll(this);
    }
    if (m_completedPopup) {
        m_completedPopup->CloseEvent.RemoveAll(this);
    }
}

void PopMinimapRewardIfCompletedAction::OnRewardDone() {
    m_rewardPopup->DoneEvent.RemoveAll(this);
    IPopupService* popups = NewPopupService::Instance();
    popups->ClosePopup(m_rewardPopup.Get());
    RewardsDue::Pay(std::exchange(m_rewardId, {}));
    m_completedPopup = popups->GetPopup<ClosePopup>("BlimksMinimapEventCompletedPopup");
    if (!m_completedPopup) {
        OnCompletedClosed();
        return;
    }
    m_completedPopup->CloseEvent.RemoveAll(this);
    m_completedPopup->CloseEvent.Add(this, &PopMinimapRewardIfCompletedAction::OnCompletedClosed);
    popups->OpenAndGoToFrontOfQueue(m_completedPopup.Get());
}

void PopMinimapRewardIfCompletedAction::OnCompletedClosed() {
    if (m_completedPopup) {
        m_completedPopup->CloseEvent.RemoveAll(this);
        NewPopupService::Instance()->ClosePopup(m_completedPopup.Get());
    }
    if (BlimksMinimapEventHUD* hud = BlimksMinimapEventHUD::Instance()) {
        hud->HideHUD();
    }
    Finish();
}

} // namespace Vektal
