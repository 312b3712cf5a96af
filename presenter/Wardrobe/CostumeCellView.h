#pragma once

#include "engine/UI/Scrolling/RecyclingList.h"
#include "model/Hub/WardrobeTables.h"

namespace Vektal {

class Button;
class Image;
class Text;

/// One costume of the wardrobe's grid: locked, for sale or owned. It shows many in its life.
class CostumeCellView : public Component {
public:
    using Selected = std::function<void(BlimksCostumeData&)>;

    static void Describe(Fields<CostumeCellView>& fields);

    /// Null empties the cell. A free costume becomes the player's as soon as it is shown unlocked.
    void SetData(BlimksCostumeData* data, Selected selected);
    void OnClick();
    /// Asks before it buys; without the coins it opens the shop.
    void OnSellButtonClick();
    /// Takes the price from the cloud economy, if there is one and it sells this costume.
    void CheckDataFromCirrexEconomy();

private:
    void ShowLock(bool locked) const;
    void ShowCostume();
    void ShowPrice() const;
    void EquipChanged(bool equiped, Component* cell);
    void Buy(BlimksCostumeData& costume);

    Ref<Node> m_container;
    Ref<Text> m_blimkName;
    Ref<Image> m_background;
    Ref<Node> m_check;
    Ref<Image> m_npc;
    Ref<Node> m_particle;
    Ref<Button> m_sellButton;
    Ref<Text> m_cost;
    Sprite m_lockedSprite;
    Ref<Node> m_newLabel;
    Ref<Text> m_lockedText;

    Ref<BlimksCostumeData> m_data;
    Selected m_selected;
};

/// A row of the grid.
class GridCostumeCellView : public CellView {
public:
    static void Describe(Fields<GridCostumeCellView>& fields);

    void SetData(const std::vector<Ref<BlimksCostumeData>>& costumes, int startingIndex,
                 const CostumeCellView::Selected& selected);

private:
    std::vector<Ref<CostumeCellView>> m_rowCellViews;
};

} // namespace Vektal
