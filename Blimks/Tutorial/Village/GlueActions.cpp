/*
 * Runs the small steps of the village's flow. An action is entered through OnEnter, reads the
 * player record or looks up a service, does its one thing and hands control back, either with
 * Finish or, in the tests, by sending one of two events. Services and views reached through a
 * pointer are checked for null on entry, so a missing one lets the flow go on instead of holding
 * it. Actions that wait for a popup, a message or a tap call Finish from a callback wrapped in
 * WhileAlive, since that callback captures the action itself.
 */
#include "Blimks/Tutorial/Village/GlueActions.h"

#include "Blimks/Challenges/ChallengeLeaderboard.h"
#include "Blimks/Challenges/ChallengeManager.h"
#include "Blimks/Challenges/ChallengeModeHUD.h"
#include "Blimks/PlayPopups/EssentialCDNFilesPopupFlowController.h"
#include "Blimks/Tutorial/Village/CoinShopFtueManager.h"
#include "Blimks/Tutorial/Village/CollectionAction.h"
#include "Blimks/Village/Collection/VillageController.h"
#include "Blimks/Village/Hud/VillageHud.h"
#include "Blimks/Village/Placemat/IPlacematModel.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Messages/Deeplinks.h"
#include "publisher/Messages/IAM.h"
#include "services/Downloads/EssentialCDNFilesManager.h"
#include "services/Quests/MissionService.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Record/IdLists.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

using Halvex::IAM;
using Halvex::IAMState;

namespace {

// A reference, not a copy: the actions see the live record, including what an earlier step has
// just changed.
BlimksPlayerData& Record() {
    return BlimksSaveService::Record();
}

} // namespace

void AllowInputInInputLockerAction::Describe(Fields<AllowInputInInputLockerAction>& fields) {
    fields.Add("inputToAllow", &AllowInputInInputLockerAction::inputToAllow);
}

void AllowInputInInputLockerAction::OnEnter() {
    // The mask stays in force after Finish, until a later step replaces or resets it. A node that
    // leaves inputToAllow unset passes NONE.
    InputLocker::SetAllowedInputs(inputToAllow);
    Finish();
}

void ResetInputLockerAction::OnEnter() {
    InputLocker::Reset();
    Finish();
}

void PulsePlayButtonAction::OnEnter() {
    // The lock is lifted before the pulse, so that a mask left by an earlier step does not keep
    // the pulsing button from answering.
    InputLocker::Reset();
    PulsePlayButton::Pulse();
    Finish();
}

void CheckIfNewPlayerAction::OnEnter() {
    if (CoinShopFtueManager* manager = CoinShopFtueManagerOf()) {
        const Ledger& coins = Record().coinTransactions;
        // Both entries have to be absent from the ledger. One of them is enough to make the player
        // not new.
        manager->SetNewPlayer(coins.Find(BlimksPlayerData::OldNewCoinsGuid) == nullptr &&
                              coins.Find(BlimksPlayerData::NewCoinsGuid) == nullptr);
    }
    Finish();
}

void YesNoAction::Describe(Fields<YesNoAction>& fields) {
    // The derived tests declare no fields of their own and take both events from here. The names
    // in quotes are separate from the members' names, so renaming a member leaves them as they
    // are.
    fields.Add("yesEvent", &YesNoAction::m_yesEvent);
    fields.Add("noEvent", &YesNoAction::m_noEvent);
}

void CompareCurrentLocationAction::Describe(Fields<CompareCurrentLocationAction>& fields) {
    fields.Add("compareToLocation", &CompareCurrentLocationAction::compareToLocation);
    fields.Add("trueEvent", &CompareCurrentLocationAction::trueEvent);
    fields.Add("falseEvent", &CompareCurrentLocationAction::falseEvent);
}

void CompareCurrentLocationAction::OnEnter() {
    SendEventOrFinish(Record().CurrentCollectionLocationId == compareToLocation ? trueEvent : falseEvent);
}

void CompleteMissionAction::OnEnter() {
    if (MissionService* missions = missionService()) {
        // The index is read on entry, so the reward is marked for the last level completed at that
        // moment.
        missions->SetMissionRewardCollected(Record().highestLevelCompletedIndex);
    }
    Finish();
}

void HasNextMissionAction::OnEnter() {
    const MissionService* missions = missionService();
    Answer(missions != nullptr && missions->HasNextMission());
}

void IsMissionInProgressAction::OnEnter() {
    const MissionService* missions = missionService();
    // Wider than HasNextMissionAction: with no next mission left, an uncollected last reward still
    // answers yes, and only a collected one answers no. Without the service the answer is no.
    Answer(missions != nullptr && (missions->HasNextMission() || !missions->HasCollectedLastMissionReward()));
}

void WasBlimkCollectedAction::OnEnter() {
    const MissionService* missions = missionService();
    // Yes needs both: the last completed level is a mission level, and its reward is still
    // outstanding. After an ordinary level the answer is no, whatever the reward's state.
    Answer(missions != nullptr && missions->IsMissionLevel(Record().highestLevelCompletedIndex) &&
           !missions->HasCollectedLastMissionReward());
}

void IsThereABrusksChallengeAction::OnEnter() {
    ChallengeManager* challenges = ChallengeManager::Instance();
    // Only the presence of a state counts; what it holds is not looked at here.
    Answer(challenges != nullptr && challenges->GetCurrentChallengeState().has_value());
}

void IsThereAnAreaChallengeAction::OnEnter() {
    AreaChallengeManager* challenges = AreaChallengeManager::Instance();
    Answer(challenges != nullptr && challenges->GetCurrentChallengeState().has_value());
}

void InitializeBrusksChallengeModeAction::OnEnter() {
    if (VillageController* controller = collectionController()) {
        controller->InitializeChallengesMode();
    }
    Finish();
}

void InitializeAreaChallengeModeAction::OnEnter() {
    if (VillageController* controller = collectionController()) {
        controller->InitializeAreaChallengesMode();
    }
    Finish();
}

void InitializeBrusksChallengeHUD::OnEnter() {
    if (ChallengeModeHUD* button = ChallengeModeHUD::Find(ChallengeScreenKind::LevelCap)) {
        button->InitHUD();
    }
    Finish();
}

void InitializeAreaChallengeHUD::OnEnter() {
    const ChallengeManager* capChallenge = ChallengeManager::Instance();
    // A missing manager counts as no challenge running, so the area button is still set up then.
    if (capChallenge == nullptr || !capChallenge->challengeIsInProgress()) {
        if (ChallengeModeHUD* button = ChallengeModeHUD::Find(ChallengeScreenKind::Area)) {
            button->InitHUD();
        }
    }
    Finish();
}

void EssentialFilesCheckAction::OnEnter() {
    // The index counts from 0, so adding 1 gives the number of the last completed level. Index 25
    // gives 26 and passes without a check; index 26 gives 27 and needs the files.
    if (Record().highestLevelCompletedIndex + 1 <= LastLevelNumberWithoutFiles ||
        EssentialCDNFilesManager::AreAllFilesDownloaded()) {
        Finish();
        return;
    }
    // The action keeps no pointer to the controller. This shared_ptr is a temporary that ends with
    // the statement, so whatever must live until the callback has to be held by StartFlow.
    std::make_shared<EssentialCDNFilesPopupFlowController>()->StartFlow(WhileAlive(this, [this] { Finish(); }));
}

void ProcessDeeplinkAction::OnEnter() {
    Deeplinks::ProcessSavedDeeplink(WhileAlive(this, [this] { Finish(); }));
}

void PayloadEntry::Describe(Fields<PayloadEntry>& fields) {
    fields.Add("key", &PayloadEntry::key);
    fields.Add("value", &PayloadEntry::value);
}

void ShowInAppMessageIfAvailableAction::Describe(Fields<ShowInAppMessageIfAvailableAction>& fields) {
    fields.Add("triggerName", &ShowInAppMessageIfAvailableAction::triggerName);
    fields.Add("payload", &ShowInAppMessageIfAvailableAction::payload);
}

void ShowInAppMessageIfAvailableAction::OnEnter() {
    StartRoutine(Show());
}

Routine ShowInAppMessageIfAvailableAction::Show() {
    co_await Until([] { return IAM::InAppMessageStatus() == IAMState::IDLE; });
    LiveOpsPayload entries;
    for (const PayloadEntry& entry : payload) {
        // A key listed twice keeps the value of its later entry.
        entries[entry.key] = entry.value;
    }
    // The bool handed back is ignored: the flow goes on with either result.
    IAM::Request(triggerName, entries, WhileAlive(this, [this](bool) { Finish(); }));
}

void ShowMissionCompleteHudAction::OnEnter() {
    VillageHud* shown = hud();
    if (shown == nullptr) {
        Finish();
        return;
    }
    shown->ShowMissionCompleteHud(WhileAlive(this, [this] {
        // The HUD is looked up again because the one that showed the banner may have gone by now.
        // Finish is called even without it.
        if (VillageHud* banner = hud()) {
            banner->HideMissionCompleteHud();
        }
        Finish();
    }));
}

void ShowMissionGoalHudAction::OnEnter() {
    if (VillageHud* shown = hud()) {
        shown->UpdateMissionGoalHud();
    }
    Finish();
}

void PlacematSaveAction::OnEnter() {
    if (BlimksSaveService* saves = saveService()) {
        saves->Save(false);
    }
    Finish();
}

void RemoveNpcsFromCurrentLocationAction::Describe(Fields<RemoveNpcsFromCurrentLocationAction>& fields) {
    fields.Add("npcsToShowArray", &RemoveNpcsFromCurrentLocationAction::npcsToShowArray);
}

void RemoveNpcsFromCurrentLocationAction::OnEnter() {
    PlacematViewModel* placemat = PlacematViewModelOf();
    const BlimkDatabase* catalogue = blimkDatabase();
    if (placemat == nullptr || catalogue == nullptr || !placemat->Model()) {
        Finish();
        return;
    }
    const std::string location = placemat->LocationId();
    // A copy: moving an item changes the list.
    const std::vector<NpcPlacematData> items = *placemat->Model()->Npcs();
    for (const NpcPlacematData& item : items) {
        // Decorations and entries without an id stay where they are.
        if (item.npcId.empty() || catalogue->GetNpcType(item.npcId) == NpcType::DECORATION) {
            continue;
        }
        // The list is matched by catalogue id but the move uses the unique id, so two placements
        // of one character are each moved. With only A listed, A goes to the centre tile, B to the
        // inventory at {0, 0}, and a decoration is left alone.
        if (IdLists::Has(npcsToShowArray, item.npcId)) {
            placemat->SetNpcLocationInData(item.uniqueNpcId, location, placemat->GetCenterTile());
        } else {
            placemat->SetNpcLocationInData(item.uniqueNpcId, "INVENTORY", {0, 0});
        }
    }
    Finish();
}

void SetNPCLocationAction::Describe(Fields<SetNPCLocationAction>& fields) {
    fields.Add("npcIds", &SetNPCLocationAction::npcIds);
    fields.Add("locationId", &SetNPCLocationAction::locationId);
}

void SetNPCLocationAction::OnEnter() {
    PlacematViewModel* placemat = PlacematViewModelOf();
    // A locked or empty location moves nobody, and the flow still goes on. The listed characters
    // all get the same centre tile.
    if (placemat != nullptr && !locationId.empty() && IdLists::Has(Record().UnlockedCollectionLocations, locationId)) {
        for (const std::string& npcId : npcIds) {
            // A placed character's unique id is its catalogue id.
            placemat->SetNpcLocationInData(npcId, locationId, placemat->GetCenterTile());
        }
    }
    Finish();
}

} // namespace Vektal
