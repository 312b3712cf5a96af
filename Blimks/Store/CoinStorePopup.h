#pragma once

#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "publisher/Purchasing/IPurchaseService.h"

#include <deque>

namespace Vektal {

class IconDatabase;
class Image;
class Text;

/// One coin pack of the game constants' table, with its coins, price, discount, extra goods and sale badge. A tap
/// reports its product id.
class BlimkPurchasingButton : public Component {
public:
    static void Describe(Fields<BlimkPurchasingButton>& fields);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    [[nodiscard]] const std::string& Sku() const { return m_defaultSku; }
    void SetSku(std::string sku) { m_defaultSku = std::move(sku); }
    [[nodiscard]] bool Interactable() const;
    void SetInteractable(bool interactable);
    void UpdateDisplay();

    [[nodiscard]] static std::string GetFormattedCoinQuantity(int quantity);
    /// The badge picture of a banner key, or empty for none.
    [[nodiscard]] static std::string BadgeFor(std::string_view banner);

    Event<std::string> Clicked;

private:
    void HandleButtonClick();

    bool m_isHeroImage = false;
    Ref<Text> m_coinQuantityText;
    Ref<Text> m_localizedPriceText;
    Ref<Text> m_localizedDiscountText;
    Ref<Image> m_saleBanner;
    Ref<Node> m_rewardIcon;
    std::string m_defaultSku;
    Ref<const IconDatabase> m_iconDb;
    Ref<Node> m_bundledBoosterObject;
    Ref<Image> m_bundledBoosterImage;
    Ref<Text> m_bundledBoosterQty;
    Ref<Node> m_bundledBlimkberryObject;
    Ref<Text> m_bundledBlimkberryQty;
    bool reportedNoPrice = false;
    bool reportedPurchaseServiceDisabled = false;
    Ref<Button> m_button;
};

/// The older coin store: six coin packs in one of two grids, chosen by the layout cohort. It runs the purchase itself
/// and grants a pack's coins, berries and boosters on a later frame, once for each transaction.
class CoinStorePopup : public ClosePopup, public IPopupSample {
public:
    static constexpr std::size_t ButtonCount = 6;

    static void Describe(Fields<CoinStorePopup>& fields);

    void Awake() override;
    void Update() override;
    void FillWithSampleData() override {}

    /// A granted purchase's product id.
    Event<std::string> PurchaseSuccessful;
    /// The product id and "Error" or "nullProduct".
    Event<std::string, std::string> PurchaseFailed;

    [[nodiscard]] bool isInTransaction() const { return m_isInTransaction; }
    void SetIsInTransaction(bool inTransaction);
    [[nodiscard]] const std::vector<Ref<BlimkPurchasingButton>>& Buttons() const { return m_buttons; }

protected:
    void OnIntroStart() override;
    void OnIntroEnd() override;
    void OnOutroStart() override;
    void OnCloseClicked() override;

private:
    struct PurchaseResult {
        std::string Sku;
        std::optional<Product> product;
        bool WasSuccessful = false;
        FulfillAction RunAfterFulfilling;
    };

    void LayOut();
    void HandlePurchase(const std::string& sku);
    void HandleResult(PurchaseResult result);
    void Process(PurchaseResult result);

    Ref<Node> m_header;
    Ref<Node> m_background;
    std::vector<Ref<Node>> m_buttonGrids;
    std::vector<Ref<BlimkPurchasingButton>> m_buttons;
    bool m_isInTransaction = false;
    std::deque<PurchaseResult> purchaseResultQueue;
    std::string currentlyPurchasingSku;
};

} // namespace Vektal
