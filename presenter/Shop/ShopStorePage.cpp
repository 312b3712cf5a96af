/*
 * Opens the store, lets the cards sell and turns paid products into goods. Open links product ids
 * to their contents before it connects, because the store may deliver an old purchase at once. A
 * sale runs from HandlePurchase through the store to ProcessPurchase or OnPurchaseFailed, and
 * FinishPurchase reports to the card and closes the processing popup. The callback and the popup
 * belong to the sale in progress; a purchase may also arrive with neither set.
 */
#include "presenter/Shop/ShopStorePage.h"

#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Layout/LayoutGroup.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Json.h"
#include "engine/Util/Random.h"
#include "engine/Util/Strings.h"
#include "model/Hub/WardrobeTables.h"
#include "platform/Platform.h"
#include "presenter/Hub/RewardGrant.h"
#include "presenter/Offers/OfferManager.h"
#include "presenter/Shop/UIBundle.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "services/CloudServices/RemoteConfigController.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

namespace {

constexpr std::string_view CatalogFile = "IAPProductCatalog.json";

std::vector<ProductDefinition> LoadCatalog() {
    // The catalogue is required: there is no fallback for a file that is absent or malformed.
    const Json catalog = Json::parse(Resources::ReadText(CatalogFile).value());
    std::vector<ProductDefinition> products;
    for (const Json& entry : catalog.at("products")) {
        // The number in the file is taken as the enumerator's value, so the two must be kept in
        // step.
        products.push_back({entry.at("id").get<std::string>(), static_cast<ProductType>(entry.at("type").get<int>())});
    }
    Log::Info("Loaded catalog with {} items", products.size());
    return products;
}

} // namespace

void ShopStorePage::Describe(Fields<ShopStorePage>& fields) {
    fields.Add("bundleItems", &ShopStorePage::m_bundleItems);
    fields.Add("noAdsBundle", &ShopStorePage::m_noAdsBundle);
    fields.Add("uiBundlePrefab", &ShopStorePage::m_uiBundlePrefab);
    fields.Add("bundleLongPanel", &ShopStorePage::m_bundleLongPanel);
    fields.Add("bundleShortPanel", &ShopStorePage::m_bundleShortPanel);
}

// The hub may have opened while the device was offline.
void ShopStorePage::OnEnable() {
    // Only a failed store is tried again; one that is opening or ready is left alone.
    if (m_storeState == StoreState::Failed) {
        ConnectToStore();
    }
}

// A task, since the hub switches its hidden pages off after their first frame.
Task<> ShopStorePage::Open() {
    co_await NextFrame();
    // Before the store, which may hand over an old purchase at once.
    GetRemoteData();
    ConnectToStore();
    // The rewards come from the bundles, so they need not wait for the store; the prices follow in
    // OnInitialized.
    for (const auto& item : m_bundleItems) {
        item->ShowRewards();
    }
    if (OfferManager* offers = OfferManager::Instance(); offers != nullptr && !offers->OffersLoaded()) {
        offers->LoadOfferData();
    }
    OfferManager::DeactivateWelcomeOfferGO();
    OfferManager::DeactivateNormalOfferGO();
}

void ShopStorePage::GetRemoteData() {
    for (const auto& bundle : HubScriptableObject::Get<BundleList>()->Items) {
        // Remote data is loaded before the bundle is indexed, so that the dictionary takes the key
        // and placement as they stand afterwards. An absent or empty configuration leaves the
        // bundle as it is.
        if (const auto remote = RemoteConfigController::GetConfigDataFromJson(bundle->dataName);
            remote && !remote->empty()) {
            bundle->LoadBundleFromRemote(*remote);
        }
        m_bundleDictionary.TryAdd(bundle->KeyText, bundle->Placement);
    }
}

void ShopStorePage::ConnectToStore() {
    // Set before the call, since a callback made during Initialize would otherwise have its Ready
    // or Failed overwritten.
    m_storeState = StoreState::Opening;
    m_storeController = Platform::Store().Initialize(*this, LoadCatalog());
}

void ShopStorePage::OnInitialized(IStoreController& /*controller*/) {
    // Must come before the price update, whose lookups find nothing until the store counts as
    // ready.
    m_storeState = StoreState::Ready;
    HandleAllIconsLoaded();
    for (const auto& item : m_bundleItems) {
        item->UpdatePriceText();
    }
}

void ShopStorePage::HandleAllIconsLoaded() {
    for (const auto& item : m_bundleItems) {
        // Once, also when the store is opened again.
        item->OnPurchase.Remove(this, &ShopStorePage::HandlePurchase);
        item->OnPurchase.Add(this, &ShopStorePage::HandlePurchase);
    }
}

// Only a warning: it happens to everyone who plays offline.
void ShopStorePage::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    m_storeState = StoreState::Failed;
    Log::Warning("Error initializing IAP because of {}.\r\n{}.", EnumName(reason),
                 message.empty() ? "Show a message to the player depending on the error" : message);
    // A purchase that waited for the store to open again ends here.
    if (m_popupProcessing) {
        NamedPopup::Get("PurchaseFail")->Show();
        FinishPurchase(false);
    }
}

// Gives null both for an unlisted id and for a store that is not ready, so callers need only one
// check.
const Product* ShopStorePage::GetProductById(std::string_view id) const {
    return IsStoreReady() ? m_storeController->FindProduct(id) : nullptr;
}

// Compares the bundle's dataName, not the KeyText under which the store knows the product.
PurchaseItem* ShopStorePage::FindItem(std::string_view bundleName) const {
    const auto found =
        std::ranges::find_if(m_bundleItems, [&](const auto& item) { return item->bundleItem->dataName == bundleName; });
    return found != m_bundleItems.end() ? found->Get() : nullptr;
}

void ShopStorePage::RefusePurchase(std::string_view id) {
    Log::Info("{} cannot be bought while the store is {}", id, IsStoreReady() ? "without it" : "not open");
    NamedPopup::Get("PurchaseFail")->Show();
    // Opening the store again serves a later click; the refused purchase itself is not repeated.
    if (m_storeState == StoreState::Failed) {
        ConnectToStore();
    }
}

void ShopStorePage::HandlePurchase(const Product& product, PurchaseCallback onCompleted) {
    // A popup that lost its purchase would never close.
    FinishPurchase(false);
    m_popupProcessing = NamedPopup::Get("ProcessingPopupPurchase");
    m_popupProcessing->Show();
    m_onPurchaseCompleted = std::move(onCompleted);
    // Comes last, since an answer given during this call already needs the popup and the callback.
    m_storeController->InitiatePurchase(product.id);
}

// Serves both a purchase just made and an old one that the store delivers again. Pending makes the
// store keep the purchase for a later delivery, so Complete is returned only once the goods are
// saved or turn out to have been granted before.
PurchaseProcessingResult ShopStorePage::ProcessPurchase(const Product& product) {
    const Ref<ChestPlacementData> placement = m_bundleDictionary.GetOr(product.id);
    // An unknown product and a bundle without rewards both end as an empty list, and neither is
    // marked as complete.
    const auto rewards = placement ? placement->DrawRewards(Random::Of("store")) : std::vector<RewardVector2List>();
    if (rewards.empty()) {
        Log::Error("The product {} is paid for, but no bundle says what it holds; it stays pending", product.id);
        FinishPurchase(false);
        return PurchaseProcessingResult::Pending;
    }
    Log::Info("Successfully purchased {}", product.id);
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // Taken before anything is granted, because undo needs the old state; the pending coins are
    // kept beside the snapshot and handed back with it.
    const PlayerClassData before = player.Snapshot();
    const int coinsPending = player.amountCoinsPending;
    using Outcome = GrantedTransactions::Outcome;
    // The transaction id is the key, so a purchase delivered twice gives its goods once. If the
    // save fails, undo restores the player: 100 coins plus a pack of 500 go back to 100, and the
    // next delivery makes 600, not 1100.
    const Outcome outcome = player.GrantedTransactions.GrantOnce(
        product.transactionId, {.goods =
                                    [&] {
                                        RecordPurchase(product);
                                        GrantRewards(rewards, product.id);
                                    },
                                .save = [&] { return player.SavePlayerData(); },
                                .undo = [&] { player.Restore(before, coinsPending); }});
    if (outcome == Outcome::NotSaved) {
        Log::Warning("The goods of {} cannot be saved, so it stays pending and comes again", product.id);
        // Without the popup no player is waiting for this purchase, so the failure is only logged.
        if (m_popupProcessing) {
            NamedPopup::Get("PurchaseFail")->Show();
        }
        FinishPurchase(false);
        return PurchaseProcessingResult::Pending;
    }
    // A repeated delivery skips this, so that its revenue is not reported twice, but it still ends
    // as a success below.
    if (outcome == Outcome::Granted) {
        AnalyticsManager::SendEvent_SpendRealCurrency(product.isoCurrencyCode, product.localizedPrice,
                                                      player.CurrentPlayerLevel, product.id);
        player.SendEvent_ResourceBalance();
        player.ShowPendingCoins();
    } else {
        Log::Info("The transaction {} of {} was granted before", product.transactionId, product.id);
    }
    FinishPurchase(true);
    return PurchaseProcessingResult::Complete;
}

void ShopStorePage::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    // Paid before and not yet granted, as when its goods could not be saved: the store takes no second payment, and
    // hands the first over again when it is opened anew.
    if (reason == PurchaseFailureReason::DuplicateTransaction && m_popupProcessing) {
        Log::Info("{} is paid and not yet granted; it is asked for again", product.id);
        // The popup and the callback are kept, so the sale is still open: the new connection can
        // end it through ProcessPurchase or OnInitializeFailed.
        ConnectToStore();
        return;
    }
    NamedPopup::Get("PurchaseFail")->Show();
    Log::Info("Failed to purchase {} because {}", product.id, EnumName(reason));
    FinishPurchase(false);
}

void ShopStorePage::FinishPurchase(bool success) {
    // Each member is emptied before its old value is used, so a second call finds nothing and the
    // card hears one result. With no sale in progress, nothing happens.
    if (const PurchaseCallback onCompleted = std::exchange(m_onPurchaseCompleted, {})) {
        onCompleted(success);
    }
    if (const Ref<NamedPopup> popup = std::exchange(m_popupProcessing, nullptr)) {
        popup->Hide();
    }
}

void ShopStorePage::RecordPurchase(const Product& product) const {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    const DateTime now = Clock::UtcNow();
    const std::string offer = proccessingItemID.empty() ? "" : proccessingItemID + "_";
    // At level 12, a product "pack" sold under the offer "sale" for 4.99 gives
    // "level_12_pack_sale_4.99_" followed by the UTC time; without an offer, "sale_" is left out.
    player.PurchaseHistory.push_back(fmt::format("level_{}_{}_{}{}_{}", player.CurrentPlayerLevel, product.id, offer,
                                                 Strings::FromDouble(product.localizedPrice),
                                                 now.ToString("yyyyMMdd-HHmm")));
    player.TotalRealCurrencySpent += static_cast<float>(product.localizedPrice);
    player.LastPurchaseTime = now;
    for (const std::string& line : player.PurchaseHistory) {
        Log::Info("PurchaseHistory::: {}", line);
    }
    Log::Info("Total Real Currency Spent::: {}", player.TotalRealCurrencySpent);
}

// Runs inside GrantOnce, so its changes to the player's data are taken back if the save fails.
void ShopStorePage::GrantRewards(const std::vector<RewardVector2List>& rewards, const std::string& bundleId) {
    for (const auto& [kind, range] : rewards) {
        const int amount = RollRewardAmount(range, Random::Of("store"));
        Log::Info("SHOP::: {}", kind->dataName);
        Grant(*kind, amount, bundleId);
        Log::Info("Add item from shop::: {}", amount);
    }
}

void ShopStorePage::Grant(const MissionRewardData& kind, int amount, const std::string& bundleId) {
    // GrantReward deals with the kinds that it can grant; the ad-free period and the costumes are
    // left to the code below.
    if (GrantReward(kind, amount, {.productId = bundleId})) {
        return;
    }
    PlayerDataManager& player = *PlayerDataManager::Instance();
    if (kind.rewardId == "NoAds") {
        // Both fields are overwritten, so the period counts from this purchase.
        player.NoAdsPurchaseDate = Clock::UtcNow();
        player.NoAdsPeriod = amount;
        if (m_noAdsBundle) {
            m_noAdsBundle->HideNoAds();
        }
    } else if (const auto* costume =
                   HubScriptableObject::Get<BlimksCostumeList>()->LoadBlimksCostumeDataById(kind.rewardId)) {
        // A costume that is already owned keeps its entry.
        player.PlayerInventory.characters.TryAdd(costume->costumeName, costume->npcId);
    }
}

Routine ShopStorePage::CreateUi() {
    // The rows are filled one after the other; the second starts when the first has all its
    // widgets.
    co_await FillRow(m_bundleLongPanel, "bundlepack");
    co_await FillRow(m_bundleShortPanel, "coinpack");
}

Routine ShopStorePage::FillRow(Ref<LinearLayout> row, std::string idPart) {
    // Sorts by rising price and keeps products of equal price side by side. It holds copies, which
    // stay valid across the frames that the loop below takes.
    std::multimap<double, Product> byPrice;
    for (const Product& product : m_storeController->Products()) {
        if (!Strings::Contains(product.id, idPart)) {
            break;
        }
        byPrice.emplace(product.localizedPrice, product);
    }
    const Ref<Node> panel = row->GetNode();
    for (const auto& entry : byPrice) {
        auto* widget = Instantiate<UIBundle>(m_uiBundlePrefab, panel);
        widget->OnPurchase.Add(this, &ShopStorePage::HandlePurchase);
        widget->Setup(entry.second);
        // One widget is made per frame, so that a long row does not cost one long frame.
        co_await NextFrame();
    }
    if (!byPrice.empty()) {
        // Three cells of 200 with a spacing of 10 and a padding of 40 give 3 × 210 + 40 = 670. The
        // first child sets the cell width, so the row must not be empty here.
        const float cells = (row->Spacing() + panel->Child(0)->Size().x) * static_cast<float>(byPrice.size());
        panel->SetSize({cells + row->Padding(Axis::Horizontal), panel->Size().y});
    }
}

} // namespace Vektal
