/*
 * Shows a special sale as a popup, a home button and a block within the level flow, and carries
 * out its purchase. The views keep a copy of the sale data and draw it with shared helpers,
 * clearing old entries before adding new ones. The popup and the block buy through a common buyer,
 * which grants the goods, notes the offer in the record and then reports one yes or no to its
 * view. After a purchase the offer's id goes out through static events, and the home button with
 * the same offer removes itself.
 */
#include "Blimks/Store/Sales/SpecialSale.h"

#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Store/CoinStore/CoinStoreBundleButton.h"
#include "Blimks/Store/CoinStore/CoinStorePopupV2.h"
#include "Blimks/Store/PurchaseCompletePopup.h"
#include "Blimks/Store/Sales/SaleGoods.h"
#include "BubbleShooterFramework/Deferred/TPImageEx.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Log.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Clock.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Store/StoreItemData.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/BlimkThumbnailIconDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Saves/BlimksSaveService.h"

#include <fmt/format.h>

namespace Vektal {
namespace {

constexpr std::string_view HomeButtonPrefab = "Store/Sales/SaleHomeButton";

IPopupService* Popups() {
    return NewPopupService::Instance();
}

// An empty key leaves the label with the text it has.
void SetText(Text* text, const std::string& key) {
    if (text != nullptr && !key.empty()) {
        text->SetText(Localization::GetText(key));
    }
}

} // namespace

// What the views share

std::string SpecialSaleViews::ProductId(const SpecialSaleData& sale) {
    return CoinStorePopupV2::ProductId(sale.sku);
}

std::string SpecialSaleViews::RegularProductId(const SpecialSaleData& sale) {
    return CoinStorePopupV2::ProductId(sale.originalSku);
}

// Keeps the first `keep` children and destroys the rest. With 4 children and keep 1, the child at
// index 1 goes three times, as the next one moves into its place each time. That needs
// DestroyImmediate: a deferred removal would leave the count unchanged. The limit of 100 bounds
// the loop in any case.
void SpecialSaleViews::RemoveEntries(Node* container, int keep) {
    if (container == nullptr) {
        return;
    }
    for (int removed = 0; container->ChildCount() > keep && removed < 100; ++removed) {
        DestroyImmediate(container->Child(keep));
    }
}

// Only adds entries, so the caller clears the container first. Without a template, container or
// catalogue nothing is drawn.
void SpecialSaleViews::DrawCharacters(const SpecialSaleData& sale, const CoinStoreButtonBundleItem* characterTemplate,
                                      Node* container, const BlimkThumbnailIconDatabase* thumbnails) {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    if (characterTemplate == nullptr || container == nullptr || catalogue == nullptr) {
        return;
    }
    for (const std::string& id : sale.npcUnlock) {
        const BlimkData* blimk = catalogue->TryGetBlimkData(id);
        // An id that the catalogue does not know is skipped, and the other characters are still
        // drawn.
        if (blimk == nullptr) {
            continue;
        }
        Node* copy = Clone(*characterTemplate->GetNode(), container);
        // The copy is switched on explicitly, so the template itself may be kept inactive in the
        // layout.
        copy->SetActive(true);
        auto* entry = copy->GetComponent<CoinStoreButtonBundleItem>();
        if (thumbnails != nullptr) {
            entry->SetSprite(thumbnails->GetSprite(id), false);
        }
        // The quantity label carries the character's name, since a character has no amount.
        entry->SetQuantity(Localization::GetText(blimk->nameLocalizationId));
    }
}

void SpecialSaleViews::DrawGoods(const BoosterAmounts& goods, const CoinStoreButtonBundleItem* goodsTemplate,
                                 Node* container, const IconDatabase* icons) {
    if (goodsTemplate == nullptr || container == nullptr) {
        return;
    }
    for (const auto& [type, amount] : goods) {
        Node* copy = Clone(*goodsTemplate->GetNode(), container);
        copy->SetActive(true);
        auto* entry = copy->GetComponent<CoinStoreButtonBundleItem>();
        if (icons != nullptr) {
            entry->SetSprite(icons->GetIcon(type), false);
        }
        const std::string number = Localization::ConvertInt(amount);
        // Unlimited hearts are measured in hours: an amount of 2 reads "2" followed by the
        // localized abbreviation, while 2 of any other type reads "x2".
        entry->SetQuantity(type == BoosterType::UnlimitedHearts
                               ? fmt::format("{}{}", number, Localization::GetText("HoursAbbreviation"))
                               : fmt::format("x{}", number));
    }
}

void SpecialSaleViews::SetBackground(TPImageEx* image, const std::string& imageUrl, const std::string& textUrl,
                                     const std::string& nameUrl, bool switchOn) {
    if (image == nullptr) {
        return;
    }
    // Without an address the image goes back to its own picture and is disabled, so nothing of an
    // earlier sale stays visible.
    if (imageUrl.empty()) {
        image->ShowOwnPicture();
        image->SetEnabled(false);
        return;
    }
    // Enables an image again that an earlier sale without an address had disabled.
    if (switchOn) {
        image->SetEnabled(true);
    }
    // The addresses must be set first, as DownloadImage takes none itself.
    image->SetData(imageUrl, textUrl, nameUrl);
    image->DownloadImage();
}

// A product counts as sellable only when the store returns a price for it. The empty sku is ruled
// out first, so no product id is built from it.
bool SpecialSaleViews::IsPriced(const SpecialSaleData& sale) {
    return !sale.sku.empty() && CoinStorePopupV2::Purchases().GetProductPrice(ProductId(sale)).has_value();
}

// The two cases differ: a sale without a sku leaves the label as it is, while a sku that the store
// has no price for empties it, so that no other sale's price remains.
void SpecialSaleViews::SetPrices(const SpecialSaleData& sale, Text* price, Text* oldPrice) {
    IPurchaseService& purchases = CoinStorePopupV2::Purchases();
    if (price != nullptr && !sale.sku.empty()) {
        price->SetText(purchases.GetProductPrice(ProductId(sale)).value_or(""));
    }
    if (oldPrice != nullptr && !sale.originalSku.empty()) {
        oldPrice->SetText(purchases.GetProductPrice(RegularProductId(sale)).value_or(""));
    }
}

void SpecialSaleViews::SetTexts(const SpecialSaleData& sale, Text* title, Text* main, Text* secondary) {
    SetText(title, sale.titleLocalization);
    SetText(main, sale.mainTextLocalization);
    SetText(secondary, sale.secondaryTextLocalization);
}

// Returns null when the popup cannot be found, and `closed` is then never called, so a caller that
// waits for the closing must handle null itself. `closed` is a plain function pointer and captures
// nothing; it reaches its view through the component passed to it.
ClosePopup* SpecialSaleViews::OpenFailPopup(const Component& owner, bool closeOthers, void (*closed)(Component&)) {
    auto* popup = Popups()->GetPopup<ClosePopup>("PurchaseFailPopup");
    if (popup == nullptr) {
        return nullptr;
    }
    // The event needs a mutable listener. The callers pass themselves from non-const methods, so
    // the object behind the reference is not const.
    Component& listener = const_cast<Component&>(owner);
    // The popup is reused, and a handler left from an earlier failure would otherwise run a second
    // time.
    popup->CloseEvent.RemoveAll(&listener);
    popup->CloseEvent.Add(&listener, [&listener, closed] { closed(listener); });
    if (closeOthers) {
        Popups()->OpenAndCloseOthers(popup);
    } else {
        Popups()->OpenAndGoToFrontOfQueue(popup);
    }
    return popup;
}

// The purchase

void SpecialSaleBuyer::Buy(const Component& owner, const SpecialSaleData& sale, Done done, MakeReward makeReward,
                           Note alsoNote) {
    // One purchase at a time: further taps are ignored until the store's answer clears the flag.
    if (m_isPurchaseStarted) {
        return;
    }
    // Flag and indicator are set before the store is asked. If it answered within the call,
    // setting them afterwards would leave both on with no purchase running.
    m_isPurchaseStarted = true;
    Popups()->SetLoadingIndicatorVisible(true);
    const std::string productId = SpecialSaleViews::ProductId(sale);
    // The sale is captured by value, so new data in the view during the purchase does not change
    // what is granted. The buyer itself is captured by pointer, hence the owner must be the
    // component that holds it, as WhileAlive watches the owner.
    CoinStorePopupV2::Purchases().PurchaseProduct(
        productId,
        WhileAlive(&owner, [this, sale, done = std::move(done), makeReward = std::move(makeReward),
                            alsoNote = std::move(alsoNote)](const std::string&, const std::optional<Product>& product,
                                                            bool isSuccessful, FulfillAction fulfil) {
            m_isPurchaseStarted = false;
            Popups()->SetLoadingIndicatorVisible(false);
            // A view may supply its own reward; it is built when the answer comes, not when the
            // purchase starts.
            const RewardData reward = makeReward ? makeReward() : SaleGoods::FromSpecialSale(sale);
            // Three things make a purchase granted: the store's success, a product, and a grant
            // that was saved. The offer is marked as bought inside that same save, so goods and
            // mark cannot be stored apart.
            const bool granted =
                isSuccessful && product && SaleGoods::Grant(*product, reward, fulfil, [&](BlimksPlayerData& record) {
                                               if (alsoNote) {
                                                   alsoNote(record);
                                               }
                                               record.BuySpecialSale(sale.offerId);
                                           }) != PurchaseGrant::Result::NotSaved;
            // An answer without a product has no id to report. With one, the granted flag is
            // reported, so a paid purchase whose grant was not saved is logged as failed and does
            // not raise the count.
            if (product) {
                SaleGoods::ReportResult(product->id, sale.coinsAmount, SpecialSaleViews::Placement, granted,
                                        SpecialSaleViews::PurchaseCountKey);
            }
            // Comes last, when the flag and the indicator are already cleared, so the view may
            // start a new attempt from here.
            done(granted);
        }));
    // Ignored repeat taps have returned above and log no attempt.
    Halvex::Analytics::Store_Event(StoreEffectorEnum::ATTEMPT, productId, sale.coinsAmount,
                                   SpecialSaleViews::Placement);
}

// The sale popup

void SpecialSalePopup::Describe(Fields<SpecialSalePopup>& fields) {
    fields.Base<ConfirmCancelPopup>();
    fields.Add("m_titleText", &SpecialSalePopup::m_titleText);
    fields.Add("m_mainText", &SpecialSalePopup::m_mainText);
    fields.Add("m_secondaryText", &SpecialSalePopup::m_secondaryText);
    fields.Add("m_priceText", &SpecialSalePopup::m_priceText);
    fields.Add("m_oldPriceText", &SpecialSalePopup::m_oldPriceText);
    fields.Add("m_timerText", &SpecialSalePopup::m_timerText);
    fields.Add("m_backgroundImage", &SpecialSalePopup::m_backgroundImage);
    fields.Add("m_buyButton", &SpecialSalePopup::m_buyButton);
    fields.Add("itemsTemplatesContent", &SpecialSalePopup::itemsTemplatesContent);
    fields.Add("blimkTemplatesContent", &SpecialSalePopup::blimkTemplatesContent);
    fields.Add("bigItemsTemplatesContent", &SpecialSalePopup::bigItemsTemplatesContent);
    fields.Add("bigBlimkTemplatesContent", &SpecialSalePopup::bigBlimkTemplatesContent);
    fields.Add("itemTemplate", &SpecialSalePopup::itemTemplate);
    fields.Add("blimkTemplate", &SpecialSalePopup::blimkTemplate);
    fields.Add("m_iconDatabase", &SpecialSalePopup::m_iconDatabase);
    fields.Add("m_blimkThumbnailDatabase", &SpecialSalePopup::m_blimkThumbnailDatabase);
}

void SpecialSalePopup::OnEnable() {
    ConfirmCancelPopup::OnEnable();
    Listen(m_buyButton, &SpecialSalePopup::Buy);
}

void SpecialSalePopup::OnDisable() {
    // Undone in reverse order of OnEnable: the own listener goes before the base class cleans up.
    StopListening(m_buyButton, &SpecialSalePopup::Buy);
    ConfirmCancelPopup::OnDisable();
}

// Keeps its own copy, so the caller's sale may go away while the popup is open.
void SpecialSalePopup::SetData(const SpecialSaleData& sale) {
    m_specialSaleData = sale;
    SetPopUpData();
}

// Fills the popup without the store or the record. The sale runs for 90 minutes from now.
void SpecialSalePopup::FillWithSampleData() {
    SpecialSaleData sale;
    sale.offerId = "sample";
    sale.isTimeOffer = true;
    sale.startedTime = Clock::UtcNow().Ticks();
    sale.durationInMinutes = 90;
    sale.titleLocalization = "SpecialSale_Welcome";
    sale.mainTextLocalization = "SpecialSale_WelcomeText";
    sale.secondaryTextLocalization = "SpecialSale_WelcomeHint";
    sale.coinsAmount = 3000;
    sale.blimkBerriesAmount = 500;
    sale.superFillAmount = 2;
    sale.rainbowBubbleAmount = 2;
    sale.npcUnlock = {"TumbelBlimk"};
    SetData(sale);
    // The sample names no sku, so its prices are written by hand, and only after SetData, which
    // redraws the popup.
    if (m_priceText) {
        m_priceText->SetText("$4.99");
    }
    if (m_oldPriceText) {
        m_oldPriceText->SetText("$5.99");
    }
}

// Can run repeatedly on the same popup, once for each sale given to it; without data it leaves the
// popup alone.
void SpecialSalePopup::SetPopUpData() {
    if (!m_specialSaleData) {
        return;
    }
    const SpecialSaleData& sale = *m_specialSaleData;
    SpecialSaleViews::SetTexts(sale, m_titleText.Get(), m_mainText.Get(), m_secondaryText.Get());
    SpecialSaleViews::SetBackground(m_backgroundImage.Get(), sale.backGroundImageUrl, sale.backGroundTextUrl,
                                    sale.backGroundNameUrl, false);
    const BoosterAmounts goods = sale.GetItemsFromSale();
    // All four containers are cleared, since the sale before may have used the other size.
    for (const Ref<Node>& container :
         {itemsTemplatesContent, blimkTemplatesContent, bigItemsTemplatesContent, bigBlimkTemplatesContent}) {
        SpecialSaleViews::RemoveEntries(container.Get());
    }
    // More than 4 entries in total select the large layout. Three kinds of goods and one character
    // make 4 and stay small; one costume on top makes 5 and switches to large.
    if (!goods.empty()) {
        // The costumes are not shown here, but they make room for themselves.
        m_isLarge = goods.size() + sale.npcUnlock.size() + sale.costumes.size() > 4;
        // Exactly the two containers of the chosen size are switched on. An unset one is skipped.
        for (const auto& [container, large] :
             {std::pair{itemsTemplatesContent, false}, std::pair{blimkTemplatesContent, false},
              std::pair{bigItemsTemplatesContent, true}, std::pair{bigBlimkTemplatesContent, true}}) {
            if (container) {
                container->SetActive(large == m_isLarge);
            }
        }
        SpecialSaleViews::DrawCharacters(sale, blimkTemplate.Get(),
                                         (m_isLarge ? bigBlimkTemplatesContent : blimkTemplatesContent).Get(),
                                         m_blimkThumbnailDatabase.Get());
        SpecialSaleViews::DrawGoods(goods, itemTemplate.Get(),
                                    (m_isLarge ? bigItemsTemplatesContent : itemsTemplatesContent).Get(),
                                    m_iconDatabase.Get());
    }
    SpecialSaleViews::SetPrices(sale, m_priceText.Get(), m_oldPriceText.Get());
}

// The timer starts only after the intro. Stopping the old one first leaves a single routine on the
// label when the popup is opened again. RunTimer relies on both tests made here.
void SpecialSalePopup::OnIntroEnd() {
    ConfirmCancelPopup::OnIntroEnd();
    if (m_timerText && m_specialSaleData) {
        m_timer.Stop();
        m_timer = StartRoutine(RunTimer());
    }
}

Routine SpecialSalePopup::RunTimer() {
    // The end is read once, so new data given during the run does not move this timer; the next
    // intro starts one with the new end.
    const DateTime end = m_specialSaleData->EndTime();
    while (Clock::UtcNow() < end) {
        m_timerText->SetText(Localization::GetText("Shop_LTO_Expired") + " " + CountdownText(end - Clock::UtcNow()));
        co_await Seconds(1);
    }
}

void SpecialSalePopup::Buy() {
    if (m_specialSaleData) {
        m_buyer.Buy(*this, *m_specialSaleData, [this](bool granted) { OnBought(granted); });
    }
}

// On failure the popup keeps its data, so the offer can still be bought later. On success it shows
// the summary, announces the offer and closes.
void SpecialSalePopup::OnBought(bool granted) {
    if (!granted) {
        // The fail popup is kept in a member because the handler captures nothing and can reach it
        // only through the view.
        m_failPopup = SpecialSaleViews::OpenFailPopup(*this, true, [](Component& self) {
            auto& popup = static_cast<SpecialSalePopup&>(self);
            popup.m_failPopup->CloseEvent.RemoveAll(&popup);
            Popups()->ClosePopup(popup.m_failPopup.Get());
            popup.m_failPopup = nullptr;
        });
        return;
    }
    const SpecialSaleData& sale = *m_specialSaleData;
    StoreItemData summary(StoreItemData::DataType::BUNDLE);
    summary.boosterQuantityData = sale.GetItemsFromSale();
    summary.blimkIdList = sale.npcUnlock;
    // The summary is optional: without that popup the sale is still announced and closed below.
    if (auto* complete = Popups()->GetPopup<PurchaseCompletePopup>(SpecialSaleViews::CompletePopupKey)) {
        complete->SetData(summary);
        // Leaves just this purchase's handler on the reused popup.
        complete->CloseEvent.RemoveAll(this);
        complete->CloseEvent.Add(this, [complete] { Popups()->ClosePopup(complete); });
        Popups()->OpenAndGoToFrontOfQueue(complete);
    }
    // Copied before the event, because `sale` refers to the member and a listener that gives this
    // popup new data would change it.
    const std::string offerId = sale.offerId;
    DoneEvent.Invoke(offerId);
    Popups()->ClosePopup(this);
}

void SpecialSalePopup::OnCloseClicked() {
    ConfirmCancelPopup::OnCloseClicked();
    // Closing without buying ends the timer and empties the containers, so the next sale opens on
    // clean ones.
    m_timer.Stop();
    for (const Ref<Node>& container :
         {itemsTemplatesContent, blimkTemplatesContent, bigItemsTemplatesContent, bigBlimkTemplatesContent}) {
        SpecialSaleViews::RemoveEntries(container.Get());
    }
    Popups()->ClosePopup(this);
}

// The home button

void SpecialSaleHomeButton::Describe(Fields<SpecialSaleHomeButton>& fields) {
    fields.Add("button", &SpecialSaleHomeButton::button);
    fields.Add("m_buttonImage", &SpecialSaleHomeButton::m_buttonImage);
    fields.Add("m_timerLabel", &SpecialSaleHomeButton::m_timerLabel);
    fields.Add("m_titleLabel", &SpecialSaleHomeButton::m_titleLabel);
    fields.Add("m_tapButton", &SpecialSaleHomeButton::m_tapButton);
    fields.Method("ClickBehaviour", &SpecialSaleHomeButton::ClickBehaviour);
}

// Creates one home button under the parent for each running sale that is placed on the home
// screen. It does not look for buttons made earlier, so a second call on the same parent adds
// another set.
void SpecialSaleHomeButton::CreateForCurrentSales(Node* parent) {
    BlimksSaveService* saves = BlimksSaveService::Instance();
    if (parent == nullptr || saves == nullptr) {
        return;
    }
    BlimksPlayerData& record = saves->GetPlayerData();
    const auto unstarted = [&] {
        return std::ranges::count(record.GetAllSpecialSales(), SpecialSaleData::NotStarted,
                                  &SpecialSaleData::startedTime);
    };
    // Listing the current sales can start timed ones, which shows only as a smaller number of
    // unstarted sales. With 3 before and 2 after, one has just started and its time must be saved.
    const auto waiting = unstarted();
    std::vector<SpecialSaleData> sales = record.GetAllCurrentSpecialSales();
    if (unstarted() != waiting) {
        // A timed sale counts from its first listing, also after a restart.
        saves->Save(false);
    }
    // Sales for other places are dropped, and so are those that the listing has not started, as
    // they have no end to count down to.
    std::erase_if(sales, [](const SpecialSaleData& sale) {
        return !sale.isHomePlacement || sale.startedTime == SpecialSaleData::NotStarted;
    });
    // Highest priority first, but each button is then put at index 0 and pushes the earlier ones
    // back. Priorities 5, 3 and 1 therefore end up in child order 1, 3, 5.
    std::ranges::stable_sort(sales, std::greater{}, &SpecialSaleData::homeElementPriority);
    for (const SpecialSaleData& sale : sales) {
        auto* button = Instantiate<SpecialSaleHomeButton>(Prefab::Load(HomeButtonPrefab), parent);
        button->GetNode()->SetSiblingIndex(0);
        // The data must be there before Init, which returns at once without it.
        button->SetData(sale);
        button->Init();
    }
}

// A sale can be bought in the popup or in a level's block, and each announces it through its own
// event.
void SpecialSaleHomeButton::OnEnable() {
    SpecialSalePopup::DoneEvent.Add(this, &SpecialSaleHomeButton::OnSaleBought);
    SpecialSaleViews::BoughtInPlace.Add(this, &SpecialSaleHomeButton::OnSaleBought);
}

void SpecialSaleHomeButton::OnDisable() {
    SpecialSalePopup::DoneEvent.RemoveAll(this);
    SpecialSaleViews::BoughtInPlace.RemoveAll(this);
}

// Draws the picture and the title first, then decides whether the button may be seen: not for a
// sale without home placement, and otherwise only with a price.
void SpecialSaleHomeButton::Init() {
    if (!saleData) {
        return;
    }
    SpecialSaleViews::SetBackground(m_buttonImage.Get(), saleData->homeButtonImageUrl, saleData->homeButtonTextUrl,
                                    saleData->homeButtonNameUrl, true);
    if (m_titleLabel) {
        m_titleLabel->SetId(saleData->titleLocalization);
    }
    if (!button || !saleData->isHomePlacement) {
        if (button) {
            button->SetActive(false);
        }
        return;
    }
    // No button leads to a sale that the store cannot sell: while the store knows no price for it, offline or
    // before its products have come, the button stands aside, and it comes with the price.
    if (SpecialSaleViews::IsPriced(*saleData)) {
        Show();
    } else {
        button->SetActive(false);
        ShowOncePriced();
    }
}

// Needs `button` to be set, which Init has tested on both ways here. The button is switched on
// first, because the countdown runs only while it is active.
void SpecialSaleHomeButton::Show() {
    button->SetActive(true);
    if (m_timerLabel) {
        m_countdown.Stop();
        m_countdown = StartRoutine(Countdown());
    }
}

// Waits beside the game without holding up Init. The Ref notices when the component is destroyed,
// and the wait ends in that case too instead of running on.
Task<> SpecialSaleHomeButton::ShowOncePriced() {
    const Ref<SpecialSaleHomeButton> self = this;
    // Remembered from before the wait: if the button has been given another sale meanwhile, this
    // task does nothing, and the new sale's own Init decides.
    const std::string offerId = saleData->offerId;
    co_await Until([self] { return !self || !self->saleData || SpecialSaleViews::IsPriced(*self->saleData); });
    // Gone with its scene, or bought meanwhile in a level's popup.
    if (self && saleData && saleData->offerId == offerId && !m_bought) {
        Show();
    }
}

// Relies on Show having tested the label. When the time is up it writes the last text, hides the
// button and ends; if something else hides the button, the loop ends at the next check.
Routine SpecialSaleHomeButton::Countdown() {
    const DateTime end = saleData->EndTime();
    while (button && button->IsActiveSelf()) {
        const TimeSpan left = end - Clock::UtcNow();
        m_timerLabel->SetText(CountdownText(left));
        if (left.TotalSeconds() <= 0) {
            button->SetActive(false);
            co_return;
        }
        co_await Seconds(1);
    }
}

void SpecialSaleHomeButton::ClickBehaviour() {
    if (!saleData) {
        return;
    }
    // The first flag that is set wins: the popup before the collection shop, the shop before the
    // collection. A sale with none of them does nothing on a tap.
    if (saleData->mustShowGamePopUp) {
        auto* popup = Popups()->GetPopup<SpecialSalePopup>(SpecialSaleViews::PopupKey);
        if (popup == nullptr) {
            Log::Error("No SpecialSale Pop up found");
            return;
        }
        popup->SetData(*saleData);
        Popups()->OpenAndGoToFrontOfQueue(popup);
    } else if (saleData->mustShowInCollectionShop) {
        OnOpenShopSelected.Invoke();
    } else if (saleData->isBlimkCollectionPlacement) {
        OnOpenCollectionSelected.Invoke();
    }
}

// Every home button hears of every purchase, hence the comparison of ids. The bought flag keeps a
// pending ShowOncePriced from bringing the button back.
void SpecialSaleHomeButton::OnSaleBought(const std::string& offerId) {
    if (saleData && saleData->offerId == offerId) {
        m_bought = true;
        GetNode()->SetActive(false);
    }
}

// The level block

void SpecialSaleLevelInfo::Describe(Fields<SpecialSaleLevelInfo>& fields) {
    fields.Add("m_titleText", &SpecialSaleLevelInfo::m_titleText);
    fields.Add("m_mainText", &SpecialSaleLevelInfo::m_mainText);
    fields.Add("m_secondaryText", &SpecialSaleLevelInfo::m_secondaryText);
    fields.Add("m_priceText", &SpecialSaleLevelInfo::m_priceText);
    fields.Add("m_oldPriceText", &SpecialSaleLevelInfo::m_oldPriceText);
    fields.Add("m_backgroundImage", &SpecialSaleLevelInfo::m_backgroundImage);
    fields.Add("itemsTemplatesContent", &SpecialSaleLevelInfo::itemsTemplatesContent);
    fields.Add("blimkTemplatesContent", &SpecialSaleLevelInfo::blimkTemplatesContent);
    fields.Add("m_buyButton", &SpecialSaleLevelInfo::m_buyButton);
    fields.Add("m_iconDatabase", &SpecialSaleLevelInfo::m_iconDatabase);
    fields.Add("m_thumbnailDatabase", &SpecialSaleLevelInfo::m_thumbnailDatabase);
    fields.Add("itemTemplate", &SpecialSaleLevelInfo::itemTemplate);
    fields.Add("blimkTemplate", &SpecialSaleLevelInfo::blimkTemplate);
}

// Asks for the background again when the data came before Start; data that comes later gets it
// through SetElement.
void SpecialSaleLevelInfo::Start() {
    if (m_specialSaleData) {
        SpecialSaleViews::SetBackground(m_backgroundImage.Get(), m_specialSaleData->levelInfoImageUrl,
                                        m_specialSaleData->levelInfoTextUrl, m_specialSaleData->levelInfoNameUrl, true);
    }
}

void SpecialSaleLevelInfo::OnEnable() {
    if (m_buyButton) {
        m_buyButton->ClickEvent.Add(this, &SpecialSaleLevelInfo::Buy);
    }
}

void SpecialSaleLevelInfo::OnDisable() {
    if (m_buyButton) {
        m_buyButton->ClickEvent.RemoveAll(this);
    }
}

void SpecialSaleLevelInfo::SetData(const SpecialSaleData& sale) {
    m_specialSaleData = sale;
    SetElement();
}

void SpecialSaleLevelInfo::CleanContent() {
    SpecialSaleViews::RemoveEntries(itemsTemplatesContent.Get());
    SpecialSaleViews::RemoveEntries(blimkTemplatesContent.Get());
}

// Unlike the popup, this block has a single pair of containers, so the number of entries does not
// change its layout.
void SpecialSaleLevelInfo::SetElement() {
    if (!m_specialSaleData) {
        return;
    }
    const SpecialSaleData& sale = *m_specialSaleData;
    SpecialSaleViews::SetTexts(sale, m_titleText.Get(), m_mainText.Get(), m_secondaryText.Get());
    SpecialSaleViews::SetBackground(m_backgroundImage.Get(), sale.levelInfoImageUrl, sale.levelInfoTextUrl,
                                    sale.levelInfoNameUrl, true);
    // Only this sale's entries: what an earlier one drew would otherwise stay beside them.
    CleanContent();
    if (const BoosterAmounts goods = sale.GetItemsFromSale(); !goods.empty()) {
        SpecialSaleViews::DrawCharacters(sale, blimkTemplate.Get(), blimkTemplatesContent.Get(),
                                         m_thumbnailDatabase.Get());
        SpecialSaleViews::DrawGoods(goods, itemTemplate.Get(), itemsTemplatesContent.Get(), m_iconDatabase.Get());
    }
    SpecialSaleViews::SetPrices(sale, m_priceText.Get(), m_oldPriceText.Get());
}

void SpecialSaleLevelInfo::Buy() {
    if (m_specialSaleData) {
        m_buyer.Buy(*this, *m_specialSaleData, [this](bool granted) { OnBought(granted); });
    }
}

// Each way through ends in DoneEvent, at once or after the last popup, so whoever waits for it can
// go on after a failed purchase as well.
void SpecialSaleLevelInfo::OnBought(bool granted) {
    if (!granted) {
        m_failPopup = SpecialSaleViews::OpenFailPopup(
            *this, false, [](Component& self) { static_cast<SpecialSaleLevelInfo&>(self).OnFailClosed(); });
        // Without a fail popup OnFailClosed would never be called, so the end is announced here.
        if (!m_failPopup) {
            DoneEvent.Invoke();
        }
        return;
    }
    // Granted and saved already: the sequence only shows what came.
    m_rewardPopup = RewardSequencePopup::Open(SaleGoods::FromSpecialSale(*m_specialSaleData), RewardSequenceType::IAP,
                                              ChestType::None, true);
    // The goods are already granted, so a missing reward popup only skips the show; the sale is
    // finished all the same.
    if (!m_rewardPopup) {
        OnRewardShown();
        return;
    }
    m_rewardPopup->DoneEvent.RemoveAll(this);
    m_rewardPopup->DoneEvent.Add(this, &SpecialSaleLevelInfo::OnRewardShown);
}

// Runs after the reward sequence or directly in its absence, hence the test for the popup. The
// listener is removed before the popup closes, so closing cannot lead back here.
void SpecialSaleLevelInfo::OnRewardShown() {
    if (m_rewardPopup) {
        m_rewardPopup->DoneEvent.RemoveAll(this);
        Popups()->ClosePopup(m_rewardPopup.Get());
        m_rewardPopup = nullptr;
    }
    // Copied before the events, whose listeners may give this block other data.
    const std::string offerId = m_specialSaleData->offerId;
    GetNode()->SetActive(false);
    // Home buttons hear of the purchase before DoneEvent lets the level flow go on.
    SpecialSaleViews::BoughtInPlace.Invoke(offerId);
    DoneEvent.Invoke();
}

// Called from the fail popup's CloseEvent. The block stays visible with its data, so the sale is
// still on offer there.
void SpecialSaleLevelInfo::OnFailClosed() {
    m_failPopup->CloseEvent.RemoveAll(this);
    Popups()->ClosePopup(m_failPopup.Get());
    m_failPopup = nullptr;
    DoneEvent.Invoke();
}

} // namespace Vektal
