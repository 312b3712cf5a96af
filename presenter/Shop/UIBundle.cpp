/*
 * Fills a store widget from a product and turns a click into a purchase request. `Setup` keeps the
 * product in `m_model`, and the click hands it to the listeners of `OnPurchase` with a callback
 * that ends the wait, so `Setup` has to come before the first click.
 */
#include "presenter/Shop/UIBundle.h"

#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "presenter/Shop/ShopStorePage.h"

namespace Vektal {

void UIProduct::Describe(Fields<UIProduct>& fields) {
    fields.Add("icon", &UIProduct::m_icon);
}

void UIProduct::Setup(const BundleData& bundle) {
    m_icon->SetSprite(bundle.Icon);
}

void UIBundle::Describe(Fields<UIBundle>& fields) {
    fields.Add("uiProduct", &UIBundle::m_uiProduct);
    fields.Add("horizontalContentPanel", &UIBundle::m_horizontalContentPanel);
    fields.Add("keyText", &UIBundle::m_keyText);
    fields.Add("priceText", &UIBundle::m_priceText);
    fields.Add("purchaseButton", &UIBundle::m_purchaseButton);
}

void UIBundle::Awake() {
    m_purchaseButton->ClickEvent.Add(this, &UIBundle::Purchase);
}

void UIBundle::Setup(const Product& product) {
    m_model = product;
    m_keyText->SetText(product.localizedTitle);
    // "$4.99" with the code "USD" reads "$4.99 USD".
    m_priceText->SetText(product.localizedPriceString + " " + product.isoCurrencyCode);
    // One picture is added per matching bundle; with no match the panel gets none.
    for (const auto& bundle : HubScriptableObject::Get<BundleList>()->Items) {
        if (bundle->KeyText == product.id) {
            Instantiate<UIProduct>(m_uiProduct, m_horizontalContentPanel)->Setup(*bundle);
        }
    }
}

void UIBundle::Purchase() {
    // Off until the callback comes, on success and failure alike, so that a second click cannot
    // start another purchase meanwhile.
    m_purchaseButton->SetInteractable(false);
    OnPurchase.Invoke(m_model, WhileAlive(this, [this](bool /*success*/) { m_purchaseButton->SetInteractable(true); }));
}

Task<> BundleRowsSample::BuildOnceReady() {
    const Ref<ShopStorePage> page = GetComponent<ShopStorePage>();
    co_await Until([page] { return page->IsStoreReady(); });
    page->StartRoutine(page->CreateUi());
}

} // namespace Vektal
