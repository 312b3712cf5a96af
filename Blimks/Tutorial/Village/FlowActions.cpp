/*
 * Holds steps of the village graph: tutorials, a location's first story, berry rewards, in-app
 * messages and a preference write. An action tests its conditions in `OnEnter` and calls
 * `Finish()` at once if it has nothing to do, which lets the graph go on. Otherwise it works
 * through routines and popup callbacks, and the last of these calls `Finish()`. The saved record
 * carries state between visits: its flags, lists and pending amounts decide whether a step runs
 * again.
 */
#include "Blimks/Tutorial/Village/FlowActions.h"

#include "Blimks/BasePopups/PurchaseSuccessPopup.h"
#include "Blimks/Store/LowItemPurchaseFlow.h"
#include "Blimks/Village/Ads/RewardedAdFreeCoins.h"
#include "Blimks/Village/Cinematics/CinematicPopup.h"
#include "Blimks/Village/Hud/VillageHud.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/Village/Panes/Locations/LocationsPane.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupService.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Village/CinematicDatabase.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/Messages/IAM.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Record/IdLists.h"
#include "services/Saves/BlimkInventory.h"

namespace Vektal {

using Halvex::IAM;
using Halvex::IAMState;

// The locations' carousel

void LocationCarouselFTUEAction::OnEnter() {
    // The level has to be reached and the tutorial not yet seen. Either failing test ends the
    // action before any input is locked.
    if (Record().highestLevelCompletedIndex < FirstLevelIndex || Record().carouselFTUEShown) {
        Finish();
        return;
    }
    TakeFront([this] {
        TrackTutorialEvent("cinematic_Start", CinematicId);
        // No input is allowed from here until the dialogue's handler calls `UnlockInput`, so the
        // player cannot leave the locations tab while the routine opens it and waits.
        InputLocker::SetAllowedInputs(InputLocker::Inputs::NONE);
        Run(Play());
    });
}

Routine LocationCarouselFTUEAction::Play() {
    co_await Seconds(0.5);
    TrackTutorialEvent("cinematic_Step", CinematicId, 1);
    if (CollectionPanesController* panes = PanesController()) {
        panes->HandleLocationsTabClick();
    }
    co_await Seconds(0.2);
    TrackTutorialEvent("cinematic_Step", CinematicId, 2);
    DialogueStep(
        "LocationCarouselFTUEDialogue", "CinematicPopup",
        [this] {
            UnlockInput();
            Record().carouselFTUEShown = true;
            SaveRecord();
            // The action is passed as a parameter, not captured: a coroutine copies its parameters
            // into its own frame, while a capture would live in this temporary lambda, which is
            // gone by the time the wait ends.
            Run([](LocationCarouselFTUEAction* self) -> Routine {
                co_await Seconds(0.2);
                TrackTutorialEvent("cinematic_Step", CinematicId, 3);
                CollectionPanesController* panes = self->PanesController();
                // With no panes, or a view of another type, the cast gives null and the carousel
                // part is left out; the tutorial still counts as shown.
                if (auto* pane =
                        panes != nullptr ? dynamic_cast<LocationsPaneView*>(panes->locationsPaneView()) : nullptr) {
                    pane->StartCarouselFTUE();
                }
            }(this));
            TrackTutorialEvent("cinematic_Finish", CinematicId);
            Finish();
        },
        false);
}

// Storing and placing

void StoreBlimkDecorFTUEAction::OnEnter() {
    if (Record().placementStorageFTUEShown || Record().highestLevelCompletedIndex < FirstLevelIndex) {
        Finish();
        return;
    }
    SetNoFtue(false);
    TakeFront([this] {
        TrackTutorialEvent("cinematic_Start", CinematicId);
        TrackTutorialEvent("cinematic_Step", CinematicId, 1);
        Run(Play());
    });
}

Routine StoreBlimkDecorFTUEAction::Play() {
    IPopupService* popups = popupService();
    auto* dialogue = popups != nullptr ? popups->GetPopup<CinematicPopup>("CinematicPopup", true) : nullptr;
    // The tutorial's own dialogue uses the same "CinematicPopup", so it waits until an earlier one
    // has left the screen. If there is no such popup, the wait ends at once.
    co_await Until([dialogue] { return dialogue == nullptr || !dialogue->GetNode()->IsActiveInHierarchy(); });
    DialogueStep(
        "DecorationBlimkPlacementStoreFTUE", "CinematicPopup",
        [this] {
            // The cards are chained through their close handlers: the dialogue opens card 2,
            // closing it opens card 3, and closing that tracks step 4. The flag is saved only
            // then, so a player who leaves earlier gets the whole tutorial again.
            ShowCard("FtueStoreBlimkPopUp", 2, [this] {
                ShowCard("FtuePlaceBlimkPopUp", 3, [this] {
                    TrackTutorialEvent("cinematic_Step", CinematicId, 4);
                    Record().placementStorageFTUEShown = true;
                    SaveRecord();
                    TrackTutorialEvent("cinematic_Finish", CinematicId);
                    Finish();
                });
            });
        },
        false);
}

// Shows one card and calls `closed` when it is dismissed. The step is tracked before the card is
// looked up, and a missing card calls `closed` at once, so the chain reaches its end either way.
void StoreBlimkDecorFTUEAction::ShowCard(std::string_view key, int step, Handler closed) {
    TrackTutorialEvent("cinematic_Step", CinematicId, step);
    IPopupService* popups = popupService();
    auto* card = popups != nullptr ? popups->GetPopup<ClosePopup>(key) : nullptr;
    if (card == nullptr) {
        closed();
        return;
    }
    card->ResetPopup();
    card->CloseEvent.RemoveAll(this);
    card->CloseEvent.Add(this, [this, card, closed = std::move(closed)] {
        card->CloseEvent.RemoveAll(this);
        popupService()->ClosePopup(card);
        closed();
    });
    popups->OpenAndGoToFrontOfQueue(card);
}

// The video coins

void RewardedAdsFTUEAction::OnEnter() {
    // The flag is false once a tutorial such as the coin shop's has taken this visit. A graph
    // without the variable is treated the same way, and the action ends. Nothing is recorded on
    // these early exits, so a later visit can still show the tutorial.
    const bool* noFtue = GetGraph().FindVariable<bool>(NoFtueVariable);
    if (Record().rewardedAdsFTUEShown || Record().highestLevelCompletedIndex <= LastLevelIndexWithout ||
        !Halvex::Advertising::IsPlacementReady(AdLocation::COLLECTIONCOINS) || noFtue == nullptr || !*noFtue) {
        Finish();
        return;
    }
    // The button that it points at is on the village's HUD, which no drawer may cover.
    TakeFront(
        [this] {
            DialogueStep(
                "RewardedAdsFTUE_Dialog", "CinematicPopup",
                [this] {
                    // The button points at itself, and marks its tutorial seen when it is pressed.
                    auto* button = hud() != nullptr ? hud()->GetComponent<RewardedAdFreeCoins>() : nullptr;
                    if (button == nullptr) {
                        Finish();
                        return;
                    }
                    // The step ends with the video, not with the dialogue. The handler is added
                    // before the button is shown, so a finish cannot come before anyone listens.
                    RewardedAdFreeCoins::RewardedVideoFinished.Add(this, [this] { Finish(); });
                    button->ShowAdFTUE();
                },
                false);
        },
        Over::TheVillage);
}

// A location's first visit

void RewardLocationDecorationAction::Describe(Fields<RewardLocationDecorationAction>& fields) {
    fields.Add("m_placeDecorationId", &RewardLocationDecorationAction::m_placeDecorationId);
}

void RewardLocationDecorationAction::OnEnter() {
    BlimksPlayerData& record = Record();
    const CollectionLocationDatabase* locations = CollectionLocationDatabase::Instance();
    const CollectionLocationData* location =
        locations != nullptr ? locations->TryGetLocationUnlockedAtLevelIndex(record.highestLevelCompletedIndex)
                             : nullptr;
    const CinematicDatabase* catalogue = cinematicDatabase();
    // The null test comes first because the later ones read `location`. A skip here leaves the
    // list of rewarded locations unchanged, so the story can still be told if the action is
    // entered again while the same location matches.
    if (location == nullptr || IdLists::Has(record.RewardedDecorationLocations, location->Id) ||
        record.CurrentCollectionLocationId == "gymLocation" ||
        record.CurrentCollectionLocationId == "villageLocation" || location->CinematicId.empty() ||
        catalogue == nullptr || catalogue->GetCinematicData(location->CinematicId) == nullptr) {
        Finish();
        return;
    }
    // Recorded and saved before the story opens, so quitting during it does not bring it back.
    record.RewardedDecorationLocations.push_back(location->Id);
    SaveRecord();
    // The id and the translated name are copied into the handler, which therefore does not depend
    // on `location` when it runs.
    TakeFront([this, cinematicId = location->CinematicId, name = Localization::GetText(location->NameLocalizationId)] {
        Tell(cinematicId, name);
    });
}

void RewardLocationDecorationAction::Tell(const std::string& cinematicId, const std::string& locationName) {
    const std::string decoration = m_placeDecorationId;
    // The location's name goes along as the dialogue's only text argument.
    DialogueStep(
        cinematicId, "CinematicBottomPopup", [this] { Finish(); }, false, std::vector<std::string>{locationName});
    if (CinematicPopup* popup = Dialogue(); popup != nullptr && !decoration.empty()) {
        popup->NextDialogueEvent.RemoveAll(this);
        popup->NextDialogueEvent.Add(this, [this, popup, decoration](int index) {
            // Index 0 is passed over; index 1 places the decoration while the story is still open.
            // With an empty decoration id this handler is never added and the story is told
            // without it.
            if (index != 1) {
                return;
            }
            popup->NextDialogueEvent.RemoveAll(this);
            if (CollectionPanesController* panes = PanesController()) {
                panes->PlaceNpc(decoration, DecorationTile);
            }
        });
    }
}

// Berries waiting after a level

void RewardEndLevelVideoAdAction::OnEnter() {
    BlimksPlayerData& record = Record();
    IPopupService* popups = popupService();
    // The popup is asked for only if an ad reward is waiting. If it cannot be had, the ad reward
    // stays in the record and the plain reward below gets its turn; if it can, the plain reward
    // waits for a later entry.
    auto* popup = record.adBlimkberryReward >= 1 && popups != nullptr
                      ? popups->GetPopup<PurchaseSuccessPopup>("PurchaseSuccessPopup")
                      : nullptr;
    if (popup != nullptr) {
        popup->CloseEvent.RemoveAll(this);
        popup->CloseEvent.Add(this, [this, popup] {
            popup->CloseEvent.RemoveAll(this);
            popupService()->ClosePopup(popup);
            BlimksPlayerData& now = Record();
            // The record is read again at closing time, and a reward already at zero is not paid.
            // With 10 waiting, the popup shows 20; closing it removes 10 and adds 20, a net gain
            // of 10 if the balance covers the removal.
            if (now.adBlimkberryReward > 0) {
                BlimkInventory::RemoveBerries(now.adBlimkberryReward, BerryEffector::IGNORE);
                BlimkInventory::AddBerries(now.adBlimkberryReward * 2, BerryEffector::LEVELWINDOUBLE, {}, true);
                now.adBlimkberryReward = 0;
                SaveRecord();
            }
            Finish();
        });
        popup->SetQuantity(record.adBlimkberryReward * 2);
        if (const IconDatabase* icons = IconDatabaseOf()) {
            popup->SetProductIcon(icons->GetIcon(BoosterType::BlimkberrySingle));
        }
        popup->SetPrefixWithX(false);
        popups->OpenAndGoToFrontOfQueue(popup);
        return;
    }
    if (record.blimkberryReward >= 1) {
        // Removes and adds the same amount, so a balance that covers it ends where it began: 10
        // out, 10 in. Clearing the reward and saving keeps this from repeating on the next entry.
        BlimkInventory::RemoveBerries(record.blimkberryReward, BerryEffector::IGNORE);
        BlimkInventory::AddBerries(record.blimkberryReward, BerryEffector::IGNORE, {}, true);
        record.blimkberryReward = 0;
        SaveRecord();
        Run(FinishLater());
        return;
    }
    Finish();
}

Routine RewardEndLevelVideoAdAction::FinishLater() {
    // Holds the graph for 2.5 seconds after the berries are added back, before its next step.
    co_await Seconds(2.5);
    Finish();
}

// In-app messages

void ProcessLowItemEventAction::Describe(Fields<ProcessLowItemEventAction>& fields) {
    fields.Add("eventIds", &ProcessLowItemEventAction::eventIds);
}

void ProcessLowItemEventAction::OnEnter() {
    if (eventIds.empty()) {
        Finish();
        return;
    }
    StartRoutine(Process());
}

// Works through the triggers one at a time, in list order: the second is requested only when the
// first one's message is over and no low-item purchase is blocking.
Routine ProcessLowItemEventAction::Process() {
    for (const std::string& trigger : eventIds) {
        IAM::Request(trigger);
        // Gives the request a frame to take effect; without it, the wait for `IDLE` could see the
        // status from before the request and pass at once.
        co_await NextFrame();
        co_await Until([] { return IAM::InAppMessageStatus() == IAMState::IDLE; });
        co_await Until([] { return !*LowItemPurchaseFlow::BlockEvent; });
    }
    Finish();
}

void SetPlayerPrefInt::Describe(Fields<SetPlayerPrefInt>& fields) {
    fields.Add("prefName", &SetPlayerPrefInt::prefName);
    fields.Add("prefValue", &SetPlayerPrefInt::prefValue);
}

// Writes the value and finishes within the same call, so the graph does not wait here.
void SetPlayerPrefInt::OnEnter() {
    Preferences::SetInt(prefName, prefValue);
    Finish();
}

} // namespace Vektal
