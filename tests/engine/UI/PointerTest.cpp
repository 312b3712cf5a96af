/*
 * Checks how presses, releases and movements become clicks on a button, and what stops them. The
 * fixture holds a button with an icon inside it and a full-size cover that starts inactive, and
 * counts clicks in m_clicks. Events go in through helpers such as Press, Release and Tap, and pass
 * through EventSystem to the node under the pointer or one above it. Later tests add destruction
 * during a click, world graphics and scene changes.
 */
#include "engine/Audio/SoundRequests.h"
#include "engine/Data/Resources.h"
#include "engine/Render/Canvas.h"
#include "engine/Render/Renderer.h"
#include "engine/UI/Pointer/EventSystem.h"
#include "engine/UI/Widgets/Button.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

class PointerTest : public UiTest {
protected:
    PointerTest() {
        m_ui = BuildUi(R"(
Group:
  CanvasGroup: {}
  children:
    Play:
      { size: [400, 200], Image: {}, Button: { sound: Common/Button }, children: { Icon: { size: 50, Image: {} } } }
Cover: { anchor: stretch, active: false, HitArea: {} })");
        m_node = m_ui->Find("Group/Play");
        m_button = m_node->GetComponent<Button>();
        m_button->ClickEvent.Add([this] { ++m_clicks; });
    }

    Node* m_ui;
    // A plain pointer into the tree, as is m_button: neither may be used once a test has destroyed
    // the node.
    Node* m_node;
    Button* m_button;
    int m_clicks = 0;
};

TEST_F(PointerTest, AClickBubblesFromAChildAndSoundsAndTheRightButtonIsApart) {
    std::vector<std::string> heard;
    SoundRequests::PlayEvent.Add([&](const AudioClip& clip) { heard.push_back(clip.Id()); });
    m_button->RightClickEvent.Add([&] { heard.emplace_back("right"); });
    // The icon has no button of its own, so the click has to travel up to its parent.
    Tap(m_node->Find("Icon"));
    Tap(m_node, MouseButton::Right);
    EXPECT_EQ(m_clicks, 1);
    // The sound is heard once, so the right button neither clicks nor plays it.
    EXPECT_EQ(heard, (std::vector<std::string>{"Common/Button", "right"}));
}

TEST_F(PointerTest, ItDipsWhileHeldAndAPressOnTheRimStillClicks) {
    m_node->SetLocalScale(2);
    // At scale 2 the button reaches 400 from its centre, so 398 is just inside. Dipped below 1.9
    // it reaches less than 380, and the pointer is then outside the shrunken shape; the release
    // must count all the same.
    Press(CenterOf(m_node) + Vec2(398, 0));
    RunSeconds(0.3);
    EXPECT_LT(m_node->LocalScale().x, 1.9f);
    Release();
    RunSeconds(0.3);
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(m_node->LocalScale(), Vec2(2));
}

TEST_F(PointerTest, NothingClicksWhenBlocked) {
    auto* group = m_ui->Find("Group")->GetComponent<CanvasGroup>();
    const std::vector<std::function<void(bool)>> blocks = {
        [&](bool on) { m_ui->Find("Cover")->SetActive(on); }, [&](bool on) { m_button->SetInteractable(!on); },
        [&](bool on) { group->SetInteractable(!on); },        [&](bool on) { group->SetBlocksRaycasts(!on); },
        [&](bool on) { EventSystem::SetEnabled(!on); },
    };
    for (const auto& block : blocks) {
        m_clicks = 0;
        Press(CenterOf(m_node));
        // The block comes between press and release, so a press already under way must be stopped
        // as well as the fresh tap after it.
        block(true);
        Release();
        Tap(m_node);
        // Prints the index of the block that failed.
        EXPECT_EQ(m_clicks, 0) << &block - blocks.data();
        block(false);
        // Lifting the block must restore clicking, with no late click from the press that was
        // stopped.
        Tap(m_node);
        EXPECT_EQ(m_clicks, 1) << &block - blocks.data();
    }
}

TEST_F(PointerTest, APressThatEndsElsewhereOrIsCancelledGivesUpButNoClick) {
    std::string log;
    m_button->ExitEvent.Add([&] { log += "exit "; });
    m_button->UpEvent.Add([&] { log += "up "; });
    Drag(m_node, {0, 500});
    Press(CenterOf(m_node));
    Input::Queue(InputEvents::Cancel{});
    RunFrames();
    // The drag leaves the button first and lets go afterwards; the cancel gives up the press first
    // and then leaves.
    EXPECT_EQ(log, "exit up up exit ");
    EXPECT_EQ(m_clicks, 0);
}

TEST_F(PointerTest, ItIsGreyWhileNotInteractable) {
    const auto* icon = m_node->Find("Icon")->GetComponent<Graphic>();
    m_button->SetInteractable(false);
    // A click made by code has to respect the switch too, not just one from the pointer.
    m_button->Click();
    EXPECT_EQ(m_clicks, 0);
    // The grey reaches the icon, a child, and not just the button's own image.
    EXPECT_EQ(icon->GetMaterial(), Material::Grey);
    m_button->SetInteractable(true);
    EXPECT_EQ(icon->GetMaterial(), Material::Normal);
}

TEST_F(PointerTest, AClickThatDestroysItsButtonStillCountsAsOverTheUi) {
    // The node goes away while its own event is still running, so nothing after the handlers may
    // rely on the button.
    m_button->ClickEvent.Add([this] { DestroyImmediate(m_node); });
    Tap(m_node);
    // The answer still holds for the click that was just handled, so game code does not take it
    // for a tap on the world. The next movement looks again and finds nothing.
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    MoveTo(Input::MousePosition() + Vec2(1));
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(PointerTest, AGraphicInTheWorldTakesThePointerOnlyBelowAWorldPointer) {
    Node* world = Build(R"(
children:
  Camera: { tag: MainCamera, Camera: { size: 5 } }
  Figure: { at: [0, 3], size: [2, 2], HitArea: {}, Button: {} }
)");
    Node* figure = world->Find("Figure");
    int clicks = 0;
    figure->GetComponent<Button>()->ClickEvent.Add([&] { ++clicks; });
    const Vec2 center = EventSystem::ScreenCenterOf(*figure);
    Tap(center);
    EXPECT_EQ(clicks, 0);
    // The same tap hits once a WorldPointer is above the figure; the HitArea and Button alone were
    // not enough.
    world->AddComponent<WorldPointer>();
    Tap(center);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::HitAt(center + Vec2(300, 0)), nullptr);
}

TEST_F(PointerTest, InputComesBackWithTheNextScene) {
    Resources::AddText("Scenes/Empty.scene.yaml", "children: {}");
    // Loaded twice so that the switch is turned off inside one loaded scene and the load of the
    // next one has to turn it on.
    Await(Scenes::Load("Empty"));
    EventSystem::SetEnabled(false);
    EXPECT_FALSE(EventSystem::IsEnabled());
    Await(Scenes::Load("Empty"));
    EXPECT_TRUE(EventSystem::IsEnabled());
}

} // namespace
} // namespace Vektal
