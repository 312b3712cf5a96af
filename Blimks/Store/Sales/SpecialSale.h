#pragma once

#include "Blimks/Level/LevelPopupContent.h"
#include "Blimks/Village/Panes/DrawerEvents.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Core/Event.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Task.h"
#include "model/Rewards/RewardData.h"
#include "model/Store/SpecialSaleData.h"
#include "publisher/Purchasing/IPurchaseService.h"

#include <optional>

namespace Vektal {

class BlimkThumbnailIconDatabase;
class BlimksPlayerData;
class ClosePopup;
class CoinStoreButtonBundleItem;
class IconDatabase;
class RewardSequencePopup;
class TPImageEx;
class Text;

/// What every view of a special sale shares: its product ids, its countdown, and its drawn entries.
namespace SpecialSaleViews {

inline constexpr std::string_view PurchaseCountKey = "SpecialSaleIAMPurchaseCount";
/// Every view reports its purchases under this placement.
inline constexpr std::string_view Placement = "SpecialSalePopup";
inline constexpr std::string_view PopupKey = "SpecialSalePopup";
inline constexpr std::string_view CompletePopupKey = "SalePurchaseCompletePopup";

/// Raised with the sale's id when the level block or the drawer's panel has sold it, as the popup's `DoneEvent` is.
inline Event<std::string> BoughtInPlace;

[[nodiscard]] std::string ProductId(const SpecialSaleData& sale);
[[nodiscard]] std::string RegularProductId(const SpecialSaleData& sale);
/// Whether the store knows what the sale costs: offline it knows no price, and the sale cannot be bought.
[[nodiscard]] bool IsPriced(const SpecialSaleData& sale);

/// Drops what an earlier fill added after the container's first `keep` children.
void RemoveEntries(Node* container, int keep = 2);
/// A copy of the template in the container for each character the catalogue knows, with its picture and name.
void DrawCharacters(const SpecialSaleData& sale, const CoinStoreButtonBundleItem* characterTemplate, Node* container,
                    const BlimkThumbnailIconDatabase* thumbnails);
/// A copy of the template for each of the sale's goods, in their order.
void DrawGoods(const BoosterAmounts& goods, const CoinStoreButtonBundleItem* goodsTemplate, Node* container,
               const IconDatabase* icons);
/// The downloaded picture of one place, or the image's own colour when the sale has none for it.
void SetBackground(TPImageEx* image, const std::string& imageUrl, const std::string& textUrl,
                   const std::string& nameUrl, bool switchOn);
void SetPrices(const SpecialSaleData& sale, Text* price, Text* oldPrice);
void SetTexts(const SpecialSaleData& sale, Text* title, Text* main, Text* secondary);
/// Opens "PurchaseFailPopup"; `closed` runs when it is closed. Null when there is no such popup.
ClosePopup* OpenFailPopup(const Component& owner, bool closeOthers, void (*closed)(Component&));

} // namespace SpecialSaleViews

/// Buys one special sale at a time. The goods, and the sale's place in the bought list, go into one save before the
/// store hears that the purchase was delivered.
class SpecialSaleBuyer {
public:
    using Done = std::function<void(bool granted)>;
    using MakeReward = std::function<RewardData()>;
    using Note = std::function<void(BlimksPlayerData&)>;

    /// Nothing while a purchase runs. `done` comes once, unless `owner` has gone by then. Paid, the sale gives what
    /// `makeReward` makes (by default its characters and goods), and `alsoNote` runs in the same save.
    void Buy(const Component& owner, const SpecialSaleData& sale, Done done, MakeReward makeReward = {},
             Note alsoNote = {});
    [[nodiscard]] bool IsPurchaseStarted() const { return m_isPurchaseStarted; }

private:
    bool m_isPurchaseStarted = false;
};

/// The full special sale, opened from a home button or a message.
class SpecialSalePopup : public ConfirmCancelPopup, public IPopupSample {
public:
    static void Describe(Fields<SpecialSalePopup>& fields);

    /// Raised with the sale's id once it is bought here.
    static inline Event<std::string> DoneEvent;

    void OnEnable() override;
    void OnDisable() override;

    void SetData(const SpecialSaleData& sale);
    /// A character and four goods, with texts and a timer, and no price.
    void FillWithSampleData() override;
    [[nodiscard]] bool IsLargeLayout() const { return m_isLarge; }

protected:
    void OnIntroEnd() override;
    void OnCloseClicked() override;

private:
    void SetPopUpData();
    void Buy();
    void OnBought(bool granted);
    Routine RunTimer();

    Ref<Text> m_titleText;
    Ref<Text> m_mainText;
    Ref<Text> m_secondaryText;
    Ref<Text> m_priceText;
    Ref<Text> m_oldPriceText;
    Ref<Text> m_timerText;
    Ref<TPImageEx> m_backgroundImage;
    Ref<Button> m_buyButton;
    Ref<Node> itemsTemplatesContent;
    Ref<Node> blimkTemplatesContent;
    Ref<Node> bigItemsTemplatesContent;
    Ref<Node> bigBlimkTemplatesContent;
    Ref<CoinStoreButtonBundleItem> itemTemplate;
    Ref<CoinStoreButtonBundleItem> blimkTemplate;
    Ref<IconDatabase> m_iconDatabase;
    Ref<BlimkThumbnailIconDatabase> m_blimkThumbnailDatabase;

    std::optional<SpecialSaleData> m_specialSaleData;
    SpecialSaleBuyer m_buyer;
    Ref<ClosePopup> m_failPopup;
    RoutineHandle m_timer;
    bool m_isLarge = false;
};

/// A sale's button on the village screen, with its countdown. Hides when its sale is bought anywhere.
class SpecialSaleHomeButton : public Component {
public:
    static void Describe(Fields<SpecialSaleHomeButton>& fields);

    /// The village HUD opens the coin store, or the drawer's characters.
    static inline Event<> OnOpenShopSelected;
    static inline Event<>& OnOpenCollectionSelected = DrawerEvents::OpenCharacters;

    void OnEnable() override;
    void OnDisable() override;

    /// A button under `parent` for each current sale placed on the village screen whose timer has started, the one of
    /// highest priority first, each new one before the others.
    static void CreateForCurrentSales(Node* parent);

    void SetData(const SpecialSaleData& sale) { saleData = sale; }
    void Init();
    void ClickBehaviour();
    [[nodiscard]] const std::optional<SpecialSaleData>& Sale() const { return saleData; }

private:
    void OnSaleBought(const std::string& offerId);
    void Show();
    Task<> ShowOncePriced();
    Routine Countdown();

    Ref<Node> button;
    Ref<TPImageEx> m_buttonImage;
    Ref<Text> m_timerLabel;
    Ref<Text> m_titleLabel;
    Ref<Button> m_tapButton;
    std::optional<SpecialSaleData> saleData;
    RoutineHandle m_countdown;
    bool m_bought = false;
};

/// A sale's offer inside the level-info and lose popups, bought in place.
class SpecialSaleLevelInfo : public Component, public ILevelSaleOffer {
public:
    static void Describe(Fields<SpecialSaleLevelInfo>& fields);

    /// A block filled before it first woke draws its background again, once the picture's own waking is past.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool CanSell(const SpecialSaleData& sale) const override { return SpecialSaleViews::IsPriced(sale); }
    void SetShown(bool shown) override { GetNode()->SetActive(shown); }
    void SetData(const SpecialSaleData& sale) override;
    void CleanContent() override;

private:
    void SetElement();
    void Buy();
    void OnBought(bool granted);
    void OnRewardShown();
    void OnFailClosed();

    Ref<Text> m_titleText;
    Ref<Text> m_mainText;
    Ref<Text> m_secondaryText;
    Ref<Text> m_priceText;
    Ref<Text> m_oldPriceText;
    Ref<TPImageEx> m_backgroundImage;
    Ref<Node> itemsTemplatesContent;
    Ref<Node> blimkTemplatesContent;
    Ref<Button> m_buyButton;
    Ref<IconDatabase> m_iconDatabase;
    Ref<BlimkThumbnailIconDatabase> m_thumbnailDatabase;
    Ref<CoinStoreButtonBundleItem> itemTemplate;
    Ref<CoinStoreButtonBundleItem> blimkTemplate;

    std::optional<SpecialSaleData> m_specialSaleData;
    SpecialSaleBuyer m_buyer;
    Ref<RewardSequencePopup> m_rewardPopup;
    Ref<ClosePopup> m_failPopup;
};

} // namespace Vektal
