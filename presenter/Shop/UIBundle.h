#pragma once

#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Core/Task.h"
#include "engine/Data/Prefab.h"
#include "presenter/Shop/PurchaseItem.h"

namespace Vektal {

class Image;

/// The picture of a bundle inside a `UIBundle`.
class UIProduct : public Component {
public:
    static void Describe(Fields<UIProduct>& fields);

    void Setup(const BundleData& bundle);

private:
    Ref<Image> m_icon;
};

/// A widget that `ShopStorePage::CreateUi` builds for one of the store's products. It lives with its row.
class UIBundle : public Component {
public:
    static void Describe(Fields<UIBundle>& fields);

    void Awake() override;

    void Setup(const Product& product);
    void Purchase();

    PurchaseEvent OnPurchase;

private:
    Prefab m_uiProduct;
    Ref<Node> m_horizontalContentPanel;
    Ref<Text> m_keyText;
    Ref<Text> m_priceText;
    Ref<Button> m_purchaseButton;
    Product m_model;
};

/// Has the page beside it build its rows in the popup browser, as no screen of the game does.
class BundleRowsSample : public Component, public IPopupSample {
public:
    void FillWithSampleData() override { BuildOnceReady(); }

private:
    Task<> BuildOnceReady();
};

} // namespace Vektal
