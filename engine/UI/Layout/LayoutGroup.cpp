/*
 * Groups measure and place the active children of their node, one axis at a time. `ContentSize`
 * gives the extent of the items without padding, `AlignedStart` turns the room left over into an
 * offset, and `Place` converts that offset into a size and a local position. `LinearLayout` lines
 * items up along `m_axis` and can share spare room among flexible ones; `GridLayout` gives every
 * item the same cell.
 */
#include "engine/UI/Layout/LayoutGroup.h"

#include "engine/Core/LayoutRevision.h"
#include "engine/Data/Fields.h"

namespace Vektal {

namespace {

float FlexibleShare(const Node& item) {
    const auto* element = item.GetComponent<LayoutElement>();
    return element != nullptr ? element->Flexible() : 0;
}

} // namespace

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Property("ignoreLayout", &LayoutElement::IgnoresLayout, &LayoutElement::SetIgnoreLayout);
    fields.Add("flexible", &LayoutElement::m_flexible);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    m_ignoreLayout = ignore;
    LayoutRevision::Advance();
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::m_padding);
    fields.Add("alignment", &LayoutGroup::m_alignment);
}

std::vector<Node*> LayoutGroup::Items() const {
    std::vector<Node*> items = GetNode()->Children();
    std::erase_if(items, [](const Node* item) {
        const auto* element = item->GetComponent<LayoutElement>();
        return !item->IsActiveSelf() || (element != nullptr && element->IgnoresLayout());
    });
    return items;
}

float LayoutGroup::Room(Axis axis) const {
    return Along(GetNode()->Size(), axis) - Padding(axis);
}

// Reads the alignment as a cell of a grid of three per row: index 5 is column 2 and row 1, so the
// far end horizontally and the middle vertically. With a room of 300 and a length of 100, the
// starts for 0, 1 and 2 halves are 0, 100 and 200. Content longer than the room gives a negative
// start unless it is aligned to the near edge.
float LayoutGroup::AlignedStart(Axis axis, float length) const {
    constexpr int PerRow = 3;
    const int index = static_cast<int>(m_alignment);
    const int halves = axis == Axis::Horizontal ? index % PerRow : index / PerRow;
    return (Room(axis) - length) * static_cast<float>(halves) / 2;
}

void LayoutGroup::Place(Node& item, Axis axis, float start, float length) const {
    SetSizeAlong(item, axis, length);
    const Rect bounds = GetNode()->LocalRect();
    const float offset = LeadingPadding(axis) + start;
    // Offsets count from the left edge, or from the top edge downwards, while y grows upwards.
    // With a top at 50, a padding of 10 and a length of 20, the item's low edge is at 20, and a
    // pivot of 0.5 puts its position at 30.
    const float low = axis == Axis::Horizontal ? bounds.min.x + offset : bounds.max.y - offset - length;
    Vec2 position = item.LocalPosition();
    Along(position, axis) = low + length * Along(item.Pivot(), axis);
    item.SetLocalPosition(position);
}

float LayoutGroup::LeadingPadding(Axis axis) const {
    return axis == Axis::Horizontal ? m_padding.x : m_padding.y;
}

float LayoutGroup::Padding(Axis axis) const {
    // x and y lead, at the left and top; z and w trail, at the right and bottom.
    return LeadingPadding(axis) + (axis == Axis::Horizontal ? m_padding.z : m_padding.w);
}

void LinearLayout::Describe(Fields<LinearLayout>& fields) {
    fields.Base<LayoutGroup>();
    fields.Add("spacing", &LinearLayout::m_spacing);
    fields.Add("stretchAcross", &LinearLayout::m_stretchAcross);
}

float LinearLayout::ContentSize(Axis axis) const {
    const std::vector<Node*> items = Items();
    float size = 0;
    for (const Node* item : items) {
        const float length = Along(item->Size(), axis);
        // Across the line the longest item decides.
        if (axis != m_axis) {
            size = std::max(size, length);
        } else {
            // A flexible item counts as 0, because its present size is only what an earlier pass
            // gave it. Items of 50, flexible and 30 with a spacing of 10 make 100.
            size += (FlexibleShare(*item) > 0 ? 0 : length) + (item != items.front() ? m_spacing : 0);
        }
    }
    return size;
}

void LinearLayout::Arrange(Axis axis) {
    const std::vector<Node*> items = Items();
    if (axis != m_axis) {
        for (Node* item : items) {
            // Across the line each item is aligned by itself, or fills the room.
            const float length = m_stretchAcross ? Room(axis) : Along(item->Size(), axis);
            Place(*item, axis, AlignedStart(axis, length), length);
        }
        return;
    }
    float shares = 0;
    for (const Node* item : items) {
        shares += FlexibleShare(*item);
    }
    const float fixed = ContentSize(axis);
    // With a room of 200 and 100 fixed, shares of 1 and 3 get 25 and 75. Without enough room
    // flexible items shrink to 0, and without any shares the spare room goes to the alignment
    // instead.
    const float spare = shares > 0 ? std::max(0.0f, Room(axis) - fixed) : 0;
    float start = AlignedStart(axis, fixed + spare);
    for (Node* item : items) {
        const float share = FlexibleShare(*item);
        const float length = share > 0 ? spare * share / shares : Along(item->Size(), axis);
        Place(*item, axis, start, length);
        start += length + m_spacing;
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Base<LayoutGroup>();
    fields.Add("cellSize", &GridLayout::m_cellSize);
    fields.Add("spacing", &GridLayout::m_spacing);
    fields.Add("columns", &GridLayout::m_columns);
    fields.Add("alignLastRow", &GridLayout::m_alignLastRow);
}

int GridLayout::Columns() const {
    if (m_columns > 0) {
        return m_columns;
    }
    constexpr float Slack = 0.5f;
    const float step = std::max(1.0f, m_cellSize.x + m_spacing.x);
    // The last column needs no spacing after it, so one is added to the room: cells of 100 with a
    // spacing of 10 in a room of 320 give 330.5 / 110, so 3 columns. The slack keeps a rounding
    // error from costing a column, and the smallest step of 1 rules out a division by zero.
    return std::max(1, static_cast<int>((Room(Axis::Horizontal) + m_spacing.x + Slack) / step));
}

float GridLayout::Span(Axis axis, int cells) const {
    const float spacing = Along(m_spacing, axis);
    // Three cells of 100 with a spacing of 10 span 320. No cells span 0, not a negative spacing.
    return cells > 0 ? static_cast<float>(cells) * (Along(m_cellSize, axis) + spacing) - spacing : 0;
}

float GridLayout::ContentSize(Axis axis) const {
    const int count = static_cast<int>(Items().size());
    const int columns = Columns();
    // Rows are rounded up: 7 items in 3 columns take 9 / 3 = 3 rows, and no items take none.
    return Span(axis, axis == Axis::Horizontal ? std::min(count, columns) : (count + columns - 1) / columns);
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<Node*> items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = Columns();
    const bool horizontal = axis == Axis::Horizontal;
    const float whole = ContentSize(axis);
    const float length = Along(m_cellSize, axis);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // With 7 items in 3 columns, the last row is aligned as a single cell, while full rows
        // span all 3. Without the option every row starts where a full one does, and the columns
        // line up.
        const float span = horizontal && m_alignLastRow ? Span(axis, std::min(columns, count - row * columns)) : whole;
        const float offset = static_cast<float>(horizontal ? i % columns : row) * (length + Along(m_spacing, axis));
        Place(*items[i], axis, AlignedStart(axis, span) + offset, length);
    }
}

} // namespace Vektal
