/*
 * Follows the purchase of a decoration from the pane through its detail card to the save record.
 * Opening a row makes the card show it and subscribes the pane to the card's events; the buy click
 * then either spends the berries, stores a new copy and requests its placing, or reports a
 * refusal. The tests call these handlers directly instead of tapping. The subscription must end
 * when the card closes, or a later purchase would be granted twice, so several tests count copies
 * and requests after a second opening.
 */
#include "Blimks/Village/Panes/Decorations/DecorationDetailView.h"
#include "Blimks/Village/Panes/Decorations/DecorationsPaneView.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "services/Saves/LocalSaver.h"
#include "tests/Blimks/Village/Panes/DecorationsPaneTest.h"

#include <gtest/gtest.h>

#include <regex>

namespace Vektal {
namespace {

/// The pane with its detail card, shown as the drawer shows it; every place request and refusal is noted.
class DecorationBuyingTest : public DecorationsPaneTest {
protected:
    DecorationBuyingTest() {
        // The test catalogue has no pictures of its own.
        AllowError("a placeholder stands in");
        Node* root = BuildUi(R"(
Pane:
  DecorationsPaneView: { m_decorationDetailView: Card }
  children:
    Card:
      DecorationDetailView: { m_npcPlacement: Picture, m_npcPrice: Price, m_buyButton: Buy, m_cancelButton: Cancel }
      children:
        Picture: {}
        Price: { Text: {} }
        Buy: { at: [120, -300], Button: {} }
        Cancel: { Button: {} }
)");
        m_pane = root->Find("Pane")->GetComponent<DecorationsPaneView>();
        m_card = root->Find("Pane/Card")->GetComponent<DecorationDetailView>();
        // A fatal gtest assertion cannot be used in a constructor, so a missing part throws and
        // ends the test before a null reference is used.
        if (!m_pane || !m_card) {
            throw std::runtime_error("the pane or its card is missing");
        }
        m_pane->GetNode()->SetActive(true);
        m_pane->NpcPlaceAction.Add(m_pane.Get(), [this](Vec2 at, std::string id) { placed.emplace_back(at, id); });
        m_pane->NotEnoughBlimkberriesEvent.Add(m_pane.Get(),
                                               [this](Vec2 at, std::string key) { refusals.emplace_back(at, key); });
        // The handlers are in place before the pane is first shown, so nothing it reports goes
        // unnoted.
        Show();
    }

    void Show() { m_pane->ShowPane(PaneContext{}); }
    // Replaces the balance instead of adding to it. The amount may be negative, which one test
    // needs.
    static void SetBerries(int berries) {
        Record().blimkBerryTransactions = {};
        Record().AddBlimkBerries(berries);
    }
    DecorationItemRow PaneRow(std::string_view id) const { return Row(m_pane->Lists(), id); }
    // Takes the row from the pane's present lists. No cell is passed, as the pane must manage
    // without one.
    void Open(std::string_view id) { m_pane->BuyButton(nullptr, PaneRow(id)); }
    [[nodiscard]] bool CardShown() const { return m_card->GetNode()->IsActiveSelf(); }
    // Matches the catalogue id, which copies of one decoration share, wherever they stand or wait.
    // The entries are returned by value, so later changes to the record do not reach them.
    static std::vector<NpcPlacematData> Copies(std::string_view id) {
        std::vector<NpcPlacematData> copies;
        for (const NpcPlacematData& entry : Record().placematPositions.npcs) {
            if (entry.npcId == id) {
                copies.push_back(entry);
            }
        }
        return copies;
    }
    // Reads the save through LocalSaver and not from memory, which shows what was really written.
    static BlimksPlayerData Saved() { return LocalSaver::Load(BlimksSaveService::Instance()->GetUserId()).value(); }

    Ref<DecorationsPaneView> m_pane;
    Ref<DecorationDetailView> m_card;
    std::vector<std::pair<Vec2, std::string>> placed;
    std::vector<std::pair<Vec2, std::string>> refusals;
};

TEST_F(DecorationBuyingTest, ExactlyThePriceBuysOneStoredCopyAndSavesItWithTheSpending) {
    SetBerries(200);
    Open("Well");
    ASSERT_TRUE(CardShown());
    EXPECT_EQ(m_card->NpcPrice(), 200);
    m_card->HandleBuyButtonClick();

    EXPECT_FALSE(CardShown());
    EXPECT_EQ(Record().GetUnadjustedBlimkBerries(), 0);
    ASSERT_EQ(Copies("Well").size(), 1U);
    const NpcPlacematData copy = Copies("Well").front();
    EXPECT_EQ(copy.location, LocationIds::Inventory);
    EXPECT_EQ(copy.tilePosition, int2(0, 0));
    EXPECT_TRUE(copy.wasPurchased);
    EXPECT_FALSE(copy.wasRefunded);
    // The copy's id is the catalogue id, eight hexadecimal digits, a dash and one more digit. The
    // varying part keeps two copies of one decoration apart.
    EXPECT_TRUE(std::regex_match(copy.uniqueNpcId, std::regex("Well[0-9a-f]{8}-[0-9a-f]")));
    EXPECT_EQ(placed, (std::vector<std::pair<Vec2, std::string>>{{Vec2(0), "Well"}}));
    // The spending and the copy reached the disk together.
    const BlimksPlayerData saved = Saved();
    EXPECT_EQ(saved.GetUnadjustedBlimkBerries(), 0);
    EXPECT_EQ(saved.placematPositions.npcs.back().uniqueNpcId, copy.uniqueNpcId);

    // The next copy: a second record, and the id stays once among those unlocked.
    SetBerries(500);
    Open("Well");
    m_card->HandleBuyButtonClick();
    ASSERT_EQ(Copies("Well").size(), 2U);
    EXPECT_NE(Copies("Well")[0].uniqueNpcId, Copies("Well")[1].uniqueNpcId);
    EXPECT_EQ(std::ranges::count(Record().unlockedNPCs, "Well"), 1);
    EXPECT_EQ(placed.size(), 2U);
}

TEST_F(DecorationBuyingTest, TooFewBerriesSpendNothingAndKeepTheCardOpen) {
    SetBerries(199);
    Open("Well");
    m_card->HandleBuyButtonClick();
    EXPECT_TRUE(CardShown());
    EXPECT_EQ(Record().GetUnadjustedBlimkBerries(), 199);
    EXPECT_TRUE(Copies("Well").empty());
    ASSERT_EQ(refusals.size(), 1U);
    // The refusal carries the position of the buy button, so that the message can appear where the
    // player tapped.
    EXPECT_EQ(refusals[0].first, m_card->BuyButtonObject()->GetNode()->Position());
    EXPECT_EQ(refusals[0].second, "NotEnoughBlimkberriesText");

    // Still subscribed, once: one more berry buys one copy.
    Record().AddBlimkBerries(1);
    m_card->HandleBuyButtonClick();
    EXPECT_EQ(Copies("Well").size(), 1U);
    EXPECT_EQ(placed.size(), 1U);
}

TEST_F(DecorationBuyingTest, ABalanceBelowNothingBuysNothingEvenForFree) {
    SetBerries(-5);
    // A copy of the row is changed, so the pane's own lists keep the real price. The balance of -5
    // is below even a price of 0, and the purchase is refused like any other.
    auto free = std::make_shared<DecorationItemData>(*PaneRow("Lamp"));
    free->npcItemPrice = 0;
    m_pane->BuyButton(nullptr, free);
    m_card->HandleBuyButtonClick();
    EXPECT_TRUE(Copies("Lamp").empty());
    EXPECT_EQ(refusals.size(), 1U);
}

TEST_F(DecorationBuyingTest, CancelTellsThePaneBeforeHidingAndTheRestAfter) {
    std::vector<std::string> heard;
    // Each handler notes whether the card is still visible when it is called, which makes the
    // order of the two events and the hiding checkable.
    m_card->CancelButtonAction.Add(m_card.Get(), [&] { heard.push_back(CardShown() ? "action, shown" : "action"); });
    m_card->CancelEvent.Add(m_card.Get(), [&] { heard.push_back(CardShown() ? "event, shown" : "event"); });
    Open("Well");
    m_card->HandleCancelButtonClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"action, shown", "event"}));
    // The pane let go of the card: a purchase raised now grants nothing.
    EXPECT_FALSE(m_card->BuyButtonAction.HasHandlers());
}

TEST_F(DecorationBuyingTest, ARefusedTutorialPurchaseLeavesNoSecondSubscription) {
    SetBerries(50);
    m_pane->ForceItemPurchase("Well", true);
    Open("Well");
    bool tutorialNotified = false;
    m_pane->SetupPurchaseFTUE2([&] { tutorialNotified = Record().GetUnadjustedBlimkBerries() == 50; });
    m_pane->FakePurchaseButtonPressed();
    // The tutorial heard of it before the purchase; too few berries, and the card is gone all the same.
    EXPECT_TRUE(tutorialNotified);
    EXPECT_FALSE(CardShown());
    EXPECT_TRUE(Copies("Well").empty());

    // The refused purchase closed the card. Had its subscription stayed, this second opening would
    // add another, and one click would store two copies.
    SetBerries(200);
    Open("Well");
    m_card->HandleBuyButtonClick();
    ASSERT_EQ(Copies("Well").size(), 1U);
    // A purchase forced for the tutorial gets a fixed id in place of the varying one, and the
    // refusal before it did not use that up.
    EXPECT_EQ(Copies("Well")[0].uniqueNpcId, "Well_FTUE");
    EXPECT_EQ(placed.size(), 1U);
    EXPECT_EQ(Record().GetUnadjustedBlimkBerries(), 0);
}

TEST_F(DecorationBuyingTest, WithoutARowTheMissingMandatoryDecorationIsOffered) {
    SetBerries(1000);
    // With Well standing in the meadow, Lamp is the next of its mandatory decorations that is
    // missing.
    Place("Well", "meadow", {5, 5});
    m_pane->BuyButton(nullptr, nullptr);
    ASSERT_TRUE(CardShown());
    EXPECT_EQ(m_card->NpcData()->id, "Lamp");
    m_card->HandleBuyButtonClick();
    EXPECT_EQ(Copies("Lamp").size(), 1U);

    // All of them stand there: nothing to buy, so nothing opens and nothing is spent.
    Place("Lamp", "meadow", {8, 5});
    Place("Gate", "meadow", {11, 5});
    const int berries = Record().GetUnadjustedBlimkBerries();
    m_pane->BuyButton(nullptr, nullptr);
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(Record().GetUnadjustedBlimkBerries(), berries);
    EXPECT_EQ(Logged("meadow lacks none; nothing is bought"), 1);
}

TEST_F(DecorationBuyingTest, ACardThatNoPaneListensToSpendsNothing) {
    AllowError("it is not bought");
    SetBerries(500);
    // The card gets its row directly, not through BuyButton, so no pane has subscribed. With
    // nobody to hand over the goods it must not take the berries, and it closes, unlike after a
    // refusal for too few berries.
    m_card->SetData(PaneRow("Well"), nullptr);
    m_card->HandleBuyButtonClick();
    EXPECT_EQ(Record().GetUnadjustedBlimkBerries(), 500);
    EXPECT_FALSE(CardShown());
}

TEST_F(DecorationBuyingTest, AForcedPriceChangesOnlyTheLabel) {
    SetBerries(100);
    Open("Well");
    m_card->ForcePriceForFTUE("Free");
    RunFrames(1);
    EXPECT_EQ(m_card->GetNode()->Find("Price")->GetComponent<Text>()->GetText(), "Free");
    // The label says Free, yet the price is still 200 against a balance of 100, so the click is
    // refused.
    m_card->HandleBuyButtonClick();
    EXPECT_TRUE(Copies("Well").empty());
    EXPECT_EQ(Record().GetUnadjustedBlimkBerries(), 100);
}

} // namespace
} // namespace Vektal
