/*
 * Prices and carries out the refill of hearts for coins, and fills in the two popups that offer
 * it. The price comes from the hub's table each time, so the popup's label and the charge share
 * one source. The balance texts are set when a popup is fetched, so an opener must fetch it again
 * to show a new balance.
 */
#include "Blimks/LevelFlow/HeartsOffer.h"

#include "Blimks/Level/LevelPopupContent.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Text/Terms.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "model/Hub/LevelTables.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "services/PlayerStore/InventoryKeys.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal::HeartsOffer {

namespace {

std::string CoinsText() {
    return Localization::ConvertInt(PlayerDataManager::Instance()->CoinsAmount());
}

} // namespace

int RefillPrice() {
    return HubScriptableObject::Get<PriceDataBase>()->refillHearts.at("RefillHearts");
}

void BuyRefill() {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // Read once, so that the amount charged and the amount reported are the same.
    const int price = RefillPrice();
    // The refill's save then holds both sides of the deal.
    player.RemoveCoins(price);
    player.RefillHearts();
    // Sent after the charge, so that it reports the balance that is left.
    player.SendEvent_CoinBalance();
    AnalyticsManager::SendEvent_SpendVirtualCurrency(InventoryKeys::Coins, price, player.CurrentPlayerLevel, {},
                                                     "LivesRefill");
}

NamedPopup* GetNoHeartsPopup() {
    NamedPopup* popup = NamedPopup::Get("NewNoHeartsPopup");
    if (popup != nullptr) {
        // The balance must come first: the level's flow finds the coin counter through label 0.
        popup->SetTexts({CoinsText(), Localization::ConvertCoinPrice(RefillPrice())});
    }
    return popup;
}

NamedPopup* GetInfoPopup() {
    NamedPopup* popup = NamedPopup::Get("Generic_InfoPopup");
    if (popup == nullptr) {
        return nullptr;
    }
    const GenericInfoData& info =
        *HubScriptableObject::Get<GenericInfoList>()->LoadGenericInfoById("genericInfo_Heart");
    // The order is that of the popup's labels: balance, description, title.
    popup->SetTexts({CoinsText(), Terms::Get(info.description), Terms::Get(info.title)});
    popup->SetSprites({info.boosterSprite, info.boosterSprite, info.boosterSprite});
    auto* offer = popup->GetComponent<IGenericInfoPopup>();
    // The popup view is shared with other kinds of info, so the mode has to be set on each fetch.
    offer->SetMode(IGenericInfoPopup::Mode::BuyHearts);
    offer->SetSprites("");
    return popup;
}

} // namespace Vektal::HeartsOffer
