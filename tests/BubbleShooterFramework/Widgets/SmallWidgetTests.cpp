/*
 * Builds small widgets from YAML and drives them with taps, then checks what the player would get:
 * scroll positions, item places, opened addresses or click counts. The pager and carousel tests
 * share a helper that adds the two page buttons as siblings of the widget, which is why the YAML
 * refers to them as ../Left and ../Right. Animated moves need time to run before their result is
 * read.
 */
#include "BubbleShooterFramework/Widgets/ButtonLocker.h"
#include "BubbleShooterFramework/Widgets/PageButtonHorizontalScroll.h"
#include "engine/System/Application.h"
#include "engine/UI/Scrolling/ScrollView.h"
#include "engine/UI/Widgets/Button.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

class SmallWidgetTest : public UiTest {
protected:
    /// Its buttons are "Left" and "Right".
    PageButtonHorizontalScroll* BuildPager(const std::string& yaml) {
        return BuildUi(
                   "Left: { base: UI/Button.Go, at: [-300, -500] }\nRight: { base: UI/Button.Go, at: [300, -500] }\n" +
                   yaml)
            ->GetComponentInChildren<PageButtonHorizontalScroll>();
    }
};

TEST_F(SmallWidgetTest, PagesScrollWithinTheirEnds) {
    // The content is 300 wide in a view of 100, which makes three pages at scroll positions 0, 0.5
    // and 1.
    auto* pager = BuildPager(R"(Pager:
  size: 100
  ScrollView: { content: Content, horizontal: true, vertical: false }
  PageButtonHorizontalScroll: { m_scrollRect: ., m_leftButton: ../Left, m_rightButton: ../Right }
  children: { Content: { size: [300, 100], children: { A: {}, B: {}, C: {} } } })");
    auto* scroll = pager->GetComponent<ScrollView>();
    const auto* right = Scenes::Find("Right")->GetComponent<Button>();
    std::vector<int> pages;
    pager->OnPageScrollChanged.Add(pager, [&](int page) { pages.push_back(page); });

    // There is no page before the first, so this tap must neither scroll nor report a page; the
    // list below starts with 1.
    Tap(Scenes::Find("Left"));
    Tap(right);
    RunSeconds(0.3);
    EXPECT_NEAR(scroll->HorizontalPosition(), 0.5f, 1e-3f);
    // Page 7 is limited to the last index, 2. The position is read without running a frame, so
    // this move must take effect at once.
    pager->SetPage(7, true);
    EXPECT_NEAR(scroll->HorizontalPosition(), 1, 1e-3f);
    EXPECT_FALSE(right->IsInteractable());
    EXPECT_EQ(pages, (std::vector{1, 2}));

    // Content as wide as the view leaves no distance to scroll. Dividing by that zero would put
    // NaN into the position, which this guards against.
    scroll->Content()->SetSize(Vec2(100));
    pager->SetPage(1, true);
    EXPECT_FALSE(std::isnan(scroll->Content()->Position().x));
}

TEST_F(SmallWidgetTest, TheCarouselWrapsWithAnyNumberOfItems) {
    // With five items, one tap on the left button wraps from A to E: E takes the middle, A moves
    // to the right, D comes in on the left, and B goes inactive again. A single item has no
    // neighbours and stays in the middle.
    for (const auto& [items, shown] : {std::pair{"A, B, C, D, E", "A1 D-1 E0 "}, {"A", "A0 "}}) {
        auto* carousel = BuildPager(fmt::format(R"(Ring:
  PageButtonHorizontalScrollCarousel:
    {{ m_leftButton: ../Left, m_rightButton: ../Right, m_HiddenContainer: Off, m_Containers: [L, M, R], m_Items: [{}] }}
  children: {{ Off: {{ at: [9, 0] }}, L: {{ at: [-1, 0] }}, M: {{}}, R: {{ at: [1, 0] }}, A: {{}}, B: {{ active: false }},
              C: {{ active: false }}, D: {{ active: false }}, E: {{ active: false }} }})",
                                                items));
        Tap(carousel->GetNode()->Find("../Left"));
        RunSeconds(0.2);
        std::string places;
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            if (const Node* item = carousel->GetNode()->Find(name); item->IsActiveSelf()) {
                places += fmt::format("{}{} ", name, item->AnchoredPosition().x);
                // The item in the middle has full size and those at the sides are shrunk to 0.6.
                EXPECT_EQ(item->LocalScale().x, item->AnchoredPosition().x == 0 ? 1 : 0.6f);
            }
        }
        EXPECT_EQ(places, shown);
    }
}

TEST_F(SmallWidgetTest, ALinkButtonAnswersOnlyWhenEveryLockIsOff) {
    auto* locker = BuildUi(R"(Link:
  base: UI/Button.Go
  onClick: OpenURL.Open
  OpenURL: { url: "https://example.org/a" }
  ClickToUri: { m_uriToOpen: "https://example.org/b" }
  ButtonLocker: { m_button: . })")
                       ->GetComponentInChildren<ButtonLocker>();
    for (const char* id : {"a", "b", ""}) {
        locker->AddLock(id);
    }
    // Lock "b" still holds, so the tap below must open nothing.
    locker->RemoveLock("a");
    Tap(locker);
    EXPECT_TRUE(Application::OpenedUrls().empty());
    locker->RemoveLock("b");
    Tap(locker);
    // One tap opens both addresses, first the one wired through onClick, then the one from
    // ClickToUri. The blocked tap must not have been kept for later.
    EXPECT_EQ(Application::OpenedUrls(), (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
}

TEST_F(SmallWidgetTest, AClickDetectorKeepsClicksFromTheButtonUnderIt) {
    Node* ui = BuildUi(R"(Card:
  size: 600
  Image: {}
  Button: {}
  children:
    Plain: { at: [-150, 0], size: 200, Image: {} }
    Guarded: { at: [150, 0], size: 200, Image: {}, PointerClickDetector: {} })");
    int clicks = 0;
    // The listener sits on the card's own button, the parent of both pictures. A tap on Plain,
    // which handles no clicks, passes up to it, while the detector on Guarded takes the click for
    // itself.
    ui->GetComponentInChildren<Button>()->ClickEvent.Add(ui, [&] { ++clicks; });
    Tap(ui->Find("Card/Guarded"));
    EXPECT_EQ(clicks, 0);
    Tap(ui->Find("Card/Plain"));
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Vektal
