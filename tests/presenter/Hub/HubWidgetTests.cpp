/*
 * Builds small node trees from layout text, runs frames or calls a component directly, and checks
 * where things end up. The last test presses a popup's button and reads the address it opened.
 */
#include "engine/Render/Screen.h"
#include "engine/System/Application.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "presenter/Hub/DepthLayers.h"
#include "presenter/Map/ScrollToCenterHelper.h"
#include "presenter/Settings/NewSettingsPopup.h"
#include "presenter/Tutorial/CanvasPositions.h"
#include "tests/Driver/ReadyPlayer.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

using HubWidgetTest = UiTest;

TEST_F(HubWidgetTest, AParallaxLayerFollowsItsShareOfTheCameraSideways) {
    Node* root =
        Build("children: { Eye: { tag: MainCamera }, Hills: { at: [1, 1], ParallaxLayer: { multiplier: 0.5 } } }");
    // Runs one frame with the camera at its start, so the later move counts as a change. Moving by
    // 4 at 0.5 takes x from 1 to 3, while y stays 1.
    RunFrames(1);
    root->Find("Eye")->SetPosition({4, 4});
    RunFrames(1);

    EXPECT_EQ(root->Find("Hills")->Position(), Vec2(3, 1));
}

TEST_F(HubWidgetTest, TiltIsRoundedAndMovesTheLayerAcross) {
    Node* layer = Build("GyroController: {}");
    layer->GetComponent<GyroController>()->UpdateGyro({0.25f, 0.75f});

    // The axes are swapped and rounded to one decimal, halves going to the even digit: 0.75 gives
    // x 0.8 and 0.25 gives y 0.2, not 0.3.
    EXPECT_EQ(layer->Position(), Vec2(0.8f, 0.2f));
}

TEST_F(HubWidgetTest, CentringEndsAlsoWhenThereIsNothingToScroll) {
    // Content 3000 high scrolls the goal to the middle, 0. At 500 it just fills the view, so the
    // goal stays at -200 and the routine must still end.
    for (const auto& [height, restsAt] : {std::pair(3000, 0.0f), std::pair(500, -200.0f)}) {
        Node* list = Build(fmt::format("{{ size: 500, ScrollView: {{ content: Content }}, children: {{ Content: "
                                       "{{ size: [500, {}], children: {{ Goal: {{ at: [0, -200] }} }} }} }} }}",
                                       height));
        auto* view = list->GetComponent<ScrollView>();
        const RoutineHandle centring = view->StartRoutine(ScrollToCenterHelper::ScrollToCenter(
            view, list->Find("Content/Goal"), 5, ScrollToCenterHelper::ImmediateStep));
        RunSeconds(0.3);

        EXPECT_FALSE(centring.IsRunning());
        EXPECT_NEAR(list->Find("Content/Goal")->Position().y, restsAt, 5);
    }
}

TEST_F(HubWidgetTest, PointsOfTheWorldAndOfTheScreenMeetOnTheCanvas) {
    Node* root = Build("children: { Eye: { Camera: { fitWidth: 10 } }, Thing: {}, Sheet: { size: [1000, 2000] } }");
    RunFrames(1);
    const Node& sheet = *root->Find("Sheet");

    // Ten world units span the 1000 wide sheet, so 2.5 lands at 250.
    EXPECT_NEAR(CanvasPositions::WorldToCanvasPosition(sheet, *root->Find("Thing"), {2.5f, 0}).x, 250, 0.1);
    // The canvas is measured from its centre: (0.75 - 0.5) * 1000 = 250 and (0 - 0.5) * 2000 =
    // -1000.
    EXPECT_EQ(CanvasPositions::ScreenToCanvasPosition(sheet, Screen::Size() * Vec2(0.75f, 0)), Vec2(250, -1000));
}

TEST_F(HubWidgetTest, TheSupportMailCarriesThePlayersIdEscaped) {
    ReadyPlayer().PlayerId = "a&b c";
    NamedPopup::Get("New_SettingsPopup")->GetComponent<NewSettingsPopup>()->HelpButton();

    const std::string& url = Application::OpenedUrls().at(0);
    EXPECT_TRUE(url.starts_with("mailto:support@blimks.invalid?subject=Blimks&body=Add%20any")) << url;
    // A bare "&" would end the mail's body and start another field, losing the rest of the id.
    EXPECT_NE(url.find("a%26b%20c"), std::string::npos) << url;
}

} // namespace
} // namespace Vektal
