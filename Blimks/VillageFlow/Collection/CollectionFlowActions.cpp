/*
 * Steps of the village's state graph that fill the placemat, hold the flow until the loading
 * screen is gone, and switch the location. Each reports its end through `Finish`: the first within
 * `OnEnter`, the second by polling, the third at the end of a routine that runs over several
 * frames. The filling and switching steps both take the location to show from
 * `CurrentCollectionLocationId` in the player's record, so that id must be set before they are
 * entered.
 */
#include "Blimks/VillageFlow/Collection/CollectionFlowActions.h"

#include "Blimks/Village/Collection/CollectionViewModel.h"
#include "Blimks/Village/Costumes/CostumesManager.h"
#include "Blimks/Village/Placemat/IPlacematModel.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/VillageFlow/Collection/CollectionController.h"
#include "Blimks/VillageFlow/Hud/CollectionHudManager.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "engine/Data/Fields.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Record/IdLists.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

/// Puts the character on `tile` if the record places it in `locationId`.
void SetTile(BlimksPlayerData& record, const std::string& npcId, const std::string& locationId, int2 tile) {
    // The loop does not stop at a match, so duplicate entries all move. A character that is
    // absent, or placed in another location, leaves the record unchanged.
    for (NpcPlacematData& placement : record.placematPositions.npcs) {
        if (placement.npcId == npcId && placement.location == locationId) {
            placement.tilePosition = tile;
        }
    }
}

} // namespace

// Filling the placemat

void PopulatePlacematAction::Describe(Fields<PopulatePlacematAction>& fields) {
    fields.Add("hud", &PopulatePlacematAction::m_hud);
    fields.Add("collectionViewModel", &PopulatePlacematAction::m_collectionViewModel);
}

// The record is brought up to date and saved before the placemat gets its model. Without a save
// service that part is skipped, but the view is still set up and the step still finishes.
void PopulatePlacematAction::OnEnter() {
    BlimksSaveService* saveService = BlimksSaveService::Instance();
    if (saveService != nullptr) {
        BlimksPlayerData& record = saveService->GetPlayerData();
        const std::string location = record.CurrentCollectionLocationId;
        LocationManager* locations = LocationManager::Instance();
        const BlimkDatabase* catalogue = BlimkDatabase::Instance();
        if (locations != nullptr && catalogue != nullptr) {
            if (const auto key = locations->GetLocationKeyBlimk(location)) {
                // Index 0 puts the key character on {30, 22}; from index 1 on it gets the tile
                // from the location's own data.
                const int2 tile = record.highestLevelCompletedIndex == 0 ? FirstKeyBlimkTile : key->tilePos;
                // The character is added just once, but the tile is set on every entry, which also
                // covers one that was already owned and stood elsewhere.
                if (!IdLists::Has(record.unlockedNPCs, key->id)) {
                    record.AddNpcToInventory(key->id, *catalogue, false, location, tile);
                }
                SetTile(record, key->id, location, tile);
            }
            // The story character is moved, not granted: with no placement in this location,
            // nothing happens.
            if (const auto story = locations->GetLocationStoryBlimk(location)) {
                SetTile(record, story->id, location, story->tilePos);
            }
        }
        // Levels won since start-up may have opened locations, whose timed requests need their state.
        LocationManager::CheckToAddLocations(record);
        // The marker keeps this to one run per record. Without it, each entry would put the
        // defaults back on over whatever costumes had been chosen since.
        if (!IdLists::Has(record.completedFtues, FirstTimeMarker)) {
            record.completedFtues.emplace_back(FirstTimeMarker);
            AddDefaultCostumeLocation();
        }
        saveService->Save(false);
    }
    if (m_collectionViewModel) {
        m_collectionViewModel->ChangeBackground(BlimksSaveService::Record().CurrentCollectionLocationId);
    }
    if (m_hud) {
        if (PlacematViewModel* placemat = m_hud->GetPlacematViewModel()) {
            placemat->SetModel(std::make_shared<LocalPlayerPlacematModel>());
            placemat->OpenOnDecorations();
        }
        m_hud->ModifyScrollInput(true);
    }
    Finish();
}

void PopulatePlacematAction::AddDefaultCostumeLocation() {
    CostumesManager* costumes = CostumesManager::Instance();
    if (costumes == nullptr) {
        return;
    }
    // The wardrobe's own ids for the four defaults, so that it lists them as owned and worn.
    for (const char* costume :
         {"Velvina__Default", "Brusk__Default", "Tumbel__Default", "Quillo__Default", "velvina_necklaceberries",
          "brusk_necklaceberries", "tumbel_necklaceberries", "quillo_necklaceberries"}) {
        costumes->AddCostumeToPlayer(costume);
    }
    // Character ids and costume prefixes differ ("BruskBlimk" wears "Brusk__Default", while
    // "Velvina" has no suffix), so the pairs are spelled out. The costumes were added above before
    // being selected here.
    for (const auto& [npc, costume] : {std::pair{"Velvina", "Velvina__Default"},
                                       {"BruskBlimk", "Brusk__Default"},
                                       {"TumbelBlimk", "Tumbel__Default"},
                                       {"QuilloBlimk", "Quillo__Default"}}) {
        costumes->SelectNpcCostume(npc, costume);
    }
}

void WaitForLoadingScreenAction::OnUpdate() {
    // `OnEnter` calls this too, so the step finishes at once if loading is already over.
    if (!LoadingScreen::IsLoading()) {
        Finish();
    }
}

// Changing the location

void ChangeCollectionLocationBackgroundAction::Describe(Fields<ChangeCollectionLocationBackgroundAction>& fields) {
    fields.Add("hud", &ChangeCollectionLocationBackgroundAction::m_hud);
    fields.Add("collectionViewModel", &ChangeCollectionLocationBackgroundAction::m_collectionViewModel);
    fields.Add("controller", &ChangeCollectionLocationBackgroundAction::m_controller);
    fields.Add("isInstant", &ChangeCollectionLocationBackgroundAction::m_isInstant);
}

void ChangeCollectionLocationBackgroundAction::OnEnter() {
    // Entering again during a change stops the running routine first; otherwise two would fade and
    // set the placemat against each other, and both would call `Finish`.
    m_change.Stop();
    m_change = GetGraph().StartRoutine(Change());
}

Routine ChangeCollectionLocationBackgroundAction::Change() {
    if (m_hud) {
        m_hud->ModifyScrollInput(false);
    }
    CollectionViewModel* village = m_collectionViewModel;
    if (village != nullptr && !m_isInstant) {
        co_await village->FadeToBlackRoutine();
    }
    BlimksPlayerData& record = BlimksSaveService::Record();
    // What the player chose; blanking the placemat empties the record's current location for a moment.
    const std::string location = record.CurrentCollectionLocationId;
    PlacematViewModel* placemat = m_hud ? m_hud->GetPlacematViewModel() : nullptr;
    if (placemat != nullptr) {
        // `location` was copied by value beforehand, so it still holds the choice after this call;
        // a reference would read the emptied id.
        placemat->SetLocationId("");
    }
    if (m_controller) {
        // The instant path builds without suspending, on every run. The fading path waits for the
        // build just once per action object, and later changes skip it.
        if (m_isInstant) {
            m_controller->CacheSkeletonData();
        } else if (!isSkeletonDataCached) {
            isSkeletonDataCached = true;
            co_await m_controller->CacheSkeletonDataRoutine();
        }
    }
    // Without a view model to bring in the location, the placemat is given the id directly, or it
    // would stay blank.
    if (village != nullptr) {
        co_await village->ChangeBackgroundRoutine(location);
    } else if (placemat != nullptr) {
        placemat->SetLocationId(location);
    }
    if (placemat != nullptr) {
        placemat->OpenOnDecorations();
    }
    // The same condition as the fade to black, so a screen that was darkened is lifted again and
    // an instant change touches neither.
    if (village != nullptr && !m_isInstant) {
        co_await village->FadeFromBlackRoutine();
    }
    if (m_hud) {
        m_hud->ModifyScrollInput(true);
    }
    Finish();
}

} // namespace Vektal
