/*
 * Sells heart refills within a level and holds a stake while the player is away. The popup methods
 * lead back to the controller's retry popup, directly or through the store or a purchase notice,
 * and go straight to it when their own popup is missing. Pause and focus changes meet in
 * ApplicationPause, which takes the stake on leaving and gives it back on return. Quitting keeps
 * what was taken, while the end of the scene returns it. `m_stake` is the only state, and whether
 * it is set decides what each of these calls does.
 */
#include "Blimks/LevelFlow/HeartsFlow.h"
#include "Blimks/Minimap/MinimapEventManager.h"

#include "Blimks/Level/LevelPopupContent.h"
#include "Blimks/LevelFlow/HeartsOffer.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "BubbleShooterFramework/Hearts/IHeartService.h"
#include "BubbleShooterFramework/Util/TimeSpanExtensions.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/Util/Saturating.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

constexpr const char* PurchaseNotification = "PurchaseNotification";

} // namespace

void HeartsFlow::OpenNewNoHeartsPopUp() {
    const Ref<NamedPopup> popup = HeartsOffer::GetNoHeartsPopup();
    if (!popup) {
        Controller().OpenLoseRetry();
        return;
    }
    // The first action declines and the second buys, so their order must match the popup's
    // buttons.
    popup->SetButtonActions(
        {Calling(&Controller(), &BlimksActualGame::OpenLoseRetry), Calling(this, &HeartsFlow::BuyButtonNoHearts)});
    // Label 0 holds the coin balance, the first text that GetNoHeartsPopup sets. The store gets
    // this method as its callback, so coming back builds the popup anew with the current balance.
    if (auto* coinCounter = popup->Labels().at(0)->GetNode()->GetComponentInParent<Button>()) {
        coinCounter->ClickEvent.Add(this, [this, popup] {
            popup->Hide();
            Controller().OpenStore(Calling(this, &HeartsFlow::OpenNewNoHeartsPopUp));
        });
    }
    popup->Show();
}

void HeartsFlow::BuyButtonNoHearts() {
    // HeartsOffer::BuyRefill charges without looking at the balance, so the check has to be here.
    // A balance equal to the price is enough: at a price of 100, 99 coins lead to the store and
    // 100 buy the refill.
    if (PlayerDataManager::Instance()->CoinsAmount() < HeartsOffer::RefillPrice()) {
        Controller().OpenStore(Calling(&Controller(), &BlimksActualGame::OpenLoseRetry));
    } else {
        BuyRefill();
    }
}

void HeartsFlow::BuyRefill() {
    HeartsOffer::BuyRefill();
    // The retry popup waits until the notice is hidden. Without a notice nothing would raise that
    // event, so the retry popup is opened at once.
    if (NamedPopup* notification = NamedPopup::Get(PurchaseNotification)) {
        notification->HiddenEvent.Add(this, Calling(&Controller(), &BlimksActualGame::OpenLoseRetry));
        notification->Show();
    } else {
        Controller().OpenLoseRetry();
    }
}

void HeartsFlow::OpenHeartsInfoPopup() {
    const Ref<NamedPopup> popup = HeartsOffer::GetInfoPopup();
    if (!popup) {
        Controller().OpenLoseRetry();
        return;
    }
    popup->SetButtonActions({WhileAlive(this, [this, popup] {
        popup->Hide();
        Controller().OpenLoseRetry();
    })});
    auto* offer = popup->GetComponent<IGenericInfoPopup>();
    // The popup completes the purchase by itself, so there is nothing to charge here and only the
    // notice is left to show.
    offer->OnPurchaseCompletedEvent.Add(this, [this] { StartRoutine(ShowPurchaseNotification()); });
    popup->Show();
}

Routine HeartsFlow::ShowPurchaseNotification() {
    // The offer reopens the retry popup first, so that this one is on top.
    co_await NextFrame();
    if (NamedPopup* notification = NamedPopup::Get(PurchaseNotification)) {
        notification->Show();
    }
}

std::string HeartsFlow::GetPrettyHeartTimerString() const {
    const auto time = Controller().GetHeartService()->TimeUntilNextHeart();
    return time ? TimeSpanExtensions::ToPrettyString(*time) : "MAX";
}

// Pausing first takes a stake if none is held yet. Emptying `m_stake` then makes the loss final,
// because a later OnDestroy finds nothing to return. The saves are needed only when there was a
// stake.
void HeartsFlow::OnApplicationQuit() {
    ApplicationPause(true);
    if (std::exchange(m_stake, std::nullopt)) {
        PlayerDataManager::Instance()->SavePlayerData();
        BlimksSaveService::Instance()->Save(false);
    }
}

void HeartsFlow::OnDestroy() {
    // A window without the focus goes on running, and may leave the scene.
    ReturnStake();
}

// Losing the focus and being paused can both report one absence, so a stake that is already held
// blocks a second. A won game and the intro level put nothing at stake, but the popped-bubbles
// quest is triggered on every pause that has a shooter.
void HeartsFlow::ApplicationPause(bool paused) {
    BlimksBubbleShooter* shooter = Controller().BlimkShooter();
    if (!paused) {
        ReturnStake();
    } else if (shooter != nullptr) {
        shooter->TriggerNewBubblesPoppedQuest();
        // Nor once the village's loss is final, which has settled the heart.
        if (!m_stake && !shooter->IsGameWon() && !Controller().IsLossFinal() &&
            Controller().LevelIndex() != BlimksActualGame::IntroLevelIndex) {
            TakeStake();
        }
    }
}

void HeartsFlow::TakeStake() {
    IHeartService* hearts = Controller().GetHeartService();
    // With no heart left the attempt stakes nothing at all, and the streak stays as it is too.
    if (hearts == nullptr || hearts->HeartsRemaining() < 1) {
        return;
    }
    // A reference to the live player data, so the counts read after RemoveHeart are the new ones.
    const PlayerDataManager& player = *PlayerDataManager::Instance();
    Stake stake{.hearts = player.Hearts(), .extraHearts = player.ExtraHearts()};
    // The map's hearts and these are one count: once the first shot has paid for the attempt, a loss costs no more.
    if (!hearts->IsUnlimitedHeartsActive() && !Controller().HasTakenHeart()) {
        hearts->RemoveHeart();
    }
    // Before minus after gives what was really taken, from whichever count it came. If hearts go
    // from 5 to 4 and extra hearts stay at 2, the stake is 1 and 0. If no heart was removed, both
    // are 0, yet the stake still holds the streak.
    stake.hearts -= player.Hearts();
    stake.extraHearts -= player.ExtraHearts();
    if (MinimapEventManager* minimap = MinimapEventManager::Instance();
        minimap != nullptr && Controller().Kind() == LevelKind::Minimap) {
        minimap->RecordLevelLoss();
    }
    stake.streakProgress = std::exchange(BlimksSaveService::Record().currentStreakProgress, 0);
    m_stake = stake;
}

void HeartsFlow::ReturnStake() {
    // The stake is emptied before anything is given back, so a second call, such as focus followed
    // by resume, adds nothing.
    const auto stake = std::exchange(m_stake, std::nullopt);
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (!stake || player == nullptr) {
        return;
    }
    player->SetExtraHearts(SaturatingAdd(player->ExtraHearts(), stake->extraHearts));
    player->ModifyHeartCount(stake->hearts);
    if (MinimapEventManager* minimap = MinimapEventManager::Instance();
        minimap != nullptr && Controller().Kind() == LevelKind::Minimap) {
        minimap->ResetLevelWinStatus();
    }
    if (stake->streakProgress != 0) {
        // Added rather than assigned, so progress made since the stake was taken is kept.
        AddSaturating(BlimksSaveService::Record().currentStreakProgress, stake->streakProgress);
        BlimksSaveService::Instance()->Save(false);
    }
}

} // namespace Vektal
