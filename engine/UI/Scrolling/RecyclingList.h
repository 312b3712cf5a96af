#pragma once

#include "engine/Data/Prefab.h"
#include "engine/UI/Scrolling/ScrollView.h"

namespace Vektal {

class RecyclingList;

/// The base of a recycling list's cells. One cell shows many items in its life, and is inactive between them.
class CellView : public Component {
public:
    /// The item that it shows; -1 while it waits to be used again.
    [[nodiscard]] int DataIndex() const { return m_dataIndex; }

private:
    friend class RecyclingList;

    int m_dataIndex = -1;
    Prefab m_cellPrefab;
};

/// What a recycling list asks about its items.
class IListSource {
public:
    virtual ~IListSource() = default;

    virtual int GetNumberOfCells(RecyclingList& scroller) = 0;
    /// Its length along the list.
    virtual float GetCellViewSize(RecyclingList& scroller, int dataIndex) = 0;
    /// Takes a cell with `scroller.GetCellView(prefab)`, fills it and returns it.
    virtual CellView* GetCellView(RecyclingList& scroller, int dataIndex) = 0;
};

/// Lines a point of a cell up with a point of the viewport. Both offsets are fractions, counted from the end at which
/// the list starts: 0.5 and 0.5 centre the cell.
struct ListJump {
    static void Describe(Fields<ListJump>& fields);

    float scrollerOffset = 0;
    float cellOffset = 0;
    /// Counts the spacing on both sides as part of the cell.
    bool useSpacing = true;
    Ease ease = Ease::OutCubic;
    /// 0 jumps at once.
    float seconds = 0;
};

/// A scroll view over any number of items that keeps only the cells in sight alive. Item 0 is at the top, or at the
/// left of a horizontal list; `reversed` starts from the other end. It makes its own content node.
class RecyclingList : public ScrollView {
public:
    static void Describe(Fields<RecyclingList>& fields);

    void Awake() override;

    /// Unless `ReloadData` is called, the items are loaded at the end of the frame.
    void SetSource(IListSource* source);
    /// Asks the source for everything again, and goes to `positionFactor`: 0 at the first item, 1 at the last.
    void ReloadData(float positionFactor = 0);

    /// For the source: an idle cell of that prefab, or a new one. It is active, sized, and knows its index.
    CellView* GetCellView(Prefab prefab);
    template <class T>
    T* GetCellView(Prefab prefab) {
        return &dynamic_cast<T&>(*GetCellView(prefab));
    }

    [[nodiscard]] int NumberOfCells() const { return static_cast<int>(m_spans.size()); }
    /// Null unless that item is in sight.
    [[nodiscard]] CellView* GetCellViewAtDataIndex(int dataIndex) const;
    /// In the order of their items.
    [[nodiscard]] const std::vector<Ref<CellView>>& ActiveCells() const { return m_cells; }

    /// The distance scrolled from the start of the list.
    [[nodiscard]] float ScrollPosition() const;
    void SetScrollPosition(float position);
    /// Goes as near as the ends allow. `done` is not called if a drag or another jump cuts in.
    void JumpToDataIndex(int dataIndex, const ListJump& jump = {}, std::function<void()> done = {});
    void StopMovement() override;
    /// The items that the list's motion would bring into sight before it comes to rest, past those kept now, the
    /// nearest first: for loading what they show ahead of them.
    [[nodiscard]] std::vector<int> ItemsComing() const;

    /// With `snap` set: the list has settled on this item after the player moved it.
    Event<int> SnappedEvent;

protected:
    void AfterLayout() override;
    void OnMoved() override { RefreshCells(); }
    void OnGliding(float speed) override;

private:
    struct Span {
        float start = 0;
        float end = 0;
    };

    /// Whether the items run the way that the coordinates grow: rightwards or upwards.
    [[nodiscard]] bool RunsForward() const { return (m_axis == Axis::Horizontal) != m_reversed; }
    [[nodiscard]] float ViewLength() const { return Along(Viewport()->Size(), m_axis); }
    [[nodiscard]] int FirstEndingAfter(float position) const;
    void Prepare();
    void AnchorToStart(Node& node, float start, float length) const;
    void RefreshCells();
    void AddCell(int dataIndex);
    void Recycle(CellView& cell);

    float m_spacing = 0;
    /// Before the first item and after the last.
    Vec2 m_padding{0};
    /// How far outside the viewport cells are kept, for those that draw beyond their rectangles.
    float m_lookAhead = 0;
    bool m_reversed = false;
    std::optional<ListJump> m_snap;

    Axis m_axis = Axis::Vertical;
    Ref<IListSource> m_source;
    bool m_needsReload = false;
    bool m_refreshing = false;
    int m_requestedIndex = 0;
    std::vector<Span> m_spans;
    std::vector<Ref<CellView>> m_cells;
    std::vector<Ref<CellView>> m_idleCells;
    Tween m_jump;
};

} // namespace Vektal
