#pragma once

#include "engine/UI/Scrolling/RecyclingList.h"
#include "model/Hub/WardrobeTables.h"

namespace Vektal {

/// The wardrobe's grid of the chosen character's costumes. It lives beside an `EhWardrobePreview`, which leads.
class EhWardrobeCostume : public Component, public IListSource {
public:
    static void Describe(Fields<EhWardrobeCostume>& fields);

    void Awake() override { m_scroller->SetSource(this); }

    int GetNumberOfCells(RecyclingList& scroller) override;
    float GetCellViewSize(RecyclingList& /*scroller*/, int /*dataIndex*/) override { return m_cellViewSize; }
    CellView* GetCellView(RecyclingList& scroller, int dataIndex) override;

    /// Shows that character's costumes, in the order in which they unlock.
    void LoadDataByNpc(std::string_view npcId);
    /// Tries on the costume that is being worn, if it is among those shown.
    void StartSelection();
    /// Moves the tick to the costume that is being worn.
    static void SetCheckButton();
    void CheckUnseenCostumes() const;

private:
    static constexpr int DefaultCellsPerRow = 3;

    void Select(BlimksCostumeData& costume);

    Ref<RecyclingList> m_scroller;
    Prefab m_cellViewPrefab;
    float m_cellViewSize = 0;
    int m_numberOfCellsPerRow = DefaultCellsPerRow;
    Ref<Node> m_notificationBadge;

    std::vector<Ref<BlimksCostumeData>> m_data;
};

} // namespace Vektal
