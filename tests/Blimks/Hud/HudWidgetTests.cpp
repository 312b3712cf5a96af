/*
 * Drives the pieces of the gameplay HUD through their own methods or through taps, without loading
 * a level. The fixture builds the whole HUD for a prepared player, while the super meter and the
 * mission bar are built alone from their templates. Fills and slides are animated, so a test lets
 * time run before it reads what is shown.
 */
#include "Blimks/Hud/BlimksSuperMeterHud.h"
#include "Blimks/Hud/BossHud.h"
#include "Blimks/Hud/GameplayHudSlide.h"
#include "Blimks/Hud/InGameBoosterHud.h"
#include "Blimks/Hud/MissionBar.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "engine/Core/Scenes.h"
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "tests/Driver/ReadyPlayer.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

class HudWidgetTest : public UiTest {
protected:
    Node& BuildHud() {
        ReadyPlayer(13);
        Node& hud = *Build("{ base: Hud/GameplayHud, Canvas: { cameraTag: '' } }");
        RunFrames(2);
        return hud;
    }
};

TEST_F(HudWidgetTest, OnlyBoostersThatAreReachedAndAllowedAreRequested) {
    auto& bar = *BuildHud().GetComponentInChildren<InGameBoosterHud>();
    bar.Setup();
    std::vector<BoosterType> requested;
    bar.BoosterRequested.Add([&](BoosterType type, Node*) { requested.push_back(type); });
    // All inputs but the rainbow booster's are allowed, so the first tap fails for the lock alone.
    // After the reset the second tap must fail because that booster is not reached yet, and the
    // third shows that the rainbow was merely locked.
    InputLocker::SetAllowedInputs(~InputLocker::Inputs::RAINBOWINGAME);
    Tap(Scenes::Find("Boosters/Rainbow"));
    InputLocker::Reset();
    Tap(Scenes::Find("Boosters/ColorClear"));
    EXPECT_TRUE(requested.empty());
    Tap(Scenes::Find("Boosters/Rainbow"));
    EXPECT_EQ(requested, std::vector{BoosterType::RainbowBubble});
}

TEST_F(HudWidgetTest, PanelsSlideOutAndComeBack) {
    const Node* pause = BuildHud().Find("Safe/Top/Pause");
    // Measured before the slide, since both later checks compare with it.
    const float home = CenterOf(pause).y;
    GameplayHudSlide::SlideOut();
    RunSeconds(1);
    EXPECT_GT(CenterOf(pause).y, home + 200);
    GameplayHudSlide::SlideIn();
    RunSeconds(1);
    EXPECT_NEAR(CenterOf(pause).y, home, 1);
}

TEST_F(HudWidgetTest, TheBossBarFollowsTheLifeAndReportsIt) {
    Node& boss = *BuildHud().Find("Safe/Top/Boss");
    // No boss level is loaded here, so the panel is switched on by hand.
    boss.SetActive(true);
    boss.GetComponent<BossHud>()->HandleBossLifeChanged(0.25f);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(boss.Find("Life")->GetComponent<Image>()->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(UserLevelStats::Current().bossLife, 0.25f);
}

TEST_F(HudWidgetTest, TheSuperMeterClampsItsFillAndTakesSingleColoursOnly) {
    Node& node = *BuildUi("Meter: { base: Hud/SuperMeter }")->Find("Meter");
    auto& meter = *node.GetComponent<BlimksSuperMeterHud>();
    // Values are held between 0 and 1, and the plus sign shows as long as the meter is not full.
    for (const auto& [given, kept] : {std::pair{1.3f, 1.0f}, {0.5f, 0.5f}, {-0.2f, 0.0f}}) {
        meter.SetSuperValue(given);
        EXPECT_EQ(meter.SuperValue(), kept);
        EXPECT_EQ(node.Find("Body/Plus")->IsActiveSelf(), kept < 1);
    }
    meter.SetColor(BubbleColorMask::teal);
    // A mix of two colours and the colourless mask are both ignored, so the teal set before them
    // stays.
    meter.SetColor(BubbleColorMask::red | BubbleColorMask::blue);
    meter.SetColor(BubbleColorMask::colorless);
    EXPECT_EQ(meter.GetColor(), BubbleColorMask::teal);
}

TEST_F(HudWidgetTest, TheMissionBarFillsToItsGoal) {
    Node& node = *BuildUi("Bar: { base: Hud/MissionBar }")->Find("Bar");
    auto& bar = *node.GetComponent<MissionBar>();
    bar.SetTotal(4);
    bar.UpdateProgress(1, true, false);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(node.Find("Fill")->GetComponent<Image>()->FillAmount(), 0.25f);
    EXPECT_FALSE(node.Find("Check")->IsActiveSelf());
    // Progress may pass the total: the label shows the true 5 of 4, and the check mark appears.
    bar.UpdateProgress(5, false, true);
    RunSeconds(1);
    EXPECT_EQ(node.Find("Label")->GetComponent<Text>()->GetText(), "5 / 4");
    EXPECT_TRUE(node.Find("Check")->IsActiveSelf());
}

} // namespace
} // namespace Vektal
