/*
 * Chooses the limited-time bundles that may be sold now, shows them in a row in the village, and
 * sells a single bundle in place as a retry offer. LTOSaleButton::Setup filters and sorts the
 * bundles, fills the slots one by one and starts a countdown for each; a tap hands the bundle's id
 * to the coin store's flow, and a fulfilled purchase of a shown bundle builds the row again.
 * RetryOfferBundle talks to the store itself: the answer is queued as it arrives, and Update
 * grants it.
 */
#include "Blimks/Store/Sales/LimitedTimeOffers.h"

#include "Blimks/Store/CoinStore/CoinStoreBundleButton.h"
#include "Blimks/Store/CoinStore/CoinStoreViews.h"
#include "Blimks/Store/CoinStoreFlowController.h"
#include "Blimks/Village/Figures/CollectionNpcGraphicLoader.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Log.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Text.h"
#include "engine/Util/Strings.h"
#include "model/Rewards/IconDatabase.h"
#include "model/Village/BlimkThumbnailIconDatabase.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "services/Constants/GameConstants.h"
#include "services/Constants/GameConstantsUtils.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

namespace {

using DataType = StoreItemData::DataType;
using Halvex::Analytics;

void SetLoading(bool visible) {
    // Does nothing while there is no popup service, so callers need not check for one.
    if (IPopupService* popups = NewPopupService::Instance()) {
        popups->SetLoadingIndicatorVisible(visible);
    }
}

// Gives null for an index past the end as well as for an empty reference. The row's lists may
// therefore differ in length, and a slot without some part simply goes without it.
template <class T>
T* At(const std::vector<Ref<T>>& refs, std::size_t index) {
    return index < refs.size() ? refs[index].Get() : nullptr;
}

void Show(Node* node, bool active) {
    if (node != nullptr) {
        node->SetActive(active);
    }
}

} // namespace

std::vector<std::shared_ptr<StoreItemData>> LimitedTimeBundlesOnOffer(DateTime serverNow) {
    std::vector<std::shared_ptr<StoreItemData>> candidates;
    BlimksSaveService* saves = BlimksSaveService::Instance();
    for (const std::shared_ptr<StoreItemData>& item : GameConstants::Tables().StoreItemDataInfos) {
        if (!item || item->dataType != DataType::LTO_BUNDLE) {
            continue;
        }
        // Both ends belong to the window: a bundle is kept at the very moment it starts and at the
        // very moment it ends.
        if (item->limitedTimeOfferStartTime.UtcDateTime() > serverNow ||
            item->limitedTimeOfferEndTime.UtcDateTime() < serverNow) {
            continue;
        }
        // Without a save service the ownership check is left out and the bundle stays a candidate.
        if (saves != nullptr && item->HasOwnedBlimk(saves->GetPlayerData().unlockedNPCs)) {
            continue;
        }
        // The sale id last bought is kept under the item's own id. If "A" is stored for an item,
        // the item is left out while its sale id is "A" and offered again once that changes to
        // "B". Items with the ignore id skip this check and can be bought repeatedly.
        if (item->saleId != CoinStorePopupV2::SALE_ID_IGNORE &&
            Preferences::GetString(CoinStoreFlowController::LtoBundleKeyPrefix + item->id) == item->saleId) {
            continue;
        }
        candidates.push_back(item);
    }
    // The key is that of the coin store's short view, in 64 bits: slots and priorities never wrap.
    std::ranges::stable_sort(candidates, {}, [](const auto& item) { return LtoOrderKey(*item); });
    return candidates;
}

// Slots count from 0 here and from 1 in the item. With items of slots 1, 1 and 2, the first takes
// slot 0, the second is refused for slot 1 because that needs an item of slot 2, and the third
// takes it. With slots 1, 1 and 3 there is no item of slot 2, so each item fits wherever its turn
// comes.
bool FitsLtoSlot(const std::vector<std::shared_ptr<StoreItemData>>& sorted, const StoreItemData& item, int slot) {
    const auto inSlot = [&](int number) {
        return std::ranges::any_of(sorted, [number](const auto& other) { return other->ltoSlot == number; });
    };
    const bool slotted = inSlot(1) && inSlot(2);
    return !slotted || item.ltoSlot == slot + 1;
}

// The village's row

void LTOSaleButton::Describe(Fields<LTOSaleButton>& fields) {
    fields.Add("m_collectionsPanesController", &LTOSaleButton::m_collectionsPanesController);
    fields.Add("m_iconDatabase", &LTOSaleButton::m_iconDatabase);
    fields.Add("m_blimkIconDatabase", &LTOSaleButton::m_blimkIconDatabase);
    fields.Add("m_artObject", &LTOSaleButton::m_artObject);
    fields.Add("m_blimkArt", &LTOSaleButton::m_blimkArt);
    fields.Add("m_defaultArt", &LTOSaleButton::m_defaultArt);
    fields.Add("m_decorationArt", &LTOSaleButton::m_decorationArt);
    fields.Add("m_timerLabel", &LTOSaleButton::m_timerLabel);
    fields.Method("ShowLtoSale", &LTOSaleButton::ShowLtoSale);
}

void LTOSaleButton::Awake() {
    // Hidden first, so that no empty slot shows while the constants are still loading.
    HideAll();
    CoinStorePopupV2::Purchases().ProductFulfilled.Add(this, &LTOSaleButton::OnProductFulfilled);
    if (GameConstants::ConstantsLoaded()) {
        StartSetup();
    } else {
        GameConstants::ConstantsLoadedEvent.Add(this, &LTOSaleButton::StartSetup);
    }
}

void LTOSaleButton::OnDestroy() {
    // Both events outlive this component, so a listener left behind would be called on a destroyed
    // row.
    CoinStorePopupV2::Purchases().ProductFulfilled.RemoveAll(this);
    GameConstants::ConstantsLoadedEvent.RemoveAll(this);
}

void LTOSaleButton::StartSetup() {
    // The wait is for one load only: a further load of the constants does not start a set-up
    // through this listener.
    GameConstants::ConstantsLoadedEvent.RemoveAll(this);
    Setup();
}

void LTOSaleButton::HideAll() {
    for (const Ref<Node>& art : m_artObject) {
        Show(art.Get(), false);
    }
}

Task<> LTOSaleButton::Setup() {
    // Raised before any early return, so that an older set-up still waiting for a picture gives up
    // even when this one shows nothing.
    const int run = ++m_setupRun;
    // A countdown of the previous row would go on writing to the same label, and would hide the
    // slot when its old bundle ran out.
    for (RoutineHandle& countdown : m_countdowns) {
        countdown.Stop();
    }
    m_countdowns.clear();
    HideAll();
    // The row stays hidden until the server's time is known, since the windows are checked against
    // it, and also for minors and where purchases are off.
    if (!ServerTime::IsServerTimeFetched() || CoppaCompliance::IsMinor() ||
        !CoinStorePopupV2::Purchases().PurchaseEnabled()) {
        co_return;
    }
    m_ltoStoreItemData.clear();
    // Lets the code after the wait tell whether the component still exists before it touches a
    // member.
    const Ref<LTOSaleButton> self = this;
    try {
        const auto candidates =
            LimitedTimeBundlesOnOffer(ServerTime::GetCurrentServerDateTime().WithKind(DateTimeKind::Utc));
        for (const std::shared_ptr<StoreItemData>& item : candidates) {
            // The next free slot is the number of bundles shown so far. A bundle that is skipped
            // adds nothing to the list, so the next candidate tries for the same slot.
            const std::size_t slot = m_ltoStoreItemData.size();
            if (slot >= m_artObject.size()) {
                break;
            }
            Show(At(m_artObject, slot), false);
            if (!FitsLtoSlot(candidates, *item, static_cast<int>(slot))) {
                continue;
            }
            Image* blimk = At(m_blimkArt, slot);
            Node* fallback = At(m_defaultArt, slot);
            // Characters come before decorations, and the default art is for bundles with neither.
            // Each branch also hides the other two pictures, because the slot's nodes may still
            // show those of an earlier set-up.
            if (!item->blimkIdList.empty()) {
                Show(fallback, false);
                Show(At(m_decorationArt, slot) ? At(m_decorationArt, slot)->GetNode() : nullptr, false);
                if (blimk != nullptr) {
                    blimk->GetNode()->SetActive(true);
                    if (m_blimkIconDatabase) {
                        blimk->SetSprite(m_blimkIconDatabase->GetSprite(item->blimkIdList.front()));
                    }
                }
            } else if (!item->decorationIdList.empty()) {
                const std::string decoration = item->decorationIdList.begin()->first;
                const Sprite picture = co_await CollectionNpcGraphicLoader::GetDecorationThumbnailSprite(decoration);
                // A later set-up has begun meanwhile, or the row is gone: this one gives up.
                if (!self || run != m_setupRun) {
                    co_return;
                }
                // A decoration without a picture is not shown at all; its slot stays hidden and
                // free for the next candidate.
                if (!picture) {
                    continue;
                }
                Show(fallback, false);
                Show(blimk != nullptr ? blimk->GetNode() : nullptr, false);
                if (Image* art = At(m_decorationArt, slot)) {
                    art->GetNode()->SetActive(true);
                    const Vec2 size = picture.Size();
                    // The pivot is taken over only from a picture that has an area; otherwise the
                    // node keeps its own.
                    if (size.x > 0 && size.y > 0) {
                        art->GetNode()->SetPivot(picture.Pivot());
                    }
                    art->SetSprite(picture);
                }
            } else {
                Show(blimk != nullptr ? blimk->GetNode() : nullptr, false);
                Show(At(m_decorationArt, slot) ? At(m_decorationArt, slot)->GetNode() : nullptr, false);
                Show(fallback, true);
            }
            // Must come before the countdown starts, since that routine ends as soon as it finds
            // the slot inactive.
            Show(At(m_artObject, slot), true);
            // Keeps the list in step with the slots: entry k is the bundle in slot k, which
            // ShowLtoSale relies on when it looks up a tap.
            m_ltoStoreItemData.push_back(item);
            // The slot was checked against m_artObject above, but there may be fewer labels than
            // slots; a slot without one counts down with no text.
            m_countdowns.push_back(StartRoutine(
                Countdown(item, m_artObject[slot], slot < m_timerLabel.size() ? m_timerLabel[slot] : Ref<Text>())));
        }
    } catch (const std::exception& error) {
        Log::Error("The limited-time bundles could not be set up: {}", error.what());
    }
}

// The arguments are taken by value because the routine goes on long after the set-up that started
// it: its share of the item keeps the end time readable.
Routine LTOSaleButton::Countdown(std::shared_ptr<StoreItemData> storeItemData, Ref<Node> artObject,
                                 Ref<Text> timerText) {
    // The row was filtered by the server's clock, and counts down by it too: a bundle that the filter kept has time
    // left here, so a set-up never starts another at once.
    const auto left = [&] {
        return storeItemData->limitedTimeOfferEndTime.UtcDateTime() -
               ServerTime::GetCurrentServerDateTime().WithKind(DateTimeKind::Utc);
    };
    if (left().TotalSeconds() <= 0) {
        if (artObject) {
            artObject->SetActive(false);
        }
        co_return;
    }
    // Checked again after each wait, since the node may have been destroyed or hidden by then;
    // either one ends the routine.
    while (artObject && artObject->IsActiveSelf()) {
        const TimeSpan remaining = left();
        if (timerText) {
            timerText->SetText(CountdownText(remaining));
        }
        if (remaining.TotalSeconds() <= 0) {
            artObject->SetActive(false);
            co_return;
        }
        co_await Seconds(1);
    }
}

void LTOSaleButton::ShowLtoSale(int saleButtonIndex) {
    if (saleButtonIndex < 0 || static_cast<std::size_t>(saleButtonIndex) >= m_ltoStoreItemData.size()) {
        return;
    }
    Node* art = At(m_artObject, static_cast<std::size_t>(saleButtonIndex));
    // A bundle whose time ran out stays in the list with its slot hidden, so a valid index alone
    // does not mean that it can still be opened.
    if (art == nullptr || !art->IsActiveSelf()) {
        return;
    }
    // Kept in a member so that the flow lives on after this call returns; the next tap replaces
    // it.
    m_coinStoreFlowController = std::make_shared<CoinStoreFlowController>(
        m_collectionsPanesController ? m_collectionsPanesController.Get() : VillagePanes());
    m_coinStoreFlowController->StartFlow(m_iconDatabase.Get(), ViewLocation::BundleId,
                                         m_ltoStoreItemData[static_cast<std::size_t>(saleButtonIndex)]->id);
}

void LTOSaleButton::OnProductFulfilled(const Product& product) {
    const bool shownBundle = std::ranges::any_of(m_ltoStoreItemData, [&](const auto& item) {
        // The product id holds the suffix behind a prefix, hence the search within it. An empty
        // suffix would be found in every id, so such items are left out.
        return !item->skuSuffix.empty() && product.id.find(item->skuSuffix) != std::string::npos;
    });
    if (shownBundle) {
        // A frame on: the store keeps the bought sale id only once the purchase it confirms here is told as done.
        CallAfter(0, [this] { Setup(); });
    }
}

// The retry offer

void RetryOfferBundle::Describe(Fields<RetryOfferBundle>& fields) {
    fields.Base<CoinStoreButton>();
    fields.Add("m_contentRoot", &RetryOfferBundle::m_contentRoot);
    fields.Add("m_headerBox", &RetryOfferBundle::m_headerBox);
    fields.Add("m_headerText", &RetryOfferBundle::m_headerText);
    fields.Add("m_contentPrefab", &RetryOfferBundle::m_contentPrefab);
    fields.Add("m_banners", &RetryOfferBundle::m_banners);
}

Node* RetryOfferBundle::CreateContentObject(const StoreItemData& item) {
    // Characters and decorations count together: one character and two decorations give 3. This
    // and the count of the other resources choose the layout's name.
    const auto pictured = static_cast<int>(item.blimkIdList.size() + item.decorationIdList.size());
    return InstantiateBundleLayout(m_contentPrefab, m_contentRoot ? m_contentRoot.Get() : GetNode(),
                                   RetryOfferLayoutName(pictured, BundleResourceCount(item)));
}

void RetryOfferBundle::SetData(std::shared_ptr<StoreItemData> item) {
    // A null item leaves the offer as it was.
    if (!item) {
        return;
    }
    // The full product id. The purchase and its attempt report use it too, so it must follow each
    // change of item.
    m_currentSku = GameConstantsUtils::ProductIdPrefix() + item->skuSuffix;
    SetSKU(m_currentSku);
    CoinStoreButton::SetData(item);
    // The callback makes the layout, and the banners are set only when the rebuild reports
    // success.
    if (RebuildBundleLayout(*this, m_bundleContent, [&] { return CreateContentObject(*item); }, m_headerText.Get())) {
        SetBanners();
    }
}

void RetryOfferBundle::SetBanners() {
    ShowSaleBanner(m_banners, m_storeItemData ? m_storeItemData->saleBanner : std::string());
}

void RetryOfferBundle::RefreshContent() {
    if (m_bundleContent) {
        m_bundleContent->Refresh();
    }
}

void RetryOfferBundle::HandleButtonClick() {
    IPurchaseService& purchases = CoinStorePopupV2::Purchases();
    // m_isInTransaction stays set until Update has taken up the answer, so a second tap cannot
    // start another purchase in between.
    if (!purchases.PurchaseEnabled() || m_isInTransaction || !m_storeItemData) {
        return;
    }
    // The store does not know the product yet. No transaction is marked as begun, so a later tap
    // can try again.
    if (!purchases.HasProductDataFor(m_currentSku)) {
        SetLoading(false);
        return;
    }
    Analytics::Store_Event(StoreEffectorEnum::ATTEMPT, m_currentSku, m_storeItemData->coinValue, {});
    // The flag and the indicator are set before the request. Should the answer arrive within the
    // call, HandlePurchaseResult hides the indicator, and showing it afterwards would leave it on.
    m_isInTransaction = true;
    SetLoading(true);
    purchases.PurchaseProduct(m_currentSku,
                              WhileAlive(this, [this](const std::string& sku, const std::optional<Product>& product,
                                                      bool success, FulfillAction fulfil) {
                                  HandlePurchaseResult(sku, product, success, std::move(fulfil));
                              }));
}

void RetryOfferBundle::HandlePurchaseResult(const std::string& sku, const std::optional<Product>& product, bool success,
                                            FulfillAction nextAction) {
    SetLoading(false);
    // Only queued here; the grant waits for Update. The store's fulfil action is moved into the
    // entry, so it is still at hand when the goods are given.
    m_purchaseResults.push_back({sku, product, success, std::move(nextAction)});
    // The purchase is recorded as soon as the store answers, ahead of the grant. Failed answers
    // and those without a product are queued but not recorded.
    if (success && product) {
        CoinStorePopupV2::RecordPurchase(*product, sku);
    }
}

void RetryOfferBundle::Update() {
    ProcessPurchaseResult();
}

// Takes one answer for each Update, in the order in which they came.
void RetryOfferBundle::ProcessPurchaseResult() {
    if (m_purchaseResults.empty()) {
        return;
    }
    const CoinStorePopupV2::PurchaseResult result = std::move(m_purchaseResults.front());
    // Removed before the grant, so that a grant that throws is not tried again from this queue on
    // the next frame.
    m_purchaseResults.pop_front();
    // Cleared ahead of the checks below, so that the button works again after a failed purchase
    // too.
    m_isInTransaction = false;
    if (!result.product || !result.success || !m_storeItemData) {
        return;
    }
    try {
        CoinStorePopupV2::GrantStoreItem(result, *m_storeItemData, nullptr);
    } catch (const std::exception& error) {
        // Left unconfirmed, the store hands the purchase over again, and the village grants it then.
        Log::Error("The purchase of {} could not be granted: {}", result.sku, error.what());
    }
}

} // namespace Vektal
