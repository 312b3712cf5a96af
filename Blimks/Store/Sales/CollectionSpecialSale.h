#pragma once

#include "Blimks/Store/Sales/SpecialSale.h"
#include "engine/Core/Event.h"
#include "engine/Core/Routine.h"
#include "model/Rewards/RewardData.h"
#include "model/Store/SpecialSaleData.h"
#include "model/Store/StoreItemData.h"

#include <optional>

namespace Vektal {

class BlimkThumbnailIconDatabase;
class Button;
class ClosePopup;
class CoinStoreButtonBundleItem;
class TPImageEx;
class Text;

/// A special sale of characters and costumes at the top of a drawer pane, bought in place. The pane picks the sale and
/// calls `Init`.
class CollectionSpecialSale : public Component {
public:
    static void Describe(Fields<CollectionSpecialSale>& fields);

    /// Raised with the sale's id once it is bought here.
    static inline Event<std::string> DoneEvent;

    /// Hides `panel`, then shows it with the first current sale that `placed` picks, if any.
    static void ShowFirstSale(CollectionSpecialSale* panel, bool SpecialSaleData::* placed);

    void OnEnable() override;
    void OnDisable() override;

    void SetData(const SpecialSaleData& sale) { m_specialSaleData = sale; }
    void Init();
    [[nodiscard]] const std::optional<SpecialSaleData>& Sale() const { return m_specialSaleData; }

    /// What the thanks popup shows: the sale's goods, its characters and decorations by kind, and the costumes that
    /// the player does not own yet.
    [[nodiscard]] static StoreItemData Summary(const SpecialSaleData& sale);
    /// Every `npcUnlock` id, the goods, and the summary's costumes.
    [[nodiscard]] static RewardData Reward(const SpecialSaleData& sale, const StoreItemData& summary);

private:
    void SetTimer();
    Routine RunTimer();
    void DrawEntries();
    void Buy();
    void OnBought(bool granted);

    Ref<Text> m_titleText;
    Ref<Text> m_mainText;
    Ref<Text> m_secondaryText;
    Ref<Text> m_timer;
    Ref<Text> m_priceText;
    Ref<Text> m_oldPriceText;
    Ref<TPImageEx> m_backgroundImage;
    Ref<Button> m_buyButton;
    Ref<Node> blimkTemplatesContent;
    Ref<CoinStoreButtonBundleItem> blimkTemplate;
    Ref<BlimkThumbnailIconDatabase> m_thumbnailDatabase;
    std::string m_labelPrefix = "Shop_LTO_Expired";

    std::optional<SpecialSaleData> m_specialSaleData;
    BoosterAmounts items;
    StoreItemData m_summary{StoreItemData::DataType::BUNDLE};
    SpecialSaleBuyer m_buyer;
    Ref<ClosePopup> m_failPopup;
    RoutineHandle m_timerRoutine;
};

} // namespace Vektal
