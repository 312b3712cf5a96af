/*
 * Checks views bound to view models, tooltips run through their service, and the components that
 * set sorting and camera shape. The tooltip tests advance time by seconds or frames and read the
 * canvas group's alpha to tell whether a tip still shows. A tip is held by a Ref, which goes empty
 * once the service has cleaned it up.
 */
#include "BubbleShooterFramework/Views/BaseView.h"
#include "BubbleShooterFramework/Views/SortingComponents.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "BubbleShooterFramework/Views/ToolTipText.h"
#include "engine/Input/Input.h"
#include "engine/Render/Screen.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using ViewTest = EngineTest;

class Purse : public BaseViewModel {
public:
    void SetCoins(int coins) { SetProperty(m_coins, coins, "Coins"); }

private:
    int m_coins = 0;
};

class PurseView : public BaseView<Purse> {
public:
    // A log of the refresh calls in order, so that one comparison checks both their number and
    // their sequence.
    std::string refreshed;

protected:
    void RefreshView() override { refreshed += "all "; }
    void RefreshProperty(const std::string& name) override { refreshed += name + " "; }
};

TEST_F(ViewTest, AViewHearsOnlyRealChangesOfItsCurrentViewModel) {
    Purse purse;
    auto* view = Node::Create("View")->AddComponent<PurseView>();
    view->SetViewModel(&purse);
    view->SetViewModel(&purse);
    purse.SetCoins(5);
    purse.SetCoins(5);
    view->SetViewModel(nullptr);
    purse.SetCoins(6);
    // Setting the same view model twice refreshes once, and the repeated 5 is ignored. Unbinding
    // refreshes everything again, after which the change to 6 goes unheard.
    EXPECT_EQ(view->refreshed, "all Coins all ");
}

TEST_F(ViewTest, AToolTipRisesFadesAndStaysOnTheScreen) {
    ToolTipService::CreateInstance();
    ToolTipService& service = *ToolTipService::Instance();
    EXPECT_EQ(service.GetToolTip("Nothing"), nullptr);
    const Ref<ToolTipText> tip = service.GetToolTip<ToolTipText>("Text");
    EXPECT_EQ(tip->GetNode()->Name(), "Text(ToolTip)");
    const auto* group = tip->GetComponent<CanvasGroup>();

    tip->SetText("ExitPopup_Title");
    ToolTipService::OpenAt(tip, {0, 0});
    RunSeconds(2);
    EXPECT_LT(group->Alpha(), 0.6f);
    // Reopening a half-faded tip must start its fade over at full alpha.
    ToolTipService::OpenAt(tip, {5, 1});
    EXPECT_NEAR(group->Alpha(), 1, 0.01f);
    RunSeconds(3);
    // This cleaning must spare the tip, which is read below and still handed out by the service.
    // The later one, with the tip faded to 0, removes it.
    service.CleanToolTips(0);
    RunSeconds(1);
    EXPECT_EQ(group->Alpha(), 0);
    // Opened at y = 1, the tip has risen by 0.6. Its bubble, opened at x = 5, must end at 5.4 on
    // the right to stay on the screen.
    EXPECT_NEAR(tip->Position().y, 1.6f, 0.02f);
    EXPECT_NEAR(tip->GetNode()->Find("Bubble")->WorldRect().max.x, 5.4f, 0.01f);

    EXPECT_EQ(service.GetToolTip("Text"), tip.Get());
    service.CleanToolTips(0);
    RunFrames();
    EXPECT_FALSE(tip);
}

TEST_F(ViewTest, AToolTipThatGoesAtTheNextInputGoesAtAPressAKeyOrAScrollButNotAMove) {
    using namespace InputEvents;
    ToolTipService::CreateInstance();
    const Ref<ToolTipText> tip = ToolTipService::Instance()->GetToolTip<ToolTipText>("Text");
    const auto* group = tip->GetComponent<CanvasGroup>();
    // The flag tells whether the tip stays. Releases and moves must leave it, while a press, key
    // down, scroll or new touch hides it.
    const std::pair<InputEvent, bool> cases[] = {
        {PointerMove{{10, 10}}, true},
        {PointerButton{.down = false}, true},
        {KeyChange{Key::A, false}, true},
        {PointerButton{.down = true}, false},
        {KeyChange{Key::A, true}, false},
        {Wheel{{0, 1}}, false},
        {Finger{.phase = TouchPhase::Began}, false},
    };
    for (const auto& [event, stays] : cases) {
        ToolTipService::OpenAt(tip, {0, 0});
        tip->HideOnNextInput();
        RunFrames();
        Input::Queue(event);
        RunFrames();
        EXPECT_EQ(group->Alpha() > 0, stays) << event.index();
        // Ends whatever press, key or touch the case left down, so that it does not reach into the
        // next case.
        Input::Queue(Cancel{});
        RunFrames();
    }

    // An opening without it lasts its lifetime, whatever the player does.
    ToolTipService::OpenAt(tip, {0, 0});
    Input::Queue(PointerButton{.down = true});
    RunFrames(2);
    EXPECT_GT(group->Alpha(), 0.9f);
}

TEST_F(ViewTest, SortingMovesAGroupAsOneAndTheCameraKeepsItsShape) {
    Screen::SetWindowSize({1080, 2400});
    Node* root = Build(R"(
{Camera: {}, ForceAspectRatio: {}, SortingOrder: {}, SetSortingLayer: {}, children: {Top: {SpriteRenderer: {order: 5}}}})");
    root->GetComponent<SortingOrder>()->SetOrder(1);
    root->GetComponent<SortingOrder>()->SetOrder(3);
    root->GetComponent<SetSortingLayer>()->SetLayerName("OnTop");
    // Each step of the group's order is worth 50, so order 3 puts the child's 5 at 3 * 50 + 5 =
    // 155. The second SetOrder replaces the first; adding both would give 205.
    EXPECT_EQ(root->GetComponentInChildren<Renderer>()->GetSortKey(), (SortKey{SortingLayer::Named("OnTop"), 155}));
    RunFrames();
    // A margin of 0.1 of 2400 is 240 pixels. With the same above, 1920 remain for a width of 1080,
    // which is 9:16.
    EXPECT_NEAR(root->GetComponent<Camera>()->Viewport().min.y, 0.1f, 1e-4f);
    EXPECT_EQ(root->GetComponent<Camera>()->Viewport().Size().x, 1);
}

} // namespace
} // namespace Vektal
