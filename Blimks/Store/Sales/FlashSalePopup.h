#pragma once

#include "Blimks/Store/Sales/FlashSale.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "publisher/Purchasing/IPurchaseService.h"

namespace Vektal {

class ClosePopup;
class IconDatabase;
class Image;
class RewardSequencePopup;
class Text;

/// Shows the running flash sale and sells it in place. Every fill counts as one view of the sale.
class FlashSalePopup : public ConfirmCancelPopup, public IPopupSample {
public:
    static constexpr std::string_view Key = "FlashSalePopup";
    /// The text of the coins on sale, with "{0}" for their amount.
    static constexpr std::string_view CoinsKey = "FlashSale_Coins";

    static void Describe(Fields<FlashSalePopup>& fields);

    void OnEnable() override;
    void OnDisable() override;

    void SetData(const FlashSaleIAMData& sale);
    /// Coins and three boosters, without counting a view.
    void FillWithSampleData() override;
    /// Bought, failed or closed; the popup is still open.
    Event<> DoneEvent;

protected:
    void OnCloseClicked() override;

private:
    void Fill(const FlashSaleIAMData& sale);
    void Buy();
    void HandlePurchaseProduct(const std::string& sku, const std::optional<Product>& product, bool isSuccessful,
                               const FulfillAction& fulfil);
    void OnRewardShown();
    void OnFailClosed();

    Ref<Text> m_boosterQuantity;
    Ref<Text> m_coinAmount;
    Ref<Text> m_discountText;
    Ref<IconDatabase> m_iconDatabase;
    std::vector<Ref<Image>> m_boosterIcons;
    Ref<Button> m_buyButton;
    std::optional<FlashSaleIAMData> m_flashSaleIamData;
    Ref<RewardSequencePopup> m_rewardPopup;
    Ref<ClosePopup> m_failPopup;
    bool m_isPurchaseStarted = false;
};

} // namespace Vektal
