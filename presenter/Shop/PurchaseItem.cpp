/*
 * Takes a shop card from its button to the result of the sale. Purchase looks the product up on
 * the shop page, locks the button and passes the product on through OnPurchase, with a callback by
 * which the listener reports the outcome. The lookup finds nothing until the store is ready, so
 * prices and sales wait for it. The no-ads card adds a rule for giving way to a coin bundle.
 */
#include "presenter/Shop/PurchaseItem.h"

#include "engine/Core/Scenes.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Widgets/Button.h"
#include "presenter/Offers/OfferManager.h"
#include "presenter/Shop/RewardItem.h"
#include "presenter/Shop/ShopStorePage.h"
#include "publisher/MapHub/AdManager.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

std::string PriceText(const Product& product) {
    const std::string& price = product.localizedPriceString;
    // Any character other than digits, separators and blanks counts as a currency sign, and the
    // text is returned unchanged: "$4.99" stays, while "4.99" in USD becomes "4.99 $". Codes other
    // than EUR and USD are appended as they are.
    if (price.find_first_not_of("0123456789., \t\r\n") != std::string::npos) {
        return price;
    }
    if (product.isoCurrencyCode == "EUR") {
        return price + " €";
    }
    return price + (product.isoCurrencyCode == "USD" ? " $" : product.isoCurrencyCode);
}

void PurchaseItem::Describe(Fields<PurchaseItem>& fields) {
    fields.Add("boosterType", &PurchaseItem::m_boosterType);
    fields.Add("shopStorePage", &PurchaseItem::m_shopStorePage);
    fields.Add("bundleItem", &PurchaseItem::bundleItem);
    fields.Add("purchaseButton", &PurchaseItem::m_purchaseButton);
    fields.Add("Coins", &PurchaseItem::m_coins);
    fields.Add("BoostersX3", &PurchaseItem::m_boostersX3);
    fields.Add("BoostersX4", &PurchaseItem::m_boostersX4);
    fields.Add("priceText", &PurchaseItem::m_priceText);
}

void PurchaseItem::OnEnable() {
    // Removed first, so that enabling the card again does not leave two handlers and start two
    // purchases on one click.
    m_purchaseButton->ClickEvent.RemoveAll(this);
    m_purchaseButton->ClickEvent.Add(this, &PurchaseItem::Purchase);
}

void PurchaseItem::Purchase() {
    const Product* product = m_shopStorePage->GetProductById(bundleItem->KeyText);
    // Handled before the button is locked, since no callback would follow to unlock it.
    if (product == nullptr) {
        m_shopStorePage->RefusePurchase(bundleItem->KeyText);
        return;
    }
    m_purchaseButton->SetInteractable(false);
    // Set before the event, because the page writes this id into the purchase history.
    m_shopStorePage->proccessingItemID = offerId;
    OnPurchase.Invoke(*product, WhileAlive(this, [this](bool success) { HandlePurchaseComplete(success); }));
}

void PurchaseItem::HandlePurchaseComplete(bool success) {
    // Unlocked after a failure as well, so that the player can try again.
    m_purchaseButton->SetInteractable(true);
    if (!success) {
        return;
    }
    NamedPopup::Get("PurchaseNotification")->Show();
    if (bundleItem->KeyText == Offer::StarterPack) {
        OfferManager::DeactivateNormalOfferGO();
    } else if (bundleItem->KeyText == Offer::WelcomePack) {
        OfferManager::DeactivateWelcomeOfferGO();
    }
}

std::optional<std::string> PurchaseItem::GetPriceText() const {
    const Product* product = m_shopStorePage->GetProductById(bundleItem->KeyText);
    return product != nullptr ? std::optional(PriceText(*product)) : std::nullopt;
}

void PurchaseItem::UpdatePriceText() {
    // Without a listed product, the text stays as it was.
    if (const auto price = GetPriceText()) {
        m_priceText->SetText(*price);
    }
}

void PurchaseItem::ShowRewards() const {
    SetupBundleRewards(m_coins, m_boosterType == BoosterType::X3 ? m_boostersX3 : m_boostersX4,
                       bundleItem->GetRewards());
}

void PurchaseNoAds::Describe(Fields<PurchaseNoAds>& fields) {
    fields.Base<PurchaseItem>();
    fields.Add("coinsBundleToActivate", &PurchaseNoAds::m_coinsBundleToActivate);
}

void PurchaseNoAds::OnEnable() {
    PurchaseBundle::OnEnable();
    const RemoteAdData* rules = AdManager::GetAdDataByPlacement(AdPlacement::LevelWin);
    // The card stays only if there are rules, no ad-free period is active and the player is past
    // the required level: with a requirement of 10, level 10 still hides it and level 11 keeps it.
    if (rules == nullptr || AdManager::CheckNoAdsActive() ||
        PlayerDataManager::Instance()->CurrentPlayerLevel <= rules->completedLevelRequirement) {
        HideNoAds();
    } else {
        m_coinsBundleToActivate->SetActive(false);
    }
}

void PurchaseNoAds::HideNoAds() {
    // Switches off the other no-ads cards as well, since one purchase makes them all pointless.
    for (const auto* bundle : Scenes::FindComponents<PurchaseNoAds>(true)) {
        bundle->GetNode()->SetActive(false);
    }
    m_coinsBundleToActivate->SetActive(true);
}

} // namespace Vektal
