#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Data/Prefab.h"
#include "engine/Tween/Ease.h"
#include "model/Store/StoreItemData.h"

#include <memory>

namespace Vektal {

class Button;
class CanvasGroup;
class CoinStoreButton;
class CoinStoreButtonMoreOffers;
class CoinStorePopupV2;
class ScrollView;
class StoreAnimatedButtons;
struct ShortStoreLayout;
struct SpecialSaleData;

/// How one kind of entrance or exit plays: how long, and which of position, scale and alpha move, with their easing.
struct StoreViewMotion {
    static void Describe(Fields<StoreViewMotion>& fields);
    float duration = 0.2f;
    bool animatesPosition = false;
    Ease positionEase = Ease::OutBack;
    bool animatesScale = true;
    Ease scaleEase = Ease::OutBack;
    bool animatesAlpha = true;
    Ease alphaEase = Ease::OutQuad;
};

/// What the two views of the coin store share: the button templates, the panels, the spacing, and the buttons made.
class CoinStorePopupView : public Component {
public:
    static void Describe(Fields<CoinStorePopupView>& fields);

    void OnDestroy() override;

    virtual void Populate() = 0;
    virtual void ExpandContentPanel() = 0;
    virtual void ExpandBundlesPanel() = 0;
    virtual void ExpandCoinsPanel() = 0;
    virtual CoinStoreButton* CreateButton(const std::shared_ptr<StoreItemData>& item) = 0;
    virtual void StartIntroAnimation() = 0;
    virtual void StartOutroAnimation() = 0;

    /// The sales meant for this view, in order of priority.
    void CreateSpecialSalesButtons(const std::vector<SpecialSaleData>& sales);
    /// By `shopElementPriority`, the lowest first; equal ones keep their order.
    [[nodiscard]] static std::vector<SpecialSaleData> OrderSaleByPriority(std::vector<SpecialSaleData> sales);
    /// It gives one kind of goods and no character.
    [[nodiscard]] static bool isOneResSale(const SpecialSaleData& sale);

    [[nodiscard]] const std::vector<Ref<CoinStoreButton>>& buttons() const { return m_buttons; }
    [[nodiscard]] Node* contentPanel() const { return m_contentPanel.Get(); }
    void SetPopup(CoinStorePopupV2* popup) { m_popupRoot = popup; }

protected:
    /// Whether this view takes a sale.
    [[nodiscard]] virtual bool IsForThisView(const SpecialSaleData& sale) const = 0;
    void DestroyButtons();
    /// Sets the products of a button for an item paid in money.
    static void SetProductIds(CoinStoreButton& button, const StoreItemData& item);
    /// Names it, hands it to the popup, fills and checks it, and keeps it.
    void FinishButton(CoinStoreButton& button, const std::shared_ptr<StoreItemData>& item);
    CoinStoreButton* MakeButton(Prefab prefab, Node* parent);
    /// Anchors a button at the top centre of its panel, at a share of the panel's width across.
    static void Place(CoinStoreButton& button, float xShare, float y);
    [[nodiscard]] static float TemplateHeight(Prefab prefab);
    [[nodiscard]] static bool IsBundle(const CoinStoreButton& button);
    [[nodiscard]] static bool IsKind(const CoinStoreButton& button, StoreItemData::DataType type);
    static void StartIntro(CoinStoreButton& button, float delay, const StoreViewMotion& motion);
    static void StartOutro(CoinStoreButton& button, float delay, const StoreViewMotion& motion);

    Ref<CoinStorePopupV2> m_popupRoot;
    Prefab m_bundleButtonPrefab;
    Prefab m_bundleLTOButtonPrefab;
    Prefab m_coinButtonPrefab;
    Prefab m_berryButtonPrefab;
    Prefab m_specialSaleButtonPrefab;
    Prefab m_specialSaleButton1resPrefab;
    Ref<Node> m_contentPanel;
    Ref<Node> m_bundlesPanel;
    Ref<CanvasGroup> m_canvasGroup;
    float m_verticalSpacingPerItem = 10;
    float m_verticalSpacingPerSection = 20;
    StoreViewMotion m_intro;
    StoreViewMotion m_outro;
    std::vector<Ref<CoinStoreButton>> m_buttons;
};

/// The page that the store opens on: the sales meant for it, two bundles, two currency items and "more".
class CoinStorePopupShortView : public CoinStorePopupView {
public:
    static void Describe(Fields<CoinStorePopupShortView>& fields);

    void OnEnable() override;
    void OnDisable() override;

    void Populate() override;
    void ExpandContentPanel() override;
    void ExpandBundlesPanel() override;
    void ExpandCoinsPanel() override;
    CoinStoreButton* CreateButton(const std::shared_ptr<StoreItemData>& item) override;
    void StartIntroAnimation() override;
    void StartOutroAnimation() override;
    void StartSwitchAnimation();

    /// The candidates of a population, in order, as the popup finds them valid.
    [[nodiscard]] std::vector<std::shared_ptr<StoreItemData>> Candidates() const;

protected:
    [[nodiscard]] bool IsForThisView(const SpecialSaleData& sale) const override;

private:
    void HandleMoreButton();
    Routine LeaveAfter(float seconds);

    Ref<Button> m_moreButton;
    Ref<Node> m_currencyPanel;
    Ref<StoreAnimatedButtons> m_coinButton;
    Ref<StoreAnimatedButtons> m_berryButton;
    float m_introDelay = 0.2f;
    StoreViewMotion m_switch;
};

/// The scrolling page behind "more": every sale meant for it, then bundles, coin packs and conversions, then offers.
class CoinStorePopupLongView : public CoinStorePopupView {
public:
    static void Describe(Fields<CoinStorePopupLongView>& fields);

    void Populate() override;
    void ExpandContentPanel() override;
    void ExpandBundlesPanel() override;
    void ExpandCoinsPanel() override;
    void ExpandBerriesPanel();
    CoinStoreButton* CreateButton(const std::shared_ptr<StoreItemData>& item) override;
    void StartIntroAnimation() override;
    void StartOutroAnimation() override;

protected:
    [[nodiscard]] bool IsForThisView(const SpecialSaleData& sale) const override;

private:
    Routine Intro();
    Routine Outro();
    [[nodiscard]] CoinStoreButtonMoreOffers* offersButton() const;

    Ref<Node> m_coinsPanel;
    Ref<Node> m_berriesPanel;
    Ref<Node> m_offersPanel;
    Ref<ScrollView> m_scrollView;
    float m_moveToCoinConversionDuration = 0.2f;
    Ease m_moveToCoinConversionCurve = Ease::OutCubic;
};

/// The short view's order of limited-time bundles: by slot, then priority within it; those without a slot last.
[[nodiscard]] int64_t LtoOrderKey(const StoreItemData& item);
/// Whether a store opened in that scene is the village's, which shows the sales meant for it.
[[nodiscard]] bool IsCollectionShop(std::string_view scene);

} // namespace Vektal
