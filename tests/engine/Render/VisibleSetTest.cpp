/*
 * Builds small scenes from text and checks what gets drawn and where: draw order, clipping, alpha
 * and hit areas, camera and screen geometry, on-screen events, and the rejection of unknown names.
 * Draw order is read by collecting the visible items afresh, so a test can change a component and
 * compare again. Window size and wide mode are static screen state, so they are set before the
 * geometry is read.
 */
#include "engine/Render/VisibleSet.h"

#include "engine/Render/OnScreenWatcher.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

class VisibleSetTest : public EngineTest {
protected:
    std::string Order() {
        std::string names;
        for (const VisibleItem& item : m_visible.Collect()) {
            names += item.renderer->GetNode()->Name();
        }
        return names;
    }

    VisibleSet m_visible;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.02);
    EXPECT_NEAR(actual.y, expected.y, 0.02);
}

TEST_F(VisibleSetTest, SortsByCameraThenLayerThenOrderThenTree) {
    Node* root = Build(R"(
children:
  Overlay:
    Canvas: { sortingLayer: Background }
    children:
      Raised: { Canvas: { order: 1 }, children: { K: { Image: {} } } }
      I: { SpriteRenderer: { sortingLayer: OnTop } }
      J: { Image: { order: -9 } }
  Second: { Camera: { depth: 1, layers: [5] } }
  First: { Camera: { layers: [0] } }
  H: { layer: 5, SpriteRenderer: { sortingLayer: Background } }
  G: { SpriteRenderer: { sortingLayer: Board, order: -5 } }
  Hud: { Canvas: { camera: ../First, order: 3 }, children: { F: { layer: 9, Image: {} } } }
  Group:
    SortingGroup: { order: 2 }
    children:
      E: { SpriteRenderer: { sortingLayer: OnTop } }
      D: { SpriteRenderer: { order: -7 } }
  B: { SpriteRenderer: {} }
  C: { SpriteRenderer: {} }
  A: { SpriteRenderer: { order: -1 } }
  Inactive: { active: false, SpriteRenderer: {} }
  Disabled: { SpriteRenderer: { enabled: false } }
  Unseen: { layer: 7, SpriteRenderer: {} }
)");
    EXPECT_EQ(Order(), "ABCDEFGHIJK");

    // H is seen by Second alone, so lowering that camera's depth below First's 0 moves H from
    // after G to the front.
    root->Find("Second")->GetComponent<Camera>()->SetDepth(-1);
    root->Find("Overlay")->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Order(), "HABCDEFG");
}

TEST_F(VisibleSetTest, MasksAndGroupsReachTheItemsBelowThem) {
    Build(R"(
Canvas: {}
CanvasGroup: { alpha: 0.5 }
children:
  Outer:
    size: [200, 400]
    Mask: {}
    children:
      Inner:
        size: [400, 100]
        Mask: {}
        CanvasGroup: { alpha: 0.5, blocksRaycasts: false }
        children:
          Big: { size: 1000, Image: {} }
          Away: { at: [0, 150], size: 50, Image: {} }
          Diamond: { size: 60, rotation: 45, Image: {} }
)");
    const std::vector<VisibleItem>& items = m_visible.Collect();
    ASSERT_EQ(items.size(), 3U);
    // The canvas centre is (540, 960). Outer spans x 440 to 640 and Inner spans y 910 to 1010, so
    // the clip is their overlap.
    ExpectNear(items[0].clip.min, {440, 910});
    ExpectNear(items[0].clip.max, {640, 1010});
    EXPECT_FLOAT_EQ(items[0].alpha, 0.25f);
    EXPECT_FALSE(items[0].blocksRaycasts);
    EXPECT_TRUE(items[0].Contains({540, 1000}));
    EXPECT_FALSE(items[0].Contains({540, 1020}));
    // Away spans y 1085 to 1135, outside the clip, yet it keeps its place in the list.
    EXPECT_FALSE(items[1].IsShowing());
    // Half the diamond's diagonal is about 42.4. The first point lies 38 from the centre along an
    // axis, so it is inside; the second is off by 28 both ways, inside the bounding box but beyond
    // the slanted edge.
    EXPECT_TRUE(items[2].Contains({578, 960}));
    EXPECT_FALSE(items[2].Contains({568, 988}));
}

TEST_F(VisibleSetTest, ACanvasCoversItsCameraOnAnyScreen) {
    Node* root = Build(R"(
children:
  Hud: { Canvas: { cameraTag: MainCamera }, children: { Corner: { anchor: top-right } } }
  Eye: { tag: MainCamera, at: [3, 40], rotation: 20, Camera: { fitWidth: 11 } }
)");
    Screen::SetWindowSize({540, 1200});
    RunFrames();

    const Camera& camera = *Camera::Main();
    // Width stays at 1080 and height follows the window: 1200 * 1080 / 540 = 2400.
    ExpectNear(root->Find("Hud")->Size(), {1080, 2400});
    ExpectNear(camera.WorldToScreen(root->Find("Hud/Corner")->Position()), {540, 1200});
    ExpectNear(camera.ViewportToWorld({1, 0.5f}), Vec2(3, 40) + Direction(20) * 5.5f);
}

TEST_F(VisibleSetTest, TheScreenIsLetterboxedOutsidePhoneShapes) {
    // The screen keeps between 9:16 and 9:21 and is centred: 1600 high allows 900 wide, leaving
    // 510 each side, and 450 wide allows 1050 high.
    const std::vector<std::pair<Vec2, Rect>> cases{{{450, 900}, {{0, 0}, {450, 900}}},
                                                   {{1920, 1600}, {{510, 0}, {1410, 1600}}},
                                                   {{450, 2000}, {{0, 475}, {450, 1525}}}};
    for (const auto& [window, screen] : cases) {
        Screen::SetWindowSize(window);
        EXPECT_EQ(Screen::RectInWindow(), screen);
        ExpectNear(Screen::ToReference(Screen::FromWindow(window / 2.0f)), {540, 960});
    }
    Screen::AllowWide(true);
    Screen::SetWindowSize({1920, 1080});
    EXPECT_EQ(Screen::Size(), Vec2(1920, 1080));
}

TEST_F(VisibleSetTest, AWideScreenNodeWidensTheScreenWhileItLives) {
    Screen::SetWindowSize({1920, 1080});
    Node* sheet = Build("WideScreen: {}");
    EXPECT_EQ(Screen::Size(), Vec2(1920, 1080));
    Destroy(sheet);
    RunFrames();
    // 1080 * 9 / 16 is 607.5, which rounds up to 608.
    EXPECT_EQ(Screen::Size(), Vec2(608, 1080));
}

TEST_F(VisibleSetTest, AWatcherTellsOfEnteringAndLeaving) {
    Build("Camera: { size: 5 }");
    Node* bubble = Build("{ at: [0, 6], SpriteRenderer: { sprite: Bubbles/Red, size: 1 }, OnScreenWatcher: {} }");
    std::string heard;
    bubble->GetComponent<OnScreenWatcher>()->BecameVisible.Add([&] { heard += "in "; });
    bubble->GetComponent<OnScreenWatcher>()->BecameInvisible.Add([&] { heard += "out "; });
    // The bubble starts out of view and no "out" is heard for that: events mark changes, not
    // states.
    for (const float y : {6.0f, 5.4f, 0.0f, -5.6f}) {
        bubble->SetPosition({0, y});
        RunFrames();
    }
    EXPECT_EQ(heard, "in out ");
}

TEST_F(VisibleSetTest, UnknownNamesFailToLoad) {
    EXPECT_THROW(Build("Image: { sprite: Icons/Nope }"), DataError);
    EXPECT_THROW(Build("SpriteRenderer: { sortingLayer: Nope }"), DataError);
    EXPECT_THROW(Build("Text: { id: Nope }"), DataError);
}

} // namespace
} // namespace Vektal
