/*
 * Tests the actions that announce new boosters and locations on arriving in the village, and the
 * tooltip that shows quest progress. Run places an action in a small state graph and gives it a
 * second, so the name of the active state tells how it ended. A test then answers the open popup
 * and lets more time pass to see the graph move on. Boosters are remembered in the device's
 * preferences and locations in the player's record, and the tests check both kinds of memory.
 */
#include "Blimks/Quests/VillageUnlockActions.h"
#include "Blimks/Quests/QuestProgressToolTip.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Storage/Preferences.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {

namespace {

class VillageUnlockActionsTest : public EngineTest {
protected:
    VillageUnlockActionsTest() {
        BlimksSaveService::CreateInstance();
        NewPopupService::CreateInstance();
    }

    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }

    // Builds a new graph on each call. Step means that the action is still waiting, Done that it
    // finished, and Changed that it sent LocationBackgroundChange. The returned graph can be asked
    // again after a popup has been answered.
    StateGraph* Run(const std::string& action) {
        auto* graph = Build("StateGraph:\n  states:\n    Step: { actions: [" + action +
                            "], next: Done, on: { LocationBackgroundChange: Changed } }\n    Done: {}\n    Changed: {}")
                          ->GetComponent<StateGraph>();
        RunSeconds(1);
        return graph;
    }

    // The two popups have different classes, so each key is looked up as both and the result that
    // is null is passed over. "none" means that neither is on.
    static std::string ActivePopup() {
        for (const char* key : {"NewBoosterPopup", "NewLocationPopup"}) {
            const auto* popup = NewPopupService::Instance()->GetPopup<ClosePopup>(key);
            const auto* confirm = NewPopupService::Instance()->GetPopup<ConfirmPopup>(key);
            if ((popup != nullptr && popup->IsOn()) || (confirm != nullptr && confirm->IsOn())) {
                return key;
            }
        }
        return "none";
    }
};

TEST_F(VillageUnlockActionsTest, ABoosterIsAnnouncedOnceOnThisDevice) {
    // Level 23 unlocks the colour splash.
    Record().highestLevelCompletedIndex = 22;
    StateGraph* graph = Run("UnlockBoosterPopupAction");
    EXPECT_EQ(ActivePopup(), "NewBoosterPopup");
    EXPECT_EQ(graph->ActiveStateName(), "Step");
    // The preference is already set while the popup is still open, so the announcement counts as
    // made before the player confirms it.
    EXPECT_EQ(Preferences::GetInt(UnlockBoosterPopupAction::KeyOf(BoosterType::ColorClear)), 1);
    NewPopupService::Instance()->GetPopup<ConfirmPopup>("NewBoosterPopup")->ConfirmEvent.Invoke();
    RunSeconds(1);
    EXPECT_EQ(graph->ActiveStateName(), "Done");
    EXPECT_EQ(ActivePopup(), "none");

    // A new record on the same device is not told again.
    Record() = BlimksPlayerData::ForNewPlayer();
    Record().highestLevelCompletedIndex = 22;
    EXPECT_EQ(Run("UnlockBoosterPopupAction")->ActiveStateName(), "Done");
    // A level without a booster finishes at once.
    Record().highestLevelCompletedIndex = 23;
    EXPECT_EQ(Run("UnlockBoosterPopupAction")->ActiveStateName(), "Done");
    EXPECT_TRUE(UnlockBoosterPopupAction::KeyOf(BoosterType::Aimline).empty());
}

TEST_F(VillageUnlockActionsTest, TheNewestOpenedLocationIsAnnouncedOnceAndVisited) {
    Record().highestLevelCompletedIndex = 20;
    EXPECT_EQ(Run("UnlockLocationAction")->ActiveStateName(), "Done");
    EXPECT_EQ(ActivePopup(), "none");
    // Counted after the first run, so that the comparison below sees only what the second run
    // opens.
    const std::size_t before = Record().UnlockedCollectionLocations.size();

    // Winter opens for level 50.
    Record().highestLevelCompletedIndex = 48;
    StateGraph* graph = Run("UnlockLocationAction");
    EXPECT_EQ(ActivePopup(), "NewLocationPopup");
    // The location is already unlocked while the popup is open. Closing the popup is what moves
    // the player there and sends the graph to Changed.
    EXPECT_EQ(Record().UnlockedCollectionLocations.size(), before + 1);
    NewPopupService::Instance()->GetPopup<ClosePopup>("NewLocationPopup")->DispatchCloseEvent();
    RunSeconds(1);
    EXPECT_EQ(graph->ActiveStateName(), "Changed");
    EXPECT_EQ(Record().CurrentCollectionLocationId, "winterLocation");
    EXPECT_EQ(std::ranges::count(Record().locationsSeenInventory, "winterLocation"), 1);

    // Arriving again opens nothing.
    EXPECT_EQ(Run("UnlockLocationAction")->ActiveStateName(), "Done");
    EXPECT_EQ(ActivePopup(), "none");

    // Two at once: the gym opens silently, the beach is announced.
    Record().highestLevelCompletedIndex = 148;
    Run("UnlockLocationAction");
    EXPECT_EQ(ActivePopup(), "NewLocationPopup");
    NewPopupService::Instance()->GetPopup<ClosePopup>("NewLocationPopup")->DispatchCloseEvent();
    RunSeconds(1);
    EXPECT_EQ(Record().CurrentCollectionLocationId, "beachLocation");
    EXPECT_EQ(std::ranges::count(Record().UnlockedCollectionLocations, "gymLocation"), 1);
}

TEST_F(VillageUnlockActionsTest, QuickProgressShowsTheTooltipOnceForEachInTurn) {
    ToolTipService::CreateInstance();
    // The three calls come without a frame in between, so they all wait in the queue and must be
    // shown one after the other.
    for (int step = 1; step <= 3; ++step) {
        QuestProgressToolTip::Show(step - 1, step, 10, "Quest_PopBubbles_Title");
    }
    auto* tip = ToolTipService::Instance()->GetToolTip<QuestProgressToolTip>(QuestProgressToolTip::Key);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->QueuedCount(), 3);
    // An entry stays in the queue while it is shown and leaves it at the end, after about 2.2
    // seconds: there are still three at 2.1 and two at 2.3. Another 4.4 seconds make 6.7, just
    // past the 6.6 that three entries need.
    RunSeconds(2.1);
    EXPECT_EQ(tip->QueuedCount(), 3);
    RunSeconds(0.2);
    EXPECT_EQ(tip->QueuedCount(), 2);
    RunSeconds(2.2 * 2);
    EXPECT_EQ(tip->QueuedCount(), 0);
    EXPECT_FALSE(tip->IsShowing());
}

// A hundred reference pixels below the top of any screen: on the reference screen that is a hundred of its own, and a
// tall screen of many pixels, whose tooltip is drawn larger, keeps it whole below its top edge, where a hundred of its
// own would cut off its top.
TEST_F(VillageUnlockActionsTest, TheProgressTooltipComesToRestWholeBelowTheTopOfAnyScreen) {
    ToolTipService::CreateInstance();
    // The distance grows with the height of the window compared with 1920: 3200 / 1920 * 100 gives
    // 166.7 and 1280 / 1920 * 100 gives 66.7. The width does not enter into it, as 1080 x 2400
    // still gives 125.
    const struct {
        Vec2 window;
        float fromTop;
    } cases[] = {{{1080, 1920}, 100}, {{1440, 3200}, 166.7f}, {{1080, 2400}, 125}, {{720, 1280}, 66.7f}};
    for (const auto& [window, fromTop] : cases) {
        Screen::SetWindowSize(window);
        // One frame lets the new window size take effect before the tooltip is shown.
        RunFrames(1);
        QuestProgressToolTip::Show(1, 2, 10, "Quest_PopBubbles_Title");
        auto* tip = ToolTipService::Instance()->GetToolTip<QuestProgressToolTip>(QuestProgressToolTip::Key);
        ASSERT_NE(tip, nullptr);
        // Long enough for the tooltip to come to rest, and well before it leaves again at about
        // 2.2 seconds.
        RunSeconds(0.8);
        const View view = View::Of(*tip->GetNode());
        const Rect rect = tip->GetNode()->WorldRect();
        const float top = view.WorldToScreen(rect.max).y;
        const float middle = view.WorldToScreen(rect.Center()).y;
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        // Screen y grows upwards, so the distance from the top is the window's height minus the y
        // of the middle. For the same reason the top edge must stay below the height.
        EXPECT_NEAR(window.y - middle, fromTop, 1);
        EXPECT_LT(top, window.y);
        EXPECT_NEAR(window.x / 2, view.WorldToScreen(rect.Center()).x, 1);
        // Together with the 0.8 seconds above this outlasts the tooltip, so the next window size
        // starts with an empty queue.
        RunSeconds(2);
    }
}

} // namespace

} // namespace Vektal
