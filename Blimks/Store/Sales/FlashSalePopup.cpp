/*
 * Sells one flash sale from a popup and tells its opener through DoneEvent when it is done.
 * SetData keeps the sale, counts a view and draws it. Buy then sends the kept sale's product to
 * the store, and HandlePurchaseProduct takes the answer, grants the goods and goes on to either
 * the reward sequence or the failure popup. Closing whichever of those opened, or this popup
 * itself, invokes DoneEvent.
 */
#include "Blimks/Store/Sales/FlashSalePopup.h"

#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Store/CoinStore/CoinStorePopupV2.h"
#include "Blimks/Store/Sales/SaleGoods.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Text.h"
#include "engine/Util/Strings.h"
#include "model/Rewards/IconDatabase.h"
#include "publisher/Analytics/Analytics.h"

#include <fmt/format.h>

#include <utility>

namespace Vektal {
namespace {

// Goes with both the attempt and the result of a purchase, so that the two reports name the same
// place.
constexpr std::string_view Placement = "FlashSalePopup";

} // namespace

void FlashSalePopup::Describe(Fields<FlashSalePopup>& fields) {
    fields.Base<ConfirmCancelPopup>();
    fields.Add("m_boosterQuantity", &FlashSalePopup::m_boosterQuantity);
    fields.Add("m_coinAmount", &FlashSalePopup::m_coinAmount);
    fields.Add("m_discountText", &FlashSalePopup::m_discountText);
    fields.Add("m_iconDatabase", &FlashSalePopup::m_iconDatabase);
    fields.Add("m_boosterIcons", &FlashSalePopup::m_boosterIcons);
    fields.Add("m_buyButton", &FlashSalePopup::m_buyButton);
}

void FlashSalePopup::OnEnable() {
    ConfirmCancelPopup::OnEnable();
    // Paired with the StopListening in OnDisable; without it, a popup that is enabled a second
    // time would run Buy twice for one tap.
    Listen(m_buyButton, &FlashSalePopup::Buy);
}

void FlashSalePopup::OnDisable() {
    StopListening(m_buyButton, &FlashSalePopup::Buy);
    ConfirmCancelPopup::OnDisable();
}

void FlashSalePopup::SetData(const FlashSaleIAMData& sale) {
    // A copy, so that Buy sells what the popup shows even if another sale becomes the active one
    // meanwhile.
    m_flashSaleIamData = sale;
    Preferences::SetInt(FlashSaleIAMData::ViewCountKey, Preferences::GetInt(FlashSaleIAMData::ViewCountKey) + 1);
    Preferences::Save();
    Fill(sale);
}

void FlashSalePopup::FillWithSampleData() {
    // Goes straight to Fill, so m_flashSaleIamData stays as it was: a popup that has only had
    // sample data returns from Buy at once.
    Fill({.coins = 2500,
          .discountKey = "FlashSale_Discount50",
          .boosterRewards = {
              {BoosterType::RainbowBubble, 3}, {BoosterType::SuperFill, 2}, {BoosterType::ColorClear, 2}}});
}

void FlashSalePopup::Fill(const FlashSaleIAMData& sale) {
    if (m_coinAmount) {
        m_coinAmount->SetText(
            Strings::Replace(Localization::GetText(CoinsKey), "{0}", Localization::ConvertInt(sale.coins)));
    }
    // The boosters take the pictures from the last one back.
    int largest = 0;
    std::size_t k = 0;
    // The first entry takes the last picture and later ones move towards the front: with three
    // pictures and two boosters, pictures 2 and 1 are set and picture 0 is left as it is. Boosters
    // beyond the number of pictures are neither drawn nor counted in the amount.
    for (const auto& [type, amount] : sale.boosterRewards) {
        if (k >= m_boosterIcons.size()) {
            break;
        }
        const Ref<Image>& image = m_boosterIcons[m_boosterIcons.size() - 1 - k];
        if (image && m_iconDatabase) {
            image->SetSprite(m_iconDatabase->GetIcon(type));
        }
        // One label serves all the boosters and shows the greatest amount: 3, 2 and 2 give "x3".
        largest = std::max(largest, amount);
        // Counts the booster even where its picture or the icon database is missing, so the amount
        // label still appears.
        ++k;
    }
    if (m_boosterQuantity) {
        // A sale of coins alone shows no booster amount.
        m_boosterQuantity->GetNode()->SetActive(k > 0);
        m_boosterQuantity->SetText(fmt::format("x{}", largest));
    }
    if (m_discountText) {
        m_discountText->SetText(Localization::GetText(sale.discountKey));
    }
}

void FlashSalePopup::Buy() {
    // A second tap while the store is still working is dropped, as is a tap before SetData has
    // given a sale.
    if (m_isPurchaseStarted || !m_flashSaleIamData) {
        return;
    }
    // Set before the request, because the answer clears it: an answer that arrived within the call
    // would otherwise leave the popup locked.
    m_isPurchaseStarted = true;
    NewPopupService::Instance()->SetLoadingIndicatorVisible(true);
    const std::string productId = m_flashSaleIamData->ProductId();
    CoinStorePopupV2::Purchases().PurchaseProduct(
        productId,
        WhileAlive(this, [this](const std::string& sku, const std::optional<Product>& product, bool isSuccessful,
                                FulfillAction fulfil) { HandlePurchaseProduct(sku, product, isSuccessful, fulfil); }));
    Halvex::Analytics::Store_Event(StoreEffectorEnum::ATTEMPT, productId, m_flashSaleIamData->coins, Placement);
}

void FlashSalePopup::HandlePurchaseProduct(const std::string&, const std::optional<Product>& product, bool isSuccessful,
                                           const FulfillAction& fulfil) {
    m_isPurchaseStarted = false;
    IPopupService* popups = NewPopupService::Instance();
    popups->SetLoadingIndicatorVisible(false);
    // Buy starts no purchase without a sale and nothing here empties the optional, so it holds a
    // value.
    const FlashSaleIAMData& sale = *m_flashSaleIamData;
    const RewardData reward = SaleGoods::FromFlashSale(sale);
    bool reported = false;
    // Reports at most once for each answer: the first call sets the flag and later ones do
    // nothing. Without a product there is no id to report, so nothing is sent.
    const auto report = [&](bool paid) {
        if (product && !std::exchange(reported, true)) {
            SaleGoods::ReportResult(product->id, sale.coins, Placement, paid, FlashSaleIAMData::PurchaseCountKey);
        }
    };
    // The goods are saved before the store hears that they were delivered; the reward sequence only shows them. The
    // purchase counts before the store hears of it too, so that the sale button, which hears of it then, goes.
    const FulfillAction counted = [&report, &fulfil] {
        report(true);
        if (fulfil) {
            fulfil();
        }
    };
    // The checks run from left to right, so the product is read only when there is one. Any result
    // other than NotSaved counts as granted.
    const bool granted =
        isSuccessful && product && SaleGoods::Grant(*product, reward, counted) != PurchaseGrant::Result::NotSaved;
    // Covers the answers for which `counted` did not run, such as a failed purchase; after a
    // report from there it changes nothing.
    report(granted);
    if (granted) {
        // What was bought is not offered again under its goods: the sale goes, and the goods come out alone.
        popups->ClosePopup(this);
        m_rewardPopup = RewardSequencePopup::Open(reward, RewardSequenceType::IAP, ChestType::None, true);
        if (m_rewardPopup) {
            // Clears an earlier subscription of this popup first, so that OnRewardShown runs once
            // even if the same reward popup is used again.
            m_rewardPopup->DoneEvent.RemoveAll(this);
            m_rewardPopup->DoneEvent.Add(this, &FlashSalePopup::OnRewardShown);
        } else {
            // With no reward popup to wait for, the sale ends here; otherwise whoever waits for
            // DoneEvent would wait forever.
            DoneEvent.Invoke();
        }
        return;
    }
    auto* failPopup = popups->GetPopup<ClosePopup>("PurchaseFailPopup");
    if (failPopup == nullptr) {
        DoneEvent.Invoke();
        return;
    }
    m_failPopup = failPopup;
    failPopup->CloseEvent.RemoveAll(this);
    failPopup->CloseEvent.Add(this, &FlashSalePopup::OnFailClosed);
    popups->OpenAndCloseOthers(failPopup);
}

void FlashSalePopup::OnRewardShown() {
    m_rewardPopup->DoneEvent.RemoveAll(this);
    NewPopupService::Instance()->ClosePopup(m_rewardPopup.Get());
    m_rewardPopup = nullptr;
    // Comes last, so that a listener finds the reward popup closed and the reference to it
    // dropped.
    DoneEvent.Invoke();
}

void FlashSalePopup::OnFailClosed() {
    m_failPopup->CloseEvent.RemoveAll(this);
    NewPopupService::Instance()->ClosePopup(m_failPopup.Get());
    m_failPopup = nullptr;
    DoneEvent.Invoke();
}

void FlashSalePopup::OnCloseClicked() {
    ConfirmCancelPopup::OnCloseClicked();
    NewPopupService::Instance()->ClosePopup(this);
    DoneEvent.Invoke();
}

} // namespace Vektal
