/*
 * Plays the village's one-time tutorials, each as a beat that checks on entry whether it is due
 * and finishes at once if not. A due beat usually asks for the screen with TakeFront, opens a
 * popup or dialogue, and goes on from that popup's event. What has been seen is kept in the
 * record's markers and flags or, for the older players' characters, in a device preference. Since
 * time passes between these steps, popups, HUD and buttons are looked up again at each one. Beats
 * that narrow the input or subscribe to static events have to undo both before the flow moves on.
 */
#include "Blimks/Tutorial/Village/OtherFtues.h"

#include "Blimks/Quests/QuestManager.h"
#include "Blimks/Village/Berries/BerryBushes.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/Village/Hud/VillageHud.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/Village/TutorialPopups/VillageTutorialPopups.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "engine/Core/Log.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Quests/MissionService.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Record/IdLists.h"

#include <algorithm>
#include <set>

namespace Vektal {

using Halvex::Analytics;

// The reminders to decorate

std::optional<int> BuyDecorationReminderFtueAction::MandatoryDecorationsLeft(std::string_view locationId) {
    // Returns nullopt when the location has no known decoration set, which callers must keep apart
    // from 0, meaning that nothing is left to place.
    LocationManager* locations = LocationManager::Instance();
    const auto set = locations != nullptr ? locations->GetLocationDecorationSet(locationId) : std::nullopt;
    if (!set) {
        return std::nullopt;
    }
    // The set drops repeats, since the same decoration can be placed more than once. With A, B and
    // C mandatory and A, A and B placed, two are standing and one is left.
    const std::vector<std::string> placed = Record().GetNPCInLocation(locationId, NpcType::DECORATION, true);
    const std::set<std::string> distinct(placed.begin(), placed.end());
    const auto standing = std::ranges::count_if(set->mandatoryDecorations,
                                                [&distinct](const std::string& id) { return distinct.contains(id); });
    return static_cast<int>(set->mandatoryDecorations.size()) - static_cast<int>(standing);
}

void BuyDecorationReminderFtueAction::OnEnter() {
    BlimksPlayerData& record = Record();
    const std::string location = record.CurrentCollectionLocationId;
    bool completed = false;
    // A location without an entry counts as not completed.
    for (const PlayerRequestLocationData& entry : record.playerLocations) {
        if (entry.locationId == location) {
            completed = entry.isRequested;
        }
    }
    // The level must match exactly: a reminder missed at its own level does not come up at a later
    // one. The first row whose marker is still missing wins.
    const auto row = std::ranges::find_if(Rows, [&record](const Row& candidate) {
        return candidate.levelIndex == record.highestLevelCompletedIndex && !HasMarker(candidate.marker);
    });
    if (completed || row == std::end(Rows)) {
        Finish();
        return;
    }
    const bool isFirst = row == std::begin(Rows);
    // Captures by value, because it runs after OnEnter has returned. The first row has one more
    // step, the highlighted decoration tab, and its marker is recorded only after that, so a beat
    // cut short before then stays due.
    const auto done = [this, row, isFirst] {
        UnlockInput();
        if (!isFirst) {
            RecordMarker(row->marker);
            Run(FinishSoon());
            return;
        }
        HighlightTab(PaneTab::DECORATION, [this, row] {
            *CollectionHudHider::IsForceActive = false;
            UnlockInput();
            RecordMarker(row->marker);
            Run(FinishSoon());
        });
    };
    std::optional<std::vector<std::string>> data;
    // Only the dialogue for this level takes a number, the count of mandatory decorations left.
    // The test compares levels, not rows, so another row at the same level would get the count
    // too.
    if (row->levelIndex == Rows[1].levelIndex) {
        const std::optional<int> left = MandatoryDecorationsLeft(location);
        if (!left) {
            // With no count to tell, the dialogue is skipped but the row still gets its marker.
            done();
            return;
        }
        data = std::vector<std::string>{std::to_string(*left)};
    }
    // A missing dialogue goes straight on: DialogueStep opens nothing for it.
    TakeFront([this, row, done, data = std::move(data)]() mutable {
        // The lambda is mutable so that data can be moved out of it. It is therefore good for one
        // call only.
        DialogueStep(row->dialogueId, row->popupKey, done, true, std::move(data));
    });
}

Routine BuyDecorationReminderFtueAction::FinishSoon() {
    // Holds the flow for one more second after the input has been unlocked.
    co_await Seconds(1);
    Finish();
}

// Tovik's missions

void ToviksQuestFTUEAction::OnEnter() {
    BlimksPlayerData& record = Record();
    IPopupService* popups = popupService();
    if (!QuestManager::IsUnlocked() || record.hasSeenQuestFtue || popups == nullptr) {
        Finish();
        return;
    }
    m_confirmPopup = popups->GetPopup<ConfirmPopup>("QuestFtuePopup");
    // Set before the popup opens, so a beat that is interrupted from here on does not come up
    // again with this record.
    record.hasSeenQuestFtue = true;
    if (!m_confirmPopup) {
        Finish();
        return;
    }
    TakeFront([this] {
        // TakeFront may call this later than OnEnter, so the popup and the service are both
        // checked again.
        IPopupService* shown = popupService();
        if (!m_confirmPopup || shown == nullptr) {
            Finish();
            return;
        }
        // Removing first keeps a second entry from subscribing twice, which would run Confirmed
        // twice on one tap.
        m_confirmPopup->ConfirmEvent.RemoveAll(this);
        m_confirmPopup->ConfirmEvent.Add(this, [this] { Confirmed(); });
        shown->OpenAndGoToFrontOfQueue(m_confirmPopup.Get());
    });
}

void ToviksQuestFTUEAction::Confirmed() {
    IPopupService* popups = popupService();
    if (m_confirmPopup) {
        // The order matters: the handler goes first, then the popup closes, and only then do the
        // missions tab and its dialogue open in its place. The beat finishes when that dialogue is
        // done.
        m_confirmPopup->ConfirmEvent.RemoveAll(this);
        popups->ClosePopup(m_confirmPopup.Get());
        m_confirmPopup = nullptr;
    }
    if (CollectionPanesController* panes = PanesController()) {
        panes->HandleMissionTabClick();
    }
    DialogueStep("ToviksQuestDialog", "CinematicBottomPopup", [this] { Finish(); }, false);
}

// The play button

void PlayButtonFTUEAction::Describe(Fields<PlayButtonFTUEAction>& fields) {
    fields.Add("downArrow", &PlayButtonFTUEAction::downArrow);
    fields.Add("localPositionForArrow", &PlayButtonFTUEAction::localPositionForArrow);
}

void PlayButtonFTUEAction::OnEnter() {
    // The marker alone decides: once it is recorded, the nudge is not shown again.
    if (HasMarker(Marker)) {
        Finish();
        return;
    }
    TakeFront([this] { Nudge(); });
}

void PlayButtonFTUEAction::Nudge() {
    // Recorded and saved before anything is shown, because the nudge leads the player out into a
    // level and the beat may not get another chance.
    RecordMarker(Marker);
    SaveRecord();
    IPopupService* popups = popupService();
    if (downArrow && popups != nullptr) {
        m_arrow = Instantiate(downArrow, popups->AttachPoint());
        m_arrow->SetLocalPosition(localPositionForArrow);
        m_arrow->SetLocalScale(Vec2(1));
    }
    if (VillageHud* shown = hud()) {
        shown->OpenFTUEPlayButtonPopup();
    }
    // From here only PLAY_LEVEL is let through. Neither this method nor RaiseArrow calls Finish,
    // so the beat holds the flow at the nudge.
    InputLocker::SetAllowedInputs(InputLocker::Inputs::PLAY_LEVEL);
    Analytics::Tutorial_Event("playButtonFTUE");
    if (m_arrow) {
        // The arrow starts under the popup service's attach point and is moved into the nudge once
        // that has settled.
        Run(RaiseArrow());
    }
}

Routine PlayButtonFTUEAction::RaiseArrow() {
    co_await NextFrame();
    // The service is asked for again on each pass, since it may go away while the routine is
    // suspended. The frame before the loop gives the nudge time to begin its transition.
    while (popupService() != nullptr && popupService()->IsTransitioning()) {
        co_await NextFrame();
    }
    // The arrow may have been destroyed during the wait.
    if (!m_arrow) {
        co_return;
    }
    // The popup service outlives the village: the arrow goes with the nudge that it points into, and is never left
    // pointing at the village once the nudge has gone.
    IPopupService* popups = popupService();
    auto* nudge = popups != nullptr ? popups->GetPopup<ConfirmPopup>("PressPlayFTUE") : nullptr;
    if (nudge == nullptr) {
        Destroy(m_arrow.Get());
        m_arrow = nullptr;
        co_return;
    }
    m_arrow->SetParent(nudge->GetNode(), true);
    m_arrow->SetAsLastSibling();
}

// The cards of placing and storing

void ShowCardFtueAction::OnEnter() {
    IPopupService* popups = popupService();
    auto* popup = popups != nullptr ? popups->GetPopup<ClosePopup>(PopupKey()) : nullptr;
    // Without its card the beat has nothing to wait for, so it finishes instead of holding the
    // flow.
    if (popup == nullptr) {
        Finish();
        return;
    }
    popup->CloseEvent.RemoveAll(this);
    popup->CloseEvent.Add(this, [this] { Closed(); });
    popups->OpenAndCloseOthers(popup);
}

void ShowCardFtueAction::Closed() {
    IPopupService* popups = popupService();
    if (auto* popup = popups->GetPopup<ClosePopup>(PopupKey())) {
        // The handler is removed before the popup is closed, so nothing that closing sets off can
        // call Closed a second time.
        popup->CloseEvent.RemoveAll(this);
        popups->ClosePopup(popup);
    }
    Finish();
}

// The berry bush

bool BlimkberryFTUEAction::IsDue(const BlimksPlayerData& record) {
    // At least one level must be completed: index -1 gives 0 and is not due, index 0 gives 1 and
    // is.
    return !record.blimkberryFTUEShown && record.highestLevelCompletedIndex + 1 > 0;
}

void BlimkberryFTUEAction::OnEnter() {
    // Shows nothing itself. BlimkberryHarvestFtueAction applies the same IsDue test, so the two
    // agree on whether the bush's tutorial is coming.
    if (IsDue(Record())) {
        SetNoFtue(false);
    }
    Finish();
}

void BlimkberryHarvestFtueAction::OnEnter() {
    // Both flags are cleared on each entry, so an earlier run of the beat cannot leak into this
    // one.
    m_harvested = false;
    m_running = false;
    CollectBlimkBerries* bush = CollectBlimkberryButton();
    IPopupService* popups = popupService();
    auto* overlay = popups != nullptr ? popups->GetPopup<FtueBlimkberryHarvestAnimatorPopup>(PopupKey) : nullptr;
    // The bush shows from the third level on; a beat before this one may have sent the player into a level.
    if (!BlimkberryFTUEAction::IsDue(Record()) ||
        Record().highestLevelCompletedIndex + 2 < CollectBlimkBerries::FirstLevelNumber || bush == nullptr ||
        !bush->GetNode()->IsActiveInHierarchy() || overlay == nullptr || LoadingScreen::IsLoading()) {
        Finish();
        return;
    }
    // Set only once the checks have passed. End and OnExit use it to tell whether there is a
    // running tutorial to wind up.
    m_running = true;
    // Its hand and its scrim are on the bush: no drawer may cover it.
    TakeFront([this] { Begin(); }, Over::TheVillage);
}

void BlimkberryHarvestFtueAction::Begin() {
    IPopupService* popups = popupService();
    auto* overlay = popups != nullptr ? popups->GetPopup<FtueBlimkberryHarvestAnimatorPopup>(PopupKey) : nullptr;
    if (overlay == nullptr) {
        // End rather than Finish from here on, because the beat is marked as running and has to be
        // wound up.
        End();
        return;
    }
    TrackTutorialEvent("cinematic_Start", FtueBlimkberryHarvestAnimatorPopup::CinematicId);
    overlay->DoneAction.RemoveAll(this);
    overlay->DoneAction.Add(this, [this] { DialogueDone(); });
    popups->OpenAndCloseOthers(overlay);
    // Started after the overlay opens, because the hand can be placed only once the overlay is
    // laid out.
    Run(PointAtBush());
}

Routine BlimkberryHarvestFtueAction::PointAtBush() {
    // The bush's place in its column depends on the buttons above it: the dialogue's hand goes where the bush's own
    // tutorial points, once both have been laid out.
    co_await NextFrame();
    CollectBlimkBerries* bush = CollectBlimkberryButton();
    auto* overlay = popupService()->GetPopup<FtueBlimkberryHarvestAnimatorPopup>(PopupKey);
    Node* hand = overlay != nullptr ? overlay->GetNode()->Find("Hand") : nullptr;
    const Node* mark = bush != nullptr ? bush->GetNode()->Find("Scrim/Ftue/Hand") : nullptr;
    // If either node is missing, the hand keeps the place it has in the popup.
    if (hand != nullptr && mark != nullptr) {
        hand->SetPosition(mark->Position());
        hand->SetRotation(mark->Rotation());
    }
}

void BlimkberryHarvestFtueAction::DialogueDone() {
    IPopupService* popups = popupService();
    if (auto* overlay = popups->GetPopup<FtueBlimkberryHarvestAnimatorPopup>(PopupKey)) {
        overlay->DoneAction.RemoveAll(this);
        popups->ClosePopup(overlay);
    }
    // Second half of the tutorial: the dialogue is gone and the player is to tap the bush itself.
    // If the bush has vanished meanwhile, the beat ends here.
    CollectBlimkBerries* bush = CollectBlimkberryButton();
    if (bush == nullptr) {
        End();
        return;
    }
    // Under the scrim only the bush answers; its tap is the one input that the locker lets through.
    *CollectionHudHider::IsForceActive = true;
    InputLocker::SetAllowedInputs(InputLocker::Inputs::PLAY_LEVEL);
    // The event is static and shared by the whole class, so the subscription is renewed rather
    // than added to, and is in place before the bush can be tapped.
    CollectBlimkBerries::OnBerriesButtonClick.RemoveAll(this);
    CollectBlimkBerries::OnBerriesButtonClick.Add(this, [this] { BushTapped(); });
    bush->ShowFTUE();
}

void BlimkberryHarvestFtueAction::BushTapped() {
    CollectBlimkBerries::OnBerriesButtonClick.RemoveAll(this);
    // The store needs the ordinary input again, so the lock ends with the tap and not with the
    // beat.
    UnlockInput();
    CollectBlimkBerriesShop::OnBerriesFXEnd.RemoveAll(this);
    // Only notes the harvest. The routine below reads the flag and decides when the beat is over.
    CollectBlimkBerriesShop::OnBerriesFXEnd.Add(this, [this] { m_harvested = true; });
    Run(FinishWhenStoreLeft());
}

Routine BlimkberryHarvestFtueAction::FinishWhenStoreLeft() {
    // The store opens on the tap, and comes back after the harvest: the beat ends once it is left, harvested or not,
    // so that the next beat does not open in the moment between.
    IPopupService* popups = popupService();
    for (int frame = 0;; ++frame) {
        co_await NextFrame();
        const VillageHud* shown = hud();
        const bool comingBack = m_harvested && shown != nullptr && shown->IsShopComingBack();
        // The store is not open yet in the first frames, and without the lower bound that would
        // pass for having left it. The count starts at 0 after the first wait, so the loop runs
        // for at least twelve frames.
        if (frame > 10 && !comingBack && popups->ActivePopup() == nullptr && !popups->IsTransitioning()) {
            break;
        }
    }
    End();
}

void BlimkberryHarvestFtueAction::End() {
    // Makes a second call harmless: the finish event is tracked and Finish is called once per run.
    if (!m_running) {
        return;
    }
    m_running = false;
    CollectBlimkBerries::OnBerriesButtonClick.RemoveAll(this);
    CollectBlimkBerriesShop::OnBerriesFXEnd.RemoveAll(this);
    *CollectionHudHider::IsForceActive = false;
    UnlockInput();
    TrackTutorialEvent("cinematic_Finish", FtueBlimkberryHarvestAnimatorPopup::CinematicId);
    Finish();
}

void BlimkberryHarvestFtueAction::OnExit() {
    // The scene may end the graph mid-way: the static events must not outlive the beat.
    CollectBlimkBerries::OnBerriesButtonClick.RemoveAll(this);
    CollectBlimkBerriesShop::OnBerriesFXEnd.RemoveAll(this);
    // Still true only if End has not run, so the input is unlocked here for a beat that was cut
    // short, and a later End does nothing.
    if (m_running) {
        m_running = false;
        UnlockInput();
    }
}

// The older players' characters

const UpdateBlimksFTUEAction::Row UpdateBlimksFTUEAction::Rows[3] = {
    {MissionService::BruskUnlockLevelIndex, "BruskBlimk", {10, 10}},
    {MissionService::QuilloUnlockLevelIndex, "QuilloBlimk", {20, 20}},
    {MissionService::TumbelUnlockLevelIndex, "TumbelBlimk", {30, 30}},
};

void UpdateBlimksFTUEAction::OnEnter() {
    // Runs once per device, not once per player record.
    if (Preferences::GetInt(DeviceKey, 0) != 1) {
        BlimksPlayerData& record = Record();
        std::set<std::string> placed;
        // Collects placements from every location, so a character that already stands somewhere is
        // not given again.
        for (const NpcPlacematData& placement : record.placematPositions.npcs) {
            placed.insert(placement.npcId);
        }
        const BlimkDatabase* catalogue = blimkDatabase();
        for (const Row& row : Rows) {
            // The level must be exactly the row's. A player whose last completed level is the
            // first row's gets BruskBlimk on tile {10, 10} of gymLocation, unless it is already
            // placed.
            if (row.levelIndex == record.highestLevelCompletedIndex && !placed.contains(std::string(row.npcId)) &&
                catalogue != nullptr) {
                record.AddNpcToInventory(std::string(row.npcId), *catalogue, false, "gymLocation", row.tile, true);
            }
        }
        // Set after the first look even if no row matched, so later entries on this device skip
        // the check.
        Preferences::SetInt(DeviceKey, 1);
    }
    Finish();
}

// The wardrobe

void WardrobeUnlockFtueAction::OnEnter() {
    // The index counts from 0, so adding 2 gives the number of the next level to play. If the
    // wardrobe opened at level 10, index 7 would give 9 and finish, and index 8 would give 10 and
    // go on.
    if (Record().highestLevelCompletedIndex + 2 < CollectionPanesController::WardrobeUnlockLevel() ||
        HasMarker(Marker)) {
        Finish();
        return;
    }
    TakeFront([this] {
        // The marker is handed over with the tour's two dialogues and its tab; this beat does not
        // record it itself.
        TabTourStep({.dialogueId = "WardrobeFTUE_Dialog",
                     .popupKey = "CinematicPopup",
                     .tab = PaneTab::WARDROBE,
                     .drawerDialogueId = "WardrobeFTUE2_Dialog",
                     .drawerPopupKey = "CinematicBottomPopup",
                     .marker = Marker});
    });
}

} // namespace Vektal
