/*
 * Makes the cards of the store's short and long views, places them in their panels and plays their
 * entry and exit. Populate throws away the old cards and builds new ones from the current special
 * sales and the items that the popup has on offer; the intro then checks each card again, lays the
 * view out and staggers the animations. Both views work on the shared list m_buttons, whose order
 * of creation also sets the place and the delay of each card, so Populate has to run before an
 * intro has anything to show. A click on a card goes straight to the popup's
 * HandleCoinStoreButtonClick, and the popup also supplies the items and the place that the long
 * view scrolls to.
 */
#include "Blimks/Store/CoinStore/CoinStoreViews.h"

#include "Blimks/Store/Sales/SpecialSale.h"
#include "Blimks/Store/Sales/SpecialSaleStoreButton.h"

#include "Blimks/Store/CoinStore/CoinStoreButton.h"
#include "Blimks/Store/CoinStore/CoinStorePopupV2.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Canvas.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Layout/LayoutController.h"
#include "engine/UI/Scrolling/ScrollView.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Clock.h"
#include "model/Store/SpecialSaleData.h"
#include "services/Constants/GameConstants.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

namespace {

using DataType = StoreItemData::DataType;

// Seconds between the starts of two neighbouring cards' animations.
constexpr float Stagger = 0.05f;
constexpr float ViewFadeSeconds = 0.2f;
// Besides the pause before the long view scrolls to its target, this is the time that the long
// view stays in sight during its outro; changing it alters both.
constexpr float ScrollWait = 0.3f;
// Column offsets are shares of the panel's width, measured from its centre: in a panel 1000 wide
// the two coin columns stand at -240 and 240, and the outer conversions at -320 and 320.
constexpr float ColumnShare = 0.24f;
constexpr float ConversionShare = 0.32f;
constexpr float ScrollTargetMargin = 20;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// A configured list replaces the fallback as a whole; the two are not merged.
std::vector<std::string> IdsOrDefault(const std::vector<std::string>& ids, std::vector<std::string> fallback) {
    return ids.empty() ? std::move(fallback) : ids;
}

// Counts from 1 up to and including `count`: the stem "PACK" with 3 gives PACK1, PACK2 and PACK3.
// A count of zero gives an empty list.
std::vector<std::string> Numbered(std::string_view stem, int count) {
    std::vector<std::string> ids;
    for (int number = 1; number <= count; ++number) {
        ids.push_back(std::string(stem) + std::to_string(number));
    }
    return ids;
}

} // namespace

bool IsCollectionShop(std::string_view scene) {
    // The minimap's map counts as the village's store too, under the name that it is loaded by.
    return scene == "Collection" || scene == "BlimksMiniMap" || scene == "BlimkMiniMap";
}

// Sorts by slot first and by priority within a slot: slot 1 with priority 5 gives 105, slot 2 with
// priority 0 gives 200. This holds while priorities stay between 0 and 99; a priority of 150 in
// slot 1 would give 250 and come after slot 2. The cast comes before the multiplication, so the
// product is made in 64 bits.
int64_t LtoOrderKey(const StoreItemData& item) {
    return static_cast<int64_t>(item.ltoSlot) * 100 + static_cast<int64_t>(item.ltoSlotPriority);
}

void StoreViewMotion::Describe(Fields<StoreViewMotion>& fields) {
    fields.Add("duration", &StoreViewMotion::duration);
    fields.Add("animatesPosition", &StoreViewMotion::animatesPosition);
    fields.Add("positionEase", &StoreViewMotion::positionEase);
    fields.Add("animatesScale", &StoreViewMotion::animatesScale);
    fields.Add("scaleEase", &StoreViewMotion::scaleEase);
    fields.Add("animatesAlpha", &StoreViewMotion::animatesAlpha);
    fields.Add("alphaEase", &StoreViewMotion::alphaEase);
}

// Shared by both views

void CoinStorePopupView::Describe(Fields<CoinStorePopupView>& fields) {
    fields.Add("m_popupRoot", &CoinStorePopupView::m_popupRoot);
    fields.Add("m_bundleButtonPrefab", &CoinStorePopupView::m_bundleButtonPrefab);
    fields.Add("m_bundleLTOButtonPrefab", &CoinStorePopupView::m_bundleLTOButtonPrefab);
    fields.Add("m_coinButtonPrefab", &CoinStorePopupView::m_coinButtonPrefab);
    fields.Add("m_berryButtonPrefab", &CoinStorePopupView::m_berryButtonPrefab);
    fields.Add("m_specialSaleButtonPrefab", &CoinStorePopupView::m_specialSaleButtonPrefab);
    fields.Add("m_specialSaleButton1resPrefab", &CoinStorePopupView::m_specialSaleButton1resPrefab);
    fields.Add("m_contentPanel", &CoinStorePopupView::m_contentPanel);
    fields.Add("m_bundlesPanel", &CoinStorePopupView::m_bundlesPanel);
    fields.Add("m_canvasGroup", &CoinStorePopupView::m_canvasGroup);
    fields.Add("m_verticalSpacingPerItem", &CoinStorePopupView::m_verticalSpacingPerItem);
    fields.Add("m_verticalSpacingPerSection", &CoinStorePopupView::m_verticalSpacingPerSection);
    fields.Add("m_intro", &CoinStorePopupView::m_intro);
    fields.Add("m_outro", &CoinStorePopupView::m_outro);
}

// Takes the popup's handler off with the same pair of target and method that it was added with.
// Either reference can be empty by then, so both are tested for each card.
void CoinStorePopupView::OnDestroy() {
    for (const Ref<CoinStoreButton>& button : m_buttons) {
        if (button && m_popupRoot) {
            button->OnClicked.Remove(m_popupRoot.Get(), &CoinStorePopupV2::HandleCoinStoreButtonClick);
        }
    }
}

// Sale cards and ordinary cards share the one list, so a single pass removes both. Buttons that
// belong to the scene itself, such as the long view's offers button, are not in it and stay.
void CoinStorePopupView::DestroyButtons() {
    for (const Ref<CoinStoreButton>& button : m_buttons) {
        if (button) {
            Destroy(button->GetNode());
        }
    }
    // Leaves the list empty for the next Populate, which only appends.
    m_buttons.clear();
}

// The lowest priority number comes first, and sales with equal numbers keep the order they came
// in: priorities 3, 1, 1 become 1, 1, 3 with the two ones unswapped. The list is taken by value,
// so the caller's own copy is not reordered.
std::vector<SpecialSaleData> CoinStorePopupView::OrderSaleByPriority(std::vector<SpecialSaleData> sales) {
    std::ranges::stable_sort(sales, {}, &SpecialSaleData::shopElementPriority);
    return sales;
}

// True when exactly one kind of good is in the sale, however much of it: 500 coins alone qualify,
// 500 coins with one extra life do not. A sale that unlocks a character never qualifies, and one
// with no amounts at all gives false and so takes the general card.
bool CoinStorePopupView::isOneResSale(const SpecialSaleData& sale) {
    if (!sale.npcUnlock.empty()) {
        return false;
    }
    const std::array amounts{sale.moreBubblesAmount,   sale.blimkBerriesAmount,       sale.coinsAmount,
                             sale.superFillAmount,     sale.infiniteLivesHoursAmount, sale.colorClearAmount,
                             sale.horizontalZapAmount, sale.verticalZapAmount,        sale.rainbowBubbleAmount,
                             sale.extraLivesAmount,    sale.starShowerAmount};
    return std::ranges::count_if(amounts, [](int amount) { return amount >= 1; }) == 1;
}

// Filters first, then sorts, then makes the cards, so the sales stand in m_buttons by priority. A
// sale needs the flag of this view and one of the two shop flags; the collection flag counts only
// in a village scene, while the gameplay flag is not tied to a scene here.
void CoinStorePopupView::CreateSpecialSalesButtons(const std::vector<SpecialSaleData>& sales) {
    std::vector<SpecialSaleData> kept;
    for (const SpecialSaleData& sale : sales) {
        if (IsForThisView(sale) && ((sale.mustShowInCollectionShop && IsCollectionShop(Scenes::ActiveName())) ||
                                    sale.mustShowInGamePlayShop)) {
            kept.push_back(sale);
        }
    }
    for (const SpecialSaleData& sale : OrderSaleByPriority(std::move(kept))) {
        // Without a prefab for single goods, such a sale falls back to the general sale card.
        const Prefab prefab = isOneResSale(sale) && m_specialSaleButton1resPrefab ? m_specialSaleButton1resPrefab
                                                                                  : m_specialSaleButtonPrefab;
        auto* button = prefab ? Instantiate(prefab, m_bundlesPanel ? m_bundlesPanel.Get() : GetNode())
                                    ->GetComponent<SpecialSaleStoreButton>()
                              : nullptr;
        // Covers both a prefab that is not set and one without the sale component. The sale is
        // skipped and the remaining ones still get their cards.
        if (button == nullptr) {
            Log::Error("(CoinStorePopupView) No sale button for `{}`", sale.offerId);
            continue;
        }
        // The product ids go in before the data and the validation, the same order that
        // SetProductIds and FinishButton give to ordinary cards.
        button->SetSKU(SpecialSaleViews::ProductId(sale));
        button->SetSlashedSKU(SpecialSaleViews::RegularProductId(sale));
        // The sale is turned into a store item, so from here on its card is clicked, placed and
        // animated through the same code as the others.
        auto item = std::make_shared<StoreItemData>(button->TransformSaleToStoreItemData(sale));
        button->GetNode()->SetName("CoinStoreButton " + item->id);
        button->SetOwner(m_popupRoot.Get());
        if (m_popupRoot) {
            button->OnClicked.Add(m_popupRoot.Get(), &CoinStorePopupV2::HandleCoinStoreButtonClick);
        }
        button->SetData(item);
        button->SetTitleAndTime();
        button->ValidateData(false);
        m_buttons.emplace_back(button);
    }
}

// Sets what the card sells and, during a sale, the regular product whose price is struck out. A
// conversion is paid in coins, so it gets no product id.
void CoinStorePopupView::SetProductIds(CoinStoreButton& button, const StoreItemData& item) {
    if (item.dataType == DataType::COIN_CONVERSION) {
        return;
    }
    const std::string regular = CoinStorePopupV2::ProductId(item.skuSuffix);
    button.SetSKU(regular);
    if (!item.saleSkuSuffix.empty()) {
        const std::string sale = CoinStorePopupV2::ProductId(item.saleSkuSuffix);
        // The sale product is used only once a price is known for it; with an empty price the card
        // keeps selling the regular product set above and shows no struck-out one.
        if (!StoreProductPrice(sale).empty()) {
            button.SetSKU(sale);
            button.SetSlashedSKU(regular);
        }
    }
}

// Gives null when the prefab is not set or lacks the button component, which each CreateButton
// logs. Without a parent the card goes under the view's own node.
CoinStoreButton* CoinStorePopupView::MakeButton(Prefab prefab, Node* parent) {
    if (!prefab) {
        return nullptr;
    }
    return Instantiate(prefab, parent != nullptr ? parent : GetNode())->GetComponent<CoinStoreButton>();
}

// The common last steps of an ordinary card. It has to come after SetProductIds, because the
// validation here runs with whatever ids the card has. Joining m_buttons is what makes the card
// take part in layout, animation and clean-up.
void CoinStorePopupView::FinishButton(CoinStoreButton& button, const std::shared_ptr<StoreItemData>& item) {
    button.GetNode()->SetName("CoinStoreButton " + item->id);
    button.SetOwner(m_popupRoot.Get());
    if (m_popupRoot) {
        button.OnClicked.Add(m_popupRoot.Get(), &CoinStorePopupV2::HandleCoinStoreButtonClick);
    }
    button.SetData(item);
    button.ValidateData(false);
    m_buttons.emplace_back(&button);
}

// Anchors the card by its top centre to the top centre of its panel, so a share of 0 is the middle
// and a negative y goes down. In a panel 1000 wide, a share of -0.24 with y at -150 puts it at
// (-240, -150). The width is read now, so a panel resized later needs a new call.
void CoinStorePopupView::Place(CoinStoreButton& button, float xShare, float y) {
    Node* node = button.GetNode();
    const Node* panel = node->Parent();
    const float width = panel != nullptr ? panel->Size().x : 0;
    node->SetAnchors({0.5f, 1}, {0.5f, 1});
    node->SetPivot({0.5f, 1});
    node->SetAnchoredPosition({xShare * width, y});
}

// Measures the prefab rather than a made card, so a row has its height even when no card is in it.
// Without a prefab the height is 0.
float CoinStorePopupView::TemplateHeight(Prefab prefab) {
    return prefab ? prefab.Template()->Size().y : 0;
}

// A card that has no data yet is of no kind, so the layout passes leave it out.
bool CoinStorePopupView::IsKind(const CoinStoreButton& button, DataType type) {
    const StoreItemData* item = button.storeItemData();
    return item != nullptr && item->dataType == type;
}

// Ordinary and limited bundles share one panel, so the layout treats them alike.
bool CoinStorePopupView::IsBundle(const CoinStoreButton& button) {
    return IsKind(button, DataType::BUNDLE) || IsKind(button, DataType::LTO_BUNDLE);
}

// The three parts are independent and run together with the same delay and duration; a motion with
// every flag off leaves the card as it is.
void CoinStorePopupView::StartIntro(CoinStoreButton& button, float delay, const StoreViewMotion& motion) {
    if (motion.animatesPosition) {
        button.StartIntroMoveAnimation(delay, motion.duration, motion.positionEase);
    }
    if (motion.animatesAlpha) {
        button.StartIntroFadeAnimation(delay, motion.duration, motion.alphaEase);
    }
    if (motion.animatesScale) {
        button.StartIntroScaleAnimation(delay, motion.duration, motion.scaleEase);
    }
}

// The counterpart of StartIntro, steered by the same flags; the short view also uses it, with
// m_switch, when it gives way to the long view.
void CoinStorePopupView::StartOutro(CoinStoreButton& button, float delay, const StoreViewMotion& motion) {
    if (motion.animatesPosition) {
        button.StartOutroMoveAnimation(delay, motion.duration, motion.positionEase);
    }
    if (motion.animatesAlpha) {
        button.StartOutroFadeAnimation(delay, motion.duration, motion.alphaEase);
    }
    if (motion.animatesScale) {
        button.StartOutroScaleAnimation(delay, motion.duration, motion.scaleEase);
    }
}

// The short view

void CoinStorePopupShortView::Describe(Fields<CoinStorePopupShortView>& fields) {
    fields.Base<CoinStorePopupView>();
    fields.Add("m_moreButton", &CoinStorePopupShortView::m_moreButton);
    fields.Add("m_currencyPanel", &CoinStorePopupShortView::m_currencyPanel);
    fields.Add("m_coinButton", &CoinStorePopupShortView::m_coinButton);
    fields.Add("m_berryButton", &CoinStorePopupShortView::m_berryButton);
    fields.Add("m_introDelay", &CoinStorePopupShortView::m_introDelay);
    fields.Add("m_switch", &CoinStorePopupShortView::m_switch);
}

// Adding the handler here and removing it in OnDisable keeps it to one subscription, however often
// the view is shown and hidden.
void CoinStorePopupShortView::OnEnable() {
    if (m_moreButton) {
        m_moreButton->ClickEvent.Add(this, &CoinStorePopupShortView::HandleMoreButton);
    }
    if (m_canvasGroup) {
        // The view stays invisible until StartIntroAnimation fades it in, so cards that are not
        // yet placed are not seen.
        m_canvasGroup->SetAlpha(0);
    }
}

void CoinStorePopupShortView::OnDisable() {
    if (m_moreButton) {
        m_moreButton->ClickEvent.Remove(this, &CoinStorePopupShortView::HandleMoreButton);
    }
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(0);
    }
}

void CoinStorePopupShortView::HandleMoreButton() {
    if (m_popupRoot) {
        m_popupRoot->HandleMoreButtonClick();
    }
}

// A sale can carry the flags of both views, and then each view makes its own card for it.
bool CoinStorePopupShortView::IsForThisView(const SpecialSaleData& sale) const {
    return sale.shortViewOffer;
}

// The order of the four calls is the order of preference, since Populate takes from the front. The
// long view's bundles follow the short view's own, to fill the places that those leave free.
// Limited offers have no fallback: an empty list in the layout gives none.
std::vector<std::shared_ptr<StoreItemData>> CoinStorePopupShortView::Candidates() const {
    std::vector<std::shared_ptr<StoreItemData>> candidates;
    if (!m_popupRoot) {
        return candidates;
    }
    const ShortStoreLayout& layout = CoinStorePopupV2::ActiveLayout();
    m_popupRoot->FindValidItems(layout.ltoBundleIds, candidates);
    m_popupRoot->FindValidItems(
        IdsOrDefault(layout.shortBundleIds, {"STORE_ITEM_BUNDLE_PACK3", "STORE_ITEM_BUNDLE_PACK1"}), candidates);
    m_popupRoot->FindValidItems(IdsOrDefault(layout.longBundleIds, Numbered("STORE_ITEM_BUNDLE_PACK", 6)), candidates);
    m_popupRoot->FindValidItems(
        IdsOrDefault(layout.shortCoinIds, {"STORE_ITEM_COIN_PACK2", "STORE_ITEM_COIN_CONVERSION2"}), candidates);
    return candidates;
}

// Fills the panels from one list of candidates in three passes: limited offers, ordinary bundles,
// then coins and conversions. Up to two limited offers are shown, and bundles fill the rest of the
// two places.
void CoinStorePopupShortView::Populate() {
    DestroyButtons();
    if (BlimksSaveService::Instance() != nullptr) {
        if (const auto sales = BlimksSaveService::Record().GetAllCurrentSpecialSales(); !sales.empty()) {
            CreateSpecialSalesButtons(sales);
        }
    }
    const auto candidates = Candidates();

    std::vector<std::shared_ptr<StoreItemData>> limited;
    std::ranges::copy_if(candidates, std::back_inserter(limited),
                         [](const auto& item) { return item->dataType == DataType::LTO_BUNDLE; });
    std::ranges::stable_sort(limited, {}, [](const auto& item) { return LtoOrderKey(*item); });
    // Slots count only when both slot 1 and slot 2 have a candidate; otherwise the first two
    // offers by key are taken, whatever their slots.
    const bool slotted = std::ranges::any_of(limited, [](const auto& item) { return item->ltoSlot == 1; }) &&
                         std::ranges::any_of(limited, [](const auto& item) { return item->ltoSlot == 2; });
    int shown = 0;
    for (const auto& item : limited) {
        if (shown >= 2) {
            break;
        }
        // With slots in force, the first place goes to slot 1 and the second to slot 2. Offers
        // with the keys 101, 105 and 203 show the first and the third: after 101 is shown the next
        // has to be of slot 2, so 105 is passed over.
        if (!slotted || item->ltoSlot == shown + 1) {
            // Only a card that is still active after its validation takes up a place; otherwise
            // the next offer is tried.
            if (CoinStoreButton* button = CreateButton(item); button != nullptr && button->GetNode()->IsActiveSelf()) {
                ++shown;
            }
        }
    }

    // The first ordinary bundle is tried even when two limited offers already fill the places. It
    // is a spare: ExpandBundlesPanel shows the first two active cards and hides it, unless one
    // ahead of it has dropped out by then.
    bool first = true;
    for (const auto& item : candidates) {
        if (item->dataType != DataType::BUNDLE) {
            continue;
        }
        if (!first && shown >= 2) {
            break;
        }
        first = false;
        if (CoinStoreButton* button = CreateButton(item); button != nullptr && button->GetNode()->IsActiveSelf()) {
            ++shown;
        }
    }

    int currency = 0;
    for (const auto& item : candidates) {
        // One row of two cards, which is what ExpandCoinsPanel has room for. Here the candidates
        // tried are counted, not the cards that came out active.
        if (currency >= 2) {
            break;
        }
        if (item->dataType == DataType::COIN_PACK || item->dataType == DataType::COIN_CONVERSION) {
            CreateButton(item);
            ++currency;
        }
    }
}

// Checks the item against the active scene's layout again before it picks a prefab and a panel.
// Bundles and coin packs may come from the short or the long list, a conversion only from the
// short one. Null tells Populate that no place was taken.
CoinStoreButton* CoinStorePopupShortView::CreateButton(const std::shared_ptr<StoreItemData>& item) {
    const ShortStoreLayout& layout = CoinStorePopupV2::ActiveLayout();
    CoinStoreButton* button = nullptr;
    switch (item->dataType) {
    case DataType::BUNDLE:
        if (Contains(layout.shortBundleIds, item->id) || Contains(layout.longBundleIds, item->id)) {
            button = MakeButton(m_bundleButtonPrefab, m_bundlesPanel.Get());
        }
        break;
    case DataType::LTO_BUNDLE:
        if (Contains(layout.ltoBundleIds, item->id)) {
            button = MakeButton(m_bundleLTOButtonPrefab, m_bundlesPanel.Get());
        }
        break;
    case DataType::COIN_PACK:
        if (Contains(layout.shortCoinIds, item->id) || Contains(layout.longCoinIds, item->id)) {
            button = MakeButton(m_coinButtonPrefab, m_currencyPanel.Get());
        }
        break;
    case DataType::COIN_CONVERSION:
        if (Contains(layout.shortCoinIds, item->id)) {
            button = MakeButton(m_berryButtonPrefab, m_currencyPanel.Get());
        }
        break;
    }
    if (button == nullptr) {
        Log::Error("(CoinStorePopupShortView) Failed to create store button for `{}`", item->id);
        return nullptr;
    }
    // The ids come first, because FinishButton validates the card.
    SetProductIds(*button, *item);
    FinishButton(*button, item);
    return button;
}

void CoinStorePopupShortView::ExpandContentPanel() {
    // The cards are placed by shares of their panels' widths, which the content's layout gives: a view that has only
    // now come into sight has not been laid out yet, and every card would stand in the middle, one over the other.
    LayoutController::UpdateAll();
    // Both panels are sized before the content's height is added up from them: bundles of 420, a
    // section gap of 30 and a currency row of 200 give 650.
    ExpandBundlesPanel();
    ExpandCoinsPanel();
    if (m_contentPanel && m_bundlesPanel && m_currencyPanel) {
        const float height = m_bundlesPanel->Size().y + m_verticalSpacingPerSection + m_currencyPanel->Size().y;
        m_contentPanel->SetSize({m_contentPanel->Size().x, height});
    }
}

// Places at most two active cards, one under the other. Both kinds of bundle step by the height of
// the ordinary prefab: with a height of 200 and a spacing of 10 the cards stand at 0 and -210, and
// the panel becomes 420 high.
void CoinStorePopupShortView::ExpandBundlesPanel() {
    const float h = TemplateHeight(m_bundleButtonPrefab);
    int placed = 0;
    for (const Ref<CoinStoreButton>& button : m_buttons) {
        if (!button || !IsBundle(*button)) {
            continue;
        }
        // Validity is checked afresh at each layout, so a card that has dropped out frees its
        // place for the next one.
        button->ValidateData(false);
        if (!button->GetNode()->IsActiveSelf()) {
            continue;
        }
        if (placed >= 2) {
            button->GetNode()->SetActive(false);
            continue;
        }
        Place(*button, 0, -static_cast<float>(placed) * (h + m_verticalSpacingPerItem));
        ++placed;
    }
    if (m_bundlesPanel) {
        m_bundlesPanel->SetSize(
            {m_bundlesPanel->Size().x, static_cast<float>(placed) * (h + m_verticalSpacingPerItem)});
    }
}

// Lays out a single row, so y stays 0 and the panel is one coin card high even when it is empty.
void CoinStorePopupShortView::ExpandCoinsPanel() {
    if (!m_currencyPanel) {
        return;
    }
    const float h = TemplateHeight(m_coinButtonPrefab);
    // The two cards of a row are as wide as each other: a conversion takes the coin pack's width here.
    const float w = m_coinButtonPrefab ? m_coinButtonPrefab.Template()->Size().x : 0;
    int index = 0;
    for (const Ref<CoinStoreButton>& button : m_buttons) {
        if (!button || !(IsKind(*button, DataType::COIN_PACK) || IsKind(*button, DataType::COIN_CONVERSION))) {
            continue;
        }
        button->ValidateData(false);
        if (button->GetNode()->IsActiveSelf()) {
            // Without a coin prefab there is no common width, and the cards keep their own.
            if (w > 0) {
                button->GetNode()->SetSize({w, button->GetNode()->Size().y});
            }
            Place(*button, index % 2 == 0 ? -ColumnShare : ColumnShare, 0);
        }
        // Hidden cards are counted too, so the second card stays on the right when the first is
        // not shown.
        ++index;
    }
    m_currencyPanel->SetSize({m_currencyPanel->Size().x, h});
}

// Settles which cards are active before anything is laid out, since the places and the delays both
// depend on it.
void CoinStorePopupShortView::StartIntroAnimation() {
    for (const Ref<CoinStoreButton>& button : m_buttons) {
        if (button) {
            button->ValidateData(false);
            button->ResetAnimationProperties();
        }
    }
    // The node has to be active before the layout pass, which supplies the widths that the cards
    // are placed by.
    GetNode()->SetActive(true);
    ExpandContentPanel();
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(0);
        Tweens::Fade(m_canvasGroup.Get(), 1, ViewFadeSeconds);
    }
    // Only active cards move the delay on, so hidden ones leave no pause: from a delay of 0.1,
    // three active cards start at 0.1, 0.15 and 0.2, and the fixed buttons after them at 0.25.
    float delay = m_introDelay;
    for (const Ref<CoinStoreButton>& button : m_buttons) {
        if (button && button->GetNode()->IsActiveSelf()) {
            StartIntro(*button, delay, m_intro);
            delay += Stagger;
        }
    }
    // These two are not CoinStoreButtons, so StartIntro cannot take them and its three checks are
    // repeated. They start together.
    for (const Ref<StoreAnimatedButtons>& fixed : {m_coinButton, m_berryButton}) {
        if (!fixed) {
            continue;
        }
        if (m_intro.animatesPosition) {
            fixed->StartIntroMoveAnimation(delay, m_intro.duration, m_intro.positionEase);
        }
        if (m_intro.animatesAlpha) {
            fixed->StartIntroFadeAnimation(delay, m_intro.duration, m_intro.alphaEase);
        }
        if (m_intro.animatesScale) {
            fixed->StartIntroScaleAnimation(delay, m_intro.duration, m_intro.scaleEase);
        }
    }
}

// Plays the exit towards the long view, with its own motion. A view that is already out of sight
// has nothing to play and starts no routine.
void CoinStorePopupShortView::StartSwitchAnimation() {
    if (!GetNode()->IsActiveInHierarchy()) {
        return;
    }
    float delay = 0;
    for (const Ref<CoinStoreButton>& button : m_buttons) {
        if (button && button->GetNode()->IsActiveSelf()) {
            StartOutro(*button, delay, m_switch);
            delay += Stagger;
        }
    }
    // The wait is the number of active cards times Stagger, so 0.15 seconds for three, and does
    // not depend on the motion's duration.
    StartRoutine(LeaveAfter(delay));
}

// The same course as the switch, with the motion for closing the store.
void CoinStorePopupShortView::StartOutroAnimation() {
    if (!GetNode()->IsActiveInHierarchy()) {
        return;
    }
    float delay = 0;
    for (const Ref<CoinStoreButton>& button : m_buttons) {
        if (button && button->GetNode()->IsActiveSelf()) {
            StartOutro(*button, delay, m_outro);
            delay += Stagger;
        }
    }
    StartRoutine(LeaveAfter(delay));
}

// The cards are hidden before their animated properties are reset, so nobody sees them jump back.
// The reset leaves them ready for the next intro. Each reference is tested because the wait lies
// between the start and this loop.
Routine CoinStorePopupShortView::LeaveAfter(float seconds) {
    co_await Seconds(seconds);
    for (const Ref<CoinStoreButton>& button : m_buttons) {
        if (button) {
            button->GetNode()->SetActive(false);
            button->ResetAnimationProperties();
        }
    }
    GetNode()->SetActive(false);
}

// The long view

void CoinStorePopupLongView::Describe(Fields<CoinStorePopupLongView>& fields) {
    fields.Base<CoinStorePopupView>();
    fields.Add("m_coinsPanel", &CoinStorePopupLongView::m_coinsPanel);
    fields.Add("m_berriesPanel", &CoinStorePopupLongView::m_berriesPanel);
    fields.Add("m_offersPanel", &CoinStorePopupLongView::m_offersPanel);
    fields.Add("m_scrollView", &CoinStorePopupLongView::m_scrollView);
    fields.Add("m_moveToCoinConversionDuration", &CoinStorePopupLongView::m_moveToCoinConversionDuration);
    fields.Add("m_moveToCoinConversionCurve", &CoinStorePopupLongView::m_moveToCoinConversionCurve);
}

bool CoinStorePopupLongView::IsForThisView(const SpecialSaleData& sale) const {
    return sale.longViewOffer;
}

// Searches the panel at each call, inactive children included: ExpandContentPanel has to find a
// hidden button to leave its row out of the height. Null without an offers panel.
CoinStoreButtonMoreOffers* CoinStorePopupLongView::offersButton() const {
    return m_offersPanel ? m_offersPanel->GetComponentInChildren<CoinStoreButtonMoreOffers>(true) : nullptr;
}

// Sales come first, then the popup's items in the order it gives them, which becomes their order
// in the panels and in the stagger.
void CoinStorePopupLongView::Populate() {
    DestroyButtons();
    if (BlimksSaveService::Instance() != nullptr) {
        if (const auto sales = BlimksSaveService::Record().GetAllCurrentSpecialSales(); !sales.empty()) {
            CreateSpecialSalesButtons(sales);
        }
    }
    if (m_popupRoot) {
        for (const auto& item : m_popupRoot->GetValidItemsLongView()) {
            CreateButton(item);
        }
    }
    if (CoinStoreButtonMoreOffers* offers = offersButton()) {
        offers->SetOwner(m_popupRoot.Get());
        if (m_popupRoot) {
            // This button outlives DestroyButtons, so the handler of an earlier Populate may still
            // be on it. Without the removal first, a second Populate would make one click arrive
            // twice.
            offers->OnClicked.Remove(m_popupRoot.Get(), &CoinStorePopupV2::HandleCoinStoreButtonClick);
            offers->OnClicked.Add(m_popupRoot.Get(), &CoinStorePopupV2::HandleCoinStoreButtonClick);
        }
        offers->ValidateData(false);
    }
    if (m_scrollView) {
        // 1 is the top of the list and 0 its end.
        m_scrollView->SetVerticalPosition(1);
    }
}

// Takes each kind from one list of the layout only. Unlike the short view, it accepts no coin pack
// or bundle from the short lists.
CoinStoreButton* CoinStorePopupLongView::CreateButton(const std::shared_ptr<StoreItemData>& item) {
    // The long view always follows the village's layout, in whichever scene.
    const ShortStoreLayout& layout = GameConstants::Tables().StoreItemLayout;
    CoinStoreButton* button = nullptr;
    switch (item->dataType) {
    case DataType::BUNDLE:
        if (Contains(layout.longBundleIds, item->id)) {
            button = MakeButton(m_bundleButtonPrefab, m_bundlesPanel.Get());
        }
        break;
    case DataType::LTO_BUNDLE:
        // An offer whose end has passed gets no card, even if the popup still lists it; one that
        // ends at this very moment does. Both times are in UTC.
        if (Contains(layout.ltoBundleIds, item->id) && item->limitedTimeOfferEndTime.UtcDateTime() >= Clock::UtcNow()) {
            button = MakeButton(m_bundleLTOButtonPrefab, m_bundlesPanel.Get());
        }
        break;
    case DataType::COIN_PACK:
        if (Contains(layout.longCoinIds, item->id)) {
            button = MakeButton(m_coinButtonPrefab, m_coinsPanel.Get());
        }
        break;
    case DataType::COIN_CONVERSION:
        if (Contains(layout.longCoinIds, item->id)) {
            button = MakeButton(m_berryButtonPrefab, m_berriesPanel.Get());
        }
        break;
    }
    if (button == nullptr) {
        Log::Error("(CoinStorePopupLongView) Failed to create store button for `{}`", item->id);
        return nullptr;
    }
    SetProductIds(*button, *item);
    FinishButton(*button, item);
    return button;
}

void CoinStorePopupLongView::ExpandContentPanel() {
    // As in the short view: the widths that the cards are placed by come from the layout.
    LayoutController::UpdateAll();
    // The three panels get their sizes first, because the height below is added up from them.
    ExpandBundlesPanel();
    ExpandCoinsPanel();
    ExpandBerriesPanel();
    if (!m_contentPanel) {
        return;
    }
    float height = 0;
    for (const Ref<Node>& panel : {m_bundlesPanel, m_coinsPanel, m_berriesPanel}) {
        height += panel ? panel->Size().y : 0;
    }
    // Two gaps part the three panels, and they count even when a panel is empty: heights of 600,
    // 400 and 200 with a gap of 30 give 1260.
    height += 2 * m_verticalSpacingPerSection;
    // Rows that the view does not fill itself (the free-coins video) count as they stand.
    for (const Node* row : m_contentPanel->Children()) {
        // The offers row is left out here too, since it depends on its button and is counted
        // below.
        const bool filled = row == m_bundlesPanel.Get() || row == m_coinsPanel.Get() || row == m_berriesPanel.Get() ||
                            row == m_offersPanel.Get();
        if (!filled && row->IsActiveSelf()) {
            height += m_verticalSpacingPerSection + row->Size().y;
        }
    }
    // The row needs an active panel, and its button, if it has one, must be active as well; a
    // panel without such a button counts as it stands.
    if (m_offersPanel && m_offersPanel->IsActiveSelf()) {
        if (CoinStoreButtonMoreOffers* offers = offersButton();
            offers == nullptr || offers->GetNode()->IsActiveSelf()) {
            height += m_verticalSpacingPerSection + m_offersPanel->Size().y;
        }
    }
    m_contentPanel->SetSize({m_contentPanel->Size().x, height});
}

// Steps by each card's own height, so cards of different heights can follow one another: 200 and
// 260 with a spacing of 10 stand at 0 and -210, and the panel becomes 480 high, with the spacing
// after the last card included.
void CoinStorePopupLongView::ExpandBundlesPanel() {
    float y = 0;
    for (const Ref<CoinStoreButton>& button : m_buttons) {
        if (!button || !IsBundle(*button)) {
            continue;
        }
        button->ValidateData(false);
        if (button->GetNode()->IsActiveSelf()) {
            Place(*button, 0, -y);
            y += button->GetNode()->Size().y + m_verticalSpacingPerItem;
        }
    }
    if (m_bundlesPanel) {
        m_bundlesPanel->SetSize({m_bundlesPanel->Size().x, y});
    }
}

// Fills rows of two from left to right; a row's height is added once its right card is placed.
// With a height of 150 and a spacing of 10, three active cards stand at y 0, 0 and -160, and the
// half-filled second row brings the panel to 320.
void CoinStorePopupLongView::ExpandCoinsPanel() {
    if (!m_coinsPanel) {
        return;
    }
    const float h = TemplateHeight(m_coinButtonPrefab);
    float sum = 0;
    int index = 0;
    bool rowOpen = false;
    for (const Ref<CoinStoreButton>& button : m_buttons) {
        if (!button || !IsKind(*button, DataType::COIN_PACK)) {
            continue;
        }
        button->ValidateData(false);
        if (button->GetNode()->IsActiveSelf()) {
            const bool left = index % 2 == 0;
            Place(*button, left ? -ColumnShare : ColumnShare, -sum);
            rowOpen = left;
            if (!left) {
                sum += h + m_verticalSpacingPerItem;
            }
        }
        ++index;
    }
    // A last row with only its left button counts too, so that what follows does not cover it.
    if (rowOpen) {
        sum += h + m_verticalSpacingPerItem;
    }
    m_coinsPanel->SetSize({m_coinsPanel->Size().x, sum});
}

// A single row with fixed columns: in a panel 900 wide they stand at -288, 0 and 288. Hidden cards
// keep their column, so the others do not move up.
void CoinStorePopupLongView::ExpandBerriesPanel() {
    if (!m_berriesPanel) {
        return;
    }
    constexpr std::array<float, 3> Columns{-ConversionShare, 0, ConversionShare};
    const float h = TemplateHeight(m_berryButtonPrefab);
    std::size_t index = 0;
    for (const Ref<CoinStoreButton>& button : m_buttons) {
        if (!button || !IsKind(*button, DataType::COIN_CONVERSION)) {
            continue;
        }
        button->ValidateData(false);
        if (index < Columns.size()) {
            if (button->GetNode()->IsActiveSelf()) {
                Place(*button, Columns.at(index), 0);
            }
        } else {
            // The row holds three; a further conversion would lie over the first.
            button->GetNode()->SetActive(false);
        }
        ++index;
    }
    m_berriesPanel->SetSize({m_berriesPanel->Size().x, h});
}

void CoinStorePopupLongView::StartIntroAnimation() {
    for (const Ref<CoinStoreButton>& button : m_buttons) {
        if (button) {
            button->ValidateData(false);
            button->ResetAnimationProperties();
        }
    }
    // Active before the routine starts, since Intro begins with the layout pass.
    GetNode()->SetActive(true);
    StartRoutine(Intro());
}

// Lays the view out while it is transparent, shows it at once after a short wait rather than
// fading it, starts the cards and finally scrolls to what the popup was opened for.
Routine CoinStorePopupLongView::Intro() {
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(0);
    }
    if (m_scrollView) {
        m_scrollView->SetVerticalPosition(1);
    }
    ExpandContentPanel();
    co_await Seconds(ViewFadeSeconds);
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(1);
    }
    const ViewLocation location = m_popupRoot ? m_popupRoot->ShowLocation() : ViewLocation::Normal;
    Ref<CoinStoreButton> target;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const Ref<CoinStoreButton>& button = m_buttons[i];
        if (!button || !button->GetNode()->IsActiveSelf()) {
            continue;
        }
        // The delay follows the index in m_buttons, so a hidden card leaves a gap: with only cards
        // 0 and 2 active, they start at 0 and 0.1 seconds.
        StartIntro(*button, static_cast<float>(i) * Stagger, m_intro);
        // The location can be BundleId only when the popup is there, so it is not tested again
        // before its bundle id is read. If several active cards carry the id, the last one is the
        // target.
        if (location == ViewLocation::BundleId && button->storeItemData() != nullptr &&
            button->storeItemData()->id == m_popupRoot->ShowBundleId()) {
            target = button;
        }
    }
    if (location == ViewLocation::BundleId && target && m_contentPanel) {
        co_await Seconds(ScrollWait);
        // Both are tested again, because either may have gone during the wait.
        if (target && m_contentPanel) {
            // Moves the content so that the card's top comes to rest just under the point where
            // the content's own origin would be: a card at y -500 in the content gives -20 + 500 =
            // 480, which leaves it at -20. The x stays as it is.
            const Vec2 inContent = m_contentPanel->WorldToLocal(target->GetNode()->Position());
            const Vec2 from = m_contentPanel->LocalPosition();
            Tweens::LocalMove(m_contentPanel.Get(), {from.x, -ScrollTargetMargin - inContent.y},
                              m_moveToCoinConversionDuration)
                .SetEase(m_moveToCoinConversionCurve);
        }
    } else if (location == ViewLocation::CoinConversion && m_scrollView) {
        co_await Seconds(ScrollWait);
        // Scrolls from wherever the list stands now down to its end. The callback holds its own
        // reference and tests it at each step, since the tween runs on after this routine has
        // ended.
        Tweens::Value(m_scrollView.Get(), m_scrollView->VerticalPosition(), 0.0f, m_moveToCoinConversionDuration,
                      [scroll = Ref<ScrollView>(m_scrollView)](float position) {
                          if (scroll) {
                              scroll->SetVerticalPosition(position);
                          }
                      })
            .SetEase(m_moveToCoinConversionCurve);
    }
}

// Here the delay follows the index as well, and hidden cards get their outro too.
void CoinStorePopupLongView::StartOutroAnimation() {
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]) {
            StartOutro(*m_buttons[i], static_cast<float>(i) * Stagger, m_outro);
        }
    }
    StartRoutine(Outro());
}

// Waits a fixed time, whatever the number of cards. The cards are reset but not hidden one by one,
// since the view's node goes inactive right after and takes them out of sight.
Routine CoinStorePopupLongView::Outro() {
    co_await Seconds(ScrollWait);
    for (const Ref<CoinStoreButton>& button : m_buttons) {
        if (button) {
            button->ResetAnimationProperties();
        }
    }
    GetNode()->SetActive(false);
}

} // namespace Vektal
