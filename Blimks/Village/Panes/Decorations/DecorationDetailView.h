#pragma once

#include "Blimks/Village/Panes/PaneItemData.h"
#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"

namespace Vektal {

class Button;
class NpcItemView;
class Text;

/// The card on which one decoration is bought: its name, its price in berries and its picture, with buy and cancel.
/// It checks the player's berries and buys it as one village purchase: the berries go, the decorations pane records
/// the copy and has it placed, and the record is saved, in one step, so that a purchase is never half made. It
/// deactivates itself when it starts, so it must be active in the scene as loaded.
class DecorationDetailView : public Component {
public:
    static void Describe(Fields<DecorationDetailView>& fields);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Opens the card on a row, for the cell that it came from (or none).
    void SetData(DecorationItemRow decorationItemData, NpcItemView* npcItemView);
    void RefreshView();

    void HandleBuyButtonClick();
    void ForceBuyButtonClick() { HandleBuyButtonClick(); }
    /// The record's berries, unadjusted (they may be below 0), cover the price.
    [[nodiscard]] bool CanUserPurchase() const;
    void BuyButtonClick();
    void HandleCancelButtonClick();
    void CancelButtonClick() { CancelButtonAction.Invoke(); }
    void HideView();
    void DestroyExistingDecoration();
    void ShowNotEnoughCurrency(Vec2 position) { ShowNotEnoughCurrencyAction.Invoke(position); }
    /// The label only: the check and the spending keep `NpcPrice`.
    void ForcePriceForFTUE(const std::string& forcedValue);

    [[nodiscard]] int NpcPrice() const { return m_npcPrice; }
    [[nodiscard]] const DecorationData* NpcData() const { return m_npcData; }
    [[nodiscard]] Button* BuyButtonObject() const { return m_buyButton; }
    void SetCancelShown(bool shown);

    /// The berries are being spent: the row and the cell (which may be null). Whoever takes it grants the copy, in the
    /// record only; the purchase saves both once it returns.
    Event<DecorationItemRow, NpcItemView*> BuyButtonAction;
    /// Cancel, before the card hides.
    Event<> CancelButtonAction;
    /// Cancel, after the card has hidden.
    Event<> CancelEvent;
    /// Too few berries: where the buy button is, in the world.
    Event<Vec2> ShowNotEnoughCurrencyAction;

private:
    Routine Display();

    // Set in the scene
    Ref<Node> m_npcPlacement;
    Ref<Text> m_npcName;
    Ref<Text> m_npcPrice_;
    Ref<Button> m_buyButton;
    Ref<Button> m_cancelButton;

    int m_npcPrice = 0;
    const DecorationData* m_npcData = nullptr;
    Ref<NpcItemView> m_npcItemView;
    DecorationItemRow m_decorationItemData;
};

} // namespace Vektal
