/*
 * Takes a loss from the offer to go on to its outcome. A new loss first fixes the price tier and
 * then shows the popup; coming back from the store shows it again without touching the tier.
 * Paying or watching a video hands control to the shooter for a second chance, while closing the
 * popup ends the level as lost.
 */
#include "Blimks/LevelFlow/LossFlow.h"

#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "Blimks/Minimap/MinimapLevelPopups.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "model/Hub/EconomyTables.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "publisher/MapHub/AdManager.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

void LossFlow::OfferContinue() {
    // The old count becomes the tier and then grows: the first loss gets tier 0, the second tier
    // 1.
    m_loseTier = m_losses++;
    UserLevelStats::Current().loseTier = m_loseTier;
    OpenLoseResume();
}

int LossFlow::ContinuePrice() const {
    // Beyond the table, its last price stays.
    int price = 0;
    int tier = 0;
    // Walks the table in its order and keeps the last price whose position is not above the tier.
    // With prices 10, 20 and 30, tier 1 gives 20 and tier 5 gives 30; an empty table gives 0.
    for (const auto& [name, tierPrice] : HubScriptableObject::Get<PriceDataBase>()->continuesTier) {
        if (tier++ <= m_loseTier) {
            price = tierPrice;
        }
    }
    return price;
}

void LossFlow::OpenLoseResume() {
    m_continuePopup = NamedPopup::Get("MissionLoseContinue");
    if (!m_continuePopup) {
        return;
    }
    Controller().PauseWhileShown(*m_continuePopup);
    m_continuePopup->SetTexts({Controller().Title(), Localization::ConvertCoinPrice(ContinuePrice())});
    m_continuePopup->SetButtonActions(
        {Calling(this, &LossFlow::OnContinueButtonClicked), Calling(this, &LossFlow::OnLoseCloseButtonClicked),
         Calling(this, &LossFlow::OnCoinsButtonClicked), Calling(this, &LossFlow::OnWatchAdClicked)});
    m_continuePopup->Show();
}

void LossFlow::OnContinueButtonClicked() {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    const int price = ContinuePrice();
    // Too few coins is no dead end: the store opens, and its callback shows this popup again at
    // the same price.
    if (player.CoinsAmount() < price) {
        OnCoinsButtonClicked();
        return;
    }
    player.RemoveCoins(price);
    player.SavePlayerData();
    player.SendEvent_CoinBalance();
    AnalyticsManager::SendEvent_SpendVirtualCurrency(InventoryKeys::Coins, price, player.CurrentPlayerLevel,
                                                     m_loseTier);
    Controller().GetBubbleShooter()->SecondChance();
}

void LossFlow::OnLoseCloseButtonClicked() const {
    UserLevelStats::FinishTracking(LevelOutcome::LOST);
    Controller().RecordStreakLoss();
    if (Controller().Kind() == LevelKind::Minimap) {
        OpenMinimapLose();
        return;
    }
    Controller().OpenLoseRetry();
}

void LossFlow::OpenMinimapLose() const {
    MinimapLevelFlow::OpenLosePopup(Controller(), *this);
}

void LossFlow::ConfirmQuit(std::function<void()> quit, std::function<void()> stay) {
    // `quit` is passed as a copy and not moved, because it is still called here when no warning
    // was needed. With a warning, the player's answer decides which of the two runs.
    if (!MinimapLevelFlow::WarnBeforeQuitting(Controller(), *this, quit, std::move(stay))) {
        quit();
    }
}

void LossFlow::OnCoinsButtonClicked() {
    Controller().OpenStore(Calling(this, &LossFlow::OpenLoseResume));
}

void LossFlow::OnWatchAdClicked() {
    if (AdManager* ads = AdManager::Instance(); ads->CheckRequirements(AdPlacement::ContinuePopup)) {
        ads->ShowRewardedVideo(AdPlacement::ContinuePopup, {}, Calling(this, &LossFlow::OnWatchAdFinished));
    }
}

void LossFlow::OnWatchAdFinished() const {
    // A slow video may end after the player has answered the popup otherwise.
    if (m_continuePopup && m_continuePopup->IsVisible()) {
        m_continuePopup->Hide();
        Controller().GetBubbleShooter()->SecondChance(BubblesForVideo);
    }
}

} // namespace Vektal
