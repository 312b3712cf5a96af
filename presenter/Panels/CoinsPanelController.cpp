/*
 * Shows the player's coin balance and holds back coins just won until their animation delivers
 * them. Added coins only mark a flight and raise an event; the label catches up in ReceiveCoins.
 * Removed coins show at once. Subscriptions last from OnEnable to OnDisable, so a hidden panel
 * hears of no changes.
 */
#include "presenter/Panels/CoinsPanelController.h"

#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/UI/Widgets/Toggle.h"
#include "presenter/Panels/MapScene.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

void CoinsPanelController::Describe(Fields<CoinsPanelController>& fields) {
    fields.Add("amountText", &CoinsPanelController::amountText);
    fields.Add("OnAddedCoin", &CoinsPanelController::OnAddedCoin);
    fields.Add("OnRemovedCoin", &CoinsPanelController::OnRemovedCoin);
    fields.Add("m_shopTab", &CoinsPanelController::m_shopTab);
    fields.Method("GoToShop", &CoinsPanelController::GoToShop);
    fields.Method("ShowCoinsFeedback", &CoinsPanelController::ShowCoinsFeedback);
    fields.Method("ReceiveCoins", &CoinsPanelController::ReceiveCoins);
}

void CoinsPanelController::OnEnable() {
    // Set before ShowBalance, which reads the balance through it.
    m_playerDataManager = PlayerDataManager::Instance();
    m_playerDataManager->OnAddCoins.Add(this, &CoinsPanelController::UpdateOnAddCoinsAmount);
    m_playerDataManager->OnRemoveCoins.Add(this, &CoinsPanelController::UpdateOnRemoveCoinsAmount);
    // The balance is written in the language's own way of grouping digits.
    Localization::LanguageChangeEvent.Add(this, &CoinsPanelController::ShowBalance);
    // The balance may have changed while the panel was off and not listening.
    ShowBalance();
    if (auto* button = GetComponent<Button>()) {
        button->ClickEvent.Add(this, &CoinsPanelController::GoToShop);
    }
}

void CoinsPanelController::OnDisable() {
    Localization::LanguageChangeEvent.Remove(this, &CoinsPanelController::ShowBalance);
    if (auto* button = GetComponent<Button>()) {
        button->ClickEvent.Remove(this, &CoinsPanelController::GoToShop);
    }
    if (m_playerDataManager) {
        m_playerDataManager->OnAddCoins.RemoveAll(this);
        m_playerDataManager->OnRemoveCoins.RemoveAll(this);
        // An animation that is cut short would leave these coins to be counted up again after the next level.
        if (m_coinsAreFlying) {
            ReceiveCoins();
        }
    }
}

void CoinsPanelController::GoToShop() {
    if (m_shopTab) {
        m_shopTab->SetIsOn(true);
    }
}

// The flag is cleared as it is read, so a second call does nothing until it is set again.
void CoinsPanelController::ShowCoinsFeedback() {
    // The coins have been in the balance all along; they were only held back from view.
    if (m_playerDataManager && std::exchange(m_playerDataManager->earnedCoinsLastLevel, false)) {
        m_playerDataManager->AddCoins(0);
    }
}

void CoinsPanelController::ReceiveCoins() {
    m_coinsAreFlying = false;
    // Emptied before ShowBalance, which would otherwise still subtract the pending coins. The
    // balance event goes out only if some were pending, so a repeated call sends no second one.
    if (std::exchange(m_playerDataManager->amountCoinsPending, 0) != 0) {
        m_playerDataManager->SendEvent_CoinBalance();
    }
    ShowBalance();
}

void CoinsPanelController::UpdateCoinsAmount(std::string_view coins, bool addCoin) {
    amountText->SetText(coins);
    if (addCoin) {
        UpdateOnAddCoinsAmount();
    }
}

// Leaves the label alone: the new amount is written when the coins land, in ReceiveCoins.
void CoinsPanelController::UpdateOnAddCoinsAmount() {
    m_coinsAreFlying = true;
    OnAddedCoin.Invoke();
}

void CoinsPanelController::UpdateOnRemoveCoinsAmount() {
    ShowBalance();
    OnRemovedCoin.Invoke();
}

void CoinsPanelController::ShowBalance() {
    const PlayerDataManager& player = *m_playerDataManager;
    // Coins are held back only on the map and only while the flag is set: a balance of 500 with 40
    // pending shows 460 there and 500 elsewhere.
    const int heldBack = player.earnedCoinsLastLevel && IsMapSceneActive() ? player.amountCoinsPending : 0;
    if (amountText) {
        amountText->SetText(Localization::ConvertInt(player.CoinsAmount() - heldBack));
    }
}

} // namespace Vektal
