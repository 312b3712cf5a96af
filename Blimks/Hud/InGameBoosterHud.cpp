/*
 * Keeps the booster buttons in step with the player's stock, locks and free-video banners, and
 * passes taps on. Stocks are read anew each frame, whereas locks change only in `Setup` and
 * banners only in `CheckForFreeBoosterBanners`. A tap goes through `Request`, which drops it while
 * that booster's input is locked.
 */
#include "Blimks/Hud/InGameBoosterHud.h"

#include "Blimks/Boosters/BoosterButton.h"
#include "Blimks/Boosters/InLevelBoosters.h"
#include "Blimks/Level/LevelController.h"
#include "engine/Data/Fields.h"
#include "publisher/Ads/Advertising.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void InGameBoosterHud::Describe(Fields<InGameBoosterHud>& fields) {
    fields.Add("m_buttons", &InGameBoosterHud::m_buttons);
}

void InGameBoosterHud::OnEnable() {
    for (const auto& [type, button] : m_buttons) {
        button->Clicked.Add(this, [this, type] { Request(type); });
    }
}

void InGameBoosterHud::OnDisable() {
    for (const auto& [type, button] : m_buttons) {
        if (button) {
            button->Clicked.RemoveAll(this);
        }
    }
}

void InGameBoosterHud::Update() {
    const auto& stocks = PlayerDataManager::Instance()->PlayerInventory.boosters;
    for (const auto& [type, button] : m_buttons) {
        // Every type on the bar needs an entry among the in-level boosters, since the result of
        // the search is dereferenced unchecked.
        button->SetQuantity(stocks.GetOr(FindInLevelBooster(&InLevelBooster::type, type)->storeKey));
    }
}

void InGameBoosterHud::Setup() const {
    const BoosterDatabase& catalogue = *BoosterDatabase::Instance();
    // The furthest level isn't beaten yet: a player who has reached level 12 is judged by 11
    // completed levels.
    const int highestCompleted = LevelController::FurthestLevelNumber() - 1;
    for (const auto& [type, button] : m_buttons) {
        button->SetIsBoosterActive(false);
        button->SetIsLocked(catalogue.BoosterIsLocked(type, highestCompleted));
        button->SetRequiredLevelToBeatToUnlock(catalogue.GetRequiredLevelToComplete(type));
    }
}

void InGameBoosterHud::Request(BoosterType type) {
    if (!InputLocker::IsLocked(FindInLevelBooster(&InLevelBooster::type, type)->input)) {
        // The type must have a button on this bar, because the tooltip's place comes from it.
        BoosterRequested.Invoke(type, GetButton(type)->TooltipAnchor());
    }
}

void InGameBoosterHud::Highlight(std::optional<BoosterType> loaded) const {
    for (const auto& [type, button] : m_buttons) {
        // An empty `loaded` equals no type, so passing it switches off every highlight.
        button->SetIsBoosterActive(type == loaded);
    }
}

void InGameBoosterHud::CheckForFreeBoosterBanners() const {
    using Halvex::Advertising;
    const bool hasVideo = Advertising::IsPlacementReady(AdLocation::INGAMEBOOSTER) && Advertising::UseInGameBanners();
    for (const auto& [type, button] : m_buttons) {
        // The banner is for boosters the player has run out of; after a change in stock this must
        // be called again.
        button->ToggleFreeBanner(hasVideo && BlimksSaveService::Record().boosterInventory.GetQuantity(type) == 0);
    }
}

BoosterButton* InGameBoosterHud::GetButton(BoosterType type) const {
    return m_buttons.GetOr(type);
}

} // namespace Vektal
