/*
 * Pays out a chest for a watched video. Awake asks the AdManager whether the offer stands and
 * shows either the offer or its substitute; a click asks again, since the answer may have changed,
 * and starts the video. One callback enables the button again, the other pays the chest, saves and
 * withdraws the offer.
 */
#include "presenter/Shop/FreeCoins.h"

#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Random.h"
#include "presenter/Hub/RewardGrant.h"
#include "publisher/MapHub/AdManager.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

/// The free chest is the store's, and draws from its stream.
RandomSource& Dice() {
    return Random::Of("store");
}

} // namespace

void FreeCoins::Describe(Fields<FreeCoins>& fields) {
    fields.Add("purchaseButton", &FreeCoins::m_purchaseButton);
    fields.Add("placement", &FreeCoins::m_placement);
    fields.Add("noAdsStore", &FreeCoins::m_noAdsStore);
    fields.Add("notificationBadge", &FreeCoins::m_notificationBadge);
}

void FreeCoins::Awake() {
    m_purchaseButton->ClickEvent.Add(this, &FreeCoins::OnClicked);
    const bool onOffer = AdManager::Instance()->CheckRequirements(AdPlacement::ShortViewStore);
    if (!onOffer) {
        Log::Info("Requirements not met");
    }
    SetOnOffer(onOffer);
}

void FreeCoins::OnClicked() {
    // Disabled before the video is requested, so that a second tap cannot request another.
    m_purchaseButton->SetInteractable(false);
    if (AdManager& ads = *AdManager::Instance(); ads.CheckRequirements(AdPlacement::ShortViewStore)) {
        // The component may be gone by the time the video ends, so both callbacks are tied to its
        // life.
        ads.ShowRewardedVideo(AdPlacement::ShortViewStore,
                              WhileAlive(this, [this] { m_purchaseButton->SetInteractable(true); }),
                              WhileAlive(this, [this] { ProvideReward(); }));
    }
}

void FreeCoins::ProvideReward() {
    // The pool is drawn first, then a chest from it, then an amount for each reward, all from one
    // stream; an added draw would shift the later results.
    if (const ChestData* chest = ChestPlacementList::GetChest(
            ChestPlacementList::GetChestPool(m_placement->placementPool, Dice()), Dice())) {
        const CoinOrigin origin{.chestPlacement = m_placement->dataName, .chest = chest->dataName};
        for (const auto& [kind, range] : chest->rewards) {
            const int amount = RollRewardAmount(range, Dice());
            const bool granted = GrantReward(*kind, amount, origin);
            Log::Info("SHOP::: {}", kind->dataName);
            // A reward that was not granted is logged as 0, whatever was rolled.
            Log::Info("Add item from shop::: {}", granted ? amount : 0);
        }
    }
    PlayerDataManager& player = *PlayerDataManager::Instance();
    player.SendEvent_ResourceBalance();
    player.SavePlayerData();
    player.ShowPendingCoins();
    SetOnOffer(false);
}

void FreeCoins::SetOnOffer(bool onOffer) {
    m_noAdsStore->SetActive(!onOffer);
    if (m_notificationBadge) {
        m_notificationBadge->SetActive(onOffer);
    }
    // The component's own node is switched too, so only the substitute remains after a withdrawal.
    GetNode()->SetActive(onOffer);
}

} // namespace Vektal
