/*
 * Checks the layout components by building small trees and comparing the boxes they give their
 * children. Box() turns a node's pivot-based place into distances from the parent's top left, so
 * the expected numbers can be added up from sizes, padding and spacing. After each change the
 * tests run frames, because layouts are brought up to date there.
 */
#include "engine/Core/LayoutRevision.h"
#include "engine/Render/Screen.h"
#include "engine/Text/Text.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

class LayoutTest : public UiTest {
protected:
    /// Left, top, width and height, from its parent's top left.
    static Vec4 Box(const Node* node) {
        const Rect parent = node->Parent()->LocalRect();
        const Rect own = node->LocalRect();
        const Vec2 at = node->LocalPosition();
        // Heights grow upwards in local space, so the top is measured down from the parent's upper
        // edge.
        return glm::round(Vec4(at.x + own.min.x - parent.min.x, parent.max.y - at.y - own.max.y, own.Size()));
    }
};

TEST_F(LayoutTest, ARowSharesItsSpareWidthAndClosesUpAfterAHiddenChild) {
    Node* row = BuildUi(R"(
Row:
  size: [1000, 200]
  HorizontalLayout: { spacing: 10, padding: [20, 5, 30, 0], alignment: Top }
  children:
    A: { size: 100, pivot: 0 }
    Badge: { size: 10, LayoutElement: { ignoreLayout: true } }
    B: { size: 50, LayoutElement: { flexible: 1 } }
    C: { size: 200, anchor: right })")
                    ->Find("Row");
    EXPECT_EQ(Box(row->Find("A")), Vec4(20, 5, 100, 100));
    // Within the padding 950 are left; less two gaps of 10 and the sizes 100, 50 and 200, that
    // leaves 580 spare, all for B: 50 + 580 = 630. The badge takes neither room nor a gap.
    EXPECT_EQ(Box(row->Find("B")), Vec4(130, 5, 630, 50));
    EXPECT_EQ(Box(row->Find("C")), Vec4(770, 5, 200, 200));
    row->Find("B")->SetActive(false);
    RunFrames();
    // A and C with one gap need 310 of the 950; half of the remaining 640 is 320, plus 20 of
    // padding.
    EXPECT_EQ(Box(row->Find("A")), Vec4(340, 5, 100, 100));
}

TEST_F(LayoutTest, NestedFittersFollowATextAndThenRest) {
    Node* column = BuildUi(R"(
Column:
  size: [340, 0]
  VerticalLayout: { stretchAcross: true }
  SizeFitter: { height: true }
  children:
    Grid:
      GridLayout: { cellSize: 100, spacing: 20, alignLastRow: true }
      SizeFitter: { height: true }
      children: { A: {}, B: {}, C: {}, D: {} }
    Note: { Text: {}, SizeFitter: { height: true } })")
                       ->Find("Column");
    // Three cells and two gaps fill 340, so the fourth starts a second row: 2 * 100 + 20 = 220.
    // Alone there, it is centred at (340 - 100) / 2 = 120.
    EXPECT_EQ(Box(column->Find("Grid")), Vec4(0, 0, 340, 220));
    EXPECT_EQ(Box(column->Find("Grid/D")), Vec4(120, 120, 100, 100));

    Node* note = column->Find("Note");
    note->GetComponent<Text>()->SetText("Enough words to fill several lines of the column");
    RunFrames();
    EXPECT_GT(note->Size().y, 150);
    EXPECT_EQ(column->Size().y, 220 + note->Size().y);

    const auto revision = LayoutRevision::Current();
    Node::Create("Bubble")->SetActive(false);
    RunFrames(5);
    // A layout that kept marking itself as changed, or reacted to an unrelated inactive node,
    // would raise this count.
    EXPECT_EQ(LayoutRevision::Current(), revision);
}

TEST_F(LayoutTest, TheSafeAreaFollowsTheScreen) {
    Node* safe = BuildUi("Safe: { SafeAreaFitter: {} }")->Find("Safe");
    Screen::SetSafeInsets({0, 100, 0, 20});
    RunFrames();
    // The second inset is the top and the fourth the bottom: 1800 is what remains of 1920.
    EXPECT_EQ(Box(safe), Vec4(0, 100, 1080, 1800));
}

} // namespace
} // namespace Vektal
