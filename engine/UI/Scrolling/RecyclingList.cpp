/*
 * Shows a long list with just enough cells to fill the view, reusing those that scroll out of it.
 * `ReloadData` asks the source for the sizes and lays out a span for each item; `RefreshCells`
 * then finds the spans in view by binary search, recycles the other cells and asks the source for
 * the lacking ones. The source answers by calling back `GetCellView`. Positions count from the
 * start of the list, whichever way it runs, and are turned into offsets only when reading or
 * writing the scroll view.
 */
#include "engine/UI/Scrolling/RecyclingList.h"

#include "engine/Core/LayoutRevision.h"
#include "engine/Data/Fields.h"
#include "engine/Tween/Tweens.h"

namespace Vektal {

namespace {
/// A glide slower than this gives way to the snap.
constexpr float SnapSpeed = 300;
} // namespace

void ListJump::Describe(Fields<ListJump>& fields) {
    fields.Add("scrollerOffset", &ListJump::scrollerOffset);
    fields.Add("cellOffset", &ListJump::cellOffset);
    fields.Add("useSpacing", &ListJump::useSpacing);
    fields.Add("ease", &ListJump::ease);
    fields.Add("seconds", &ListJump::seconds);
}

void RecyclingList::Describe(Fields<RecyclingList>& fields) {
    fields.Base<ScrollView>();
    fields.Add("axis", &RecyclingList::m_axis);
    fields.Add("spacing", &RecyclingList::m_spacing);
    fields.Add("padding", &RecyclingList::m_padding);
    fields.Add("lookAhead", &RecyclingList::m_lookAhead);
    fields.Add("reversed", &RecyclingList::m_reversed);
    fields.Add("snap", &RecyclingList::m_snap);
    fields.Add("onSnapped", &RecyclingList::SnappedEvent);
}

void RecyclingList::Awake() {
    Prepare();
}

// A source may load the list before the list has woken.
void RecyclingList::Prepare() {
    // The content node doubles as the mark that this has run, so `Awake` and an early `ReloadData`
    // can both call it.
    if (Content() != nullptr) {
        return;
    }
    SetScrolls(Axis::Horizontal, m_axis == Axis::Horizontal);
    SetScrolls(Axis::Vertical, m_axis == Axis::Vertical);
    Node* content = Node::Create("Content", Viewport());
    content->SetLayer(Viewport()->Layer());
    Vec2 pivot = content->Pivot();
    Along(pivot, m_axis) = RunsForward() ? 0 : 1;
    content->SetPivot(pivot);
    AnchorToStart(*content, 0, 0);
    SetContent(content);
}

// Pins the node to the edge where the list starts and stretches it fully across. The position is
// that of the pivot: with start 110, length 100 and pivot 0.5 it is 160 when running forward, else
// -160.
void RecyclingList::AnchorToStart(Node& node, float start, float length) const {
    Vec2 anchorMin(0);
    Vec2 anchorMax(1);
    Vec2 size(0);
    Vec2 position(0);
    Along(anchorMin, m_axis) = Along(anchorMax, m_axis) = RunsForward() ? 0 : 1;
    Along(size, m_axis) = length;
    Along(position, m_axis) = (RunsForward() ? start : -start - length) + length * Along(node.Pivot(), m_axis);
    node.SetAnchors(anchorMin, anchorMax);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
}

void RecyclingList::SetSource(IListSource* source) {
    m_source = source;
    // The load itself waits for the next `AfterLayout` or jump, so the source is not called from
    // here.
    m_needsReload = true;
    LayoutRevision::Advance();
}

void RecyclingList::ReloadData(float positionFactor) {
    Prepare();
    StopMovement();
    // Cleared before the cells are filled, since `RefreshCells` does nothing while it is set.
    m_needsReload = false;
    for (CellView* cell : std::exchange(m_cells, {})) {
        if (cell != nullptr) {
            Recycle(*cell);
        }
    }
    m_spans.clear();
    const int count = m_source ? m_source->GetNumberOfCells(*this) : 0;
    // With padding 10 and 20, spacing 5 and two cells of 100, the spans are 10 to 110 and 115 to
    // 215, and the content is 235 long. Spacing goes between cells, not before the first.
    float end = m_padding.x;
    for (int i = 0; i < count; ++i) {
        const float start = i > 0 ? end + m_spacing : end;
        end = start + m_source->GetCellViewSize(*this, i);
        m_spans.push_back({start, end});
    }
    AnchorToStart(*Content(), 0, end + m_padding.y);
    // Comes after the content has its new length, as the range to scroll depends on it. A factor
    // of 0 is the start of the list and 1 the end.
    SetScrollPosition(positionFactor * Along(Range(), m_axis));
    RefreshCells();
}

// Meant to be called by the source while `AddCell` waits for it: the index and the place come from
// `m_requestedIndex`, not from the caller.
CellView* RecyclingList::GetCellView(Prefab prefab) {
    const Span span = m_spans.at(m_requestedIndex);
    const auto prepare = [&](Node& node) {
        auto* cell = node.GetOrAddComponent<CellView>();
        cell->m_cellPrefab = prefab;
        cell->m_dataIndex = m_requestedIndex;
        AnchorToStart(node, span.start, span.end - span.start);
    };
    const auto idle = std::ranges::find_if(
        m_idleCells, [&](const CellView* cell) { return cell != nullptr && cell->m_cellPrefab == prefab; });
    if (idle == m_idleCells.end()) {
        return Instantiate(prefab, Content(), prepare)->GetComponent<CellView>();
    }
    CellView* cell = *idle;
    m_idleCells.erase(idle);
    // A reused cell gets its index and place while it is still inactive, so nothing that runs on
    // activation sees the old ones.
    prepare(*cell->GetNode());
    cell->GetNode()->SetActive(true);
    return cell;
}

CellView* RecyclingList::GetCellViewAtDataIndex(int dataIndex) const {
    const auto found = std::ranges::find_if(
        m_cells, [&](const CellView* cell) { return cell != nullptr && cell->m_dataIndex == dataIndex; });
    return found != m_cells.end() ? found->Get() : nullptr;
}

// When the list does not run forward, the position is measured from the other end: in a range of
// 500, an offset of 120 is position 380.
float RecyclingList::ScrollPosition() const {
    const float offset = Along(Offset(), m_axis);
    return RunsForward() ? offset : Along(Range(), m_axis) - offset;
}

void RecyclingList::SetScrollPosition(float position) {
    const float range = Along(Range(), m_axis);
    position = std::clamp(position, 0.0f, range);
    Vec2 offset = Offset();
    Along(offset, m_axis) = RunsForward() ? position : range - position;
    SetOffset(offset);
}

void RecyclingList::JumpToDataIndex(int dataIndex, const ListJump& jump, std::function<void()> done) {
    // Without the spans there is no goal to work out, and a later reload would undo the jump.
    if (m_needsReload) {
        ReloadData();
    }
    StopMovement();
    float goal = 0;
    if (!m_spans.empty()) {
        const Span span = m_spans[std::clamp(dataIndex, 0, NumberOfCells() - 1)];
        const float margin = jump.useSpacing ? m_spacing : 0;
        // Brings one point of the cell to one point of the view. For a cell from 400 to 500 in a
        // view of 300, with both offsets 0.5, the goal is 450 - 150 = 300.
        goal = Lerp(span.start - margin, span.end + margin, jump.cellOffset) - jump.scrollerOffset * ViewLength();
    }
    // Cells near either end may stop short of the place asked for.
    goal = std::clamp(goal, 0.0f, Along(Range(), m_axis));
    if (jump.seconds > 0) {
        m_jump = Tweens::To(this, &RecyclingList::ScrollPosition, &RecyclingList::SetScrollPosition, goal, jump.seconds)
                     .SetEase(jump.ease)
                     .SetUnscaled()
                     .OnComplete(std::move(done));
        return;
    }
    SetScrollPosition(goal);
    if (done) {
        done();
    }
}

void RecyclingList::StopMovement() {
    ScrollView::StopMovement();
    // A jump still playing would go on setting the position.
    m_jump.Kill();
}

void RecyclingList::AfterLayout() {
    if (m_needsReload) {
        ReloadData();
    }
    ScrollView::AfterLayout();
    RefreshCells();
}

void RecyclingList::OnGliding(float speed) {
    if (!m_snap || m_spans.empty() || speed > SnapSpeed || m_jump.IsPlaying()) {
        return;
    }
    const float watched = ScrollPosition() + m_snap->scrollerOffset * ViewLength();
    // The gap between two cells is split in the middle. With cells at 0 to 100 and 110 to 210, a
    // watched point of 104 picks the first and 106 the second. Past the last cell, the last is
    // taken.
    const int index = std::min(FirstEndingAfter(watched - m_spacing / 2), NumberOfCells() - 1);
    JumpToDataIndex(index, *m_snap, [this, index] { SnappedEvent.Invoke(index); });
}

// Gives the items the present glide will bring in beyond the look-ahead, nearest first. With cells
// of 100, no spacing, position 0, a view of 300, a look-ahead of 50 and a reach of 200, those
// starting from 350 up to 550 are items 4 and 5.
std::vector<int> RecyclingList::ItemsComing() const {
    // The content's offset falls as the velocity grows, and the position runs against the offset unless forward.
    const float reach = Along(GlideReach(), m_axis) * (RunsForward() ? -1.0f : 1.0f);
    std::vector<int> coming;
    if (reach == 0 || m_spans.empty()) {
        return coming;
    }
    const float position = ScrollPosition();
    const int count = static_cast<int>(m_spans.size());
    if (reach > 0) {
        const float kept = position + ViewLength() + m_lookAhead;
        const int first = static_cast<int>(std::ranges::lower_bound(m_spans, kept, {}, &Span::start) - m_spans.begin());
        for (int index = first; index < count && m_spans[index].start < kept + reach; ++index) {
            coming.push_back(index);
        }
    } else {
        const float kept = position - m_lookAhead;
        for (int index = FirstEndingAfter(kept) - 1; index >= 0 && m_spans[index].end > kept + reach; --index) {
            coming.push_back(index);
        }
    }
    return coming;
}

// Gives the number of cells when none ends after `position`. A cell that ends exactly there does
// not count.
int RecyclingList::FirstEndingAfter(float position) const {
    return static_cast<int>(std::ranges::upper_bound(m_spans, position, {}, &Span::end) - m_spans.begin());
}

void RecyclingList::RefreshCells() {
    // Filling a cell may update the layouts, and so come back here.
    if (m_refreshing || m_needsReload || !m_source) {
        return;
    }
    const float from = ScrollPosition() - m_lookAhead;
    const float to = ScrollPosition() + ViewLength() + m_lookAhead;
    const int first = FirstEndingAfter(from);
    // One past the last cell wanted. At position 250 in a view of 300, with cells of 100 and no
    // spacing or look-ahead, `first` is 2 and `last` is 6.
    const int last = static_cast<int>(std::ranges::lower_bound(m_spans, to, {}, &Span::start) - m_spans.begin());
    // Cells that left are recycled before new ones are asked for, so those can reuse them.
    std::erase_if(m_cells, [&](CellView* cell) {
        const bool keep = cell != nullptr && cell->m_dataIndex >= first && cell->m_dataIndex < last;
        if (!keep && cell != nullptr) {
            Recycle(*cell);
        }
        return !keep;
    });
    if (std::ssize(m_cells) >= last - first) {
        return;
    }
    m_refreshing = true;
    for (int index = first; index < last; ++index) {
        if (GetCellViewAtDataIndex(index) == nullptr) {
            AddCell(index);
        }
    }
    m_refreshing = false;
    // New cells were added at the end; sorting lets the loop below put the nodes in the order of
    // the data.
    std::ranges::sort(m_cells, {}, [](const Ref<CellView>& cell) { return cell->m_dataIndex; });
    for (CellView* cell : m_cells) {
        cell->GetNode()->SetAsLastSibling();
    }
}

// If the source throws or gives null, the item stays without a cell and the others still load. The
// next refresh finds a cell lacking and asks again.
void RecyclingList::AddCell(int dataIndex) {
    m_requestedIndex = dataIndex;
    try {
        if (CellView* cell = m_source->GetCellView(*this, dataIndex)) {
            m_cells.emplace_back(cell);
        }
    } catch (...) {
        Log::CurrentException(DebugName());
    }
}

// Leaves `m_cells` to the caller. The index -1 matches no item.
void RecyclingList::Recycle(CellView& cell) {
    cell.GetNode()->SetActive(false);
    cell.m_dataIndex = -1;
    m_idleCells.emplace_back(&cell);
}

} // namespace Vektal
