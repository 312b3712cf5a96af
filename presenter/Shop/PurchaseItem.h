#pragma once

#include "engine/Core/Component.h"
#include "model/Hub/BundleData.h"
#include "platform/Store/IStore.h"

namespace Vektal {

class Button;
class RewardController;
class RewardItem;
class ShopStorePage;
class Text;

/// Hears whether a purchase succeeded, once.
using PurchaseCallback = std::function<void(bool)>;
using PurchaseEvent = Event<Product, PurchaseCallback>;

/// The store's price text, with the currency added if the store left it out.
std::string PriceText(const Product& product);

/// A card of the shop page that sells one bundle. It lives with the page, and can sell while it is inactive.
class PurchaseItem : public Component {
public:
    /// Which of its two rows shows the boosters.
    enum class BoosterType { X3, X4 };
    friend DESCRIBE_ENUM(BoosterType, X3, X4);

    static void Describe(Fields<PurchaseItem>& fields);

    void OnEnable() override;

    /// Does nothing until the store lists the product.
    void Purchase();
    void HandlePurchaseComplete(bool success);
    /// None until the store lists the product.
    [[nodiscard]] std::optional<std::string> GetPriceText() const;
    void UpdatePriceText();
    void ShowRewards() const;

    Ref<BundleData> bundleItem;
    /// The offer under which it is sold, for the purchase history.
    std::string offerId;
    PurchaseEvent OnPurchase;

private:
    BoosterType m_boosterType = BoosterType::X3;
    Ref<ShopStorePage> m_shopStorePage;
    Ref<Button> m_purchaseButton;
    Ref<RewardItem> m_coins;
    Ref<RewardController> m_boostersX3;
    Ref<RewardController> m_boostersX4;
    Ref<Text> m_priceText;
};

class PurchaseBundle : public PurchaseItem {};

/// The bundle that stops interstitials. While there are none to stop, a coin pack stands in its place.
class PurchaseNoAds : public PurchaseBundle {
public:
    static void Describe(Fields<PurchaseNoAds>& fields);

    void OnEnable() override;
    void HideNoAds();

private:
    Ref<Node> m_coinsBundleToActivate;
};

} // namespace Vektal
