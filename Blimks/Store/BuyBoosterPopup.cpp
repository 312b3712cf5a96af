/*
 * Fills a popup that offers a booster for coins and switches it between a normal and a tutorial
 * layout. `DisplayBooster` sets the texts, price and icon, while the intro and outro hooks refresh
 * the player's coins. The layout follows `m_isFtueMode`, which is read as the intro starts, so it
 * must be set before then.
 */
#include "Blimks/Store/BuyBoosterPopup.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Rewards/IconDatabase.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimkInventory.h"

namespace Vektal {

namespace {
// Used only when the game constants hold no quantity.
constexpr int DefaultMoreBubblesInGame = 10;
} // namespace

void BuyBoosterPopup::Describe(Fields<BuyBoosterPopup>& fields) {
    fields.Base<ConfirmCancelPopup>();
    fields.Add("m_boosterName", &BuyBoosterPopup::m_boosterName);
    fields.Add("m_coinCost", &BuyBoosterPopup::m_coinCost);
    fields.Add("m_coinCostStruck", &BuyBoosterPopup::m_coinCostStruck);
    fields.Add("m_description", &BuyBoosterPopup::m_description);
    fields.Add("m_playerCoins", &BuyBoosterPopup::m_playerCoins);
    fields.Add("m_boosterIcon", &BuyBoosterPopup::m_boosterIcon);
    fields.Add("m_normalGroup", &BuyBoosterPopup::m_normalGroup);
    fields.Add("m_tutorialGroup", &BuyBoosterPopup::m_tutorialGroup);
    fields.Add("m_extraBubblesText", &BuyBoosterPopup::m_extraBubblesText);
    fields.Add("m_quantityText", &BuyBoosterPopup::m_quantityText);
    fields.Add("attachPoint", &BuyBoosterPopup::m_attachPoint);
}

void BuyBoosterPopup::OnDisable() {
    // Cleared here so that the tutorial layout does not carry over to the next showing.
    m_isFtueMode = false;
    ConfirmCancelPopup::OnDisable();
}

void BuyBoosterPopup::FillWithSampleData() {
    DisplayBooster(BoosterType::RainbowBubble, 3, 0);
}

// An `overridePrice` of 1 or more replaces the catalogue's price and cancels a sale; 0 keeps the
// catalogue's. A price of 100 on sale at 60 shows 60 with 100 struck out, while an override of 40
// shows 40 and hides the struck price.
void BuyBoosterPopup::DisplayBooster(BoosterType boost, int quantity, int overridePrice) {
    int price = BoosterDatabase::GetCoinCost(boost);
    int salePrice = BoosterDatabase::GetCoinCostSale(boost);
    if (overridePrice >= 1) {
        price = overridePrice;
        salePrice = 0;
    }
    // The struck price, the extra bubbles and the quantity are optional in a layout, hence their
    // checks; the other texts and the icon must be there.
    if (m_coinCostStruck) {
        m_coinCostStruck->SetText(Localization::ConvertInt(price));
        m_coinCostStruck->GetNode()->SetActive(salePrice > 0);
    }
    m_coinCost->SetText(Localization::ConvertInt(salePrice >= 1 ? salePrice : price));
    if (const BoosterDatabase* boosters = BoosterDatabase::Instance()) {
        m_boosterName->SetText(boosters->GetLocalizedName(boost));
        m_description->SetText(boosters->GetLocalizedDescription(boost));
    }
    m_boosterIcon->SetSprite(IconDatabase::Instance()->GetIcon(boost));
    m_boosterIcon->SetPreserveAspect(true);
    if (m_extraBubblesText) {
        const bool extraBubbles = boost == BoosterType::MoreBubblesInGame;
        m_extraBubblesText->GetNode()->SetActive(extraBubbles);
        if (extraBubbles) {
            const int amount =
                GameConstants::TryGetInt("MORE_BUBBLES_IN_GAME_QUANTITY").value_or(DefaultMoreBubblesInGame);
            m_extraBubblesText->SetText("+" + std::to_string(amount));
        }
    }
    if (m_quantityText) {
        // A single booster shows no "x1".
        m_quantityText->GetNode()->SetActive(quantity > 1);
        m_quantityText->SetText("x" + Localization::ConvertInt(quantity));
    }
    RefreshCoins();
}

void BuyBoosterPopup::RefreshCoins() {
    m_playerCoins->SetText(Localization::ConvertInt(BlimkInventory::GetCoinCount()));
}

// In the tutorial the player gets neither the close button nor the back button to leave by.
void BuyBoosterPopup::ApplyMode() {
    if (m_closeButton) {
        m_closeButton->GetNode()->SetActive(!m_isFtueMode);
    }
    if (m_normalGroup) {
        m_normalGroup->SetActive(!m_isFtueMode);
    }
    if (m_tutorialGroup) {
        m_tutorialGroup->SetActive(m_isFtueMode);
    }
    m_dismissOnBackButton = !m_isFtueMode;
}

void BuyBoosterPopup::OnIntroStart() {
    ConfirmCancelPopup::OnIntroStart();
    // After the base class's own intro step, so that the mode has the last word on what shows.
    ApplyMode();
    RefreshCoins();
}

void BuyBoosterPopup::OnIntroEnd() {
    ConfirmCancelPopup::OnIntroEnd();
    RefreshCoins();
}

void BuyBoosterPopup::OnOutroStart() {
    ConfirmCancelPopup::OnOutroStart();
    RefreshCoins();
}

void BuyBoosterPopup::OnOutroEnd() {
    ConfirmCancelPopup::OnOutroEnd();
    RefreshCoins();
}

} // namespace Vektal
