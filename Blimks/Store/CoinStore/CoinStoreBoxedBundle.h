#pragma once

#include "Blimks/Store/CoinStore/CoinStoreButton.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Core/Task.h"
#include "model/Rewards/BoosterType.h"

namespace Vektal {

class CoinStoreButtonBundle;

/// A row of booster slots of the boxed bundle; the last slot is kept for hearts.
class CoinStoreButtonBundleBoosterBox : public Component {
public:
    static void Describe(Fields<CoinStoreButtonBundleBoosterBox>& fields);

    virtual void SetData(const StoreItemData& item);
    void SetBoosters(const StoreItemData& item);
    void SetHearts(const StoreItemData& item);

private:
    void Show(std::size_t slot, const Sprite& icon, const std::string& text);

    Ref<CoinStoreButton> m_rootButton;
    std::vector<Ref<Node>> m_boosterRoot;
    std::vector<Ref<Image>> m_boosterIcons;
    std::vector<Ref<Text>> m_boosterQuantityText;
};

/// Slots for the coins, the berries and, where allowed, the hearts of the boxed bundle.
class CoinStoreButtonCurrencyBox : public Component {
public:
    static void Describe(Fields<CoinStoreButtonCurrencyBox>& fields);

    void SetData(const StoreItemData& item);
    void SetCurrency(int index, int value, const Sprite& sprite, BoosterType type);

private:
    Ref<CoinStoreButton> m_rootButton;
    bool m_allowHearts = false;
    std::vector<Ref<Node>> m_currencyRoot;
    std::vector<Ref<Image>> m_currencyIcons;
    std::vector<Ref<Text>> m_currencyQuantityText;
    Sprite m_coinIcon;
    Sprite m_berryIcon;
};

/// The character and decoration pictures of the boxed bundle, under a bonus banner.
class CoinStoreButtonBundleNpcBox : public Component {
public:
    static void Describe(Fields<CoinStoreButtonBundleNpcBox>& fields);

    void OnEnable() override;

    Task<> SetData(std::shared_ptr<StoreItemData> item);
    /// 2 for a character and a decoration, 1 for either, else 0.
    [[nodiscard]] int GetItemCount(const StoreItemData& item) const;
    [[nodiscard]] bool HasMissingDecorSprite() const { return m_hasMissingDecorSprite; }
    static void FixDecorPivot(Node& transform, const Sprite& sprite);

private:
    void ShowSlot(std::size_t slot, const Sprite& sprite, bool decoration);

    Ref<CoinStoreButton> m_rootButton;
    Ref<Node> m_bonusBanner;
    std::vector<Ref<Node>> m_npcRoot;
    std::vector<Ref<Image>> m_npcIcons;
    std::shared_ptr<StoreItemData> m_storeItemData;
    bool m_hasMissingDecorSprite = false;
};

/// The earlier bundle button: a fixed set of boxes, switched on by what the bundle holds, and five banners.
class CoinStoreButtonBundle : public CoinStoreButton {
public:
    static void Describe(Fields<CoinStoreButtonBundle>& fields);

    void SetData(std::shared_ptr<StoreItemData> item) override;
    void SetEmpty();
    void SetDataForRight1Box(const std::shared_ptr<StoreItemData>& item);
    void SetDataForLeft8Box(const StoreItemData& item);
    void SetDataForLeft6Box(const StoreItemData& item);
    void SetDataForLeft3Box(const StoreItemData& item);
    void SetDataForLeft3BoxB(const StoreItemData& item);
    void SetDataForLeft2Box(const StoreItemData& item);
    void SetDataForRight2Box(const StoreItemData& item);
    void SetDataForWhole3Box(const StoreItemData& item);

private:
    void ShowBox(const Ref<Node>& box, const StoreItemData& item);

    Ref<Node> m_left8Box;
    Ref<Node> m_left6Box;
    Ref<Node> m_left3Box;
    Ref<Node> m_left3BoxB;
    Ref<Node> m_left2Box;
    Ref<Node> m_right1Box;
    Ref<Node> m_right2Box;
    Ref<Node> m_whole3Box;
    Ref<Node> m_headerBox;
    Ref<Text> m_headerText;
    Ref<Node> m_mostPopularBanner;
    Ref<Node> m_bestValueBanner;
    Ref<Node> m_bestDealBanner;
    Ref<Node> m_specialOfferBanner;
    Ref<Node> m_saleBanner;
    Ref<Node> m_designBooster3;
    Ref<Node> m_designBooster5;
};

/// Spaces a row of groups: the more they hold, the closer they stand.
class CoinStoreBundleLayout : public Component {
public:
    static void Describe(Fields<CoinStoreBundleLayout>& fields);

    void Awake() override;
    void LateUpdate() override { ResizeRect(); }
    void ResizeRect();
    [[nodiscard]] float spacing() const { return m_spacing; }

private:
    float m_spacing = 0;
    float m_minSpacing = 0;
    float m_maxSpacing = 0;
    Vec2 m_childPivot{0, 1};
};

/// Hides a row of booster slots whose slots are all hidden.
class CoinStoreBoosterPanel : public Component {
public:
    static void Describe(Fields<CoinStoreBoosterPanel>& fields);

    void Refresh();
    static void Evaluate(Node* root, const std::vector<Ref<Node>>& row);

private:
    Ref<Node> m_rootTop;
    Ref<Node> m_rootBottom;
    std::vector<Ref<Node>> m_rowTop;
    std::vector<Ref<Node>> m_rowBottom;
};

/// Shows its boxed bundles in the popup browser, each with a bundle of another kind, since only a store fills them.
class BoxedBundlePreview : public Component, public IPopupSample {
public:
    static void Describe(Fields<BoxedBundlePreview>& fields);

    void FillWithSampleData() override;

private:
    std::vector<Ref<CoinStoreButtonBundle>> m_bundles;
};

} // namespace Vektal
