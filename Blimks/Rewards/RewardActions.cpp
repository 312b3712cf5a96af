/*
 * These graph actions hand out what the player is owed on entering the village, each ending with
 * Finish so that the flow can go on. Two of them change the save record at once; the others open a
 * popup, subscribe to its event and carry on in the callback. A mission's chest goes through
 * RewardsDue, which remembers it until it is paid, while a rescued character is granted by this
 * code after its flight. OnExit drops the subscriptions, so a popup that outlives its action
 * cannot call back into it.
 */
#include "Blimks/Rewards/RewardActions.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Rewards/BlimkRewardSequencePopup.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Rewards/RewardsDue.h"
#include "Blimks/Village/Cinematics/CinematicIds.h"
#include "Blimks/Village/Hud/VillageHud.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/Village/PlacematView/PlaceNpcToPlacematSequence.h"
#include "Blimks/Village/PlacematView/PlacematView.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Data/Fields.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/NpcPlacematData.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Quests/MissionService.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

// Does nothing while there is no save service, so callers need no check of their own.
void Save(bool shouldSync) {
    if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
        saves->Save(shouldSync);
    }
}

} // namespace

void RewardActions::StoreUnlockedItems(const RewardData& reward) {
    BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    if (record == nullptr || catalogue == nullptr) {
        return;
    }
    // Tuples of other kinds, and ids that the catalogue does not know, are passed over.
    for (const BoosterTouple& tuple : reward.boosters) {
        if (tuple.booster == BoosterType::NPCUnlock && catalogue->TryGetBasePlaceableData(tuple.NPCID) != nullptr) {
            record->AddNpcToInventory(tuple.NPCID, *catalogue, false, LocationIds::Inventory, int2::zero);
        }
    }
}

// Starting money

void AddNewPlayerCoinsMaybeAction::OnEnter() {
    BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    // The coin ledger alone guards both gifts: finding either id skips the berries as well as the
    // coins. The berries are booked under the same id, but their own bookings are not searched.
    if (record != nullptr && !record->coinTransactions.Find(BlimksPlayerData::NewCoinsGuid) &&
        !record->coinTransactions.Find(BlimksPlayerData::OldNewCoinsGuid)) {
        const std::string transaction(BlimksPlayerData::NewCoinsGuid);
        // A constant that is absent gives the default of 1000; one that is present is used as it
        // is, even when it is 0.
        BlimkInventory::AddCoins(GameConstants::TryGetInt(ConstantKeys::NewUserCoins).value_or(DefaultCoins),
                                 CoinEffector::NEWPLAYER, transaction, false);
        BlimkInventory::AddBerries(GameConstants::TryGetInt(ConstantKeys::NewUserBerries).value_or(DefaultBerries),
                                   BerryEffector::NEWPLAYER, transaction);
        Save(true);
    }
    Finish();
}

// Chests left due

void PayRewardsDueAction::OnEnter() {
    m_id.clear();
    Next();
}

// Leaving while a chest shows leaves it due, for the next entry.
void PayRewardsDueAction::OnExit() {
    // Exchanging the member for null makes an exit after OnChestDone, or a second exit, do
    // nothing.
    if (const Ref<RewardSequencePopup> popup = std::exchange(m_popup, nullptr)) {
        popup->DoneEvent.RemoveAll(this);
    }
}

void PayRewardsDueAction::Next() {
    // Each round asks for the first reward still due instead of walking a list. That is why
    // OnChestDone pays before it calls Next: an unpaid chest would be named again.
    m_id = RewardsDue::First();
    if (m_id.empty()) {
        Finish();
        return;
    }
    m_popup = RewardsDue::Show(m_id);
    // A chest that cannot be shown also holds back those behind it, since First would name it
    // again. Finishing keeps the flow from waiting for an event that will not come.
    if (!m_popup) {
        Log::Error("The reward {} that is due cannot be shown; it waits for a later entry", m_id);
        Finish();
        return;
    }
    // Clearing this action's handler first keeps a single subscription when one popup object
    // serves several chests; two would run OnChestDone twice for one chest.
    m_popup->DoneEvent.RemoveAll(this);
    m_popup->DoneEvent.Add(this, &PayRewardsDueAction::OnChestDone);
}

void PayRewardsDueAction::OnChestDone() {
    // The local reference keeps the popup for closing, while the member is already free for the
    // next chest's popup.
    const Ref<RewardSequencePopup> popup = std::exchange(m_popup, nullptr);
    popup->DoneEvent.RemoveAll(this);
    RewardsDue::Pay(m_id);
    NewPopupService::Instance()->ClosePopup(popup.Get());
    Next();
}

// Retired boosters

void CreditDiscontinuedBoostersAction::OnEnter() {
    BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    if (record == nullptr || record->discontinuedBoostersCreditGiven) {
        Finish();
        return;
    }
    Inventory<BoosterType>& boosters = record->boosterInventory;
    using enum BoosterType;
    // Doubling comes before the QueueExtend conversion, so that converted boosters are not doubled
    // too: 3 MoreBubbles and 2 QueueExtend become 6, then 8. In the other order they would become
    // 5, then 10.
    if (const int n = boosters.GetQuantity(MoreBubbles); n > 0) {
        boosters.Add(MoreBubbles, n);
    }
    // The quantity is read before RemoveAll, after which there would be nothing to count: 4
    // Aimline become 4 VerticalZap on top of those already held.
    if (const int n = boosters.GetQuantity(Aimline); n > 0) {
        boosters.RemoveAll(Aimline);
        boosters.Add(VerticalZap, n);
    }
    if (const int n = boosters.GetQuantity(QueueExtend); n > 0) {
        boosters.RemoveAll(QueueExtend);
        boosters.Add(MoreBubbles, n);
    }
    if (const int n = boosters.GetQuantity(SuperFill); n > 0) {
        boosters.Add(SuperFill, n);
    }
    if (const BoosterDatabase* catalogue = BoosterDatabase::Instance()) {
        for (const BoosterData& booster : catalogue->Boosters()) {
            const BoosterType type = booster.boosterType;
            // The level comparison includes equality: with a highest completed index of 12, a
            // booster that unlocks at 12 gives two and one that unlocks at 13 gives none. These
            // come on top of the conversions above.
            if (type != Aimline && type != RainbowBubble && type != QueueExtend && type != SuperFill &&
                booster.levelNumberCompletedToUnlock <= record->highestLevelCompletedIndex) {
                boosters.Add(type, 2);
            }
        }
    }
    // Set in the same record as the boosters and saved with them, so a later entry stops at the
    // first check and does not double the stock again.
    record->discontinuedBoostersCreditGiven = true;
    Save(false);
    Finish();
}

// The mission's reward

void MissionRewardSequenceAction::Describe(Fields<MissionRewardSequenceAction>& fields) {
    fields.Add("hud", &MissionRewardSequenceAction::m_hud);
    fields.Add("placematViewModel", &MissionRewardSequenceAction::m_placematViewModel);
    fields.Add("placeSequence", &MissionRewardSequenceAction::m_placeSequence);
}

void MissionRewardSequenceAction::OnEnter() {
    BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    MissionService* missions = MissionService::Instance();
    // Only a mission level just won whose reward is still to be collected gives one. The first level also reads as a
    // mission level, but Velvina is freed once, on hers.
    if (record == nullptr || missions == nullptr ||
        record->highestLevelCompletedIndex < MissionService::VelvinaUnlockLevelIndex ||
        !missions->IsMissionLevel(record->highestLevelCompletedIndex) || missions->HasCollectedLastMissionReward()) {
        Finish();
        return;
    }
    // The index is kept because Grant runs only after the popup and the flight, and has to mark
    // the same mission that was checked here.
    m_missionLevelIndex = record->highestLevelCompletedIndex;
    m_rewardedNpcId = missions->GetNpcRewardForMission(m_missionLevelIndex);
    // An empty id means that the mission names no character, and its reward is then the chest.
    if (m_rewardedNpcId.empty()) {
        OpenChest(m_missionLevelIndex);
    } else {
        OpenBubble(m_missionLevelIndex);
    }
}

void MissionRewardSequenceAction::OnExit() {
    // Each reference is checked on its own, because a run takes either the chest or the bubble
    // path and may end before a popup was opened.
    if (m_chestPopup) {
        m_chestPopup->DoneEvent.RemoveAll(this);
    }
    if (m_bubblePopup) {
        m_bubblePopup->DoneEvent.RemoveAll(this);
    }
    if (m_placeSequence) {
        m_placeSequence->SequenceDoneEvent.RemoveAll(this);
    }
}

void MissionRewardSequenceAction::AddDecorationToRewards(RewardData& reward, int highestLevelCompletedIndex) {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    const BlimksPlayerData* record = BlimksSaveService::RecordIfAny();
    if (catalogue == nullptr || record == nullptr) {
        return;
    }
    // The level asked for is two above the completed index: 9 looks up what is buyable at 11.
    const std::vector<const DecorationData*> buyable =
        catalogue->GetBuyableDecorationData(highestLevelCompletedIndex + 2, false);
    const std::vector<std::string> owned = record->GetOwnedNpcs();
    // A record with an empty owned list gets no decoration, even when some are buyable.
    if (buyable.empty() || owned.empty()) {
        return;
    }
    for (const DecorationData* decoration : buyable) {
        if (!decoration->isRequestable && std::ranges::find(owned, decoration->id) == owned.end()) {
            // One decoration at most is added, the first match in the order the catalogue returns,
            // as an unlock tuple that is granted with the rest of the reward.
            reward.boosters.emplace_back(BoosterType::NPCUnlock, 1, decoration->id);
            return;
        }
    }
}

void MissionRewardSequenceAction::OpenChest(int highestLevel) {
    RewardSystemService* rewards = RewardSystemService::Instance();
    if (rewards == nullptr) {
        Log::Error("The mission's chest needs the reward service");
        Finish();
        return;
    }
    m_rewardData = rewards->GetRewardForChestType(highestLevel, ChestType::Rainbow);
    // The decoration joins before Owe is called, so that the reward handed over there already
    // contains it.
    AddDecorationToRewards(m_rewardData, highestLevel);
    // Due, and the mission collected, before the chest shows: a kill while it shows brings it back at the next entry.
    m_chestId = RewardsDue::NewId(fmt::format("mission:{}", highestLevel));
    // The lambda captures the level by value and not the action, so it does not depend on this
    // object when it runs.
    RewardsDue::Owe(m_chestId, m_rewardData, RewardSequenceType::MISSION, ChestType::Rainbow,
                    [highestLevel](BlimksPlayerData& /*record*/) {
                        if (MissionService* missions = MissionService::Instance()) {
                            missions->SetMissionRewardCollected(highestLevel);
                        }
                    });
    m_chestPopup = RewardsDue::Show(m_chestId);
    // The chest has been owed already, so finishing here loses nothing: PayRewardsDueAction can
    // show it at a later entry.
    if (!m_chestPopup) {
        Finish();
        return;
    }
    m_chestPopup->DoneEvent.RemoveAll(this);
    m_chestPopup->DoneEvent.Add(this, &MissionRewardSequenceAction::OnChestDone);
}

// Pay settles the chest by its id, so this path does not go through Grant, which serves the
// rescued character alone.
void MissionRewardSequenceAction::OnChestDone() {
    m_chestPopup->DoneEvent.RemoveAll(this);
    // A figure left in the popup by an earlier sequence is not this chest's: the chest is granted as it is.
    RewardsDue::Pay(m_chestId);
    NewPopupService::Instance()->ClosePopup(m_chestPopup.Get());
    Finish();
}

void MissionRewardSequenceAction::OpenBubble(int highestLevel) {
    RewardSystemService* rewards = RewardSystemService::Instance();
    auto* popup = NewPopupService::Instance()->GetPopup<BlimkRewardSequencePopup>(BlimkRewardSequencePopup::Key);
    if (rewards == nullptr || popup == nullptr) {
        Log::Error("The rescued character needs the reward service and its popup");
        Finish();
        return;
    }
    // Nothing is stored as due on this path. The reward lives in this action until Grant, and the
    // mission stays uncollected, so after an early exit OnEnter offers the character again while
    // that level is still the last one completed.
    m_rewardData = rewards->GetRewardForChestType(highestLevel, ChestType::BlimkInBubble);
    m_bubblePopup = popup;
    // The popup comes from the service and may have been shown before, so its former rewards are
    // cleared before new ones are set.
    popup->ClearRewards();
    popup->SetNpcReward(m_rewardedNpcId);
    for (const BoosterTouple& tuple : m_rewardData.boosters) {
        // The character has been set by SetNpcReward, so unlock tuples are left out of the
        // boosters on display.
        if (tuple.booster != BoosterType::NPCUnlock) {
            popup->SetBoosterReward(tuple.booster, tuple.GetRolledQuantity());
        }
    }
    popup->DoneEvent.RemoveAll(this);
    popup->DoneEvent.Add(this, &MissionRewardSequenceAction::OnBubbleDone);
    NewPopupService::Instance()->OpenAndGoToFrontOfQueue(popup);
}

void MissionRewardSequenceAction::OnBubbleDone() {
    m_bubblePopup->DoneEvent.RemoveAll(this);
    // The figure passes from the popup to this action before the popup closes, because the flight
    // below still needs it.
    m_npcAnimationController = m_bubblePopup->npcAnimationController;
    m_bubblePopup->npcAnimationController = nullptr;
    NewPopupService::Instance()->ClosePopup(m_bubblePopup.Get());
    Halvex::Analytics::UnlockBlimk_Event(m_rewardedNpcId, RewardSequenceType::MISSION);

    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    const BasePlaceableData* data =
        catalogue != nullptr ? catalogue->TryGetBasePlaceableData(m_rewardedNpcId) : nullptr;
    // Without a sequence or a catalogue entry the flight is skipped, but OnPlacementDone still
    // runs, so the character is granted and the flow goes on. Past this check data is not null,
    // and so neither is the catalogue it came from.
    if (!m_placeSequence || data == nullptr) {
        Log::Error("The rescued \"{}\" has no placement to fly to", m_rewardedNpcId);
        OnPlacementDone();
        return;
    }
    m_placeSequence->SequenceDoneEvent.RemoveAll(this);
    m_placeSequence->SequenceDoneEvent.Add(this, &MissionRewardSequenceAction::OnPlacementDone);
    m_placeSequence->StartSequence(m_placematViewModel.Get(), IPlacematPanes::Find(), m_hud.Get(), data,
                                   catalogue->GetNpcType(m_rewardedNpcId), m_npcAnimationController.Get());
}

void MissionRewardSequenceAction::OnPlacementDone() {
    if (m_placeSequence) {
        m_placeSequence->SequenceDoneEvent.RemoveAll(this);
    }
    // The unlock is added only now, next to the goods drawn in OpenBubble, so that Grant gives
    // both in one pass.
    m_rewardData.boosters.emplace_back(BoosterType::NPCUnlock, 0, m_rewardedNpcId);
    Grant();
    // The badges are refreshed after Grant, so that they can take the newcomer into account.
    if (IPlacematPanes* panes = IPlacematPanes::Find()) {
        panes->RefreshTabBadges();
    }
    // The rescued character has landed: it celebrates.
    PlacematView::BlimkPartyEvent.InvokeSafely(m_rewardedNpcId);
    // The flow then lets the newcomer introduce itself.
    GetGraph().SetVariable<std::string>(CinematicIds::UnlockDialogVariable,
                                        CinematicIds::UnlockDialogOf(m_rewardedNpcId));
    // Finish comes last because the flow moves on from here, and the dialog variable has to be set
    // by then.
    Finish();
}

void MissionRewardSequenceAction::Grant() {
    // The order matters: StoreUnlockedItems expects a reward that has been granted, and the save
    // comes last so that it covers the goods, the storage and the mission's mark together.
    if (RewardSystemService* rewards = RewardSystemService::Instance()) {
        rewards->UpdateRewardDataInInventory(m_rewardData, RewardSequenceType::MISSION);
    }
    // A decoration from the chest is owned, and waits in storage; a landed character is placed already.
    RewardActions::StoreUnlockedItems(m_rewardData);
    if (MissionService* missions = MissionService::Instance()) {
        missions->SetMissionRewardCollected(m_missionLevelIndex);
    }
    Save(true);
}

// All levels completed

void OpenAllLevelsCompletedAction::OnEnter() {
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups->GetPopup<ClosePopup>("AllLevelsCompletedPopup");
    // Without the popup no close event would ever come, so the flow goes on at once.
    if (popup == nullptr) {
        Finish();
        return;
    }
    m_allLevelsCompletedPopup = popup;
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, &OpenAllLevelsCompletedAction::OnClosed);
    popups->OpenAndCloseOthers(popup);
}

void OpenAllLevelsCompletedAction::OnExit() {
    if (m_allLevelsCompletedPopup) {
        m_allLevelsCompletedPopup->CloseEvent.RemoveAll(this);
    }
}

void OpenAllLevelsCompletedAction::OnClosed() {
    // The handler is removed before ClosePopup, so that a close event raised by the closing itself
    // could not finish the action a second time.
    m_allLevelsCompletedPopup->CloseEvent.RemoveAll(this);
    NewPopupService::Instance()->ClosePopup(m_allLevelsCompletedPopup.Get());
    Finish();
}

} // namespace Vektal
