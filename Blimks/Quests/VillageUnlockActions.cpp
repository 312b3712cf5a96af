/*
 * Steps of the village's action graph that run timed events and announce what the player has
 * unlocked. Each does its work in OnEnter and reports back with Finish, at once when there is
 * nothing to show or a needed service is absent, otherwise from a callback when the popup or flow
 * ends. A branch that did neither would leave the graph waiting. UnlockLocationAction differs at
 * its end: after an announcement it leaves through a named event. The player record and the
 * preferences hold what was already unlocked or announced, which keeps a repeated entry from
 * announcing it again.
 */
#include "Blimks/Quests/VillageUnlockActions.h"

#include "Blimks/Events/EventVillageFlows.h"
#include "Blimks/Events/Seasonal/SeasonalEventHUD.h"
#include "Blimks/Village/Goals/LocationGoal.h"
#include "Blimks/Village/Goals/LocationPopups.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/Village/Hud/NewBoosterUnlockedPopup.h"
#include "Blimks/Village/Hud/VillageHud.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "publisher/Analytics/FbAnalytics.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Hearts/HeartService.h"
#include "services/Record/IdLists.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

// Timed events

void PopSeasonalQuestRewardIfCompletedAction::OnEnter() {
    SeasonalEventHUD* hud = SeasonalEventHUD::Instance();
    if (hud == nullptr || !SeasonalEventManager::HasCompletedSeasonalEvent()) {
        Finish();
        return;
    }
    // The callback can come much later, so it holds a Ref and tests it; if the action is gone by
    // then, Finish is not called on it.
    Ref<PopSeasonalQuestRewardIfCompletedAction> self(this);
    hud->OpenRewardSequencePopup([self] {
        if (self) {
            self->Finish();
        }
    });
}

void StreakEventActivationAction::OnEnter() {
    Ref<StreakEventActivationAction> self(this);
    EventVillageFlows::RunStreakActivation(Scenes::FindComponent<VillageHud>(), [self] {
        if (self) {
            self->Finish();
        }
    });
}

void StreakEventActivationAction::OnExit() {
    EventVillageFlows::SetUpStreakHud(Scenes::FindComponent<VillageHud>());
}

void UnlimitedHeartsEventFirstTimeAction::OnEnter() {
    Ref<UnlimitedHeartsEventFirstTimeAction> self(this);
    EventVillageFlows::RunUnlimitedHeartsFirstTime(Scenes::FindComponent<HeartService>(), [self] {
        if (self) {
            self->Finish();
        }
    });
}

// A booster unlocked

std::string_view UnlockBoosterPopupAction::KeyOf(BoosterType booster) {
    // These strings are stored on the device, so changing one makes its announcement appear again.
    // The DragonFly key keeps a different word for that reason: it has to match what is stored. An
    // empty result tells OnEnter not to announce.
    switch (booster) {
    case BoosterType::RainbowBubble:
        return "RAINBOW_UNLOCK_POPUP_FTUE";
    case BoosterType::QueueExtend:
        return "QUEUEEXTEND_UNLOCK_POPUP_FTUE";
    case BoosterType::SuperFill:
        return "SUPERFILL_UNLOCK_POPUP_FTUE";
    case BoosterType::MoreBubbles:
        return "MOREBUBBLES_UNLOCK_POPUP_FTUE";
    case BoosterType::HorizontalZap:
        return "HORIZONTAL_UNLOCK_POPUP_FTUE";
    case BoosterType::VerticalZap:
        return "VERTICAL_UNLOCK_POPUP_FTUE";
    case BoosterType::ColorClear:
        return "COLORCLEAR_UNLOCK_POPUP_FTUE";
    case BoosterType::DragonFly:
        return "STARSHOWER_UNLOCK_POPUP_FTUE";
    default:
        return {};
    }
}

void UnlockBoosterPopupAction::OnEnter() {
    const BoosterDatabase* boosters = BoosterDatabase::Instance();
    const IconDatabase* icons = IconDatabase::Instance();
    BlimksSaveService* saveService = BlimksSaveService::Instance();
    if (boosters == nullptr || icons == nullptr || saveService == nullptr) {
        Finish();
        return;
    }
    // The lookup uses the index after the highest completed one: with 11 completed it asks for the
    // booster that unlocks at 12. A booster whose level was passed earlier is therefore not found
    // here.
    const BoosterType booster =
        boosters->GetBoosterTypeByUnlockLevel(saveService->GetPlayerData().highestLevelCompletedIndex + 1);
    const std::string_view key = KeyOf(booster);
    // A stored value other than 0 means already announced. The empty key is ruled out before the
    // preferences are read.
    if (booster == BoosterType::None || key.empty() || Preferences::GetInt(key, 0) != 0) {
        Finish();
        return;
    }
    const std::string name = boosters->GetLocalizedName(booster);
    const std::string description = boosters->GetLocalizedDescription(booster);
    const Sprite icon = icons->GetIcon(booster);
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups->GetPopup<NewBoosterUnlockedPopup>("NewBoosterPopup");
    // Leaving here does not set the key, so the announcement is tried again at a later entry while
    // the level still matches.
    if (name.empty() || description.empty() || !icon || popup == nullptr) {
        Finish();
        return;
    }
    popup->UpdateInfo(booster, name, description, icon);
    // The popup object can be used again, so an earlier subscription of this action is removed
    // first; otherwise one confirmation would call HandleConfirm twice.
    popup->ConfirmEvent.RemoveAll(this);
    popup->ConfirmEvent.Add(this, &UnlockBoosterPopupAction::HandleConfirm);
    popups->OpenAndCloseOthers(popup);
    // The announcement counts as made once the popup is opened, not once it is confirmed, so
    // quitting with the popup open does not bring it back.
    Preferences::SetInt(key, 1);
    Preferences::Save();
}

void UnlockBoosterPopupAction::HandleConfirm() {
    IPopupService* popups = NewPopupService::Instance();
    if (auto* popup = popups->GetPopup<NewBoosterUnlockedPopup>("NewBoosterPopup")) {
        // Unsubscribing comes before closing, and Finish below runs even when the popup can't be
        // found, so the graph goes on in both cases.
        popup->ConfirmEvent.RemoveAll(this);
        popups->ClosePopup(popup);
    }
    Finish();
}

// Locations unlocked

void UnlockLocationAction::Describe(Fields<UnlockLocationAction>& fields) {
    fields.Add("hud", &UnlockLocationAction::m_hud);
}

void UnlockLocationAction::OnEnter() {
    BlimksSaveService* saveService = BlimksSaveService::Instance();
    const CollectionLocationDatabase* locations = CollectionLocationDatabase::Instance();
    if (saveService == nullptr || locations == nullptr) {
        Finish();
        return;
    }
    // This is a reference, so the loop below changes the player's record in place.
    BlimksPlayerData& record = saveService->GetPlayerData();
    const CollectionLocationData* chosen = nullptr;
    bool chosenIsNew = false;
    // The loop visits all unlocked locations at each entry, not just new ones, so a key character
    // absent from the record of an older location is still added.
    for (const std::string& id : locations->GetAllUnlockedLocationIds(record.highestLevelCompletedIndex)) {
        const CollectionLocationData* location = locations->GetLocationData(id);
        if (location == nullptr) {
            continue;
        }
        // This has to be read before the id is appended, since afterwards the location would no
        // longer look new.
        const bool added = !IdLists::Has(record.UnlockedCollectionLocations, id);
        if (added) {
            record.UnlockedCollectionLocations.push_back(id);
        }
        record.AddPlayerLocation(id);
        PlaceLocationBlimks(id, added);
        // The first of equal levels stays chosen.
        if ((chosen == nullptr ? 0 : chosen->RequiredLevelNumber) < location->RequiredLevelNumber) {
            chosen = location;
            chosenIsNew = added;
        }
    }
    // Only the unlocked location with the highest required level can be announced. If one of level
    // 10 is new but one of level 20 was already there, the choice is the second, which is not new,
    // and nothing opens.
    if (chosen == nullptr || !chosenIsNew || chosen->Id == LocationIds::Village || chosen->Id == LocationIds::Gym) {
        Finish();
        return;
    }
    // The id is kept in a member because HandleClosed needs it after this method has returned.
    m_chosenLocationId = chosen->Id;
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups->GetPopup<NewLocationPopupView>("NewLocationPopup");
    if (popup == nullptr) {
        Finish();
        return;
    }
    popup->SetViewModel(std::make_shared<NewLocationPopupViewModel>(*chosen));
    popup->CloseEvent.RemoveAll(this);
    // No Finish follows on this path: the action stays active until the popup's close event calls
    // HandleClosed.
    popup->CloseEvent.Add(this, &UnlockLocationAction::HandleClosed);
    popups->OpenAndGoToFrontOfQueue(popup);
    FbAnalytics::UnlockZoneAnalytics(m_chosenLocationId);
}

void UnlockLocationAction::PlaceLocationBlimks(const std::string& locationId, bool isNew) {
    LocationManager* manager = LocationManager::Instance();
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    // A location without configuration, or an absent manager, gives an empty optional, and no
    // character is placed.
    const auto config = manager != nullptr ? manager->GetLocationConfigData(locationId) : std::nullopt;
    if (!config || catalogue == nullptr) {
        return;
    }
    BlimksPlayerData& record = BlimksSaveService::Record();
    const std::optional<LocationBlimkData>& key = config->keyBlimk;
    // The check against the unlocked characters keeps a repeated entry from adding the same one
    // twice.
    if (key && !IdLists::Has(record.unlockedNPCs, key->id)) {
        record.AddNpcToInventory(key->id, *catalogue, false, locationId, key->tilePos);
    }
    // The placemat keeps the key and story characters of the shown location on their tiles at each entry; here
    // only a location that opens now has them put there, so that one just rewarded is not taken from where it
    // landed.
    PlacematViewModel* placemat = m_hud ? m_hud->GetPlacematViewModel() : nullptr;
    if (placemat == nullptr || !isNew) {
        return;
    }
    // The story character is moved only if the record already names this location as the current
    // one. HandleClosed changes the current location later, so a location about to be announced
    // usually doesn't pass here. The key character below needs no such match.
    if (locationId == record.CurrentCollectionLocationId && config->storyBlimk) {
        placemat->SetNpcLocationInData(config->storyBlimk->id, locationId, config->storyBlimk->tilePos);
    }
    if (key) {
        placemat->SetNpcLocationInData(key->id, locationId, key->tilePos);
    }
}

void UnlockLocationAction::HandleClosed() {
    IPopupService* popups = NewPopupService::Instance();
    if (auto* popup = popups->GetPopup<NewLocationPopupView>("NewLocationPopup")) {
        // The handler is removed before the popup is closed, so a close event raised by that call
        // does not lead back here.
        popup->CloseEvent.RemoveAll(this);
        popups->ClosePopup(popup);
    }
    BlimksSaveService* saveService = BlimksSaveService::Instance();
    BlimksPlayerData& record = saveService->GetPlayerData();
    if (!IdLists::Has(record.locationsSeenInventory, m_chosenLocationId)) {
        record.locationsSeenInventory.push_back(m_chosenLocationId);
    }
    popups->CloseAllPopups();
    // The record is changed before the save and before the event is sent, so what follows in the
    // graph finds the new location as the current one.
    record.CurrentCollectionLocationId = m_chosenLocationId;
    // OnEnter normally added the id already; the check keeps the list free of duplicates.
    if (!IdLists::Has(record.UnlockedCollectionLocations, m_chosenLocationId)) {
        record.UnlockedCollectionLocations.push_back(m_chosenLocationId);
    }
    // Starting the sale ahead of Save lets the same save take in what it changes in the record.
    CollectionLocationHelper::StartLocationSaleIfNoneRunning(m_chosenLocationId, saveService);
    saveService->Save(false);
    if (CollectionPanesController* panes = CollectionPanesController::Instance()) {
        // The badge is refreshed after the location has entered the seen list.
        panes->RefreshLocationsBadge();
    }
    // The flow goes on to the change of background, which shows the new location; the goal names it at once, as
    // it does when its arrows change the location.
    SendEvent("LocationBackgroundChange");
    if (LocationGoal* goal = m_hud ? m_hud->LocationGoalRef() : nullptr) {
        goal->SetElement(false);
    }
}

} // namespace Vektal
