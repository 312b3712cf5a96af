/*
 * Shows one special sale as a bundle button in the coin store. TransformSaleToStoreItemData comes
 * first: it keeps a copy of the sale, which the other methods draw from, and returns the item that
 * describes it. SetTitleAndTime then fills the picture, prices and labels, and Update starts a
 * once-a-second countdown when both the label and m_storeItemData are there. The countdown ends
 * with the sale or when the button is disabled.
 */
#include "Blimks/Store/Sales/SpecialSaleStoreButton.h"

#include "Blimks/Store/CoinStore/CoinStorePopupV2.h"
#include "Blimks/Store/Sales/SpecialSale.h"
#include "BubbleShooterFramework/Deferred/TPImageEx.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/Util/Clock.h"

namespace Vektal {

void SpecialSaleStoreButton::Describe(Fields<SpecialSaleStoreButton>& fields) {
    fields.Base<CoinStoreButtonBundleV2>();
    fields.Add("m_tittleLabel", &SpecialSaleStoreButton::m_tittleLabel);
    fields.Add("m_timerTextKey", &SpecialSaleStoreButton::m_timerTextKey);
    fields.Add("m_backgroundImage", &SpecialSaleStoreButton::m_backgroundImage);
    fields.Add("m_labelPrefix", &SpecialSaleStoreButton::m_labelPrefix);
}

void SpecialSaleStoreButton::Start() {
    // A view filled while hidden wakes its picture only now, which would hide it again.
    SetBackground();
}

void SpecialSaleStoreButton::SetBackground() {
    // Start may run before a sale has been given, and then there is nothing to draw.
    if (specialSale) {
        SpecialSaleViews::SetBackground(m_backgroundImage.Get(), specialSale->storeBackGroundImageUrl,
                                        specialSale->storeBackGroundTextUrl, specialSale->storeBackGroundNameUrl,
                                        false);
    }
}

void SpecialSaleStoreButton::OnDisable() {
    m_tick.Stop();
    // Cleared so that Update starts a new countdown when the button is enabled again; a stopped
    // routine does not resume by itself.
    isCounting = false;
    CoinStoreButtonBundleV2::OnDisable();
}

void SpecialSaleStoreButton::Update() {
    // The flag keeps this to one routine, not one per frame. It stays set after Tick runs out, so
    // an ended sale is not started again while the button remains enabled.
    if (!isCounting && m_timerTextKey && m_storeItemData) {
        isCounting = true;
        m_tick.Stop();
        m_tick = StartRoutine(Tick());
    }
}

StoreItemData SpecialSaleStoreButton::TransformSaleToStoreItemData(const SpecialSaleData& sale) {
    specialSale = sale;
    // Set on each call, even to an empty id, so a button given a new sale does not keep the
    // previous one's struck-out product.
    SetSlashedSKU(sale.originalSku.empty() ? std::string() : SpecialSaleViews::RegularProductId(sale));
    StoreItemData item(StoreItemData::DataType::BUNDLE);
    item.id = sale.offerId;
    item.saleBanner = sale.shopTemplateId;
    item.saleId = sale.offerId;
    item.boosterQuantityData = sale.GetItemsFromSale();
    item.blimkIdList = sale.npcUnlock;
    item.costumesIdList = sale.costumes;
    item.skuSuffix = sale.sku;
    // A sale of neither kind leaves the item's offer times at their defaults.
    if (sale.isTimeOffer || sale.isGeneralOffer) {
        // A time offer counts from its own startedTime, a general offer from its written
        // startDate. A date that does not parse becomes the earliest possible one, so the sale
        // counts as already begun.
        const DateTime start =
            sale.isTimeOffer
                ? DateTime(sale.startedTime, DateTimeKind::Utc)
                : DateTime::ParseExact(sale.startDate, SpecialSaleData::DATE_FORMAT).value_or(DateTime::MinValue());
        item.limitedTimeOfferStartTime = DateTimeOffset(start.WithKind(DateTimeKind::Utc), TimeSpan());
        item.limitedTimeOfferEndTime = DateTimeOffset(sale.EndTime(), TimeSpan());
    }
    return item;
}

void SpecialSaleStoreButton::SetTitleAndTime() {
    if (!specialSale) {
        return;
    }
    SetBackground();
    if (Node* container = slashedPriceContainer(); container != nullptr && slashedPriceText() != nullptr) {
        // No regular product, or one without a price, gives an empty string, and the whole
        // struck-out block is hidden.
        const std::string price = SlashedSKU().empty() ? std::string() : StoreProductPrice(SlashedSKU());
        container->SetActive(!price.empty());
        if (!price.empty()) {
            slashedPriceText()->SetText(price);
        }
    }
    if (m_tittleLabel) {
        m_tittleLabel->SetText(Localization::GetText(specialSale->titleLocalization));
    }
    if (m_timerTextKey) {
        SetTimer();
    }
}

void SpecialSaleStoreButton::SetTimer() {
    // Reads the end time from the store item, not from the sale, so m_storeItemData must be set
    // before this runs.
    const TimeSpan left = m_storeItemData->limitedTimeOfferEndTime.UtcDateTime() - Clock::UtcNow();
    m_timerTextKey->SetText(Localization::GetText(m_labelPrefix) + " " + CountdownText(left));
}

Routine SpecialSaleStoreButton::Tick() {
    // Refreshed every second while the sale runs; the label stays as it is once it has ended.
    while (specialSale && Clock::UtcNow() < specialSale->EndTime()) {
        // Written before the wait, so the label is right at once. With 2.5 seconds left it is
        // written at about 2.5, 1.5 and 0.5, and then the loop ends.
        SetTimer();
        co_await Seconds(1);
    }
}

} // namespace Vektal
