#pragma once

#include "engine/UI/Layout/LayoutController.h"

namespace Vektal {

/// Tells the layout group above its node how to treat the node.
class LayoutElement : public Component {
public:
    static void Describe(Fields<LayoutElement>& fields);

    [[nodiscard]] bool IgnoresLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    /// Above 0, the node's length in a row or column is this share of what the other children leave.
    [[nodiscard]] float Flexible() const { return m_flexible; }

private:
    bool m_ignoreLayout = false;
    float m_flexible = 0;
};

enum class ChildAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
DESCRIBE_ENUM(ChildAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Places its node's active children in their order, from the left and from the top.
class LayoutGroup : public LayoutController {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    /// The size that would just hold the children and the padding.
    [[nodiscard]] float PreferredSize(Axis axis) const { return ContentSize(axis) + Padding(axis); }
    /// At both ends together.
    [[nodiscard]] float Padding(Axis axis) const;

protected:
    [[nodiscard]] virtual float ContentSize(Axis axis) const = 0;

    [[nodiscard]] std::vector<Node*> Items() const;
    /// The node's size less the padding.
    [[nodiscard]] float Room(Axis axis) const;
    /// Where something of that length starts when it is aligned in the room.
    [[nodiscard]] float AlignedStart(Axis axis, float length) const;
    /// `start` counts from the left or top of the room.
    void Place(Node& item, Axis axis, float start, float length) const;

private:
    [[nodiscard]] float LeadingPadding(Axis axis) const;

    /// Left, top, right, bottom.
    Vec4 m_padding{0};
    ChildAlignment m_alignment = ChildAlignment::Center;
};

/// A row or a column. Children keep their own sizes unless they are flexible, or it stretches them across.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Fields<LinearLayout>& fields);

    [[nodiscard]] float Spacing() const { return m_spacing; }

protected:
    explicit LinearLayout(Axis axis) : m_axis(axis) {}

    void Arrange(Axis axis) override;
    [[nodiscard]] float ContentSize(Axis axis) const override;

private:
    Axis m_axis;
    float m_spacing = 0;
    bool m_stretchAcross = false;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Axis::Horizontal) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Axis::Vertical) {}
};

/// Rows of equal cells: `columns` to a row, or as many as fit when that is 0.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

protected:
    void Arrange(Axis axis) override;
    [[nodiscard]] float ContentSize(Axis axis) const override;

private:
    static constexpr float DefaultCellSize = 100;

    [[nodiscard]] int Columns() const;
    [[nodiscard]] float Span(Axis axis, int cells) const;

    Vec2 m_cellSize{DefaultCellSize};
    Vec2 m_spacing{0};
    int m_columns = 0;
    /// Aligns a short last row by itself, not under the first columns.
    bool m_alignLastRow = false;
};

} // namespace Vektal
