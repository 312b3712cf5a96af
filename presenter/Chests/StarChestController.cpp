/*
 * Runs the star chest on the map, from the arrival of new stars to the payment for a full bar. The
 * bar starts without the stars still noted in the preferences; once the avatar has shown,
 * StartArrival plays a burst for them, or goes straight to CheckStars if there are none. A full
 * bar leads to OpenChest, which draws the rewards and hands them to the popup's ChestController.
 * The stars are spent only when that popup hides, and ClearStars then readies the controller for
 * another round.
 */
#include "presenter/Chests/StarChestController.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Signals.h"
#include "engine/UI/Widgets/ProgressBar.h"
#include "engine/Util/Saturating.h"
#include "model/Hub/ChestTables.h"
#include "model/Hub/HubConstants.h"
#include "model/Rewards/RewardData.h"
#include "presenter/Map/EhSagaMap.h"
#include "services/PlayerStore/InventoryKeys.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

constexpr double ArrivalDelay = 0.7;

// Returns a reference into the inventory, so ClearStars can subtract from the balance in place.
int& Stars() {
    return PlayerDataManager::Instance()->PlayerInventory.resources[InventoryKeys::Stars];
}

void FillChestPopup(NamedPopup& popup, const ChestRewardAmounts& rewards, const ChestPoolData& art) {
    std::vector<std::string> amounts;
    std::vector<Sprite> icons;
    for (const auto& [kind, amount] : rewards) {
        amounts.push_back(Localization::ConvertInt(amount));
        icons.push_back(kind->Icon);
    }
    // Pads with empty entries up to MaxRewards. The empty amounts overwrite the texts of unused
    // cells, and ChestController counts the rewards by them.
    amounts.resize(ChestController::MaxRewards);
    icons.resize(ChestController::MaxRewards);
    // The first reward comes twice: a lone one is shown larger.
    amounts.insert(amounts.begin(), std::string(amounts.front()));
    // The order is fixed by the popup's slots: the lone reward, the closed chest, the open chest,
    // then the cells. The amounts have just one extra entry in front, as the chest pictures carry
    // no text.
    icons.insert(icons.begin(), {icons.front(), art.chestClosedArt, art.chestOpenedArt});
    popup.SetTexts(amounts);
    popup.SetSprites(icons);
}

} // namespace

void StarChestController::Describe(Fields<StarChestController>& fields) {
    fields.Add("placementDataName", &StarChestController::m_placementDataName);
    fields.Add("popupName", &StarChestController::m_popupName);
    fields.Add("unlockData", &StarChestController::m_unlockData);
    fields.Add("progressBar", &StarChestController::m_progressBar);
    fields.Add("starBursts", &StarChestController::m_starBursts);
    fields.Method("OpenStarChestPopup", &StarChestController::OpenStarChestPopup);
    fields.Method("UpdateProgressBar", &StarChestController::UpdateProgressBar);
    fields.Method("DebugStars", &StarChestController::DebugStars);
}

void StarChestController::Start() {
    m_progressBar->SetRange(0, static_cast<float>(Goal()));
    // With 12 stars of which 3 are new, the bar starts at 9 and can later run up to 12. The floor
    // of 0 covers a balance smaller than the noted gain.
    m_progressBar->SetValue(static_cast<float>(std::max(Stars() - Preferences::GetInt(Constants::AddedStars), 0)));
    EhSagaMap::Instance()->OnAvatarShowed.Add(this, &StarChestController::ShowStars);
}

void StarChestController::OpenStarChestPopup() {
    m_starChestPopup = NamedPopup::Get("StarChest_Popup");
    m_starChestPopup->AddToQueue();
}

void StarChestController::HideStarChestPopup() {
    // Empty until OpenStarChestPopup has run, and then hiding does nothing. The popup that pays
    // the rewards is a different one, named by m_popupName.
    if (m_starChestPopup) {
        m_starChestPopup->Hide();
    }
}

void StarChestController::GetStars() {
    m_progressBar->SetValue(static_cast<float>(Stars()));
}

void StarChestController::ShowStars() {
    CallAfter(ArrivalDelay, [this] { StartArrival(); });
}

void StarChestController::StartArrival() {
    // Lets one arrival through. The flag falls again only in ClearStars, so further calls before a
    // chest has been paid return here.
    if (std::exchange(m_working, true)) {
        return;
    }
    const int added = Preferences::GetInt(Constants::AddedStars);
    if (added < 1) {
        GetStars();
        // A chest that was earned but never collected is still due.
        StartRoutine(CheckStars());
        return;
    }
    // One star picks entry 0 and two pick entry 1; with 3 bursts, 5 stars still pick entry 2. The
    // list must not be empty.
    m_starBursts.at(std::min<std::size_t>(added, m_starBursts.size()) - 1)->SetActive(true);
    DebugStars();
    Signals::Send("Audio", "StarsSound");
}

void StarChestController::DebugStars() {
    // Zeroed so that the next Start does not hold the same stars back from the bar again.
    Preferences::SetInt(Constants::AddedStars, 0);
    Signals::Send("Collection", "ShowStars");
}

void StarChestController::UpdateProgressBar() {
    m_progressBar->AnimateTo(static_cast<float>(Stars()));
    StartRoutine(CheckStars());
}

Routine StarChestController::CheckStars() {
    // The flag is set only if the goal is met, since the left side is tested first. It stops a
    // later check from opening a second chest while this one waits or is on show.
    if (Stars() >= Goal() && !std::exchange(m_chestDue, true)) {
        co_await Until([] { return EhSagaMap::Instance()->HasArrived(); });
        OpenChest();
    }
}

void StarChestController::OpenChest() {
    const auto& placement =
        *HubScriptableObject::Get<ChestPlacementList>()->LoadChestPlacementDataById(m_placementDataName);
    ChestRewardAmounts rewards;
    for (const RewardVector2List& reward : placement.DrawRewards(RewardDice())) {
        // Draws of the same kind are merged: 20 and then 30 become a single reward of 50.
        AddSaturating(rewards[reward.Key], RollRewardAmount(reward.Value, RewardDice()));
    }
    NamedPopup& popup = *NamedPopup::Get(m_popupName);
    // Must come before the rewards are moved into the controller, which leaves this map without
    // dependable contents.
    FillChestPopup(popup, rewards, *placement.placementPool.at(0).Key);
    popup.GetComponent<ChestController>()->SetChestRewardsAmounts(std::move(rewards));
    // In the frame in which the popup pays, so that quitting cannot keep both the stars and the rewards.
    popup.HideEvent.Add(this, &StarChestController::ClearStars);
    popup.AddToQueue();
}

void StarChestController::ClearStars() {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // Stars beyond the goal are kept: 23 with a goal of 20 leave 3 towards the next chest.
    SubtractSaturating(Stars(), Goal());
    m_progressBar->AnimateTo(static_cast<float>(Stars()));
    player.SaveInventoryData();
    player.SavePlayerData();
    player.SendEvent_StarBalance();
    m_working = m_chestDue = false;
}

void StarChestPopup::Describe(Fields<StarChestPopup>& fields) {
    fields.Add("progressBar", &StarChestPopup::m_progressBar);
    fields.Add("unlockData", &StarChestPopup::m_unlockData);
}

void StarChestPopup::UpdateProgressBar() {
    // The range comes from the popup's own unlock data, so that has to match the controller's for
    // both bars to agree.
    m_progressBar->SetRange(0, static_cast<float>(m_unlockData->LevelUnlock));
    m_progressBar->AnimateTo(static_cast<float>(Stars()));
}

} // namespace Vektal
