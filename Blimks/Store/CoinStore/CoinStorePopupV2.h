#pragma once

#include "Blimks/Store/CoinStoreOutcomes.h"
#include "Blimks/Store/PurchaseGrant.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "publisher/Purchasing/IPurchaseService.h"

#include <deque>
#include <memory>

namespace Vektal {

class Animator;
class BlimkDatabase;
class CoinCountHud;
class CoinStoreButton;
class CoinStorePopupLongView;
class CoinStorePopupShortView;
class CollectBlimkBerriesShop;
class RewardedAdFreeCoinsShop;
class Text;
struct ShortStoreLayout;

/// The coin store of the village and of the levels: the two counters, the free berries, and the catalogue in a short
/// and a long view. It decides which items are on offer, runs a paid purchase through the purchase service and grants
/// it, and tells the flow that opened it of each outcome. A conversion is only checked against the coins here; the
/// flow makes the exchange.
class CoinStorePopupV2 : public ClosePopup, public CoinStoreOutcomes {
public:
    static constexpr std::string_view UIACTION_StoreMoreButtonPressed = "StoreMoreButtonPressed";
    static constexpr std::string_view OFFER_WALL_SKU = "OfferWall";
    static constexpr std::string_view SALE_ID_IGNORE = "*";

    /// Whether the free bush and the free-coins video may show: only beside a known run of the choose-one event, and
    /// never while it is under way. The events tell it here; without them they never show.
    static void TellWhetherFreeGoodsShow(bool (*show)()) { s_freeGoodsShow = show; }

    /// One answer of the purchase service, kept until a later frame grants it.
    struct PurchaseResult {
        std::string sku;
        std::optional<Product> product;
        bool success = false;
        FulfillAction fulfillAction;
    };

    static void Describe(Fields<CoinStorePopupV2>& fields);
    /// A product id: the package identifier, a dot and the suffix.
    [[nodiscard]] static std::string ProductId(std::string_view suffix);
    /// The layout of the active scene: the village's, or that of the levels.
    [[nodiscard]] static const ShortStoreLayout& ActiveLayout();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    [[nodiscard]] ViewLocation ShowLocation() const { return m_showLocation; }
    void SetShowLocation(ViewLocation location) override { m_showLocation = location; }
    [[nodiscard]] const std::string& ShowBundleId() const { return m_showBundleId; }
    void SetShowBundleId(std::string bundleId) override { m_showBundleId = std::move(bundleId); }

    void Setup();
    /// Makes both views' buttons, once for each stock of goods, so that the long view's pictures come in with the
    /// short view's.
    void MakeParts() override;
    void RefreshContents();
    /// Appends the items on offer that `sourceArray` names, in its order.
    void FindValidItems(const std::vector<std::string>& sourceArray, std::vector<std::shared_ptr<StoreItemData>>& out);
    [[nodiscard]] std::vector<std::shared_ptr<StoreItemData>> GetValidItemsShortView();
    [[nodiscard]] std::vector<std::shared_ptr<StoreItemData>> GetValidItemsLongView();

    void DoSwapToLongViewAnimation();
    void HandleMoreButtonClick();
    void HandleCoinStoreButtonClick(CoinStoreButton* button);
    /// The tooltip of too few coins opens over `over` when it is given, else at the world position.
    void HandleCoinConversion(Vec2 position, const std::shared_ptr<StoreItemData>& item, const Node* over = nullptr);
    void HandleIapTransaction(const std::string& sku, const std::shared_ptr<StoreItemData>& item);
    void HandlePurchaseResult(const std::string& sku, const std::optional<Product>& product, bool success,
                              FulfillAction nextAction);
    void DispatchPurchaseFailed(const std::string& sku, const std::string& error);
    void DispatchPurchaseSuccessful(const std::string& sku, const std::shared_ptr<StoreItemData>& item);
    void HandleOfferWall() {}
    void HandleCoinCountChanged(int delta, int newValue, bool showFloaters, Vec2 position);
    void HandleBerryCountChanged(int delta, int newValue, bool showFloaters, Vec2 position);
    void HandleGameConstantsLoaded();

    [[nodiscard]] CoinStorePopupShortView* shortView() const { return m_shortView.Get(); }
    [[nodiscard]] CoinStorePopupLongView* longView() const { return m_longView.Get(); }
    [[nodiscard]] bool isInTransaction() const { return m_isInTransaction; }
    [[nodiscard]] bool shopItemsSetup() const { return m_shopItemsSetup; }

    /// The service that purchases go through; the game's own unless a test gives another.
    static void SetPurchaseService(IPurchaseService* service);
    [[nodiscard]] static IPurchaseService& Purchases();

    /// A paid item's goods (coins, berries, each booster, character, decoration and costume), its transaction and,
    /// for an item that stands for a special sale, the sale as bought, in one save, and then the purchase confirmed.
    /// Whoever sells a store item in place grants it so.
    static PurchaseGrant::Result GrantStoreItem(const PurchaseResult& result, const StoreItemData& item,
                                                const BlimkDatabase* npcs);
    /// The purchase history, the interstitials' grace and the ad-free points of a paid product.
    static void RecordPurchase(const Product& product, const std::string& sku);

protected:
    void OnIntroStart() override;
    void OnOutroStart() override;

private:
    void ProcessPurchaseResult();
    void GrantPurchase(const PurchaseResult& result, const std::shared_ptr<StoreItemData>& bought);
    void ClearCurrentPurchase();

    Ref<const BlimkDatabase> m_npcDatabase;
    Ref<CoinCountHud> m_coinHud;
    Ref<CoinCountHud> m_berryHud;
    Ref<CoinStorePopupShortView> m_shortView;
    Ref<CoinStorePopupLongView> m_longView;
    Ref<Animator> m_animator;
    Ref<Node> m_adFreeViolator;
    Ref<Text> m_adFreeText;
    Ref<CollectBlimkBerriesShop> m_freeBerries;
    Ref<RewardedAdFreeCoinsShop> m_freeCoins;

    std::deque<PurchaseResult> m_purchaseResults;
    bool m_shopItemsSetup = false;
    ViewLocation m_showLocation = ViewLocation::Normal;
    std::string m_showBundleId;
    bool m_isInTransaction = false;
    std::string m_currentSku;
    std::shared_ptr<StoreItemData> m_currentStoreItemData;
    std::vector<std::string> m_bundleIdsReplacedByLTO;
    bool m_waitsForConstants = false;
    static inline bool (*s_freeGoodsShow)() = nullptr;
};

} // namespace Vektal
