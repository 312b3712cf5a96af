/*
 * Plays the story's dialogues after certain levels and opens the first extra location. The
 * dialogue beats share one pattern: OnEnter compares the highest level won with an exact index and
 * looks for a marker, then asks for the screen, and the marker is what keeps a told dialogue from
 * returning. The location's beats split the work: one unlocks the place and sends the graph down
 * one of two ways, one opens the locations tab, and one records the marker that the first checks.
 */
#include "Blimks/Tutorial/Village/StoryFtues.h"

#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Record/IdLists.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

// The rescues

void RescueVelvinaFtueAction::OnEnter() {
    // Index 0 is the first level won. A player who is already further on does not get this
    // dialogue, even without the marker.
    if (Record().highestLevelCompletedIndex != 0 || HasMarker(Marker)) {
        Finish();
        return;
    }
    TakeFront([this] {
        LockInput();
        Run(Begin());
    });
}

Routine RescueVelvinaFtueAction::Begin() {
    co_await Seconds(1);
    DialogueStep("RescueVelvinaFTUEDialog", "CinematicBottomPopup", [this] {
        // The coroutine takes the beat as a parameter and not as a capture: a parameter is kept in
        // the coroutine's frame, while a capture would die with this temporary lambda at the first
        // wait.
        Run([](RescueVelvinaFtueAction* self) -> Routine {
            co_await Seconds(0.25);
            self->DialogueStep("RescueVelvinaFTUEDialog2", "CinematicForcePlayPopup", [self] {
                RecordMarker(Marker);
                self->Run(self->Leave());
            });
        }(this));
    });
}

// Input is released before the pause, and the beat finishes after the next level has been asked
// for.
Routine RescueVelvinaFtueAction::Leave() {
    UnlockInput();
    co_await Seconds(1.5);
    StartNextLevel();
    Finish();
}

// Finds the row for exactly this level whose marker is not yet set, or null when nothing is due.
// The pointer leads into the table itself and is kept through the waits and the dialogue, so the
// rows must stay in place.
const RescueBruskFtueAction::Row* RescueBruskFtueAction::DueRow() {
    const int index = Record().highestLevelCompletedIndex;
    for (const Row& row : Rows) {
        if (row.levelIndex == index && !HasMarker(row.marker)) {
            return &row;
        }
    }
    return nullptr;
}

void RescueBruskFtueAction::OnEnter() {
    const Row* row = DueRow();
    if (row == nullptr) {
        Finish();
        return;
    }
    TakeFront([this, row] { Run(Begin(row)); });
}

Routine RescueBruskFtueAction::Begin(const Row* row) {
    LockInput();
    co_await Seconds(2);
    DialogueStep(row->dialogueId, "CinematicPopup", [this, row] {
        // The marker is recorded once the dialogue has ended, so one that was broken off is told
        // again.
        RecordMarker(row->marker);
        Run(End());
    });
}

Routine RescueBruskFtueAction::End() {
    co_await Seconds(1.2);
    UnlockInput();
    Finish();
}

void RescueLevelFtueAction::OnEnter() {
    if (Record().highestLevelCompletedIndex != LevelIndex || HasMarker(Marker)) {
        Finish();
        return;
    }
    TakeFront([this] {
        DialogueStep("RescueLevelFTUE_Dialog", "CinematicPopup", [this] {
            DialogueStep("RescueLevelFTUE_Dialog_2", "CinematicForcePlayPopup", [this] {
                UnlockInput();
                Run(End());
            });
        });
    });
}

// Both dialogues are over by now; the marker waits for the pause as well and is recorded just
// before the beat finishes.
Routine RescueLevelFtueAction::End() {
    co_await Seconds(0.75);
    RecordMarker(Marker);
    Finish();
}

// The villain

void VorraskLevelFtueAction::OnEnter() {
    // The graph goes on at once, but the dialogue keeps the screen until it is told: the beats after it wait.
    if (Record().highestLevelCompletedIndex == LevelIndex && !HasMarker(Marker)) {
        TakeFront([this] {
            // The closing callback captures nothing, because this beat has already called Finish
            // when the dialogue ends.
            DialogueStep("VorraskLevelFTUE_Dialog", "CinematicPopup", [] {
                UnlockInput();
                RecordMarker(Marker);
            });
        });
    }
    Finish();
}

void DefeatVorraskFtueAction::OnEnter() {
    if (Record().highestLevelCompletedIndex != LevelIndex || HasMarker(Marker)) {
        Finish();
        return;
    }
    TakeFront([this] { Run(Begin()); });
}

Routine DefeatVorraskFtueAction::Begin() {
    LockInput();
    co_await Seconds(0.1);
    TabTourStep({.dialogueId = "DefeatVorrasqFTUE_Dialog",
                 .popupKey = "CinematicPopup",
                 .tab = PaneTab::BLIMKS,
                 .drawerDialogueId = "BlimkBarFTUE_Dialog",
                 .drawerPopupKey = "CinematicBlimkBarPopup",
                 .marker = Marker});
}

// The first location

void IsLocationFTUEShownAction::Describe(Fields<IsLocationFTUEShownAction>& fields) {
    fields.Add("yesEvent", &IsLocationFTUEShownAction::m_yesEvent);
    fields.Add("noEvent", &IsLocationFTUEShownAction::m_noEvent);
}

// Sends the yes event when the marker is set or the next level lies outside the range, whose two
// ends both count as inside. Highest index 3, for example, means that level 5 is next.
void IsLocationFTUEShownAction::OnEnter() {
    BlimksPlayerData& record = Record();
    const int nextLevelNumber = record.highestLevelCompletedIndex + 2;
    if (HasMarker(Marker) || nextLevelNumber < FirstLevelNumber || nextLevelNumber > LastLevelNumber) {
        SendEventOrFinish(m_yesEvent);
        return;
    }
    // The unlocking happens once: on a later entry the location is already listed, so its
    // characters are not moved back and no sale is tried again.
    if (!IdLists::Has(record.UnlockedCollectionLocations, LocationId)) {
        record.UnlockedCollectionLocations.emplace_back(LocationId);
        PlaceLocationCharacters(LocationId);
        CollectionLocationHelper::StartLocationSaleIfNoneRunning(std::string(LocationId), saveService());
        SaveRecord();
    }
    SendEventOrFinish(m_noEvent);
}

// The story character is moved only if the record already has a placement for it. The key
// character is moved if it is unlocked and otherwise added to the inventory at its tile. Without
// the location's configuration nothing changes.
void IsLocationFTUEShownAction::PlaceLocationCharacters(std::string_view locationId) {
    LocationManager* locations = LocationManager::Instance();
    const auto config = locations != nullptr ? locations->GetLocationConfigData(locationId) : std::nullopt;
    if (!config) {
        return;
    }
    BlimksPlayerData& record = Record();
    const auto move = [&record, locationId](const LocationBlimkData& blimk) {
        for (NpcPlacematData& placement : record.placematPositions.npcs) {
            // Matches the placement's unique id, not its npcId, and stops at the first hit; with
            // no hit the record stays as it is.
            if (placement.uniqueNpcId == blimk.id) {
                placement.location = std::string(locationId);
                placement.tilePosition = blimk.tilePos;
                return;
            }
        }
    };
    if (config->storyBlimk) {
        move(*config->storyBlimk);
    }
    if (const auto& key = config->keyBlimk) {
        if (IdLists::Has(record.unlockedNPCs, key->id)) {
            move(*key);
        } else if (const BlimkDatabase* catalogue = BlimkDatabase::Instance()) {
            record.AddNpcToInventory(key->id, *catalogue, false, std::string(locationId), key->tilePos);
        }
    }
}

void OpenLocationsTabJournalForFTUEAction::OnEnter() {
    if (CollectionPanesController* panes = PanesController()) {
        // The flag is set before the click is handled, so that it already holds when the tab
        // opens.
        panes->ShouldShowLocationFTUE = true;
        panes->HandleLocationsTabClick();
    }
    Finish();
}

void LocationFTUEShownAction::OnEnter() {
    // This is the marker that IsLocationFTUEShownAction tests, so its next check takes the yes
    // event.
    RecordMarker(IsLocationFTUEShownAction::Marker);
    SaveRecord();
    Finish();
}

} // namespace Vektal
