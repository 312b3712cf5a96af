/*
 * Sets a window size, safe insets or a memory setting and checks how layout, camera, text and
 * quality code adapt to it. The screen is configured before the nodes are built, and a few frames
 * run before values are read. Expected numbers follow from aspect ratios and from the 1080 by 1920
 * reference size.
 */
#include "BubbleShooterFramework/Device/DynamicTextScale.h"
#include "BubbleShooterFramework/Device/QualitySettingsManager.h"
#include "engine/Render/Canvas.h"
#include "engine/Storage/Settings.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using AdaptationTest = EngineTest;

TEST_F(AdaptationTest, TallScreensGetTheOtherValues) {
    // The limit lies between 1920 / 1080 = 1.78 and 1944 / 1080 = 1.8, and 1.8 itself already
    // counts as tall.
    for (const auto& [height, expected] : {std::pair{1920, 1.0f}, {1944, 2.0f}, {2340, 2.0f}}) {
        Screen::SetWindowSize({1080, height});
        Node* node = Build(R"(
Camera: {}
PositionByModel: { m_originalLocalPosition: 1, m_newLocalPosition: 2 }
ScaleByModel: { m_originalLocalScale: 1, m_newLocalScale: 2 }
CameraSizeByModel: { m_originalSize: 1, m_newSize: 2 }
CameraViewportByModel: { m_newViewPort: [0, 0, 0.5, 1] }
children:
  Box:
    AnchorByModel: { m_originalAnchorPosition: 1, m_newAnchorPosition: 2 }
    SizeByModel: { m_originalSizeDelta: 1, m_newSizeDelta: 2 })");
        RunFrames();
        const auto* camera = node->GetComponent<Camera>();
        // All original values are 1 and all new ones 2, so one expected number serves for six
        // components. The viewport has no such pair: its width goes from 1 to 0.5, and the
        // reciprocal turns that into 1 and 2.
        for (const float value :
             {node->LocalPosition().x, node->LocalScale().x, camera->OrthographicSize(),
              1 / camera->Viewport().Size().x, node->Child(0)->AnchoredPosition().x, node->Child(0)->SizeDelta().x}) {
            EXPECT_EQ(value, expected) << height;
        }
    }
}

TEST_F(AdaptationTest, ATabletMatchesHeightAndLetterboxesTheBoard) {
    Screen::AllowWide(true);
    Screen::SetWindowSize({2049, 2732});
    const auto* camera = Build("{ Camera: {}, CameraViewportSizer: { m_camera: . } }")->GetComponent<Camera>();
    const Node* tablet = Build("{ Canvas: {}, children: { Safe: { CanvasDeviceAdjust: {} } } }");
    RunFrames(4);
    // The board is centred: the left margin is (1 - 0.7644) / 2 = 0.1178.
    EXPECT_NEAR(camera->Viewport().min.x, 0.1178f, 1e-4f);
    EXPECT_NEAR(camera->Viewport().Size().x, 0.7644f, 1e-4f);
    EXPECT_NEAR(tablet->Size().y, 1920, 0.1f);

    // The shape is the same as before, 750 / 1000 = 2049 / 2732 = 0.75, yet this canvas matches
    // the width of 1080 and not the height. The size of the screen decides, not its proportions
    // alone.
    Screen::SetWindowSize({750, 1000});
    Screen::SetSafeInsets({0, 100, 0, 0});
    const Node* small = Build("{ Canvas: {}, children: { Safe: { CanvasDeviceAdjust: {} } } }");
    RunFrames(2);
    EXPECT_NEAR(small->Size().x, 1080, 0.1f);
    // An inset of 100 from a height of 1000 leaves the upper anchor at 1 - 100 / 1000 = 0.9.
    EXPECT_NEAR(small->Child(0)->AnchorMax().y, 0.9f, 1e-4f);
}

TEST_F(AdaptationTest, AThrottledTextHoldsItsSizeBetweenFits) {
    Node* canvas = Build(R"(
Canvas: {}
children:
  Label: { size: [200, 80], Text: { text: A rather long line, size: 60, wrap: false }, DynamicTextThrottler: { m_updateFrequency: 1 } })");
    auto* text = canvas->GetComponentInChildren<Text>();
    RunFrames(3);
    const float fitted = text->FittedSize();
    EXPECT_LT(fitted, 40);
    // The short text would fit at its full size of 60 at once, but 0.5 seconds is less than the
    // update interval of 1, so the old size must hold. After 1.5 seconds in total a new fit is
    // due.
    text->SetText("Hi");
    RunSeconds(0.5);
    EXPECT_EQ(text->FittedSize(), fitted);
    RunSeconds(1);
    EXPECT_EQ(text->FittedSize(), 60);
}

TEST_F(AdaptationTest, MemoryAndFrameRate) {
    // The limit is inclusive: 512 still counts as low-end and 513 doesn't.
    Settings::Override("device.memoryMegabytes", "512");
    EXPECT_TRUE(QualitySettingsManager::IsLowEndDevice());
    Settings::Override("device.memoryMegabytes", "513");
    EXPECT_FALSE(QualitySettingsManager::IsLowEndDevice());

    // A Ref is held because the scene change below could destroy the node; it tests true only if
    // the node has survived.
    const Ref<Node> node = Build("{ UnlockFrameRate: {}, MemoryManager: {} }");
    RunFrames();
    Await(Scenes::Load("EmptyScene"));
    EXPECT_TRUE(node);
    EXPECT_EQ(Application::TargetFrameRate(), 300);
}

} // namespace
} // namespace Vektal
