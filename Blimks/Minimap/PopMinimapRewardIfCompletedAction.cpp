#include "Blimks/Minimap/PopMinimapRewardIfCompletedAction.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Minimap/BlimksMinimapEventHUD.h"
#include "Blimks/Minimap/MinimapEventManager.h"
#include "Blimks/Rewards/RewardActions.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Rewards/RewardsDue.h"
#include "Blimks/Village/Costumes/CostumesManager.h"
#include "Blimks/Village/Hud/VillageHud.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/Village/PlacematView/PlaceNpcToPlacematSequence.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Data/Fields.h"
#include "engine/Util/Random.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void PopMinimapRewardIfCompletedAction::Describe(Fields<PopMinimapRewardIfCompletedAction>& fields) {
    fields.Add("hud", &PopMinimapRewardIfCompletedAction::m_hud);
    fields.Add("placematViewModel", &PopMinimapRewardIfCompletedAction::m_placematViewModel);
    fields.Add("placeSequence", &PopMinimapRewardIfCompletedAction::m_placeSequence);
}

void PopMinimapRewardIfCompletedAction::OnEnter() {
    m_didRewardNpc = false;
    m_rewardedNpcId.clear();
    m_npcAnimationController = nullptr;
    MinimapEventManager* minimap = MinimapEventManager::Instance();
    const MinimapEventData* event = minimap != nullptr ? minimap->GetActiveOrUpcomingEvent() : nullptr;
    RewardSystemService* rewards = RewardSystemService::Instance();
    if (event == nullptr || rewards == nullptr || !minimap->ShouldRewardUserForTheCurrentEvent()) {
        Finish();
        return;
    }
    m_rewardData =
        rewards->GetRewardForChestType(BlimksSaveService::Record().highestLevelCompletedIndex, ChestType::Jeweled);
    // The amounts shown are the amounts granted.
    m_rewardData.Roll(Random::Of("minimap"));
    // The chest shows its goods and the event's item; characters and costumes of the chest's own draw are not shown,
    // but they are granted with the rest, the characters going into storage.
    RewardData shown = m_rewardData;
    std::erase_if(shown.boosters, [](const BoosterTouple& tuple) {
        return tuple.booster == BoosterType::NPCUnlock || tuple.booster == BoosterType::NpcCostume;
    });
    if (const auto item = minimap->GetNpcReward(*event)) {
        const CostumesManager* costumes = CostumesManager::Instance();
        if (costumes != nullptr && costumes->GetCostumeData(*item) != nullptr) {
            m_rewardData.boosters.emplace_back(BoosterType::NpcCostume, *item);
        } else {
            // Shown as a figure, which flies onto the grid when the chest is done; granted once it has landed.
            m_didRewardNpc = true;
            m_rewardedNpcId = *item;
            m_rewardData.boosters.emplace_back(BoosterType::NPCUnlock, 1, *item);
        }
        shown.boosters.push_back(m_rewardData.boosters.back());
    }
    Halvex::Analytics::Minimap_Event(MinimapEffector::REWARDED);
    // The prize, its item included, is due and the event completed in one save before its chest opens; a restart
    // shows it at the next entry, the item then going into storage.
    m_rewardId = RewardsDue::NewId(fmt::format("minimap:{}", event->ID));
    RewardsDue::Owe(m_rewardId, m_rewardData, RewardSequenceType::MINIMAP, ChestType::Jeweled,
                    [](BlimksPlayerData&) { MinimapEventManager::Instance()->CompleteCurrentEvent(); });
    m_rewardPopup = RewardsDue::Reward(m_rewardId).boosters.empty()
                        ? nullptr
                        : RewardSequencePopup::Open(shown, RewardSequenceType::MINIMAP, ChestType::Jeweled, true);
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
    if (m_placeSequence) {
        m_placeSequence->SequenceDoneEvent.RemoveAll(this);
    }
    if (m_completedPopup) {
        m_completedPopup->CloseEvent.RemoveAll(this);
    }
}

void PopMinimapRewardIfCompletedAction::OnRewardDone() {
    m_rewardPopup->DoneEvent.RemoveAll(this);
    if (m_didRewardNpc) {
        m_npcAnimationController = std::exchange(m_rewardPopup->npcAnimationController, nullptr);
    }
    NewPopupService::Instance()->ClosePopup(m_rewardPopup.Get());
    if (!m_didRewardNpc) {
        GrantAndShowCompleted({});
        return;
    }
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    const BasePlaceableData* data =
        catalogue != nullptr ? catalogue->TryGetBasePlaceableData(m_rewardedNpcId) : nullptr;
    if (!m_placeSequence || !m_placematViewModel || data == nullptr || !m_npcAnimationController) {
        // Without a grid to land on, the prize waits in storage.
        Log::Error("The minimap prize \"{}\" has no placement to fly to; it goes into storage", m_rewardedNpcId);
        if (m_npcAnimationController) {
            Destroy(m_npcAnimationController->GetNode());
            m_npcAnimationController = nullptr;
        }
        GrantAndShowCompleted({});
        return;
    }
    m_placeSequence->SequenceDoneEvent.RemoveAll(this);
    m_placeSequence->SequenceDoneEvent.Add(this, &PopMinimapRewardIfCompletedAction::OnItemPlaced);
    m_placeSequence->StartSequence(m_placematViewModel.Get(), IPlacematPanes::Find(), m_hud.Get(), data,
                                   catalogue->GetNpcType(m_rewardedNpcId), m_npcAnimationController.Get());
}

void PopMinimapRewardIfCompletedAction::OnItemPlaced() {
    m_placeSequence->SequenceDoneEvent.RemoveAll(this);
    m_npcAnimationController = nullptr;
    // The item stands on the grid (or in storage, when the grid is full): the grant unlocks it without a second copy.
    GrantAndShowCompleted(m_rewardedNpcId);
}

void PopMinimapRewardIfCompletedAction::GrantAndShowCompleted(const std::string& placed) {
    RewardsDue::Pay(std::exchange(m_rewardId, {}), placed);
    if (IPlacematPanes* panes = IPlacematPanes::Find()) {
        panes->RefreshTabBadges();
    }
    IPopupService* popups = NewPopupService::Instance();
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
