#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Routine.h"
#include "engine/Render/Sprite.h"
#include "engine/Tween/Ease.h"
#include "model/Store/StoreItemData.h"

#include <memory>

namespace Vektal {

class BlimkThumbnailIconDatabase;
class Button;
class CanvasGroup;
class CoinStorePopupV2;
class IconDatabase;
class Image;
class Text;

/// One item of the coin store: it holds the item and the products that sell it, shows the price (struck through
/// beside a sale price), tells its owner of a tap, hides when the player owns what it sells, and plays the staggered
/// entrances that the store's views drive.
class CoinStoreButton : public Component {
public:
    /// What a bundle holds, as flags.
    enum class BundleContentType {
        Unknown = 0,
        Coins = 1,
        Berries = 2,
        Boosters = 4,
        Hearts = 8,
        Blimk = 16,
        Decor = 32
    };

    static void Describe(Fields<CoinStoreButton>& fields);

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] virtual const IconDatabase* iconDatabase() const;
    [[nodiscard]] virtual const BlimkThumbnailIconDatabase* thumbnailDatabase() const;
    [[nodiscard]] virtual StoreItemData* storeItemData() const { return m_storeItemData.get(); }
    [[nodiscard]] std::shared_ptr<StoreItemData> storeItem() const { return m_storeItemData; }
    /// Empty for an item paid in coins.
    [[nodiscard]] virtual const std::string& SKU() const { return m_defaultSKU; }
    virtual void SetSKU(std::string sku) { m_defaultSKU = std::move(sku); }
    /// The product whose price is shown struck through; empty for none.
    [[nodiscard]] virtual const std::string& SlashedSKU() const { return m_defaultSlashedSKU; }
    virtual void SetSlashedSKU(std::string sku) { m_defaultSlashedSKU = std::move(sku); }

    virtual void SetData(std::shared_ptr<StoreItemData> item);
    /// Refreshes the prices; shows the button when forced or when the player lacks something that it sells.
    virtual void ValidateData(bool forceActive);
    virtual void HandleButtonClick();

    [[nodiscard]] CoinStorePopupV2* owner() const { return m_owner.Get(); }
    void SetOwner(CoinStorePopupV2* owner);

    void EvaluateBundleContentType() { EvaluateBundleContentType(m_storeItemData.get()); }
    void EvaluateBundleContentType(const StoreItemData* item);
    [[nodiscard]] BundleContentType bundleContentType() const { return m_bundleContentType; }
    [[nodiscard]] bool HasContentOfType(BundleContentType type) const;
    /// Every one of them.
    [[nodiscard]] bool HasContentOfType(std::initializer_list<BundleContentType> types) const;
    [[nodiscard]] bool HasAnyContentOfType(std::initializer_list<BundleContentType> types) const;

    void ResetAnimationProperties();
    virtual void StartIntroScaleAnimation(float delay, float duration, Ease ease);
    virtual void StartOutroScaleAnimation(float delay, float duration, Ease ease);
    void StartIntroMoveAnimation(float delay, float duration, Ease ease);
    void FinishIntroMoveAnimation();
    void StartIntroFadeAnimation(float delay, float duration, Ease ease);
    void StartOutroMoveAnimation(float delay, float duration, Ease ease);
    void StartOutroFadeAnimation(float delay, float duration, Ease ease);

    Event<CoinStoreButton*> OnClicked;

protected:
    [[nodiscard]] Button* buyButton() const { return m_buyButton.Get(); }
    [[nodiscard]] Node* slashedPriceContainer() const { return m_slashedPriceContainer.Get(); }
    [[nodiscard]] Text* slashedPriceText() const { return m_slashedPriceText.Get(); }

    Ref<const IconDatabase> m_iconDatabase;
    Ref<const BlimkThumbnailIconDatabase> m_thumbnailDatabase;
    std::shared_ptr<StoreItemData> m_storeItemData;
    BundleContentType m_bundleContentType = BundleContentType::Unknown;

private:
    std::string m_defaultSKU;
    std::string m_defaultSlashedSKU;
    Ref<Button> m_buyButton;
    Ref<Text> m_localizedPriceText;
    Ref<Node> m_slashedPriceContainer;
    Ref<Text> m_slashedPriceText;
    Ref<Node> m_rootTransform;
    Vec2 m_rootTransformOriginalPosition;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<CoinStorePopupV2> m_owner;
};

[[nodiscard]] constexpr CoinStoreButton::BundleContentType operator|(CoinStoreButton::BundleContentType a,
                                                                     CoinStoreButton::BundleContentType b) {
    return static_cast<CoinStoreButton::BundleContentType>(static_cast<int>(a) | static_cast<int>(b));
}

/// The conversion button, drawn in a small and a big size; everything but the size goes to both.
class CoinStoreButtonBerry : public CoinStoreButton {
public:
    static void Describe(Fields<CoinStoreButtonBerry>& fields);

    void Awake() override;
    void OnEnable() override {}
    void OnDisable() override {}

    [[nodiscard]] const IconDatabase* iconDatabase() const override;
    [[nodiscard]] const BlimkThumbnailIconDatabase* thumbnailDatabase() const override;
    [[nodiscard]] StoreItemData* storeItemData() const override;
    [[nodiscard]] const std::string& SKU() const override;
    void SetSKU(std::string sku) override;
    [[nodiscard]] const std::string& SlashedSKU() const override;
    void SetSlashedSKU(std::string sku) override;
    void SetData(std::shared_ptr<StoreItemData> item) override;
    void ValidateData(bool forceActive) override;
    void HandleButtonClick() override;

    [[nodiscard]] CoinStoreButton* activeButton() const { return m_activeButton.Get(); }
    void SetBig(bool big);

private:
    Ref<CoinStoreButton> m_smallButton;
    Ref<CoinStoreButton> m_bigButton;
    Ref<CoinStoreButton> m_activeButton;
};

/// A coin pack or a conversion: a pile of coins or berries that grows with the amount.
class CoinStoreCurrencyImage : public Component {
public:
    struct StoreItemThumb {
        static void Describe(Fields<StoreItemThumb>& fields);
        int minValue = 0;
        int maxValue = 0;
        std::string spriteName;
        float spriteScale = 1;
        Vec2 spritePosition;
    };

    static void Describe(Fields<CoinStoreCurrencyImage>& fields);

    void SetData(const StoreItemData* item);
    void Reset();
    void DrawCoins(int quantity) { Draw(quantity, m_spritesCoins); }
    void DrawBerries(int quantity) { Draw(quantity, m_spritesBerries); }

private:
    void Draw(int quantity, const std::vector<StoreItemThumb>& thumbs);

    Ref<const IconDatabase> m_iconDatabase;
    Ref<Image> m_itemImage;
    Ref<Text> m_quantityText;
    std::vector<StoreItemThumb> m_spritesCoins;
    std::vector<StoreItemThumb> m_spritesBerries;
    Sprite m_defaultSprite;
    Vec2 m_defaultPosition;
    float m_defaultScale = 1;
};

/// A coin pack or a conversion, with its picture.
class CoinStoreButtonSingleItem : public CoinStoreButton {
public:
    static void Describe(Fields<CoinStoreButtonSingleItem>& fields);

    void SetData(std::shared_ptr<StoreItemData> item) override;

private:
    Ref<CoinStoreCurrencyImage> m_imageController;
};

/// The offers button at the end of the long view, shown only where and when offers are on.
class CoinStoreButtonMoreOffers : public CoinStoreButton {
public:
    static void Describe(Fields<CoinStoreButtonMoreOffers>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void SetData(std::shared_ptr<StoreItemData> item) override;
    void ValidateData(bool forceActive) override;

    void UpdateOffersVisibility();
    [[nodiscard]] bool IsOffersAvailable() const;

private:
    void Tick();

    std::string m_validSceneName;
    RoutineHandle m_tick;
};

/// The fixed coin and berry pictures of the short view, which come in with the buttons.
class StoreAnimatedButtons : public Component {
public:
    static void Describe(Fields<StoreAnimatedButtons>& fields);

    virtual void StartIntroScaleAnimation(float delay, float duration, Ease ease);
    void StartIntroMoveAnimation(float delay, float duration, Ease ease);
    void StartIntroFadeAnimation(float delay, float duration, Ease ease);

private:
    Ref<Node> m_rootTransform;
    Vec2 m_rootTransformOriginalPosition;
    Ref<CanvasGroup> m_canvasGroup;
};

/// Makes its node as wide as its horizontal layout's active children, each as wide as it is drawn.
class ManualContentSizeFitter : public Component {
public:
    static void Describe(Fields<ManualContentSizeFitter>& fields);

    void LateUpdate() override;
    [[nodiscard]] int GetActiveChildrenCount() const;
};

/// Scales its node so that its width comes near the preferred width, within bounds.
class ScaleToPreferredWidth : public Component {
public:
    static void Describe(Fields<ScaleToPreferredWidth>& fields);

    void LateUpdate() override;

private:
    float m_preferredWidth = 1;
    float m_minScale = 0.8f;
    float m_maxScale = 1.2f;
};

/// The store's price text of a product, or empty when the store does not know it.
[[nodiscard]] std::string StoreProductPrice(std::string_view sku);
/// "x3": how many of a good a bundle gives.
[[nodiscard]] std::string TimesCaption(int amount);
/// "24h": hours of unlimited hearts.
[[nodiscard]] std::string HoursCaption(int hours);

} // namespace Vektal
