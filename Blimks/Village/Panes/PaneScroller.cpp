/*
 * Shows long blocks of items in a scroll view, with cells only for items whose rectangles are in
 * view. Laying out a grid or scrolling marks the scroller dirty, and its next `LateUpdate` has the
 * grids compare their rectangles with the viewport. Items that come into view take a cell from the
 * shared pool and are filled; those that leave are emptied and pooled again. Rectangles are
 * measured from a top left corner with y upwards, so lower items have more negative y. Attach a
 * grid first, lay it out next and call `AskAhead` last, because laying out drops the pictures.
 */
#include "Blimks/Village/Panes/PaneScroller.h"

#include "Blimks/Village/Panes/NpcItemView.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Rendering.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Scrolling/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace Vektal {

namespace {

/// The node's rectangle in `space`'s local units, measured from `space`'s own top left corner.
Rect RectFromTopLeft(const Node& node, const Node& space) {
    // Two opposite corners are enough as long as neither node is rotated against the other;
    // `glm::min` and `glm::max` put them in order again after the conversion.
    const Rect local = node.LocalRect();
    const Vec2 a = space.WorldToLocal(node.LocalToWorld(local.min));
    const Vec2 b = space.WorldToLocal(node.LocalToWorld(local.max));
    const Rect spaceRect = space.LocalRect();
    const Vec2 topLeft{spaceRect.min.x, spaceRect.max.y};
    return {glm::min(a, b) - topLeft, glm::max(a, b) - topLeft};
}

// With anchors and pivot all at the parent's top left, the anchored position is the rectangle's
// own top left corner: its smallest x and its largest y.
void PlaceTopLeft(Node& node, const Rect& rect) {
    node.SetAnchors({0, 1}, {0, 1});
    node.SetPivot({0, 1});
    node.SetSizeDelta(rect.Size());
    node.SetAnchoredPosition({rect.min.x, rect.max.y});
}

} // namespace

void PaneGridMetrics::Describe(Fields<PaneGridMetrics>& fields) {
    fields.Add("paddingLeft", &PaneGridMetrics::paddingLeft);
    fields.Add("paddingRight", &PaneGridMetrics::paddingRight);
    fields.Add("paddingTop", &PaneGridMetrics::paddingTop);
    fields.Add("paddingBottom", &PaneGridMetrics::paddingBottom);
    fields.Add("cellSize", &PaneGridMetrics::cellSize);
    fields.Add("cellSpacing", &PaneGridMetrics::cellSpacing);
    fields.Add("columnCount", &PaneGridMetrics::columnCount);
}

// There is one gap fewer than there are columns, hence the spacing taken off: by default (16 +
// 200) * 3 - 16 = 632.
float PaneGridMetrics::Width() const {
    const int columns = std::max(columnCount, 1);
    return (cellSpacing.x + cellSize.x) * static_cast<float>(columns) + paddingLeft - cellSpacing.x + paddingRight;
}

float PaneGridMetrics::Height(int count) const {
    const int columns = std::max(columnCount, 1);
    // A row that is only partly filled takes its full height: 4 items in 3 columns make 2 rows, by
    // default (16 + 260) * 2 - 16 = 536.
    const float rows = std::ceil(static_cast<float>(count) / static_cast<float>(columns));
    return (cellSpacing.y + cellSize.y) * rows + paddingTop - cellSpacing.y + paddingBottom;
}

// Fills row by row from the left. With the default metrics, index 4 is column 1 of row 1, so x
// runs from 216 to 416 and y from -536 up to -276.
Rect PaneGridMetrics::CellRect(int index) const {
    const int columns = std::max(columnCount, 1);
    const float x = (cellSize.x + cellSpacing.x) * static_cast<float>(index % columns) + paddingLeft;
    const float top = -((cellSize.y + cellSpacing.y) * static_cast<float>(index / columns) + paddingTop);
    return {{x, top - cellSize.y}, {x + cellSize.x, top}};
}

// --- PaneCellGrid ---

PaneCellGrid::~PaneCellGrid() {
    // The scroller keeps a plain pointer to this grid, which has to leave its list before the
    // grid's memory goes.
    if (m_scroller) {
        Detach();
    }
}

void PaneCellGrid::Attach(PaneScroller* scroller, Node* container, Fill fill, Empty empty) {
    // Comes before the new callbacks are stored, so that cells still shown are emptied by the
    // callback that belongs to them and return to the scroller they came from.
    Detach();
    m_scroller = scroller;
    m_container = container;
    m_fill = std::move(fill);
    m_empty = std::move(empty);
    if (scroller != nullptr) {
        scroller->m_grids.push_back(this);
    }
}

void PaneCellGrid::Layout(const PaneGridMetrics& metrics, int count) {
    std::vector<Rect> rects;
    rects.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int index = 0; index < count; ++index) {
        rects.push_back(metrics.CellRect(index));
    }
    Layout(std::move(rects), {metrics.Width(), metrics.Height(count)});
}

void PaneCellGrid::Layout(std::vector<Rect> rects, Vec2 containerSize) {
    // Has to run while the old items are still in place: the cells shown are emptied under their
    // old indices, and the same index may mean another item afterwards.
    Clear();
    m_rects = std::move(rects);
    if (m_container) {
        m_container->SetSize(containerSize);
    }
    if (m_scroller) {
        m_scroller->MarkDirty();
    }
}

Rect PaneCellGrid::ContentRect(int index) const {
    if (index < 0 || index >= Count()) {
        return {};
    }
    const Rect rect = m_rects[static_cast<std::size_t>(index)];
    Node* content = m_scroller ? m_scroller->Content() : nullptr;
    if (!m_container || content == nullptr) {
        // With no container or content to measure against, the rectangle stays relative to the
        // block.
        return rect;
    }
    const Rect block = RectFromTopLeft(*m_container, *content);
    const Vec2 topLeft{block.min.x, block.max.y};
    return {rect.min + topLeft, rect.max + topLeft};
}

void PaneCellGrid::UpdateItems() {
    if (!m_scroller || !m_container) {
        return;
    }
    Node* content = m_scroller->Content();
    if (content == nullptr) {
        return;
    }
    const Rect visible = m_scroller->VisibleContentRect();
    // Measured anew on each pass, since a block moves in the content when one above it changes
    // height, while its own rectangles stay as they were laid out.
    const Rect block = RectFromTopLeft(*m_container, *content);
    const Vec2 topLeft{block.min.x, block.max.y};
    // Describes this pass alone: `Show` sets it again if an item in view is refused a cell.
    m_lacking = false;
    for (int index = 0; index < Count(); ++index) {
        const Rect& local = m_rects[static_cast<std::size_t>(index)];
        const Rect moved{local.min + topLeft, local.max + topLeft};
        if (moved.Overlaps(visible)) {
            Show(index);
        } else {
            Hide(index);
        }
    }
}

void PaneCellGrid::Show(int index) {
    // An item that stays in view keeps its cell and is not filled again; new data for it needs a
    // new layout or a direct change to the cell.
    if (m_cells.contains(index)) {
        return;
    }
    NpcItemView* cell = m_scroller->TakeCell(m_container);
    if (cell == nullptr) {
        m_lacking = true;
        return;
    }
    PlaceTopLeft(*cell->GetNode(), m_rects[static_cast<std::size_t>(index)]);
    // Recorded before the fill, so that `CellAt` already finds the cell if the callback asks for
    // it.
    m_cells[index] = cell;
    if (m_fill) {
        m_fill(*cell, index);
    }
}

void PaneCellGrid::Hide(int index) {
    const auto found = m_cells.find(index);
    if (found == m_cells.end()) {
        return;
    }
    Ref<NpcItemView> cell = found->second;
    // Removed before the callback runs, so that `CellAt` no longer returns a cell that is being
    // emptied. The loop in `Clear` also relies on each call shortening the map.
    m_cells.erase(found);
    if (cell) {
        if (m_empty) {
            m_empty(*cell, index);
        }
        if (m_scroller) {
            m_scroller->PoolItemView(*cell);
        }
    }
}

void PaneCellGrid::AskAhead(std::span<const Sprite> pictures) {
    for (const Sprite& picture : pictures) {
        const Texture* page = picture.GetTexture();
        // Pictures on the same texture need one request between them, so the first that comes is
        // kept. Repeated calls add to the list until `Clear`.
        if (page != nullptr &&
            std::ranges::none_of(m_ahead, [&](const Sprite& each) { return each.GetTexture() == page; })) {
            m_ahead.push_back(picture);
        }
    }
    if (m_scroller) {
        Rendering::Prefetch(m_ahead);
    }
}

void PaneCellGrid::Clear() {
    while (!m_cells.empty()) {
        Hide(m_cells.begin()->first);
    }
    m_rects.clear();
    m_lacking = false;
    Rendering::StopPrefetch(m_ahead);
    m_ahead.clear();
}

void PaneCellGrid::Detach() {
    Clear();
    if (m_scroller) {
        std::erase(m_scroller->m_grids, this);
    }
    m_scroller = nullptr;
    m_container = nullptr;
}

NpcItemView* PaneCellGrid::CellAt(int index) const {
    const auto found = m_cells.find(index);
    return found != m_cells.end() ? found->second.Get() : nullptr;
}

// --- PaneScroller ---

void PaneScroller::Describe(Fields<PaneScroller>& fields) {
    fields.Add("m_scrollView", &PaneScroller::m_scrollView);
    fields.Add("m_cellTemplate", &PaneScroller::m_cellTemplate);
    fields.Add("m_objectPoolParent", &PaneScroller::m_objectPoolParent);
}

void PaneScroller::Awake() {
    if (!m_scrollView) {
        m_scrollView = GetNode()->GetComponent<ScrollView>();
    }
    // Read as the scene loads, not in the frame that opens the drawer.
    if (m_cellTemplate) {
        m_cellTemplate.Preload();
    }
}

void PaneScroller::OnEnable() {
    if (m_scrollView) {
        m_scrollView->ValueChangedEvent.Add(this, &PaneScroller::OnScrolled);
    }
    // Scrolling goes unheard while the component is disabled, so the cells are checked again once
    // it is back.
    m_dirty = true;
}

void PaneScroller::OnDisable() {
    if (m_scrollView) {
        m_scrollView->ValueChangedEvent.Remove(this, &PaneScroller::OnScrolled);
    }
}

void PaneScroller::OnScrolled(Vec2 /*position*/) {
    // Only notes the change: several scroll events in one frame cost a single pass over the grids,
    // in `LateUpdate`.
    m_dirty = true;
}

void PaneScroller::LateUpdate() {
    // Asked each frame, so that the pages come while frames are drawn and stay while the list is open.
    for (const PaneCellGrid* grid : m_grids) {
        Rendering::Prefetch(grid->PicturesAhead());
    }
    if (!m_dirty) {
        return;
    }
    // Cleared before the grids update, because `TakeCell` sets it again when it refuses a cell;
    // clearing it afterwards would lose that retry in the next frame.
    m_dirty = false;
    // The blocks' places come from the layout, which would otherwise run after this.
    LayoutController::UpdateAll();
    // Walks a copy, since a fill or empty callback may attach or detach a grid and so change
    // `m_grids` during the loop.
    for (PaneCellGrid* grid : std::vector<PaneCellGrid*>(m_grids)) {
        grid->UpdateItems();
    }
    MovedEvent.Invoke();
}

Node* PaneScroller::Content() const {
    return m_scrollView ? m_scrollView->Content() : nullptr;
}

void PaneScroller::SetScrolling(bool enabled) {
    if (m_scrollView) {
        m_scrollView->SetScrolls(Axis::Vertical, enabled);
    }
}

bool PaneScroller::IsScrolling() const {
    return m_scrollView && m_scrollView->Scrolls(Axis::Vertical);
}

void PaneScroller::ResetScroll() {
    if (m_scrollView) {
        // Stops a fling first, which could otherwise carry the list away from the top again.
        m_scrollView->StopMovement();
        m_scrollView->SetVerticalPosition(1);
    }
    m_dirty = true;
}

NpcItemView* PaneScroller::TakeCell(Node* parent) {
    if (Time::Frame() != m_madeFrame) {
        m_madeFrame = Time::Frame();
        m_madeInFrame = 0;
    }
    // The limit concerns new cells only: while the pool has entries the request goes through.
    // Marking the scroller dirty brings the grids back in the next frame for what they lack.
    if (m_pool.empty() && m_madeInFrame >= MadeOutOfSightPerFrame && Rendering::IsDrawing() && !IsInSight()) {
        m_dirty = true;
        return nullptr;
    }
    const int made = m_made;
    NpcItemView* cell = GetOrInstantiateItemView(parent);
    // Adds 1 if a cell was made and 0 if one was reused or the template failed, so reuse does not
    // use up the frame's allowance.
    m_madeInFrame += m_made - made;
    return cell;
}

// Tells of the last pass: a grid that was just laid out counts as whole until `UpdateItems` has
// looked at it, and so does a scroller without grids.
bool PaneScroller::IsWhole() const {
    return std::ranges::none_of(m_grids, &PaneCellGrid::IsLacking);
}

std::vector<Sprite> PaneScroller::ThumbnailsInView() const {
    std::vector<Sprite> thumbnails;
    for (const PaneCellGrid* grid : m_grids) {
        for (const auto& [index, cell] : grid->Cells()) {
            if (cell) {
                if (Sprite thumbnail = cell->ThumbnailToCome(); thumbnail.GetTexture() != nullptr) {
                    thumbnails.push_back(std::move(thumbnail));
                }
            }
        }
    }
    return thumbnails;
}

bool PaneScroller::IsInSight() const {
    const Node* viewport = m_scrollView ? m_scrollView->Viewport() : nullptr;
    if (viewport == nullptr || !viewport->IsActiveInHierarchy()) {
        return false;
    }
    const Vektal::View view = Vektal::View::Of(*viewport);
    const Rect local = viewport->LocalRect();
    Rect screen;
    bool first = true;
    // Builds the box around all four corners on the screen, which also holds for a turned
    // viewport. The first corner starts the box, so that the screen's origin is not drawn into it.
    for (const Vec2 corner : {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const Vec2 point = view.WorldToScreen(viewport->LocalToWorld(corner));
        screen = first ? Rect{point, point} : Rect{glm::min(screen.min, point), glm::max(screen.max, point)};
        first = false;
    }
    return screen.Overlaps(view.pixelRect);
}

NpcItemView* PaneScroller::GetOrInstantiateItemView(Node* parent) {
    while (!m_pool.empty()) {
        Ref<NpcItemView> cell = m_pool.front();
        m_pool.pop_front();
        // A pooled cell may have been destroyed in the meantime; such entries are dropped and the
        // next one is tried.
        if (cell) {
            cell->GetNode()->SetParent(parent, false);
            cell->GetNode()->SetActive(true);
            return cell;
        }
    }
    Node* made = Instantiate(m_cellTemplate, parent);
    NpcItemView* cell = made != nullptr ? made->GetComponent<NpcItemView>() : nullptr;
    if (cell == nullptr) {
        Log::Error("The pane's cell template {} has no item cell", m_cellTemplate.Path());
        if (made != nullptr) {
            Destroy(made);
        }
        return nullptr;
    }
    ++m_made;
    return cell;
}

// The caller must have unsubscribed from the cell already, as `Hide` does through the empty
// callback; nothing is reset here.
void PaneScroller::PoolItemView(NpcItemView& cell) {
    Node* node = cell.GetNode();
    node->SetActive(false);
    node->SetParent(m_objectPoolParent ? m_objectPoolParent.Get() : GetNode(), false);
    m_pool.emplace_back(&cell);
}

void PaneScroller::DestroyPool() {
    for (const Ref<NpcItemView>& cell : m_pool) {
        if (cell) {
            Destroy(cell->GetNode());
        }
    }
    m_pool.clear();
}

Rect PaneScroller::VisibleContentRect() const {
    Node* content = Content();
    if (!m_scrollView || content == nullptr) {
        return {};
    }
    return RectFromTopLeft(*m_scrollView->Viewport(), *content);
}

float PaneScroller::CenterTarget(Rect rect, float offset) const {
    Node* content = Content();
    if (!m_scrollView || content == nullptr) {
        return 1;
    }
    const float viewportHeight = m_scrollView->Viewport()->Size().y;
    const float range = content->Size().y - viewportHeight;
    if (range <= 0) {
        return 1;
    }
    // Position 1 is the top and 0 the bottom. With a viewport of 900, content of 2400 and a
    // rectangle whose top is at -1200, this gives (-1200 + 300) / 1500 + 1 = 0.4: 900 scrolled, so
    // the top sits 300 down. Clamping keeps items near either end within the content.
    return Clamp01((rect.max.y + offset + viewportHeight / 3) / range + 1);
}

Routine PaneScroller::StartShowTop(Rect rect) {
    if (!m_scrollView) {
        co_return;
    }
    // Gives a layout made in this frame time to settle, as the target depends on the content's
    // height.
    co_await NextFrame();
    // A third of the viewport down, less that third, is its top.
    const float third = m_scrollView->Viewport()->Size().y / 3;
    m_scrollView->SetVerticalPosition(CenterTarget(rect, -third));
    m_dirty = true;
}

Rect PaneScroller::ContentRectOf(const Node& node) const {
    Node* content = Content();
    return content != nullptr ? RectFromTopLeft(node, *content) : Rect{};
}

Routine PaneScroller::StartCenterItem(Rect rect, bool isInstant, float offset) {
    if (!m_scrollView) {
        co_return;
    }
    if (isInstant) {
        co_await NextFrame();
        m_scrollView->SetVerticalPosition(CenterTarget(rect, offset));
        m_dirty = true;
        co_return;
    }
    m_scrollView->SetVerticalPosition(1);
    co_await Seconds(0.5);
    // Worked out after the wait, so that it uses the content's height as it is now.
    const float target = CenterTarget(rect, offset);
    Tweens::To(m_scrollView.Get(), &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition, target,
               CenterSeconds);
    // The tween was started without being awaited, so this wait covers its 0.25 s and leaves about
    // 0.1 s at rest before the routine ends.
    co_await Seconds(0.35);
}

} // namespace Vektal
