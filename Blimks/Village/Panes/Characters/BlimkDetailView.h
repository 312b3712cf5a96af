#pragma once

#include "Blimks/Village/Panes/PaneItemData.h"
#include "engine/Core/Node.h"
#include "engine/Core/Routine.h"

namespace Vektal {

class BlimkThumbnailIconDatabase;
class Button;
class Image;
class NpcItemView;
class Text;

/// The card that asks whether to buy a character: its thumbnail, name and price in berries. Buying takes the berries
/// and saves the purchase with its goods in one step: the pane adds the character to the record on `GrantAction`,
/// inside that step, and places it on `BuyButtonAction`, after it. With too few berries nothing is spent and the
/// pane hears where to show the notice. It hides itself when it starts; the pane shows it.
class BlimkDetailView : public Component {
public:
    static void Describe(Fields<BlimkDetailView>& fields);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetData(const BlimksItemData& row, NpcItemView* cell);
    void RefreshView();
    void HideView();
    [[nodiscard]] bool IsShown() const { return GetNode()->IsActiveSelf(); }

    void HandleBuyButtonClick();
    void HandleCancelButtonClick();
    [[nodiscard]] bool CanUserPurchase() const;
    /// For the tutorial's graph.
    void ForceBuyButtonClick() { HandleBuyButtonClick(); }
    void ForcePriceForFTUE(const std::string& text);
    void CancelButtonClick() { CancelButtonAction.Invoke(); }
    void ShowNotEnoughCurrency(Vec2 position) { ShowNotEnoughCurrencyAction.Invoke(position); }

    [[nodiscard]] int NpcPrice() const { return m_npcPrice; }
    [[nodiscard]] const BlimkData* NpcData() const { return m_npcData; }

    /// Inside the purchase, after the berries and before the save: the goods go into the record here.
    Event<BlimksItemData> GrantAction;
    /// After the purchase has been saved.
    Event<BlimksItemData, NpcItemView*> BuyButtonAction;
    Event<> CancelButtonAction;
    Event<Vec2> ShowNotEnoughCurrencyAction;
    /// After the card has hidden itself on cancel.
    Event<> CancelEvent;

private:
    Routine Display();

    Ref<Image> m_npcImage;
    Ref<Text> m_npcName;
    Ref<Text> m_npcPrice_;
    Ref<Button> m_buyButton;
    Ref<Button> m_cancelButton;
    Ref<const BlimkThumbnailIconDatabase> m_blimksThumbnailDatabase;

    int m_npcPrice = 0;
    /// Shown before it started: its start must not hide it again.
    bool m_opened = false;
    const BlimkData* m_npcData = nullptr;
    Ref<NpcItemView> m_npcItemView;
    BlimksItemData m_blimkItemData;
};

} // namespace Vektal
