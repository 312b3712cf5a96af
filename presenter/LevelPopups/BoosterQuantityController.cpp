/*
 * Runs a pre-level booster's button as a toggle over the player's stock. Choosing takes one unit
 * and giving back returns it, and each change is saved, written to the preference and redrawn.
 * With no stock left, a tap closes the popup and opens an offer instead: on the map if a map
 * opened the popup, otherwise between attempts.
 */
#include "presenter/LevelPopups/BoosterQuantityController.h"

#include "Blimks/Hud/BoosterOffer.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/Util/Saturating.h"
#include "presenter/LevelPopups/BoosterChoiceView.h"
#include "presenter/Map/MapController.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

/// Null within a level.
MapController* MapThatOpened(const NamedPopup* popup) {
    const auto maps = Scenes::FindComponents<MapController>(true);
    const auto found = std::ranges::find(maps, popup, &MapController::LevelPopup);
    return found != maps.end() ? *found : nullptr;
}

} // namespace

void BoosterQuantityController::Describe(Fields<BoosterQuantityController>& fields) {
    fields.Add("boosterType", &BoosterQuantityController::m_boosterType);
    fields.Add("boosterQuantity", &BoosterQuantityController::m_boosterQuantity);
    fields.Add("quantityBackground", &BoosterQuantityController::m_quantityBackground);
    fields.Add("emptyBackground", &BoosterQuantityController::m_emptyBackground);
    fields.Add("selectedBackground", &BoosterQuantityController::m_selectedBackground);
    fields.Add("locked", &BoosterQuantityController::m_locked);
    fields.Add("unlocked", &BoosterQuantityController::m_unlocked);
    fields.Add("unlockLevel", &BoosterQuantityController::m_unlockLevel);
}

int BoosterQuantityController::GetBoosterQuantity(PrelevelBooster type) {
    // These two have no count in the stock. The value read last is returned, or 0 if there was
    // none.
    if (type == PrelevelBooster::StarShower || type == PrelevelBooster::SuperFill) {
        Log::Info("Booster Type not found");
    } else {
        m_boosterQuantityValue = PlayerDataManager::Instance()->PlayerInventory.boosters.GetOr(EnumName(type));
    }
    return m_boosterQuantityValue;
}

void BoosterQuantityController::SetBoosterQuantity(std::string_view name) {
    static const std::map<std::string_view, PrelevelBooster> types{
        {"dragonFly", PrelevelBooster::DragonflyBooster},
        {"aimLine", PrelevelBooster::AimLineBooster},
        {"moreBubbles", PrelevelBooster::ExtraBubblesBooster}};
    m_boosterQuantity->SetText(std::to_string(GetBoosterQuantity(types.at(name))));
}

void BoosterQuantityController::ShowLock(bool isLocked, int unlockLevel) const {
    m_locked->SetActive(isLocked);
    m_unlocked->SetActive(!isLocked);
    m_unlockLevel->SetParameter("LevelID", std::to_string(unlockLevel));
}

void BoosterQuantityController::OnClicked(NamedPopup* popup, std::function<void()> giveBackAll, bool isLevelInfo) {
    if (m_isChosen) {
        GiveBack();
    } else if (GetBoosterQuantity(m_boosterType) > 0) {
        // The stock changes before the choice, here and in `GiveBack`, because `SetChosen` ends by
        // redrawing the count.
        ChangeStock(-1);
        SetChosen(true);
    } else {
        const Ref<MapController> map = MapThatOpened(popup);
        // Added before `Hide`, so that the offer opens only once this popup is gone. The key and
        // the map are captured by value, as the listener runs after this method has returned.
        popup->HiddenEvent.Add(popup, [booster = Key(), map, isLevelInfo] {
            map ? OfferOnMap(booster, map) : BoosterOffer::OpenBetweenAttempts(booster, isLevelInfo);
        });
        popup->Hide();
        // Boosters already chosen on this popup return to the stock, since the attempt is not
        // starting now.
        giveBackAll();
    }
}

void BoosterQuantityController::OfferOnMap(const std::string& booster, Ref<MapController> map) {
    NamedPopup* offer = BoosterOffer::Prepare(booster);
    if (offer == nullptr) {
        return;
    }
    // After the purchase the level popup is loaded anew, and the bought booster is chosen on it as
    // if tapped. That takes the new unit from the stock again.
    offer->GetComponent<IGenericInfoPopup>()->OnPurchaseCompletedEvent.Add(map.Get(), [booster, map] {
        map->LoadLevelPopup();
        map->LevelPopup()->GetComponent<BoosterChoiceView>()->SetBooster(booster, false);
        NamedPopup::Get("PurchaseNotification")->Show();
    });
    offer->Show();
}

// The video pays for the booster. With 3 in stock, a choice leaves 2, and the video brings back 3
// while the booster stays chosen.
void BoosterQuantityController::OnWatchAdFinished() {
    if (m_isChosen) {
        ChangeStock(1);
    }
    SetChosen(true);
    // A further tap would reach `GiveBack` and add a unit that was never taken.
    GetComponent<Button>()->SetInteractable(false);
}

void BoosterQuantityController::GiveBack() {
    // Makes a repeated call harmless: only a chosen booster has a unit to return.
    if (m_isChosen) {
        ChangeStock(1);
        SetChosen(false);
    }
}

void BoosterQuantityController::ChangeStock(int change) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    AddSaturating(player.PlayerInventory.boosters[Key()], change);
    player.SaveInventoryData();
}

void BoosterQuantityController::SetChosen(bool isChosen) {
    m_isChosen = isChosen;
    Preferences::SetInt(Key(), isChosen ? 1 : 0);
    ShowState();
}

void BoosterQuantityController::ShowState() {
    const int stock = GetBoosterQuantity(m_boosterType);
    m_boosterQuantity->SetText(std::to_string(stock));
    m_selectedBackground->SetActive(m_isChosen);
    // Exactly one background is active. The choice wins over the count: with the last unit chosen,
    // the stock is 0 but the selected background shows, not the empty one.
    m_quantityBackground->SetActive(!m_isChosen && stock > 0);
    m_emptyBackground->SetActive(!m_isChosen && stock < 1);
}

} // namespace Vektal
