/*
 * Runs two guided purchases in the village as chains of callbacks and timed coroutines, where each
 * step starts the next and the last calls Finish. Both chains steer the same decorations pane
 * through a forced item and three flags on the panes controller, and both clear these again in
 * their Close. The player's record decides on entry whether a chain runs, and its shown flag keeps
 * the chain from coming back. Where the pane or a popup is missing, a step jumps ahead instead of
 * waiting, so the chain still reaches its end.
 */
#include "Blimks/Tutorial/Village/ShopFtue.h"

#include "Blimks/Village/Cinematics/CinematicPopup.h"
#include "Blimks/Village/Collection/PlacematCamera.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/Village/Panes/Decorations/DecorationsPaneView.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/Village/PlacematView/PlacematView.h"
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "Blimks/Village/TutorialPopups/VillageTutorialPopups.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "BubbleShooterFramework/Util/MaxPlayableLevel.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Core/Waits.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Constants/ConstantKeys.h"
#include "services/Constants/GameConstants.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Record/IdLists.h"

#include <algorithm>

namespace Vektal {

namespace {

// The three flags are written together so that no step inherits one from the step before. The
// request opens the tab with true, false, true; both purchases leave false, true, false, which
// holds the close tab locked while the village is shown; both Close routines end with false for
// all three.
void SetShopFlags(CollectionPanesController* panes, bool inShop, bool lockClose, bool overrideTab) {
    if (panes != nullptr) {
        panes->IsInShopFTUE = inShop;
        panes->ForceLockCloseTab = lockClose;
        panes->OverrideShopFtueBool = overrideTab;
    }
}

// A missing controller, a missing pane and a pane of another type all give null, so callers have
// one case to test.
DecorationsPaneView* DecorationsPaneOf(CollectionPanesController* panes) {
    return panes != nullptr ? dynamic_cast<DecorationsPaneView*>(panes->GetPaneOfFTUEPurchase_DecorationTab())
                            : nullptr;
}

} // namespace

// The first purchase

DecorationsPaneView* ShopFTUEAction::Pane() const {
    // The pane is looked up at each use and not stored, because the steps are separated by waits
    // and taps during which it may change.
    return DecorationsPaneOf(PanesController());
}

// A player who has already seen the berry decorations tutorial counts as having seen this one. The
// record is changed for that but not saved here.
void ShopFTUEAction::OnEnter() {
    BlimksPlayerData& record = Record();
    if (record.blimkberryDecorationsFTUEShown) {
        record.shopFTUEPopupShown = true;
    }
    // The sum is the number of the next level: index 0, the first level won, gives 2 and ends the
    // beat, while index 1 gives 3 and lets it run. The second level must therefore be won first.
    if (record.shopFTUEPopupShown || record.highestLevelCompletedIndex + 2 <= 2) {
        Finish();
        return;
    }
    SetNoFtue(false);
    TakeFront(
        [this] { DialogueStep("PurchaseFTUEDialog_Velvina", "CinematicPopup", [this] { FirstDialogueDone(); }); });
}

// Prepares the pane before the tab is highlighted: the flags, the load handler and the forced item
// must be in place when the player's tap opens the drawer.
void ShopFTUEAction::FirstDialogueDone() {
    CollectionPanesController* panes = PanesController();
    DecorationsPaneView* pane = Pane();
    if (panes == nullptr || pane == nullptr) {
        // Without the drawer there is nothing to buy from: the tutorial counts as shown.
        Log::Warning("the village has no decorations pane for its first purchase");
        Record().shopFTUEPopupShown = true;
        SaveRecord();
        UnlockInput();
        Finish();
        return;
    }
    panes->OverrideShopFtueBool = true;
    panes->IsInShopFTUE = true;
    panes->RefreshDecorationsBadge();
    // Removing this beat's own handler first keeps a second entry from leaving two, which would
    // run PaneLoaded twice.
    panes->DecorationsPaneLoadedEvent.RemoveAll(this);
    panes->DecorationsPaneLoadedEvent.Add(this, [this] { PaneLoaded(); });
    pane->ClearForcedItemPurchase();
    pane->ForceItemPurchase(std::string(ForcedDecorationId), true);
    HighlightTab(PaneTab::DECORATION, [] {
        // The drawer opens the decorations pane on the same tap.
    });
    TrackTutorialEvent("cinematic_Start", CinematicId);
    TrackTutorialEvent("cinematic_Step", CinematicId, 1);
    // Input stays locked from here until PaneLoaded releases it.
    LockInput();
}

// Runs when the pane reports that it has loaded, and drops its handler at once, so that a later
// opening of the pane does not restart the purchase.
void ShopFTUEAction::PaneLoaded() {
    UnlockInput();
    TrackTutorialEvent("cinematic_Step", CinematicId, 2);
    if (CollectionPanesController* panes = PanesController()) {
        panes->DecorationsPaneLoadedEvent.RemoveAll(this);
    }
    DecorationsPaneView* pane = Pane();
    // Without a pane nothing can be bought, so the chain goes on as if the purchase were done
    // rather than leave the player stuck.
    if (pane == nullptr) {
        Bought();
        return;
    }
    pane->SetupPurchaseFTUE1([this] {
        TrackTutorialEvent("cinematic_Step", CinematicId, 3);
        // The player's tap lies between the two setups, so the pane is fetched again instead of
        // using the pointer from before it.
        if (DecorationsPaneView* shown = Pane()) {
            shown->SetupPurchaseFTUE2([this] { Bought(); });
        } else {
            Bought();
        }
    });
    // A pane without the tutorial's copy of the cell goes straight to its purchase button.
    if (pane->FakeFtueCell() == nullptr) {
        TrackTutorialEvent("cinematic_Step", CinematicId, 3);
        pane->SetupPurchaseFTUE2([this] { Bought(); });
    }
}

// Closes the purchase and locks input for the celebration; Close unlocks it. The shown flag is set
// in the record here and written out by the SaveRecord in Close.
void ShopFTUEAction::Bought() {
    TrackTutorialEvent("cinematic_Finish", CinematicId);
    SetShopFlags(PanesController(), false, true, false);
    LockInput();
    Record().shopFTUEPopupShown = true;
    Run(Celebrate());
}

// The waits add up to 4.5 seconds before the dialogue: 2 before the party, 2 before the goal's
// progress and 0.5 after it. The party is skipped where the location has no key character, but the
// waits stay the same.
Routine ShopFTUEAction::Celebrate() {
    co_await Seconds(2);
    if (PlacematView::BlimkPartyEvent.HasHandlers()) {
        if (LocationManager* locations = LocationManager::Instance()) {
            if (const auto key = locations->GetLocationKeyBlimk(Record().CurrentCollectionLocationId)) {
                PlacematView::BlimkPartyEvent.Invoke(key->id);
            }
        }
    }
    co_await Seconds(2);
    if (OnDecorationSetPlaced.HasHandlers()) {
        OnDecorationSetPlaced.Invoke(true);
    }
    co_await Seconds(0.5);
    DialogueStep("PurchaseFTUEDialog_TovikBlimk", "CinematicShowProgressionPopup", [this] { Run(Close()); }, false);
}

// Undoes what the earlier steps set, namely the input lock, the flags and the forced item, and
// saves before the cohorts part, so that the record is written whichever way the beat ends.
Routine ShopFTUEAction::Close() {
    co_await Seconds(0.33);
    UnlockInput();
    SetShopFlags(PanesController(), false, false, false);
    if (DecorationsPaneView* pane = Pane()) {
        pane->ClearForcedItemPurchase();
    }
    Record().shopFTUEPopupShown = true;
    SaveRecord();
    // Every group value other than "B" ends here after a short pause, without the play dialogue.
    if (GameConstants::GetString(ConstantKeys::FtueAbtestGroup) != "B") {
        // The index counts from zero, so the last level has index MaxLevelNumber - 1. With 100
        // levels, index 98 still leaves level 100 to play, while index 99 leaves none and the beat
        // simply finishes.
        co_await Seconds(0.75);
        Finish();
    } else if (Record().highestLevelCompletedIndex < MaxPlayableLevel::MaxLevelNumber - 1) {
        DialogueStep(
            "PurchaseFTUEDialog_TovikBlimk_playLevel", "CinematicForcePlayPopup",
            [this] {
                StartNextLevel();
                Finish();
            },
            false);
    } else {
        Finish();
    }
}

// The first request

DecorationsPaneView* BlimkRequestFTUEAction::Pane() const {
    return DecorationsPaneOf(PanesController());
}

// Needs exactly the third level as the highest one won (index 2), a location with both a
// decoration set and a key character, and a mandatory decoration not yet placed. The early exits
// leave blimkRequestFTUEShown as it was, so a later entry at the same level checks again.
void BlimkRequestFTUEAction::OnEnter() {
    BlimksPlayerData& record = Record();
    if (record.blimkRequestFTUEShown || record.highestLevelCompletedIndex != LevelIndex) {
        Finish();
        return;
    }
    // The ids of an earlier run are dropped, since they are filled again only if the record holds
    // a request.
    m_blimkId.clear();
    m_requestDecorId.clear();
    const std::string location = record.CurrentCollectionLocationId;
    LocationManager* locations = LocationManager::Instance();
    const auto config = locations != nullptr ? locations->GetLocationConfigData(location) : std::nullopt;
    if (!config || !config->decorationSet || !config->keyBlimk) {
        Finish();
        return;
    }
    const std::vector<std::string> placed = record.GetNPCInLocation(location, NpcType::DECORATION, true);
    const auto& mandatory = config->decorationSet->mandatoryDecorations;
    // Takes the first gap in the set's own order: with A, B and C mandatory and A and C placed, B
    // is asked for.
    const auto missing =
        std::ranges::find_if(mandatory, [&placed](const std::string& id) { return !IdLists::Has(placed, id); });
    BlimksRequestService* requests = BlimksRequestService::Instance();
    PlacematViewModel* placemat = PlacematViewModelOf();
    if (missing == mandatory.end() || requests == nullptr || placemat == nullptr) {
        Finish();
        return;
    }
    requests->ForceFTUEBlimkDecorationRequest(location, config->keyBlimk->id, *missing);
    if (!record.blimkDecorRequests.empty()) {
        // The ids are read back from the record after the request was forced, and the later steps
        // work with these two strings.
        const auto& [blimkId, request] = *record.blimkDecorRequests.begin();
        m_blimkId = blimkId;
        m_requestDecorId = request.requestedDecorId;
    }
    SetNoFtue(false);
    TrackTutorialEvent("cinematic_Start", CinematicId);
    // The one who asks stands on the village, where the player must see it.
    TakeFront(
        [this] {
            // The screen may come to this beat later than OnEnter ran, so the view model is asked
            // for again and the beat ends if it has gone.
            PlacematViewModel* shown = PlacematViewModelOf();
            if (shown == nullptr) {
                Finish();
                return;
            }
            // The character is held in place while it asks; ShowPlacement lets it move again.
            shown->FtueStopBlimkMovement(m_blimkId);
            shown->SetNpcRequestDecorationId(m_blimkId, m_requestDecorId);
            if (DecorationsPaneView* pane = Pane()) {
                pane->ClearForcedItemPurchase();
            }
            Run(AskForIt());
        },
        Over::TheVillage);
}

// Input is locked before the first wait, so nothing can be tapped in the second before the popup.
// Without the popup the explanation counts as given.
Routine BlimkRequestFTUEAction::AskForIt() {
    LockInput();
    co_await Seconds(1);
    IPopupService* popups = popupService();
    m_requestPopup =
        popups != nullptr
            ? popups->GetPopup<FtueBlimkDecorationRequestFtueAnimatorPopup>("FtueBlimkDecorationRequestPopup")
            : nullptr;
    if (!m_requestPopup) {
        RequestExplained();
        co_return;
    }
    m_requestPopup->DoneAction.RemoveAll(this);
    m_requestPopup->SetNpcInfo(m_blimkId, m_requestDecorId, std::string(RequestCinematicId), false, 0, 0);
    popups->OpenAndGoToFrontOfQueue(m_requestPopup.Get());
    m_requestPopup->DoneAction.Add(this, [this] { RequestExplained(); });
}

// Reached from the popup's DoneAction or directly when there is no popup. The handler is removed
// before the popup closes, so closing cannot lead back here.
void BlimkRequestFTUEAction::RequestExplained() {
    TrackTutorialEvent("cinematic_Step", CinematicId, 3);
    if (m_requestPopup) {
        m_requestPopup->DoneAction.RemoveAll(this);
        if (IPopupService* popups = popupService()) {
            popups->ClosePopup(m_requestPopup.Get());
        }
    }
    CollectionPanesController* panes = PanesController();
    DecorationsPaneView* pane = Pane();
    if (panes == nullptr || pane == nullptr) {
        Bought();
        return;
    }
    // The item is forced before the tab opens, so the pane already has it when it is shown.
    pane->ForceItemPurchase(m_requestDecorId, false);
    // The tab opens for the tutorial even where the first purchase was never shown.
    SetShopFlags(panes, true, false, true);
    panes->HandleDecorationsTabClick();
    pane->SetupPurchaseFTUE2([this] { Bought(); });
}

// The record is saved before the closing scenes, so leaving the game during them does not bring
// the tutorial back. A missing pane also leads here and counts as shown.
void BlimkRequestFTUEAction::Bought() {
    TrackTutorialEvent("cinematic_Step", CinematicId, 4);
    Record().blimkRequestFTUEShown = true;
    SaveRecord();
    SetShopFlags(PanesController(), false, true, false);
    LockInput();
    Run(ShowPlacement());
}

Routine BlimkRequestFTUEAction::ShowPlacement() {
    TrackTutorialEvent("cinematic_Step", CinematicId, 5);
    co_await Seconds(2.25);
    PlacematViewModel* placemat = PlacematViewModelOf();
    if (placemat != nullptr) {
        placemat->FtueStartBlimkMovement(m_blimkId);
        const auto& npcs = Record().placematPositions.npcs;
        // The search runs from the end, so of several placements of the same decoration the one
        // latest in the list is centred on: in A1, B2, A3 with A requested, that is A3. With no
        // match the view stays where it is.
        const auto last = std::ranges::find_if(npcs.rbegin(), npcs.rend(), [this](const NpcPlacematData& placement) {
            return placement.npcId == m_requestDecorId;
        });
        if (last != npcs.rend()) {
            placemat->CenterOnDecoration(last->uniqueNpcId);
        }
    }
    co_await Seconds(1.1);
    TrackTutorialEvent("cinematic_Step", CinematicId, 6);
    DialogueStep(
        ProgressDialogueId, "CinematicShowProgressionPopup",
        [this] {
            TrackTutorialEvent("cinematic_Step", CinematicId, 7);
            Run(Close());
        },
        false);
}

Routine BlimkRequestFTUEAction::Close() {
    // The view was turned to the new house, which leaves the houses beside it under the HUD's side columns: it turns
    // back to what is built, as the village opens, while the input is still locked.
    const auto* camera = Scenes::FindComponent<PlacematCamera>();
    if (PlacematViewModel* placemat = PlacematViewModelOf(); placemat != nullptr && camera != nullptr) {
        camera->TurnToDecorations(*placemat, 1);
    }
    co_await Seconds(1);
    TrackTutorialEvent("cinematic_Finish", CinematicId);
    UnlockInput();
    SetShopFlags(PanesController(), false, false, false);
    if (DecorationsPaneView* pane = Pane()) {
        pane->ClearForcedItemPurchase();
    }
    // From here the two ids belong to the new request and no longer to the one just fulfilled. If
    // the service offers none, the character gets no new request and the chain goes on.
    if (BlimksRequestService* requests = BlimksRequestService::Instance()) {
        if (const auto choice = requests->ForceBlimkDecorationRequest(Record().CurrentCollectionLocationId, true)) {
            m_blimkId = choice->blimkId;
            m_requestDecorId = choice->requestDecorId;
            if (PlacematViewModel* placemat = PlacematViewModelOf()) {
                placemat->SetNpcRequestDecorationId(m_blimkId, m_requestDecorId);
            }
        }
    }
    IPopupService* popups = popupService();
    m_coreLoopPopup = popups != nullptr ? popups->GetPopup<ClosePopup>("CoreLoopPrefab") : nullptr;
    // A missing popup calls the closing step directly, because no CloseEvent would come to end the
    // beat.
    if (!m_coreLoopPopup) {
        CoreLoopClosed();
        co_return;
    }
    m_coreLoopPopup->CloseEvent.RemoveAll(this);
    m_coreLoopPopup->CloseEvent.Add(this, [this] { CoreLoopClosed(); });
    popups->OpenAndGoToFrontOfQueue(m_coreLoopPopup.Get());
}

void BlimkRequestFTUEAction::CoreLoopClosed() {
    if (m_coreLoopPopup) {
        // The handler goes first, so that a CloseEvent raised by ClosePopup cannot enter this
        // method again and finish the beat twice.
        m_coreLoopPopup->CloseEvent.RemoveAll(this);
        if (IPopupService* popups = popupService()) {
            popups->ClosePopup(m_coreLoopPopup.Get());
        }
        m_coreLoopPopup = nullptr;
    }
    Finish();
}

} // namespace Vektal
