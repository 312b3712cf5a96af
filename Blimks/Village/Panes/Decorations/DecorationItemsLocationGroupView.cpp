/*
 * Picks, orders and shows the decorations of one location as cells of a scrolling grid. SetData
 * stores the request and calls RefreshView, which attaches the grid, gets the rows from the pane,
 * has ArrangeDecorationBlock filter, sort and focus them, and lays the grid out. The grid then
 * calls FillCell and EmptyCell with an index into the stored rows, so rows and layout must change
 * together. The focus index refers to that same sorted list.
 */
#include "Blimks/Village/Panes/Decorations/DecorationItemsLocationGroupView.h"

#include "Blimks/Village/Panes/Decorations/DecorationsPaneView.h"
#include "Blimks/Village/Panes/NpcItemView.h"
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "engine/Core/Log.h"
#include "engine/Data/Fields.h"
#include "engine/Graph/StateGraph.h"

#include <algorithm>

namespace Vektal {

int CompareDecorations(const DecorationItemData* a, const DecorationItemData* b) {
    if (a == nullptr || b == nullptr) {
        // With only `a` missing this is 1 - 0 = 1, so `a` goes last; with both missing it is 0.
        return (a == nullptr) - (b == nullptr);
    }
    const auto firstIf = [](bool x, bool y) { return x == y ? 0 : (x ? -1 : 1); };
    // The first flag that differs decides. A locked decoration with a stored copy therefore comes
    // before an unlocked one without, because storage is compared ahead of the lock.
    for (const int order : {firstIf(a->isAvailable, b->isAvailable), firstIf(a->isStored, b->isStored),
                            firstIf(a->isUnlocked, b->isUnlocked)}) {
        if (order != 0) {
            return order;
        }
    }
    if (a->unlockLevel != b->unlockLevel) {
        return a->unlockLevel < b->unlockLevel ? -1 : 1;
    }
    // Checking `a` alone is enough: had the two differed in isUnlocked, the loop above would have
    // returned.
    if (a->isUnlocked && a->sortingIndex != b->sortingIndex) {
        return a->sortingIndex < b->sortingIndex ? -1 : 1;
    }
    return 0;
}

// The list comes by value, so filtering and sorting leave the caller's list as it was, though the
// row objects are shared. Rows must not be null, because the filter reads through each pointer.
DecorationBlockRows ArrangeDecorationBlock(DecorationItemRows rows, std::string_view focusDecorationId,
                                           std::string_view recentlyUnlockedId) {
    std::erase_if(rows, [](const DecorationItemRow& row) {
        // Being sold matters only when nothing is stored: a row with one stored copy stays even if
        // neither flag is set. A row without catalogue data counts as not sold.
        const bool sold = row->decorationData != nullptr &&
                          (row->decorationData->isRainbowChestable || row->decorationData->isPurchaseable);
        return !row->isAvailable || (row->quantityStored == 0 && !sold);
    });
    std::ranges::sort(rows, [](const DecorationItemRow& a, const DecorationItemRow& b) {
        return CompareDecorations(a.get(), b.get()) < 0;
    });
    DecorationBlockRows block{std::move(rows)};
    // Runs after the sort, so the index fits the final order; if several rows match, the last one
    // wins. A decoration asked for by id is focused even while locked, but the recently unlocked
    // one must be unlocked.
    for (int index = 0; index < static_cast<int>(block.rows.size()); ++index) {
        const DecorationItemData& row = *block.rows[index];
        if (focusDecorationId.empty() ? row.isUnlocked && row.decorationId == recentlyUnlockedId
                                      : row.decorationId == focusDecorationId) {
            block.focusIndex = index;
        }
    }
    return block;
}

void DecorationItemsLocationGroupView::Describe(Fields<DecorationItemsLocationGroupView>& fields) {
    fields.Add("m_container", &DecorationItemsLocationGroupView::m_container);
    fields.Add("m_metrics", &DecorationItemsLocationGroupView::m_metrics);
}

void DecorationItemsLocationGroupView::SetData(CollectionPane& pane, StateGraph* collectionFsm,
                                               ScrollView* /*scrollView*/, const std::string& themeId,
                                               const std::string& focusDecorationId, bool isFtue,
                                               const std::string& locationId, bool mandatory) {
    // Any other kind of pane gives null here, and RefreshView then logs an error and shows
    // nothing.
    m_decorationPanelView = dynamic_cast<DecorationsPaneView*>(&pane);
    m_collectionFsm = collectionFsm;
    m_themeId = themeId;
    m_focusDecorId = focusDecorationId;
    m_isFtue = isFtue;
    m_locationId = locationId;
    m_isMandatory = mandatory;
    RefreshView();
}

void DecorationItemsLocationGroupView::RefreshView() {
    RemoveAllDecorations();
    if (!m_decorationPanelView || !m_decorationPanelView->Scroller()) {
        Log::Error("A location's decorations have no pane to show them in");
        return;
    }
    Node* container = m_container ? m_container.Get() : GetNode();
    // Both callbacks hold `this`, so the grid has to be detached before this object goes;
    // OnDestroy does so through RemoveAllDecorations.
    m_grid.Attach(
        m_decorationPanelView->Scroller(), container, [this](NpcItemView& cell, int index) { FillCell(cell, index); },
        [this](NpcItemView& cell, int index) { EmptyCell(cell, index); });
    DecorationBlockRows block =
        ArrangeDecorationBlock(m_decorationPanelView->GetDecorationsForLocationType(m_locationId, m_isMandatory),
                               m_focusDecorId, m_decorationPanelView->GetRecentlyUnlockedId(m_themeId));
    // The rows have to be in place before the grid is laid out and updated, because FillCell looks
    // its row up here by index.
    m_decorationsItemData = std::move(block.rows);
    m_focusItemIndex = block.focusIndex;
    m_grid.Layout(m_metrics, static_cast<int>(m_decorationsItemData.size()));
    // Covers every row, not just those in view, and goes to the grid before the cells are updated.
    std::vector<Sprite> pictures;
    for (const DecorationItemRow& row : m_decorationsItemData) {
        pictures.push_back(NpcItemView::Thumbnail(row->decorationId, NpcType::DECORATION));
    }
    m_grid.AskAhead(pictures);
    m_grid.UpdateItems();
}

// Subscribes the pane to the cell's events on each fill; EmptyCell is the counterpart that takes
// the handlers off, so a change to one needs the same change in the other.
void DecorationItemsLocationGroupView::FillCell(NpcItemView& cell, int index) {
    const DecorationItemRow& row = m_decorationsItemData[index];
    // Named after what it shows, so that it can be found (and tapped by the test driver) by its decoration.
    cell.GetNode()->SetName("Decoration-" + row->decorationId);
    cell.BuyButtonClickedEvent.Add(m_decorationPanelView.Get(), &DecorationsPaneView::BuyButton);
    cell.PlaceClickedEvent.Add(m_decorationPanelView.Get(), &DecorationsPaneView::PlaceDecoration);
    const BlimksRequestService* requests = BlimksRequestService::Instance();
    const bool requested = requests != nullptr && requests->IsDecorRequestNotFulfilled(row->decorationId);
    if (m_isFtue && row->decorationId == m_focusDecorId) {
        // The tutorial's free decoration, which the tutorial's own cell covers: the same look, without the badge.
        cell.SetData(row, NpcType::DECORATION, m_collectionFsm.Get(), false, true, true, false, true, false);
    } else {
        // The focus flag is passed on in the tutorial only. Outside it, the index serves just the
        // focus queries below.
        cell.SetData(row, NpcType::DECORATION, m_collectionFsm.Get(), index == m_focusItemIndex && m_isFtue, requested);
    }
}

void DecorationItemsLocationGroupView::EmptyCell(NpcItemView& cell, int /*index*/) {
    if (m_decorationPanelView) {
        cell.BuyButtonClickedEvent.RemoveAll(m_decorationPanelView.Get());
        cell.PlaceClickedEvent.RemoveAll(m_decorationPanelView.Get());
    }
}

// A fixed position overwrites the stored focus with 0, so afterwards HasFocusItem,
// GetFocusItemData and GetFocusItemView refer to the first row too.
Rect DecorationItemsLocationGroupView::GetFocusItemRect(bool fixedPosition) {
    if (fixedPosition) {
        m_focusItemIndex = 0;
    }
    // Also catches a fixed position in an empty grid, where index 0 is not below a count of 0.
    if (m_focusItemIndex < 0 || m_focusItemIndex >= m_grid.Count()) {
        // The block's top, as an empty rectangle.
        const Rect first = m_grid.ContentRect(0);
        return {first.max, first.max};
    }
    return m_grid.ContentRect(m_focusItemIndex);
}

DecorationItemRow DecorationItemsLocationGroupView::GetFocusItemData() const {
    return m_focusItemIndex >= 0 && m_focusItemIndex < static_cast<int>(m_decorationsItemData.size())
               ? m_decorationsItemData[m_focusItemIndex]
               : nullptr;
}

NpcItemView* DecorationItemsLocationGroupView::GetFocusItemView() const {
    return m_focusItemIndex >= 0 ? m_grid.CellAt(m_focusItemIndex) : nullptr;
}

// Only the grid lets go: the rows and the focus index stay, so GetFocusItemData still answers
// afterwards.
void DecorationItemsLocationGroupView::RemoveAllDecorations() {
    m_grid.Detach();
}

} // namespace Vektal
