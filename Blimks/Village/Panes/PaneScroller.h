#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"
#include "engine/Data/Prefab.h"
#include "engine/Render/Sprite.h"

#include <deque>
#include <functional>
#include <map>
#include <span>
#include <vector>

namespace Vektal {

class NpcItemView;
class PaneScroller;
class ScrollView;

/// The metrics of a grid of cells, set in the scene: margins (left, right, top, bottom), the size of a cell, the gap
/// between cells and the number of columns. Sizes are in the units of the scroll view's content.
struct PaneGridMetrics {
    static void Describe(Fields<PaneGridMetrics>& fields);

    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    Vec2 cellSize{200, 260};
    Vec2 cellSpacing{16, 16};
    int columnCount = 3;

    [[nodiscard]] float Width() const;
    /// The height of a block of `count` items.
    [[nodiscard]] float Height(int count) const;
    /// The rectangle of item `index`, from the block's top left corner: y is 0 or below, x is 0 or right of it.
    [[nodiscard]] Rect CellRect(int index) const;
};

/// One block of items in a pane's scroll view, such as a characters grid or one location's decorations: one rectangle
/// for each item, laid out once, and a cell only for the items whose rectangles are in view. Cells come from the
/// scroller's pool and go back to it. Its owner fills a cell when it comes into view and empties it when it goes.
class PaneCellGrid {
public:
    /// Fills a cell that has just been taken for item `index`: sets its data and subscribes to it.
    using Fill = std::function<void(NpcItemView& cell, int index)>;
    /// Unsubscribes from a cell that is about to go back to the pool.
    using Empty = std::function<void(NpcItemView& cell, int index)>;

    PaneCellGrid() = default;
    PaneCellGrid(const PaneCellGrid&) = delete;
    PaneCellGrid& operator=(const PaneCellGrid&) = delete;
    ~PaneCellGrid();

    /// Takes the scroller that gives the cells, the node that holds them (its top left is the block's origin) and what
    /// fills and empties them. Call before anything else; the grid follows the scroller's moves from then on.
    void Attach(PaneScroller* scroller, Node* container, Fill fill, Empty empty);
    /// Returns every cell, lays `count` items out anew in `metrics` and sizes the container to them. The cells in view
    /// are shown at the end of the frame, or at once by `UpdateItems`.
    void Layout(const PaneGridMetrics& metrics, int count);
    /// Lays out rectangles of its owner's: one for each item, from the container's top left.
    void Layout(std::vector<Rect> rects, Vec2 containerSize);
    /// Shows the cells of the items in view and returns the others to the pool. Out of sight, some may come only in
    /// the frames after (`PaneScroller::MadeOutOfSightPerFrame`).
    void UpdateItems();
    /// Some item in view still waits for its cell.
    [[nodiscard]] bool IsLacking() const { return m_lacking; }
    /// The pictures that its items' cells will show, so that their pages come to the GPU ahead, while the grid is laid
    /// out and attached, and no frame of a fling waits for one: a list decodes a page in the frame that first shows it
    /// otherwise. One picture of each page is kept; laying out anew or clearing forgets them.
    void AskAhead(std::span<const Sprite> pictures);
    [[nodiscard]] const std::vector<Sprite>& PicturesAhead() const { return m_ahead; }
    /// Every cell back to the pool, and no items; the grid stays attached.
    void Clear();
    /// Clears it and stops following the scroller.
    void Detach();

    [[nodiscard]] int Count() const { return static_cast<int>(m_rects.size()); }
    [[nodiscard]] const std::vector<Rect>& Rects() const { return m_rects; }
    /// The item's rectangle in the scroller's content, from the content's top left; empty for an unknown index.
    [[nodiscard]] Rect ContentRect(int index) const;
    /// Null unless the item is in view.
    [[nodiscard]] NpcItemView* CellAt(int index) const;
    [[nodiscard]] const std::map<int, Ref<NpcItemView>>& Cells() const { return m_cells; }
    [[nodiscard]] Node* Container() const { return m_container; }

private:
    void Show(int index);
    void Hide(int index);

    Ref<PaneScroller> m_scroller;
    Ref<Node> m_container;
    Fill m_fill;
    Empty m_empty;
    std::vector<Rect> m_rects;
    std::map<int, Ref<NpcItemView>> m_cells;
    /// One picture of each page that the items show.
    std::vector<Sprite> m_ahead;
    bool m_lacking = false;
};

/// The scroll view of a pane, with the pool of its item cells: every block of the pane takes its cells here, so all
/// blocks reuse one set. It tells its grids when the content has moved, and centres a rectangle on request.
class PaneScroller : public Component {
public:
    /// How long the scroll takes to reach a centred rectangle, after the half second at the top.
    static constexpr float CenterSeconds = 0.25f;
    /// Where frames are drawn and the scroll view is wholly off the screen, as in a drawer that waits below it for its
    /// pictures, at most this many cells are made from the template in a frame; the others in view follow in the
    /// frames after, before anyone can see them. In sight, or with no frames drawn, all come at once.
    static constexpr int MadeOutOfSightPerFrame = 3;

    static void Describe(Fields<PaneScroller>& fields);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    [[nodiscard]] ScrollView* View() const { return m_scrollView; }
    /// The node that the blocks go in.
    [[nodiscard]] Node* Content() const;
    /// Lets the player scroll it, or not.
    void SetScrolling(bool enabled);
    [[nodiscard]] bool IsScrolling() const;
    /// Back to the top, at rest.
    void ResetScroll();

    /// A pooled cell, active, under `parent`; a new one from the template when the pool is empty.
    NpcItemView* GetOrInstantiateItemView(Node* parent);
    /// Hides the cell and keeps it for the next `GetOrInstantiateItemView`.
    void PoolItemView(NpcItemView& cell);
    /// Destroys the pooled cells.
    void DestroyPool();
    [[nodiscard]] int PooledCount() const { return static_cast<int>(m_pool.size()); }
    /// Cells made since the scroller woke, pooled or not.
    [[nodiscard]] int MadeCount() const { return m_made; }
    /// Every item in view in each of its blocks has its cell.
    [[nodiscard]] bool IsWhole() const;
    /// The thumbnails that the cells in view will show once they are on the screen, which load only then.
    [[nodiscard]] std::vector<Sprite> ThumbnailsInView() const;
    /// Some of the viewport lies on the screen.
    [[nodiscard]] bool IsInSight() const;

    /// The viewport's rectangle in the content's space, from the content's top left (y is 0 at the top, negative
    /// below).
    [[nodiscard]] Rect VisibleContentRect() const;
    /// Scrolls so that a rectangle of the content (from its top left) comes a third of the way down the viewport.
    /// `offset` moves the target, as a pane's own header does. Instantly, after one frame; or from the top, after half
    /// a second, in `CenterSeconds`, and then rests 0.35 s.
    Routine StartCenterItem(Rect rect, bool isInstant, float offset = 0);
    /// The normalised position at which `rect` would be centred so.
    [[nodiscard]] float CenterTarget(Rect rect, float offset = 0) const;
    /// Scrolls at once, after one frame, so that the top of `rect` meets the top of the viewport, as far as the
    /// content goes.
    Routine StartShowTop(Rect rect);
    /// A node's rectangle in the content, from the content's top left.
    [[nodiscard]] Rect ContentRectOf(const Node& node) const;

    /// The content moved, or was laid out; the grids have shown their cells.
    Event<> MovedEvent;

private:
    friend class PaneCellGrid;

    void OnScrolled(Vec2 position);
    void MarkDirty() { m_dirty = true; }
    /// A pooled cell, or one made now unless too many were made out of sight in this frame: then null, and the
    /// blocks look again in the next.
    NpcItemView* TakeCell(Node* parent);

    // Set in the scene
    Ref<ScrollView> m_scrollView;
    Prefab m_cellTemplate;
    Ref<Node> m_objectPoolParent;

    std::deque<Ref<NpcItemView>> m_pool;
    /// The blocks that take their cells here; each removes itself when it goes.
    std::vector<PaneCellGrid*> m_grids;
    int m_made = 0;
    /// The frame of the last cell made, and how many were made in it.
    std::int64_t m_madeFrame = -1;
    int m_madeInFrame = 0;
    bool m_dirty = false;
};

} // namespace Vektal
