#include "Blimks/Village/Panes/Decorations/DecorationDetailView.h"
#include "Blimks/Village/Panes/Decorations/DecorationsPaneView.h"
#include "Blimks/Village/Panes/NpcItemView.h"
#include "Blimks/Village/Panes/PaneScroller.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/UI/Widgets/Button.h"
#include "tests/Blimks/Village/Panes/DecorationsPaneTest.h"

#include <gtest/gtest.h>

namespace Vektal {
namespace {

/// The pane of the drawer, on its own, with the test's themes, opened for the tutorial's purchase of "Lamp".
class DecorationTutorialTest : public DecorationsPaneTest {
protected:
    DecorationTutorialTest() {
        AllowError("a placeholder stands in");
        NewPopupService::CreateInstance();
        Node* root = BuildUi(R"(
Pane:
  base: Village/Panes/Decorations/DecorationsPane
  size: [966, 1230]
  DecorationsPaneView: { m_themeIds: [green, grey] }
)");
        m_pane = root->Find("Pane")->GetComponent<DecorationsPaneView>();
        Record().blimkBerryTransactions = {};
        Record().AddBlimkBerries(100);
        m_pane->GetNode()->SetActive(true);
        m_pane->ForceItemPurchase("Lamp", true);
        m_pane->ShowPane(PaneContext{});
        m_pane->PaneLoadedEvent.Add(m_pane.Get(), [this] { ++loaded; });
        RunFrames(6);
    }

    [[nodiscard]] NpcItemView* RealCell() const {
        return m_pane->GetNode()->Find("List/Content")->GetComponentInChildren<NpcItemView>();
    }
    [[nodiscard]] bool CardShown() const { return m_pane->DetailView()->GetNode()->IsActiveSelf(); }

    Ref<DecorationsPaneView> m_pane;
    int loaded = 0;
};

TEST_F(DecorationTutorialTest, TheTutorialsCellCoversTheRealOneAndBuysThroughTheCard) {
    EXPECT_EQ(loaded, 1);
    NpcItemView* fake = m_pane->FakeFtueCell();
    ASSERT_NE(fake, nullptr);
    // Free to look at, whatever its row says.
    EXPECT_TRUE(fake->IsBuyable());
    EXPECT_TRUE(fake->IsUnlocked());
    EXPECT_FALSE(fake->IsStored());
    EXPECT_TRUE(fake->IsSeenByPlayer());

    int steps = 0;
    m_pane->SetupPurchaseFTUE1([&] { ++steps; });
    RunSeconds(1.5);
    NpcItemView* real =
        m_pane->GetNode()->Find("List/Content/DecorationGroup(Clone)/Decoration-Lamp")->GetComponent<NpcItemView>();
    ASSERT_NE(real, nullptr);
    // Rectangle over rectangle: the real cell's pivot is not its middle, as the copy's is.
    const Vec2 fakeMiddle = fake->GetNode()->WorldRect().Center();
    const Vec2 realMiddle = real->GetNode()->WorldRect().Center();
    EXPECT_NEAR(fakeMiddle.x, realMiddle.x, 0.5f);
    EXPECT_NEAR(fakeMiddle.y, realMiddle.y, 0.5f);
    Node* holder = fake->GetNode()->Parent();
    EXPECT_EQ(holder->Parent()->Children().back(), holder);

    // Its buy opens the card, then tells the tutorial, then takes the cell away.
    fake->GetNode()->Find("Buy")->GetComponent<Button>()->Click();
    EXPECT_TRUE(CardShown());
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(holder->IsActiveSelf());

    bool heardBeforeBuying = false;
    m_pane->SetupPurchaseFTUE2([&] { heardBeforeBuying = Record().GetUnadjustedBlimkBerries() == 100; });
    m_pane->FakePurchaseButtonPressed();
    EXPECT_TRUE(heardBeforeBuying);
    EXPECT_FALSE(CardShown());
    ASSERT_EQ(Record().placematPositions.npcs.size(), 1U);
    EXPECT_EQ(Record().placematPositions.npcs[0].uniqueNpcId, "Lamp_FTUE");
    EXPECT_EQ(Record().GetUnadjustedBlimkBerries(), 0);
    EXPECT_NE(RealCell(), nullptr);

    // Pressed again with no card on screen, the button buys nothing more.
    Record().AddBlimkBerries(100);
    m_pane->SetupPurchaseFTUE2([] {});
    m_pane->FakePurchaseButtonPressed();
    EXPECT_EQ(Record().placematPositions.npcs.size(), 1U);
    EXPECT_EQ(Record().GetUnadjustedBlimkBerries(), 100);
}

} // namespace
} // namespace Vektal
