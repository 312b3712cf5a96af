/*
 * Grants purchases that the store still holds as unconfirmed, one chest at a time. OnEnter resets
 * the wait, and OnUpdate holds until the store has had time to connect and then asks once for its
 * list. Next works through that list until a product needs a chest, then returns; OnChestDone
 * grants it and calls Next for the following one. When the list is empty the action finishes.
 * m_reward, m_sale and m_popup describe the one chest on show, and input stays locked from its
 * opening until OnChestDone or OnExit.
 */
#include "Blimks/Store/FulfillUnfulfilledAction.h"

#include "Blimks/Rewards/RewardActions.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Store/PurchaseGrant.h"
#include "Blimks/Store/Sales/CollectionSpecialSale.h"
#include "Blimks/Store/Sales/SpecialSale.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Time.h"
#include "engine/System/Application.h"
#include "engine/Util/Random.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Messages/Deeplinks.h"
#include "publisher/Purchasing/BasePurchaseServiceInitializer.h"
#include "publisher/Purchasing/PurchaseService.h"
#include "services/Record/IdLists.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

/// The sale on offer that sells this product, if any.
std::optional<SpecialSaleData> SaleSelling(const BlimksPlayerData& record, const std::string& productId) {
    // Sales the player has already bought are passed over, so a product sold by such a sale falls
    // back to its ordinary goods in Next. If several open sales share a product, the first in the
    // record's order wins.
    for (const SpecialSaleData& sale : record.GetAllSpecialSales()) {
        if (!IdLists::Has(record.boughtSpecialSales, sale.offerId) && SpecialSaleViews::ProductId(sale) == productId) {
            return sale;
        }
    }
    return std::nullopt;
}

} // namespace

void FulfillUnfulfilledAction::OnEnter() {
    m_started = Time::Now();
    m_framesSinceConnected = 0;
    m_asked = false;
    m_products.clear();
}

// The store hands its leftovers over just after it connects, which may come a moment after the village opens.
void FulfillUnfulfilledAction::OnUpdate() {
    // Stays true while chests are shown, so further updates can neither ask the store again nor
    // refill the list under OnChestDone.
    if (m_asked) {
        return;
    }
    IPurchaseService& purchases = PurchaseService::Instance();
    if (purchases.PurchaseEnabled()) {
        // The count rises only in updates where purchases are enabled. With HandOverFrames at 10,
        // the first ten such updates return and the eleventh asks.
        if (m_framesSinceConnected++ < HandOverFrames) {
            return;
        }
    } else if (BasePurchaseServiceInitializer::Instance() != nullptr && Application::IsOnline() &&
               Time::Now() - m_started < ConnectSeconds) {
        // Waits only while a connection can still come: an initializer exists, the device is
        // online and fewer than ConnectSeconds have passed. Otherwise the list is asked for at
        // once, so an offline player isn't held up here.
        return;
    }
    m_asked = true;
    const std::vector<Product> products = purchases.GetUnfulfilledProducts();
    m_products.assign(products.begin(), products.end());
    Next();
}

// Leaving while a chest is still shown (the scene goes away) must not keep the village's input locked; the product
// stays with the store and comes out at the next entry.
void FulfillUnfulfilledAction::OnExit() {
    if (const Ref<RewardSequencePopup> popup = std::exchange(m_popup, nullptr)) {
        popup->DoneEvent.RemoveAll(this);
        InputLocker::Reset();
    }
}

// Each pass either drops the front product and goes on, or opens a chest and returns with that
// product still at the front, where OnChestDone expects it. `product` is a reference into the
// deque, so it must not be used after pop_front.
void FulfillUnfulfilledAction::Next() {
    while (!m_products.empty()) {
        const Product& product = m_products.front();
        if (product.id.empty()) {
            m_products.pop_front();
            continue;
        }
        // Granted before a kill that came ahead of the confirmation: only the store has yet to hear of it.
        BlimksSaveService* saves = BlimksSaveService::Instance();
        // The check goes by transaction and not by product id, so a second purchase of the same
        // pack still gets its own goods.
        if (saves != nullptr && saves->Record().grantedTransactions.Has(product.transactionId)) {
            PurchaseService::Instance().FulfillUnfulfilled(product);
            m_products.pop_front();
            continue;
        }
        // A sale's purchase gives what the sale gives, as it would have where it was bought, and buys the sale.
        m_sale = saves != nullptr ? SaleSelling(saves->Record(), product.id) : std::nullopt;
        m_reward = m_sale ? CollectionSpecialSale::Reward(*m_sale, CollectionSpecialSale::Summary(*m_sale))
                          : Halvex::Analytics::GetRewardDataForIAP(product.id);
        IPopupService* popups = NewPopupService::Instance();
        auto* popup = popups != nullptr ? popups->GetPopup<RewardSequencePopup>(RewardSequencePopup::Key) : nullptr;
        // Without a save service there is nowhere to grant the goods, so no chest may open either.
        // The product leaves only this list and isn't confirmed to the store; the products behind
        // it still get their turn.
        if (m_reward.boosters.empty() || popup == nullptr || saves == nullptr) {
            Log::Warning("The purchase {} gives nothing that can be shown; it waits for a later entry", product.id);
            m_products.pop_front();
            continue;
        }
        // Rolled before it is queued, because OnChestDone grants this same m_reward: what the
        // chest shows is what the inventory gets.
        m_reward.Roll(Random::Of("store"));
        InputLocker::SetAllowedInputs(InputLocker::Inputs::NONE);
        m_popup = popup;
        popup->rewardSequenceType = RewardSequenceType::IAP;
        popup->chestType = ChestType::Gold;
        popup->ClearRewards();
        popup->QueueReward(m_reward, false);
        // The popup comes from the service and may have served an earlier chest. A handler left on
        // it would run OnChestDone twice and take two products off the list for one chest.
        popup->DoneEvent.RemoveAll(this);
        popup->DoneEvent.Add(this, &FulfillUnfulfilledAction::OnChestDone);
        popups->OpenAndGoToFrontOfQueue(popup);
        return;
    }
    Finish();
}

void FulfillUnfulfilledAction::OnChestDone() {
    // Emptying m_popup first tells OnExit that no chest is open any more.
    if (const Ref<RewardSequencePopup> popup = std::exchange(m_popup, nullptr)) {
        popup->DoneEvent.RemoveAll(this);
        NewPopupService::Instance()->ClosePopup(popup.Get());
    }
    // Copied before pop_front destroys the original. The reward is copied too, and the sale is
    // moved out, so the grant doesn't depend on members that Next fills for the following product.
    const Product product = m_products.front();
    m_products.pop_front();
    const RewardData reward = m_reward;
    const std::optional<SpecialSaleData> sale = std::exchange(m_sale, std::nullopt);
    const PurchaseGrant::Result granted = PurchaseGrant::GrantAndFulfil(
        product,
        [&reward, &sale](BlimksPlayerData& record) {
            if (RewardSystemService* rewards = RewardSystemService::Instance()) {
                rewards->UpdateRewardDataInInventory(reward, RewardSequenceType::IAP);
            }
            RewardActions::StoreUnlockedItems(reward);
            if (sale) {
                record.BuySpecialSale(sale->offerId);
            }
        },
        [product] {
            // This confirms the purchase to the store and is handed over apart from the grant,
            // since a purchase confirmed before its goods are saved could be lost in a kill. It
            // captures its own copy of the product.
            PurchaseService::Instance().FulfillUnfulfilled(product);
            Deeplinks::ClearRewardAmount(product.id);
        });
    // The sale is announced as bought only if the record was saved; after NotSaved its views are
    // told nothing.
    if (sale && granted != PurchaseGrant::Result::NotSaved) {
        SpecialSaleViews::BoughtInPlace.Invoke(sale->offerId);
    }
    // Unlocked before Next, which locks again if another chest follows. The other order would
    // leave that chest without its lock.
    InputLocker::Reset();
    Next();
}

} // namespace Vektal
