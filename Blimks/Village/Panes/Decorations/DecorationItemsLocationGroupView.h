#pragma once

#include "Blimks/Village/Panes/Decorations/DecorationLists.h"
#include "Blimks/Village/Panes/DecorationsPanePages.h"
#include "Blimks/Village/Panes/PaneScroller.h"

namespace Vektal {

class DecorationsPaneView;

/// The order of a location's decorations: available ones first, then those with a copy in storage, then the
/// unlocked; unlocked ones by level and then by their place in the catalogue, locked ones by level alone. Negative when
/// `a` comes first. A missing row comes last.
[[nodiscard]] int CompareDecorations(const DecorationItemData* a, const DecorationItemData* b);

/// What a location's block shows: the rows that can be shown, in order, and the one to point at (-1 for none).
struct DecorationBlockRows {
    DecorationItemRows rows;
    int focusIndex = -1;
};

/// Drops the rows that cannot be shown (not available; or nothing stored and neither sold nor won from a chest), sorts
/// the rest and finds the focus: the decoration asked for, or without one the theme's recently unlocked one.
[[nodiscard]] DecorationBlockRows ArrangeDecorationBlock(DecorationItemRows rows, std::string_view focusDecorationId,
                                                         std::string_view recentlyUnlockedId);

/// One location's decorations on a page of the decorations pane, as a grid of cells of which only those in view exist.
class DecorationItemsLocationGroupView : public DecorationLocationGroup {
public:
    static void Describe(Fields<DecorationItemsLocationGroupView>& fields);

    void OnDestroy() override { RemoveAllDecorations(); }

    void SetData(CollectionPane& pane, StateGraph* collectionFsm, ScrollView* scrollView, const std::string& themeId,
                 const std::string& focusDecorationId, bool isFtue, const std::string& locationId,
                 bool mandatory) override;
    void RefreshView();
    [[nodiscard]] const std::string& GetLocationId() const override { return m_locationId; }
    [[nodiscard]] bool HasFocusItem() const { return m_focusItemIndex != -1; }
    [[nodiscard]] Rect GetFocusItemRect(bool fixedPosition) override;
    [[nodiscard]] DecorationItemRow GetFocusItemData() const override;
    [[nodiscard]] NpcItemView* GetFocusItemView() const override;
    void RemoveAllDecorations() override;
    void RemoveRecentlyUnlockedFlag() override { m_focusItemIndex = -1; }

    [[nodiscard]] const DecorationItemRows& Rows() const { return m_decorationsItemData; }
    [[nodiscard]] const PaneCellGrid& Grid() const { return m_grid; }

private:
    void FillCell(NpcItemView& cell, int index);
    void EmptyCell(NpcItemView& cell, int index);

    // Set in the scene
    Ref<Node> m_container;
    PaneGridMetrics m_metrics;

    Ref<DecorationsPaneView> m_decorationPanelView;
    Ref<StateGraph> m_collectionFsm;
    PaneCellGrid m_grid;
    DecorationItemRows m_decorationsItemData;
    int m_focusItemIndex = -1;
    std::string m_themeId;
    std::string m_focusDecorId;
    std::string m_locationId;
    bool m_isFtue = false;
    bool m_isMandatory = false;
};

} // namespace Vektal
