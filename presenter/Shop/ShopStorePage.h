#pragma once

#include "engine/Core/Task.h"
#include "engine/Data/Prefab.h"
#include "presenter/Shop/PurchaseItem.h"

namespace Vektal {

class LinearLayout;
class NamedPopup;

/// Sells bundles for real money, and grants what they hold. It has its own connection to the platform's store, and
/// lives with the hub's shop page or the level's store popup; a purchase that is paid after it has gone reaches the
/// next one.
class ShopStorePage : public Component, public IStoreListener {
public:
    static void Describe(Fields<ShopStorePage>& fields);

    void Awake() override { Open(); }
    void OnEnable() override;
    void OnDestroy() override { m_storeController.reset(); }

    void OnInitialized(IStoreController& controller) override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;

    [[nodiscard]] bool IsStoreReady() const { return m_storeState == StoreState::Ready; }
    /// Null for an unknown product, and until the store is ready.
    [[nodiscard]] const Product* GetProductById(std::string_view id) const;
    /// The first card that sells that bundle, or null.
    [[nodiscard]] PurchaseItem* FindItem(std::string_view bundleName) const;
    void HandlePurchase(const Product& product, PurchaseCallback onCompleted);
    /// A card that has nothing to sell yet, as while the store has not opened, says that the purchase cannot go
    /// through; a store that failed to open is asked again.
    void RefusePurchase(std::string_view id);

    /// Builds a widget a frame for the bundle packs, then for the coin packs, that the store's list begins with. Start
    /// it once the store is ready.
    Routine CreateUi();

    /// The offer of the purchase that a card last started.
    std::string proccessingItemID;

private:
    enum class StoreState { Opening, Ready, Failed };

    Task<> Open();
    void GetRemoteData();
    void ConnectToStore();
    /// Lets the cards sell.
    void HandleAllIconsLoaded();
    // These change the core player store, and leave the saving to `ProcessPurchase`.
    void RecordPurchase(const Product& product) const;
    void GrantRewards(const std::vector<RewardVector2List>& rewards, const std::string& bundleId);
    void Grant(const MissionRewardData& kind, int amount, const std::string& bundleId);
    void FinishPurchase(bool success);
    Routine FillRow(Ref<LinearLayout> row, std::string idPart);

    std::vector<Ref<PurchaseItem>> m_bundleItems;
    Ref<PurchaseNoAds> m_noAdsBundle;
    Prefab m_uiBundlePrefab;
    Ref<LinearLayout> m_bundleLongPanel;
    Ref<LinearLayout> m_bundleShortPanel;

    std::shared_ptr<IStoreController> m_storeController;
    StoreState m_storeState = StoreState::Opening;
    /// By product id.
    StringChestPlacementDictionary m_bundleDictionary;
    PurchaseCallback m_onPurchaseCompleted;
    Ref<NamedPopup> m_popupProcessing;
};

} // namespace Vektal
