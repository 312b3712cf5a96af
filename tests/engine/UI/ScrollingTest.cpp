/*
 * Checks scrolling by drag, wheel, code and glide, first on a plain ScrollView and then on a
 * RecyclingList that creates cells for what is in sight. The tests send pointer input through the
 * fixture's helpers, let time run until the content rests, and then read its position. The list
 * asks Source for the number, size and cell of its items, and the tests compare cell places with
 * sums worked out from those sizes.
 */
#include "engine/Data/Resources.h"
#include "engine/UI/Pointer/PointerTrigger.h"
#include "engine/UI/Scrolling/RecyclingList.h"
#include "engine/UI/Widgets/Button.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

// Serves as both the dragged item and the drop target, and records what each role received.
struct Piece : Component, IDragHandler, IDropHandler {
    void OnDrag(const PointerEvent& event) override { moved += event.delta; }
    void OnDrop(const PointerEvent& event) override { received = event.dragged; }
    Vec2 moved{0};
    Ref<Node> received;
};

class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        Register<Piece>();
        m_view = BuildUi(ScrollViewYaml(R"(Buy: { anchor: top, at: [-300, -800], size: 150, HitArea: {}, Button: {} }
Piece: { anchor: top, at: [300, -800], size: 150, HitArea: {}, Piece: {} }
Slot: { anchor: top, at: [300, -400], size: 150, HitArea: {}, Piece: {} })"))
                     ->GetComponentInChildren<ScrollView>();
    }

    // 0 at the top, growing as the content moves up.
    [[nodiscard]] float Scrolled() const { return m_view->Content()->AnchoredPosition().y; }

    ScrollView* m_view;
};

TEST_F(ScrollViewTest, ADragFromAButtonScrollsInsteadOfClickingAndGlidesToRest) {
    Node* buy = m_view->Content()->Find("Buy");
    // A drag that starts on the button must never end as its click.
    buy->GetComponent<Button>()->ClickEvent.Add([] { ADD_FAILURE(); });
    Drag(buy, {40, 300});
    const float released = Scrolled();
    EXPECT_NEAR(released, 300, 40);
    RunSeconds(4);
    // The speed at the release carries the content on by more than 300.
    EXPECT_GT(Scrolled(), released + 300);
    EXPECT_EQ(m_view->Velocity(), Vec2(0));
    // The drag also went 40 sideways, which a vertical view has to ignore.
    EXPECT_EQ(m_view->Content()->AnchoredPosition().x, 0);
    // The dip from the press must be undone although no click followed.
    EXPECT_EQ(buy->LocalScale(), Vec2(1));
}

TEST_F(ScrollViewTest, AnItemsDragGoesBeforeScrolling) {
    Node* piece = m_view->Content()->Find("Piece");
    // 400 up from -800 is exactly where Slot stands, at -400, so the release drops the piece
    // there.
    Drag(piece, {0, 400});
    EXPECT_NEAR(piece->GetComponent<Piece>()->moved.y, 400, 1);
    EXPECT_EQ(m_view->Content()->Find("Slot")->GetComponent<Piece>()->received, piece);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, WhatADragPassesOverEntersAndLeavesOnlyAtTheRelease) {
    std::string log;
    for (const char* name : {"Buy", "Piece"}) {
        auto* trigger = m_view->Content()->Find(name)->AddComponent<PointerTrigger>();
        trigger->EnterEvent.Add([&log, name] { log += std::string(name) + " in, "; });
        trigger->ExitEvent.Add([&log, name] { log += std::string(name) + " out, "; });
    }
    // Up, which the view takes as its drag and follows, then right across to the other.
    const Vec2 start = CenterOf(m_view->Content()->Find("Buy"));
    // Buy and Piece are 600 apart, which the six steps of 100 cover. The content has followed the
    // pointer up by 50, so the pointer is still level with their centres on arrival.
    Press(start);
    MoveTo(start + Vec2(0, 50));
    for (int step = 1; step <= 6; ++step) {
        MoveTo(start + Vec2(100.0f * static_cast<float>(step), 50));
    }
    EXPECT_NEAR(Scrolled(), 50, 1);
    // While the view holds the drag, neither leaving Buy nor reaching Piece may be reported; both
    // come together at the release.
    EXPECT_EQ(log, "Buy in, ");
    Release();
    EXPECT_EQ(log, "Buy in, Buy out, Piece in, ");
    MoveTo(start - Vec2(0, 100));
    EXPECT_EQ(log, "Buy in, Buy out, Piece in, Piece out, ");
}

TEST_F(ScrollViewTest, TheEndsGiveAndSpringBackButHoldAgainstTheWheelAndShrinking) {
    Drag(m_view->GetNode(), {0, -400});
    // Past the end the content follows by less than the 400 dragged.
    EXPECT_TRUE(Scrolled() < -50 && Scrolled() > -300) << Scrolled();
    RunSeconds(1.5);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
    Scroll(m_view->GetNode(), -100);
    RunFrames(2);
    // The wheel goes far past the bottom, position 0, and must stop there without overshooting.
    EXPECT_NEAR(m_view->VerticalPosition(), 0, 1e-5);
    m_view->SetVerticalPosition(0.75f);
    // Position 1 is the top, so 0.75 is a quarter of the way down: 1000 of a range of 4000.
    EXPECT_NEAR(Scrolled(), 1000, 0.01);
    // The shorter content cannot stay scrolled by 1000; it returns to the top, and the position
    // reads 1.
    m_view->Content()->SetSizeDelta({0, 300});
    RunFrames(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
    EXPECT_EQ(m_view->VerticalPosition(), 1);
}

/// Items of 100 and 200 in turn.
struct Source : Object, IListSource {
    int GetNumberOfCells(RecyclingList& /*scroller*/) override { return count; }
    float GetCellViewSize(RecyclingList& /*scroller*/, int dataIndex) override { return dataIndex % 2 ? 200 : 100; }
    CellView* GetCellView(RecyclingList& scroller, int /*dataIndex*/) override {
        return scroller.GetCellView(Prefab::Load("Cell"));
    }
    // A change is noticed through ReloadData, not by itself.
    int count = 200;
};

class RecyclingListTest : public UiTest {
protected:
    // Registered before a list exists, since Source loads this prefab as soon as a cell is wanted.
    RecyclingListTest() { Resources::AddText("Cell.prefab.yaml", "CellView: {}"); }

    RecyclingList* List(const std::string& fields) {
        Node* ui = BuildUi("List: { size: 900, HitArea: {}, RecyclingList: { spacing: 10, " + fields + " } }");
        auto* list = ui->GetComponentInChildren<RecyclingList>();
        list->SetSource(&m_source);
        // The cells are looked up right afterwards, so the list gets frames to lay them out first.
        RunFrames();
        return list;
    }
    // Distance of the cell's centre from the list's centre, rounded. (-1, -1) stands for an item
    // without a cell and matches no place expected here.
    static Vec2 PlaceOf(const RecyclingList* list, int index) {
        const CellView* cell = list->GetCellViewAtDataIndex(index);
        return cell != nullptr ? glm::round(CenterOf(cell->GetNode()) - CenterOf(list->GetNode())) : Vec2(-1);
    }

    Source m_source;
};

TEST_F(RecyclingListTest, EveryDirectionStartsAtItsEndJumpsAndReusesCells) {
    // The list is 900 long and item 0 is 100, so its centre lies 450 - 50 = 400 from the middle,
    // on the side where the direction begins.
    for (const auto& [fields, start] : {std::pair{"axis: Vertical", Vec2(0, 400)},
                                        {"reversed: true", Vec2(0, -400)},
                                        {"axis: Horizontal", Vec2(-400, 0)},
                                        {"axis: Horizontal, reversed: true", Vec2(400, 0)}}) {
        SCOPED_TRACE(fields);
        RecyclingList* list = List(fields);
        EXPECT_EQ(PlaceOf(list, 0), start);
        bool done = false;
        // Both offsets of 0.5 put the middle of the item on the middle of the list, hence (0, 0).
        list->JumpToDataIndex(101, {.scrollerOffset = 0.5f, .cellOffset = 0.5f, .seconds = 1}, [&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        EXPECT_EQ(PlaceOf(list, 101), Vec2(0));
        // An index past the end goes to the last item, 199. It is 200 long, so its centre is 450 -
        // 100 = 350 from the middle, at the opposite end from the start.
        list->JumpToDataIndex(999);
        EXPECT_EQ(PlaceOf(list, 199), start * -350.0f / 400.0f);
        // 200 items must share a few cells: two neighbours with their gaps take 320, so about six
        // fit into 900.
        EXPECT_LE(list->Content()->ChildCount(), 8);
    }
}

TEST_F(RecyclingListTest, ItSnapsOnceAfterADragAndSurvivesLosingItsItems) {
    RecyclingList* list = List("snap: { scrollerOffset: 0.5, cellOffset: 0.5, seconds: 0.2 }");
    std::vector<int> snaps;
    list->SnappedEvent.Add([&](int index) { snaps.push_back(index); });
    Drag(list->GetNode(), {0, 333});
    RunSeconds(4);
    // Must hold before snaps[0] is read. One entry means that the snap's own movement did not set
    // off another.
    ASSERT_EQ(snaps.size(), 1);
    EXPECT_EQ(PlaceOf(list, snaps[0]), Vec2(0));

    m_source.count = 0;
    list->ReloadData();
    // With no items left there is nothing to snap to, and the drag and its glide must still pass
    // without trouble.
    Drag(list->GetNode(), {0, 333});
    RunSeconds(2);
    EXPECT_TRUE(list->ActiveCells().empty());
}

TEST_F(RecyclingListTest, ItemsComingReachAsFarAsAGlideGoesInEitherDirection) {
    for (const char* fields : {"axis: Vertical", "reversed: true", "axis: Horizontal"}) {
        SCOPED_TRACE(fields);
        RecyclingList* list = List(fields);
        // Starts in the middle so that a glide has items ahead of it in both directions.
        list->JumpToDataIndex(100);
        RunFrames();
        EXPECT_TRUE(list->ItemsComing().empty());
        for (const float sign : {1.0f, -1.0f}) {
            // Taken before the push, as the glide replaces the cells in sight.
            const int before = list->ActiveCells().front()->DataIndex();
            const int after = list->ActiveCells().back()->DataIndex();
            // Which end a velocity runs towards depends on the axis and the direction.
            list->SetVelocity(Vec2(3000 * sign));
            const std::vector<int> coming = list->ItemsComing();
            // front() and back() below need at least one entry.
            ASSERT_FALSE(coming.empty());
            const bool forward = coming.front() > after;
            EXPECT_EQ(coming.front(), forward ? after + 1 : before - 1);
            RunSeconds(6);
            const int reached =
                forward ? list->ActiveCells().back()->DataIndex() : list->ActiveCells().front()->DataIndex();
            // The forecast may be too long but not too short: the glide must not get past its last
            // item.
            EXPECT_TRUE(forward ? reached <= coming.back() : reached >= coming.back()) << reached;
            // The glide has to pass more than one new item, or a forecast of just the neighbour
            // would do.
            EXPECT_TRUE(forward ? reached > after + 1 : reached < before - 1) << reached;
        }
    }
}

} // namespace
} // namespace Vektal
