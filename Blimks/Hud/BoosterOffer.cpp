/*
 * Fills a shared popup with one booster's texts, pictures and mode, and runs the detour through it
 * between two attempts. `Prepare` fetches the popup and has `Fill` set it up, but leaves showing
 * it to the caller. `OpenBetweenAttempts` adds the ways out, which all end in the same step back
 * to the level.
 */
#include "Blimks/Hud/BoosterOffer.h"

#include "Blimks/Level/LevelController.h"
#include "Blimks/Level/LevelPopupContent.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Text/Terms.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "model/Hub/LevelTables.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal::BoosterOffer {

void Fill(NamedPopup& popup, const std::string& booster, bool isPrelevel) {
    const auto& entries = HubScriptableObject::Get<GenericInfoList>()->Items;
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry->genericId == booster; });
    const bool isKnown = found != entries.end();
    // An unknown key borrows the first entry's pictures but gets blank texts, so the list must
    // hold at least one entry.
    const GenericInfoData& info = isKnown ? **found : *entries.front();
    popup.SetTexts({Localization::ConvertInt(PlayerDataManager::Instance()->CoinsAmount()),
                    isKnown ? Terms::Get(info.description) : "", isKnown ? Terms::Get(info.title) : ""});
    popup.SetSprites({info.boosterSprite, info.boosterSprite, info.boosterSprite});

    using enum IGenericInfoPopup::Mode;
    auto& content = *popup.GetComponent<IGenericInfoPopup>();
    content.isPrelevel = isPrelevel;
    content.SetMode(booster == SuperFill ? BuySuperFill : BuyBooster);
    content.SetSprites(isKnown ? booster : "");
}

NamedPopup* Prepare(const std::string& booster, bool isPrelevel) {
    NamedPopup* popup = NamedPopup::Get("Generic_InfoPopup");
    if (popup != nullptr) {
        Fill(*popup, booster, isPrelevel);
    }
    return popup;
}

void OpenBetweenAttempts(const std::string& booster, bool fromLevelInfo) {
    // The flag is captured by value because this runs long after the function has returned. The
    // current level is looked up only then, and without one nothing opens.
    const auto goBack = [fromLevelInfo] {
        if (const LevelController* game = LevelController::Current()) {
            fromLevelInfo ? game->OpenLevelInfoPopup() : game->OpenLoseRetry();
        }
    };
    NamedPopup* popup = Prepare(booster, fromLevelInfo);
    if (popup == nullptr) {
        goBack();
        return;
    }
    popup->SetButtonActions({goBack});
    // After a purchase the way back waits until the notification is hidden.
    popup->GetComponent<IGenericInfoPopup>()->OnPurchaseCompletedEvent.Add(popup, [goBack] {
        NamedPopup* notification = NamedPopup::Get("PurchaseNotification");
        notification->HiddenEvent.Add(notification, goBack);
        notification->Show();
    });
    popup->Show();
}

} // namespace Vektal::BoosterOffer
