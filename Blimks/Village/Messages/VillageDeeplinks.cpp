/*
 * Carries out on the village screen what a deeplink asks for: grants, shops, offers, reward popups
 * and single-word actions. While enabled, the component is set as the screen of Deeplinks. It
 * holds little itself and looks up the HUD, hearts and friends components on each call, so a
 * request whose component is absent does nothing. Rewards take one of two paths through
 * OpenRewardPopup: ShowRewards grants them when the popup is done, DeliverPurchase before it
 * opens.
 */
#include "Blimks/Village/Messages/VillageDeeplinks.h"

#include "Blimks/BasePopups/SupportMail.h"
#include "Blimks/Minimap/BlimksMinimapEventHUD.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Store/CoinStoreFlowController.h"
#include "Blimks/Store/LowItemPurchaseFlow.h"
#include "Blimks/Store/Sales/SaleButtons.h"
#include "Blimks/Store/Sales/SaleGoods.h"
#include "Blimks/Village/Hud/CollectionHudManager.h"
#include "Blimks/Village/Social/CollectionHudFriends.h"
#include "Blimks/Village/Social/CollectionHudHearts.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Scenes.h"
#include "model/Rewards/IconDatabase.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

void VillageDeeplinks::OnEnable() {
    Deeplinks::SetScreen(this);
}

void VillageDeeplinks::OnDisable() {
    Deeplinks::ClearScreen(this);
}

CollectionHudManager* VillageDeeplinks::Hud() const {
    return GetComponent<CollectionHudManager>();
}

// Only reports the coins; this method adds none to the record itself.
void VillageDeeplinks::ShowCoinsGranted(int coins) {
    if (auto* hearts = GetComponent<CollectionHudHearts>()) {
        hearts->OpenPurchaseSuccessPopup(BoosterType::CoinsSingle, coins);
    }
}

void VillageDeeplinks::GrantBooster(BoosterType booster, int amount) {
    RewardSystemService* rewards = RewardSystemService::Instance();
    BlimksSaveService* saves = BlimksSaveService::Instance();
    // Both services are checked before anything changes, so a booster is not added to the
    // inventory without a save to follow.
    if (rewards == nullptr || saves == nullptr) {
        return;
    }
    if (amount > 0) {
        rewards->UpdateInventory(BoosterTouple(booster, amount), RewardSequenceType::IAP);
        saves->Save(true);
    }
    if (auto* hearts = GetComponent<CollectionHudHearts>()) {
        hearts->OpenPurchaseSuccessPopup(booster, amount);
    }
}

void VillageDeeplinks::OpenShop(bool conversion) {
    if (CollectionHudManager* hud = Hud()) {
        conversion ? hud->HandleCoinConversionShop() : hud->HandleCoinShopRequested();
    }
}

void VillageDeeplinks::OpenCoinShopFlow() {
    CollectionHudManager* hud = Hud();
    if (hud == nullptr) {
        // No flow will start, so none can clear the flag at its end; left set, it would keep the
        // village's flow waiting.
        Deeplinks::deeplinkPopupOpen = false;
        return;
    }
    // The flow's end clears the flag that the village's flow waits on.
    std::make_shared<CoinStoreFlowController>(VillagePanes())->StartFlow(hud->IconDB(), ViewLocation::Normal);
}

// `grantWhenDone` says who pays out: true leaves the grant to the handler below, false means that
// the caller has already made it.
void VillageDeeplinks::OpenRewardPopup(const RewardData& rewards, bool grantWhenDone) {
    m_rewardPopup = RewardSequencePopup::Open(rewards, RewardSequenceType::IAP, ChestType::None, true);
    if (!m_rewardPopup) {
        return;
    }
    // Drops a handler this object may have left on the popup, so that one press cannot grant
    // twice.
    m_rewardPopup->DoneEvent.RemoveAll(this);
    // The rewards are captured by value: the callers pass a local that is gone by the time the
    // player finishes.
    m_rewardPopup->DoneEvent.Add(this, [this, rewards, grantWhenDone] {
        m_rewardPopup->DoneEvent.RemoveAll(this);
        NewPopupService::Instance()->ClosePopup(m_rewardPopup.Get());
        m_rewardPopup = nullptr;
        RewardSystemService* service = RewardSystemService::Instance();
        BlimksSaveService* saves = BlimksSaveService::Instance();
        if (grantWhenDone && service != nullptr && saves != nullptr) {
            service->UpdateRewardDataInInventory(rewards, RewardSequenceType::IAP);
            saves->Save(true);
        }
    });
}

void VillageDeeplinks::ShowRewards(const RewardData& rewards) {
    // The roll is made once, on a copy, so the popup shows the same goods that are granted
    // afterwards.
    RewardData rolled = rewards;
    rolled.Roll();
    OpenRewardPopup(rolled, true);
}

void VillageDeeplinks::OfferBoosterForCoins(BoosterType booster, int quantity, int cost) {
    CollectionHudManager* hud = Hud();
    if (hud == nullptr) {
        return;
    }
    // Kept in a field so that the flow outlives this call; a new offer replaces the one held
    // before.
    m_boosterFlow = std::make_shared<LowItemPurchaseFlow>(hud->IconDB(), BlimksSaveService::Instance(),
                                                          NewPopupService::Instance(), VillagePanes());
    m_boosterFlow->StartBoosterFlow(booster, quantity, cost);
}

void VillageDeeplinks::ShowPurchaseFailed() {
    if (auto* hearts = GetComponent<CollectionHudHearts>()) {
        hearts->OpenPurchaseFailedPopup();
    }
}

void VillageDeeplinks::DeliverPurchase(const Product& product, const RewardData& rewards, const FulfillAction& fulfil) {
    // Rolled before the grant, so that the goods saved and the goods shown are the same. When the
    // grant reports NotSaved, no popup claims a delivery.
    RewardData rolled = rewards;
    rolled.Roll();
    // The goods are saved before the store hears that they were delivered; the popup only shows them.
    if (SaleGoods::Grant(product, rolled, fulfil) != PurchaseGrant::Result::NotSaved) {
        OpenRewardPopup(rolled, false);
    }
}

// Words are matched exactly, and an unknown one does nothing. The HUD is required for every word,
// even for those such as "minimap" that do not use it.
void VillageDeeplinks::Act(std::string_view word) {
    CollectionHudManager* hud = Hud();
    if (hud == nullptr) {
        return;
    }
    if (word == "showSettings") {
        hud->HandleSettingsButtonClicked();
    } else if (word == "startLevel") {
        // Takes the same play gate as other requests to play, so whatever holds a level there
        // holds it here too.
        hud->HandleGameplayRequested(false);
    } else if (word == "brusksChallenge") {
        hud->HandleBrusksChallengeGameplayRequested();
    } else if (word == "heartSend") {
        hud->HandleLeaderboardButtonClicked();
    } else if (word == "heartReceived") {
        if (auto* friends = GetComponent<CollectionHudFriends>()) {
            friends->OpenMailboxPopup();
        }
    } else if (word == "emailSupport") {
        SupportMail::Open(SupportMail::StandardDetails(
            {{"User ID", BlimksSaveService::Instance() != nullptr ? BlimksSaveService::Instance()->GetUserId() : ""}}));
    } else if (word == "saleIAM") {
        if (auto* sale = GetComponent<IamSaleButton>()) {
            sale->ShowIAM();
        }
    } else if (word == "minimap") {
        if (BlimksMinimapEventHUD* minimap = BlimksMinimapEventHUD::Instance()) {
            minimap->OnClick();
        }
    } else if (word == "levelsChallenge") {
        // TODO(events): the seasonal event's button acts as if pressed, once the village has one.
    }
}

} // namespace Vektal
