#pragma once

#include "Blimks/Level/LevelPopupContent.h"
#include "Blimks/Store/CoinStore/CoinStoreButton.h"
#include "Blimks/Store/CoinStore/CoinStorePopupV2.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Task.h"
#include "engine/Data/Prefab.h"

#include <deque>
#include <memory>
#include <vector>

namespace Vektal {

class BlimkThumbnailIconDatabase;
class CoinStoreButtonBundleContent;
class CoinStoreFlowController;
class CollectionPanesController;
class IconDatabase;
class Image;
class Text;

/// The limited-time bundles that run now, in the order in which the village shows them: inside their window by the
/// server's clock, not for a player who owns their characters, and not again after their sale id was bought ("*" is
/// never kept). Sorted by slot and then priority; with items of slot 1 and of slot 2 both present, slot k takes only
/// items of slot k + 1.
[[nodiscard]] std::vector<std::shared_ptr<StoreItemData>> LimitedTimeBundlesOnOffer(DateTime serverNow);
/// Whether the item at `index` of the sorted list may take the next free slot `slot`.
[[nodiscard]] bool FitsLtoSlot(const std::vector<std::shared_ptr<StoreItemData>>& sorted, const StoreItemData& item,
                               int slot);

/// The village's row of limited-time bundles: one button for each slot, with the bundle's picture (its first
/// character, its first decoration or the default) and its countdown. A tap opens the coin store at that bundle.
class LTOSaleButton : public Component {
public:
    static void Describe(Fields<LTOSaleButton>& fields);

    void Awake() override;
    void OnDestroy() override;

    /// Builds the row from scratch; a set-up that is still waiting for a picture is given up.
    Task<> Setup();
    /// The tap of slot `saleButtonIndex`.
    void ShowLtoSale(int saleButtonIndex);
    [[nodiscard]] const std::vector<std::shared_ptr<StoreItemData>>& shown() const { return m_ltoStoreItemData; }

private:
    void StartSetup();
    void HideAll();
    void OnProductFulfilled(const Product& product);
    Routine Countdown(std::shared_ptr<StoreItemData> storeItemData, Ref<Node> artObject, Ref<Text> timerText);

    Ref<CollectionPanesController> m_collectionsPanesController;
    Ref<const IconDatabase> m_iconDatabase;
    Ref<const BlimkThumbnailIconDatabase> m_blimkIconDatabase;
    std::vector<Ref<Node>> m_artObject;
    std::vector<Ref<Image>> m_blimkArt;
    std::vector<Ref<Node>> m_defaultArt;
    std::vector<Ref<Image>> m_decorationArt;
    std::vector<Ref<Text>> m_timerLabel;
    std::vector<std::shared_ptr<StoreItemData>> m_ltoStoreItemData;
    std::shared_ptr<CoinStoreFlowController> m_coinStoreFlowController;
    std::vector<RoutineHandle> m_countdowns;
    /// Counts the set-ups, so that one that waited for a picture sees when a later one has begun.
    int m_setupRun = 0;
};

/// A bundle offered in the level's popup after a run of wins or losses, bought in place.
class RetryOfferBundle : public CoinStoreButton, public ILevelRetryOffer {
public:
    static void Describe(Fields<RetryOfferBundle>& fields);

    void Update() override;

    void SetShown(bool shown) override { GetNode()->SetActive(shown); }
    void SetData(std::shared_ptr<StoreItemData> item) override;
    void HandleButtonClick() override;
    void HandlePurchaseResult(const std::string& sku, const std::optional<Product>& product, bool success,
                              FulfillAction nextAction);
    void RefreshContent();
    /// The layout's instance, or null when the offer has none for the item.
    Node* CreateContentObject(const StoreItemData& item);
    void SetBanners();

    [[nodiscard]] CoinStoreButtonBundleContent* bundleContent() const { return m_bundleContent.Get(); }
    [[nodiscard]] bool isInTransaction() const { return m_isInTransaction; }

private:
    void ProcessPurchaseResult();

    Ref<Node> m_contentRoot;
    Ref<Node> m_headerBox;
    Ref<Text> m_headerText;
    /// Every layout is made from this one content, with the counts that the layout's name gives.
    Prefab m_contentPrefab;
    std::vector<Ref<Node>> m_banners;
    Ref<CoinStoreButtonBundleContent> m_bundleContent;
    bool m_isInTransaction = false;
    std::string m_currentSku;
    std::deque<CoinStorePopupV2::PurchaseResult> m_purchaseResults;
};

} // namespace Vektal
