/*
 * Runs the coin store popup: it picks the items on offer, fills a short and a long view with them,
 * and carries each tap through to a coin conversion or a store purchase. Setup leads to MakeParts,
 * which fills the views once and repeats only after m_shopItemsSetup is cleared. A tap on a priced
 * product starts HandleIapTransaction; the answer is queued by HandlePurchaseResult and taken up
 * by ProcessPurchaseResult, from Update or at once while the popup is inactive. The item being
 * bought is kept in members between those steps, so it must be set before the answer is processed.
 */
#include "Blimks/Store/CoinStore/CoinStorePopupV2.h"

#include "Blimks/Store/Sales/SpecialSale.h"

#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/Store/CoinStore/CoinStoreButton.h"
#include "Blimks/Store/CoinStore/CoinStoreViews.h"
#include "Blimks/Store/PurchaseGrant.h"
#include "Blimks/Village/Ads/RewardedAdFreeCoins.h"
#include "Blimks/Village/Berries/BerryBushes.h"
#include "Blimks/Village/Costumes/CostumesManager.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "BubbleShooterFramework/Views/ToolTipText.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Text.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Format.h"
#include "model/Store/SpecialSaleData.h"
#include "model/Village/BlimkDatabase.h"
#include "publisher/Ads/AdFreeManager.h"
#include "publisher/Ads/Advertising.h"
#include "publisher/Analytics/Analytics.h"
#include "publisher/Purchasing/PurchaseService.h"
#include "services/Constants/GameConstants.h"
#include "services/Constants/GameConstantsUtils.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

namespace {

using DataType = StoreItemData::DataType;
using Halvex::Analytics;

// Not owned: whoever sets it must keep the service alive for as long as it is set. Null means the
// default service is used.
IPurchaseService* s_purchaseService = nullptr;

IPopupService* Popups() {
    return NewPopupService::Instance();
}

void SetLoading(bool visible) {
    if (IPopupService* popups = Popups()) {
        popups->SetLoadingIndicatorVisible(visible);
    }
}

// The result is a new vector either way: a filled list is copied, since it belongs to the constant
// tables, and the fallback is moved out of its parameter.
std::vector<std::string> OrDefault(const std::vector<std::string>& ids, std::vector<std::string> fallback) {
    return ids.empty() ? std::move(fallback) : ids;
}

} // namespace

// Goes through Purchases, so a service set with SetPurchaseService also decides the prices that
// the buttons show.
std::string StoreProductPrice(std::string_view sku) {
    return CoinStorePopupV2::Purchases().GetProductPrice(sku).value_or("");
}

// Passing null goes back to PurchaseService::Instance().
void CoinStorePopupV2::SetPurchaseService(IPurchaseService* service) {
    s_purchaseService = service;
}

IPurchaseService& CoinStorePopupV2::Purchases() {
    return s_purchaseService != nullptr ? *s_purchaseService : PurchaseService::Instance();
}

// Only the links to other objects are registered; working state such as the purchase queue and
// m_shopItemsSetup is left out.
void CoinStorePopupV2::Describe(Fields<CoinStorePopupV2>& fields) {
    fields.Base<ClosePopup>();
    fields.Add("m_npcDatabase", &CoinStorePopupV2::m_npcDatabase);
    fields.Add("m_coinHud", &CoinStorePopupV2::m_coinHud);
    fields.Add("m_berryHud", &CoinStorePopupV2::m_berryHud);
    fields.Add("m_shortView", &CoinStorePopupV2::m_shortView);
    fields.Add("m_longView", &CoinStorePopupV2::m_longView);
    fields.Add("m_animator", &CoinStorePopupV2::m_animator);
    fields.Add("m_adFreeViolator", &CoinStorePopupV2::m_adFreeViolator);
    fields.Add("m_adFreeText", &CoinStorePopupV2::m_adFreeText);
    fields.Add("m_freeBerries", &CoinStorePopupV2::m_freeBerries);
    fields.Add("m_freeCoins", &CoinStorePopupV2::m_freeCoins);
}

std::string CoinStorePopupV2::ProductId(std::string_view suffix) {
    return GameConstantsUtils::ProductIdPrefix() + std::string(suffix);
}

// The scene is looked up on every call, so the same popup offers one layout in "Collection" and
// the gameplay layout in any other scene.
const ShortStoreLayout& CoinStorePopupV2::ActiveLayout() {
    ConstantTables& tables = GameConstants::Tables();
    return Scenes::ActiveName() == "Collection" ? tables.StoreItemLayout : tables.StoreGameplayItemLayout;
}

void CoinStorePopupV2::Start() {
    ClosePopup::Start();
    // Either view may be absent, hence the null test.
    for (CoinStorePopupView* view : std::initializer_list<CoinStorePopupView*>{m_shortView.Get(), m_longView.Get()}) {
        if (view != nullptr) {
            view->SetPopup(this);
        }
    }
}

// Pairs with OnDisable. The popup hears no count changes while disabled, so after subscribing it
// reads both counts from the inventory to bring the counters up to date.
void CoinStorePopupV2::OnEnable() {
    BlimkInventory::CoinCountChanged.Add(this, &CoinStorePopupV2::HandleCoinCountChanged);
    BlimkInventory::BlimkBerryCountChanged.Add(this, &CoinStorePopupV2::HandleBerryCountChanged);
    if (m_coinHud) {
        m_coinHud->HandleNewCoinCount(BlimkInventory::GetCoinCount(), false);
    }
    if (m_berryHud) {
        m_berryHud->HandleNewCoinCount(BlimkInventory::GetBlimkBerryCount(), false);
    }
    // DoSwapToLongViewAnimation sets "More" to true; without this reset the next opening would
    // start in the long view's animator state.
    if (m_animator) {
        m_animator->SetBool("More", false);
    }
    if (m_adFreeViolator) {
        const AdFreeManager& adFree = AdFreeManager::GetInstance();
        const bool shown = adFree.IsActive() && adFree.IsAdShown();
        m_adFreeViolator->SetActive(shown);
        // The notice is looked up only when the violator is shown. A missing price limit leaves an
        // empty string in the sentence.
        if (auto* notice = shown ? m_adFreeViolator->GetComponentInChildren<Text>() : nullptr) {
            notice->SetText(Format(Localization::GetText("Remove_ad"), adFree.GetFreePriceLimit().value_or("")));
        }
    }
    ClosePopup::OnEnable();
}

void CoinStorePopupV2::OnDisable() {
    BlimkInventory::CoinCountChanged.Remove(this, &CoinStorePopupV2::HandleCoinCountChanged);
    BlimkInventory::BlimkBerryCountChanged.Remove(this, &CoinStorePopupV2::HandleBerryCountChanged);
    // Both views are switched off, whichever was showing, because OnOutroStart and RefreshContents
    // tell the current view by its active flag.
    if (m_longView) {
        m_longView->GetNode()->SetActive(false);
    }
    if (m_shortView) {
        m_shortView->GetNode()->SetActive(false);
    }
    ClosePopup::OnDisable();
}

void CoinStorePopupV2::HandleCoinCountChanged(int /*delta*/, int newValue, bool /*showFloaters*/, Vec2 /*position*/) {
    if (m_coinHud) {
        m_coinHud->HandleNewCoinCount(newValue, true);
    }
}

void CoinStorePopupV2::HandleBerryCountChanged(int /*delta*/, int newValue, bool /*showFloaters*/, Vec2 /*position*/) {
    if (m_berryHud) {
        m_berryHud->HandleNewCoinCount(newValue, true);
    }
}

// Setup comes before the animations so that the views have their items when they start moving. Any
// location other than Normal goes straight to the long view, by the same path as the More button.
void CoinStorePopupV2::OnIntroStart() {
    ClosePopup::OnIntroStart();
    Setup();
    if (m_showLocation == ViewLocation::Normal) {
        if (m_shortView) {
            m_shortView->StartIntroAnimation();
        }
    } else {
        DoSwapToLongViewAnimation();
    }
}

// The short view is asked first; the long view plays its exit only when the short one is missing
// or switched off.
void CoinStorePopupV2::OnOutroStart() {
    ClosePopup::OnOutroStart();
    if (m_shortView && m_shortView->GetNode()->IsActiveSelf()) {
        m_shortView->StartOutroAnimation();
    } else if (m_longView && m_longView->GetNode()->IsActiveSelf()) {
        m_longView->StartOutroAnimation();
    }
}

// Runs at every opening. The free goods are judged again each time, while MakeParts returns early
// if the items are already in place.
void CoinStorePopupV2::Setup() {
    // With no callback set, the free goods stay hidden.
    const bool freeShown = s_freeGoodsShow != nullptr && s_freeGoodsShow();
    if (m_freeBerries) {
        m_freeBerries->GetNode()->SetActive(freeShown);
        if (freeShown) {
            m_freeBerries->Init();
        }
    }
    if (m_freeCoins) {
        m_freeCoins->GetNode()->SetActive(freeShown);
        if (freeShown) {
            m_freeCoins->Init();
        }
    }
    MakeParts();
}

// Fills both views, once per clearing of m_shopItemsSetup. Constants that arrive, a refresh and a
// successful purchase clear that flag, so the next Setup builds the lists again.
void CoinStorePopupV2::MakeParts() {
    if (m_shopItemsSetup) {
        return;
    }
    // Repeats the link made in Start, so the views know their popup before Populate whichever of
    // the two runs first.
    for (CoinStorePopupView* view : std::initializer_list<CoinStorePopupView*>{m_shortView.Get(), m_longView.Get()}) {
        if (view != nullptr) {
            view->SetPopup(this);
        }
    }
    if (m_shortView) {
        m_shortView->GetNode()->SetActive(true);
    }
    if (m_longView) {
        m_longView->GetNode()->SetActive(false);
    }
    // The views are still filled below from whatever the tables hold now;
    // HandleGameConstantsLoaded fills them again later. The flag keeps a second pass during the
    // wait from subscribing twice.
    if (!GameConstants::ConstantsLoaded() && !m_waitsForConstants) {
        m_waitsForConstants = true;
        GameConstants::ConstantsLoadedEvent.Add(this, &CoinStorePopupV2::HandleGameConstantsLoaded);
    }
    if (m_shortView) {
        m_shortView->Populate();
    }
    if (m_longView) {
        m_longView->Populate();
    }
    m_shopItemsSetup = true;
    // Cleared only after both views are filled, so that a bundle replaced by an offer stays out of
    // both, and the next pass starts with no replacements.
    m_bundleIdsReplacedByLTO.clear();
}

// Unsubscribes first, then clears both flags; with m_shopItemsSetup still set, Setup would leave
// the early lists in place.
void CoinStorePopupV2::HandleGameConstantsLoaded() {
    GameConstants::ConstantsLoadedEvent.Remove(this, &CoinStorePopupV2::HandleGameConstantsLoaded);
    m_waitsForConstants = false;
    m_shopItemsSetup = false;
    Setup();
}

void CoinStorePopupV2::RefreshContents() {
    // Must be read before Setup, because MakeParts switches the short view on and the long view
    // off. The value then puts back the view that the player was looking at.
    const bool shortShowing = m_shortView && m_shortView->GetNode()->IsActiveSelf();
    m_shopItemsSetup = false;
    Setup();
    if (m_shortView) {
        m_shortView->ExpandContentPanel();
        m_shortView->GetNode()->SetActive(shortShowing);
    }
    if (m_longView) {
        m_longView->ExpandContentPanel();
        m_longView->GetNode()->SetActive(!shortShowing);
    }
}

// Appends to out, in the order of sourceArray, the catalogue items that may be sold now. Unknown
// ids are skipped silently, and an id listed twice is added twice. Offers must be searched before
// ordinary bundles, since an accepted offer bars the bundle it replaces from the searches that
// follow.
void CoinStorePopupV2::FindValidItems(const std::vector<std::string>& sourceArray,
                                      std::vector<std::shared_ptr<StoreItemData>>& out) {
    const auto& catalogue = GameConstants::Tables().StoreItemDataInfos;
    // Read once, so every offer in the list is judged at the same moment.
    const DateTime now = Clock::UtcNow();
    for (const std::string& id : sourceArray) {
        // The catalogue may hold null entries, which are passed over.
        const auto found = std::ranges::find_if(catalogue, [&](const auto& item) { return item && item->id == id; });
        if (found == catalogue.end() ||
            std::ranges::find(m_bundleIdsReplacedByLTO, id) != m_bundleIdsReplacedByLTO.end()) {
            continue;
        }
        const std::shared_ptr<StoreItemData>& item = *found;
        if (item->dataType == DataType::LTO_BUNDLE) {
            // The start is included and the end is not: an offer running from 10:00 to 12:00 is
            // sold at 10:00 exactly and gone at 12:00 exactly.
            if (item->limitedTimeOfferEndTime.UtcDateTime() <= now ||
                item->limitedTimeOfferStartTime.UtcDateTime() > now) {
                continue;
            }
            // An offer is dropped when the player already owns a Blimk from it. Without a save
            // service this test is skipped and the offer stays.
            if (BlimksSaveService::Instance() != nullptr &&
                item->HasOwnedBlimk(BlimksSaveService::Record().unlockedNPCs)) {
                continue;
            }
            // The preference holds a sale id for this offer. If it holds "S1" and the item now
            // carries "S2", the offer is shown; once it holds "S2" the offer is hidden. An item
            // with SALE_ID_IGNORE is never hidden this way.
            if (item->saleId != SALE_ID_IGNORE && item->saleId == Preferences::GetString("LTO_BUNDLE/" + item->id)) {
                continue;
            }
            if (!item->replaceBundlePackId.empty()) {
                // For example, an accepted offer that replaces STORE_ITEM_BUNDLE_PACK2 makes the
                // later search of the bundle ids skip that pack, so the two are not sold side by
                // side.
                m_bundleIdsReplacedByLTO.push_back(item->replaceBundlePackId);
            }
        }
        out.push_back(item);
    }
}

// Offers come first for the sake of the replacement rule in FindValidItems. An empty list in the
// layout simply adds nothing, as the short view has no default ids.
std::vector<std::shared_ptr<StoreItemData>> CoinStorePopupV2::GetValidItemsShortView() {
    const ShortStoreLayout& layout = ActiveLayout();
    std::vector<std::shared_ptr<StoreItemData>> items;
    FindValidItems(layout.ltoBundleIds, items);
    FindValidItems(layout.shortBundleIds, items);
    FindValidItems(layout.shortCoinIds, items);
    return items;
}

// Same order as the short view, but an empty bundle or coin list falls back to fixed ids: six
// bundles, or six coin packs and three conversions. Offers have no fallback.
std::vector<std::shared_ptr<StoreItemData>> CoinStorePopupV2::GetValidItemsLongView() {
    const ShortStoreLayout& layout = ActiveLayout();
    std::vector<std::shared_ptr<StoreItemData>> items;
    FindValidItems(layout.ltoBundleIds, items);
    FindValidItems(OrDefault(layout.longBundleIds,
                             {"STORE_ITEM_BUNDLE_PACK1", "STORE_ITEM_BUNDLE_PACK2", "STORE_ITEM_BUNDLE_PACK3",
                              "STORE_ITEM_BUNDLE_PACK4", "STORE_ITEM_BUNDLE_PACK5", "STORE_ITEM_BUNDLE_PACK6"}),
                   items);
    FindValidItems(
        OrDefault(layout.longCoinIds,
                  {"STORE_ITEM_COIN_PACK1", "STORE_ITEM_COIN_PACK2", "STORE_ITEM_COIN_PACK3", "STORE_ITEM_COIN_PACK4",
                   "STORE_ITEM_COIN_PACK5", "STORE_ITEM_COIN_PACK6", "STORE_ITEM_COIN_CONVERSION1",
                   "STORE_ITEM_COIN_CONVERSION2", "STORE_ITEM_COIN_CONVERSION3"}),
        items);
    return items;
}

void CoinStorePopupV2::DoSwapToLongViewAnimation() {
    if (m_shortView) {
        m_shortView->StartSwitchAnimation();
    }
    if (m_longView) {
        m_longView->StartIntroAnimation();
    }
    if (m_animator) {
        m_animator->SetBool("More", true);
    }
}

void CoinStorePopupV2::HandleMoreButtonClick() {
    DoSwapToLongViewAnimation();
    // The level being played rather than the last one finished: 41 completed is reported as 42,
    // and 0 means there is no save service.
    const int level = BlimksSaveService::Instance() != nullptr ? BlimksSaveService::Record().lastLevelCompleted + 1 : 0;
    Analytics::Custom_Event("uiInteraction", {{"UIAction", std::string(UIACTION_StoreMoreButtonPressed)},
                                              {"UIName", std::string("CoinStorePopupV2")},
                                              {"UIType", std::string("Store")},
                                              {"userLevel", int64_t{level}}});
}

// The SKU decides the path. An empty one means an item paid in coins, the offer wall's SKU does
// nothing here, and anything else is a store purchase.
void CoinStorePopupV2::HandleCoinStoreButtonClick(CoinStoreButton* button) {
    if (button == nullptr) {
        return;
    }
    if (button->SKU().empty()) {
        HandleCoinConversion(button->GetNode()->Position(), button->storeItem(), button->GetNode());
    } else if (button->SKU() != OFFER_WALL_SKU) {
        HandleIapTransaction(button->SKU(), button->storeItem());
    }
}

// Only checks that the player can pay and then raises CoinConversionSuccessful; no coins are taken
// and no berries are given in this method.
void CoinStorePopupV2::HandleCoinConversion(Vec2 position, const std::shared_ptr<StoreItemData>& item,
                                            const Node* over) {
    if (!item) {
        return;
    }
    // A sale price counts from 1 up; 0 means no sale. With coinValue 500 and saleCoinValue 400, a
    // player with 450 coins can convert, and exactly 400 is enough too.
    const int price = item->saleCoinValue >= 1 ? item->saleCoinValue : item->coinValue;
    if (BlimkInventory::GetCoinCount() < price) {
        ToolTipService* tips = ToolTipService::Instance();
        if (auto* tip = tips != nullptr ? tips->GetToolTip<ToolTipText>("NotEnoughBlimkberriesText") : nullptr) {
            tip->SetText("Store_Conversion_Fail_Desc");
            // The tip is anchored to the tapped node when there is one; the bare position serves
            // callers that have no node.
            if (over != nullptr) {
                tips->OpenOver(tip, *over);
            } else {
                ToolTipService::OpenAt(tip, position);
            }
        }
        return;
    }
    CoinConversionSuccessful.Invoke(item);
}

void CoinStorePopupV2::HandleIapTransaction(const std::string& sku, const std::shared_ptr<StoreItemData>& item) {
    // One purchase at a time: further taps are ignored until the running one has been answered and
    // processed.
    if (m_isInTransaction || !item) {
        return;
    }
    try {
        SetLoading(true);
        IPurchaseService& purchases = Purchases();
        // Leaves before m_isInTransaction is set, so the player can tap again later. No failure
        // event is raised on this path.
        if (!purchases.PurchaseEnabled() || !purchases.HasProductDataFor(sku)) {
            SetLoading(false);
            return;
        }
        Analytics::Store_Event(StoreEffectorEnum::ATTEMPT, sku, item->coinValue, {});
        // Set, like the current item below, before PurchaseProduct is called, so that an answer
        // arriving before that call returns finds the purchase state ready.
        m_isInTransaction = true;
        if (m_currentSku.empty()) {
            m_currentStoreItemData = item;
            m_currentSku = sku;
        }
        // The callback captures this and may come much later, hence the WhileAlive wrapper around
        // it.
        purchases.PurchaseProduct(
            sku, WhileAlive(this, [this](const std::string& answered, const std::optional<Product>& product,
                                         bool success, FulfillAction fulfil) {
                HandlePurchaseResult(answered, product, success, std::move(fulfil));
            }));
    } catch (const std::exception& error) {
        Log::Error("The purchase of {} could not start: {}", sku, error.what());
        SetLoading(false);
        m_isInTransaction = false;
        PurchaseFailed.Invoke(sku, "Error");
    }
}

// Takes the answer from the purchase service. The history entry is written straight away, while
// the goods wait in the queue for ProcessPurchaseResult.
void CoinStorePopupV2::HandlePurchaseResult(const std::string& sku, const std::optional<Product>& product, bool success,
                                            FulfillAction nextAction) {
    SetLoading(false);
    m_purchaseResults.push_back({sku, product, success, std::move(nextAction)});
    if (success && product) {
        RecordPurchase(*product, sku);
    }
    // A hidden store has no frames: an answer that comes meanwhile is granted now, not when the store opens again,
    // and the purchase service is free for the next purchase.
    if (!IsActiveAndEnabled()) {
        ProcessPurchaseResult();
    }
}

// Keeps the books for a paid product: the save's purchase history, the pause in interstitial ads
// and the ad-free points. It gives no goods; GrantStoreItem does that.
void CoinStorePopupV2::RecordPurchase(const Product& product, const std::string& sku) {
    const int rewardAmount = Analytics::GetCoinsForIAP(product.id);
    if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
        saves->GetPlayerData().iapPurchaseHistory.push_back(
            {Clock::UtcNow(), product.id, static_cast<float>(product.localizedPrice), rewardAmount});
        saves->Save(true);
    }
    Halvex::Advertising::UpdateInterstitialGracePeriod(product.id);
    AdFreeManager::GetInstance().AddToLifetimePoints(sku);
}

void CoinStorePopupV2::Update() {
    ClosePopup::Update();
    ProcessPurchaseResult();
}

// These three describe one running purchase and are reset together; an open flag would block the
// next purchase, and a leftover item could be granted for it.
void CoinStorePopupV2::ClearCurrentPurchase() {
    m_isInTransaction = false;
    m_currentSku.clear();
    m_currentStoreItemData.reset();
}

void CoinStorePopupV2::ProcessPurchaseResult() {
    if (m_purchaseResults.empty() || !m_currentStoreItemData) {
        return;
    }
    const PurchaseResult result = std::move(m_purchaseResults.front());
    m_purchaseResults.pop_front();
    // The item and the flag are copied first because ClearCurrentPurchase wipes both members, and
    // the rest of the method still needs them.
    const std::shared_ptr<StoreItemData> item = m_currentStoreItemData;
    const bool wasInTransaction = m_isInTransaction;
    // Whatever happens below, this purchase is over for the popup: a later one must never be granted this item.
    ClearCurrentPurchase();
    // Tested before success, since everything below dereferences the product. An answer marked
    // successful but lacking a product therefore counts as a failure, reported under the requested
    // SKU.
    if (!result.product) {
        PurchaseFailed.Invoke(result.sku, "nullProduct");
        return;
    }
    if (!result.success) {
        // A failed answer is announced only if the popup had a transaction open; otherwise it is
        // dropped quietly.
        if (wasInTransaction) {
            PurchaseFailed.Invoke(result.product->id, "Error");
        }
        return;
    }
    try {
        GrantPurchase(result, item);
    } catch (const std::exception& error) {
        // Left unconfirmed, the store hands the purchase over again, and the village grants it then.
        Log::Error("The purchase of {} could not be granted: {}", result.sku, error.what());
    }
}

PurchaseGrant::Result CoinStorePopupV2::GrantStoreItem(const PurchaseResult& result, const StoreItemData& item,
                                                       const BlimkDatabase* npcs) {
    const std::vector<BoosterTouple> rewards = GameConstantsUtils::CreateBoosterToupleInStoreItemData(item);
    // Both are filled in by the lambda below and read after GrantAndFulfil returns. If the lambda
    // is not run they keep these values, and both reports are skipped.
    int counted = 0;
    bool boughtSale = false;
    // The popup passes its own database; the shared one stands in for null. If that is missing as
    // well, unlocked NPCs are not added to the inventory, but the other rewards are still given.
    if (npcs == nullptr) {
        npcs = BlimkDatabase::Instance();
    }
    const auto goods = [&](BlimksPlayerData& record) {
        // Under the product's id, a second pack of the same product bought on the player's other device would stand
        // for the same purchase in the merge, and pay once.
        BlimkInventory::AddPurchase(item.coinValue, item.blimkberryValue, result.product->transactionId, result.sku);
        RewardSystemService* rewardService = RewardSystemService::Instance();
        for (const BoosterTouple& entry : rewards) {
            if (rewardService != nullptr) {
                rewardService->UpdateInventory(entry, RewardSequenceType::IAP, {});
            }
            if (entry.booster == BoosterType::NPCUnlock && npcs != nullptr) {
                record.AddNpcToInventory(entry.NPCID, *npcs, false, "INVENTORY", {0, 0}, true);
            }
            // Costumes go through their own manager and are not counted: an item with two costumes
            // alone ends with counted at 0 and sends no inventory or chest event, while a costume
            // plus a booster gives 1 and sends both.
            if (entry.booster == BoosterType::NpcCostume) {
                if (CostumesManager* costumes = CostumesManager::Instance()) {
                    costumes->AddCostumeToPlayer(entry.costumeId);
                }
            } else {
                ++counted;
            }
        }
        // An item made from a sale carries the sale's id: bought here, it is bought everywhere.
        const auto sales = record.GetAllSpecialSales();
        if (std::ranges::any_of(sales, [&](const SpecialSaleData& sale) { return sale.offerId == item.id; })) {
            record.BuySpecialSale(item.id);
            boughtSale = true;
        }
    };
    const PurchaseGrant::Result granted = PurchaseGrant::GrantAndFulfil(*result.product, goods, result.fulfillAction);
    if (granted == PurchaseGrant::Result::NotSaved) {
        return granted;
    }
    if (counted >= 1) {
        Analytics::LogPlayerInventory();
        BoosterAmounts rewardData;
        for (const BoosterTouple& entry : rewards) {
            using enum BoosterType;
            const BoosterType type = entry.booster;
            // Coins, berries, hearts, NPCs and costumes stay out of the chest report, though all
            // but costumes raise counted. A pack whose only reward is CoinsSingle thus sends the
            // event with an empty reward list.
            if (type != None && type != CoinsSingle && type != UnlimitedHearts && type != ExtraHearts &&
                type != NPCUnlock && type != BlimkberrySingle && type != NpcCostume) {
                rewardData[type] = entry.GetRolledQuantity();
            }
        }
        Analytics::Chest_Event(RewardSequenceType::IAP, ChestType::None, rewardData, {}, MissionRewardVisual::NA,
                               MissionRewardCadence::NA, result.sku);
    }
    // Raised here rather than inside the lambda, so listeners hear of the sale only once the grant
    // is known to be saved.
    if (boughtSale) {
        SpecialSaleViews::BoughtInPlace.Invoke(item.id);
    }
    return granted;
}

void CoinStorePopupV2::GrantPurchase(const PurchaseResult& result, const std::shared_ptr<StoreItemData>& bought) {
    if (GrantStoreItem(result, *bought, m_npcDatabase.Get()) == PurchaseGrant::Result::NotSaved) {
        PurchaseFailed.Invoke(result.product->id, "Error");
        return;
    }
    // What the player owns has changed, so an offer may no longer be valid; the next Setup
    // rebuilds the lists.
    m_shopItemsSetup = false;
    PurchaseSuccessful.Invoke(result.product->id, bought);
}

// Lets code outside the popup raise the same event that the popup's own failed purchases raise.
void CoinStorePopupV2::DispatchPurchaseFailed(const std::string& sku, const std::string& error) {
    PurchaseFailed.Invoke(sku, error);
}

// Follows the end of GrantPurchase: the lists are marked stale before listeners are called, so a
// listener that runs Setup gets fresh items. It grants nothing itself.
void CoinStorePopupV2::DispatchPurchaseSuccessful(const std::string& sku, const std::shared_ptr<StoreItemData>& item) {
    m_shopItemsSetup = false;
    PurchaseSuccessful.Invoke(sku, item);
}

} // namespace Vektal
