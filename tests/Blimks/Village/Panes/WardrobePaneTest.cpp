/*
 * Tests the wardrobe pane's list, its preview and its purchases against the record, the inventory
 * and the costumes manager. The fixture creates the save service, hands it to the costumes manager
 * and fills the record, and only then builds the pane. A test selects a costume, taps the stage's
 * buttons by their path, and checks both the nodes on screen and what the manager and the
 * inventory report. A purchase the player cannot pay for shows up as the text key kept in
 * m_notEnough.
 */
#include "Blimks/VillageFlow/Panes/Wardrobe/WardrobePane.h"
#include "Blimks/Village/Costumes/CostumesManager.h"
#include "engine/Render/Image.h"
#include "engine/Skeleton/Skeleton.h"
#include "engine/Text/Text.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

/// The wardrobe pane of the village's drawer, shown as the drawer shows it, over the built-in costumes: Velvina has
/// her default, Winter (300 berries, level 5) and Royal (2,500 coins, level 30).
class WardrobePane : public UiTest {
protected:
    WardrobePane() {
        BlimksSaveService::CreateInstance();
        CostumesManager::CreateInstance(BlimksSaveService::Instance());
        // Index 40 is past Royal's level 30, so no costume of Velvina's is held back by its level
        // unless a test lowers this.
        Record().highestLevelCompletedIndex = 40;
        Record().ownedCostumes = {"Velvina__Default"};
        Record().npcSelectedCostumes = {{"Velvina", "Velvina__Default"}};
        m_pane = BuildUi("Pane: { base: Village/Panes/WardrobePane }")->GetComponentInChildren<WardrobePaneView>(true);
        // The event belongs to the class and not to one preview, so it can be subscribed to before
        // any costume is selected.
        WardrobePreviewController::OnBuyNotEnought.Add(
            m_pane.Get(), [this](Vec2 /*at*/, const std::string& key) { m_notEnough = key; });
    }

    void ShowPane() {
        m_pane->GetNode()->SetActive(true);
        m_pane->ShowPane({});
        RunFrames(2);
    }
    [[nodiscard]] Node* Find(std::string_view path) const { return m_pane->GetNode()->Find(path); }
    // The path must exist, as the node found is used without a check.
    [[nodiscard]] bool Shown(std::string_view path) const { return Find(path)->IsActiveSelf(); }
    /// The list's cell of a costume, or none; the list is headed by the sale banner, which is no costume's.
    [[nodiscard]] Node* Cell(std::string_view costumeId) const {
        // Only direct children of the list are searched. A costume that is not listed gives null,
        // so callers assert before they use the cell.
        for (Node* cell : Find("List/Content")->Children()) {
            if (const auto* costume = cell->GetComponent<WardrobeCostumeController>();
                costume != nullptr && costume->CostumeId() == costumeId) {
                return cell;
            }
        }
        return nullptr;
    }
    [[nodiscard]] WardrobePreviewController& Preview() const {
        return *Find("Stage")->GetComponent<WardrobePreviewController>();
    }
    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
    static CostumesManager& Costumes() { return *CostumesManager::Instance(); }

    Ref<WardrobePaneView> m_pane;
    // The key of the latest refusal. Nothing here clears it, so after a first refusal it no longer
    // proves a second.
    std::string m_notEnough;
};

TEST_F(WardrobePane, HidesItselfAtItsStartAndListsOwnedCostumesFirst) {
    EXPECT_FALSE(m_pane->GetNode()->IsActiveSelf()) << "the drawer shows it";
    // The record names Royal before the default, yet the default is expected first: the list does
    // not copy the record's order. Royal comes before Winter because it is owned.
    Record().ownedCostumes = {"Velvina_Royal", "Velvina__Default"};
    ShowPane();
    EXPECT_EQ(m_pane->SelectedBlimk(), "Velvina");
    EXPECT_EQ(m_pane->ListedCostumes(),
              (std::vector<std::string>{"Velvina__Default", "Velvina_Royal", "Velvina_Winter"}));
    // The skin is what follows the first underscore of the costume's id: "Velvina__Default" wears
    // "_Default", and "Velvina_Royal" wears "Royal".
    EXPECT_EQ(Preview().ShownSkeleton()->SkinName(), "_Default");

    // The carousel's next page is Brusk, whose costumes are all on offer.
    Tap(Find("Carousel/Right"));
    RunFrames(2);
    EXPECT_EQ(m_pane->SelectedBlimk(), "BruskBlimk");
    // These costume ids start with "Brusk", not with the full id "BruskBlimk", so the owner cannot
    // be read off as the text before the underscore.
    EXPECT_EQ(m_pane->ListedCostumes(), (std::vector<std::string>{"Brusk__Default", "Brusk_Miner", "Brusk_Chef"}));
}

TEST_F(WardrobePane, ACoinCostumeBoughtWithItsExactPriceIsOwnedAndWornAfterARestart) {
    // Emptied first, so the balance is exactly what the test adds: 2,499 coins, one short of the
    // price.
    Record().coinTransactions = {};
    BlimkInventory::AddCoins(2499, CoinEffector::IGNORE);
    ShowPane();
    m_pane->SelectCostume("Velvina_Royal");
    ASSERT_TRUE(Shown("Stage/Buy"));
    EXPECT_FALSE(Shown("Stage/Wear"));
    EXPECT_EQ(Find("Stage/Buy/Label")->GetComponent<Text>()->GetText(), "2,500") << "written as every other price";

    Tap(Find("Stage/Buy"));
    // A refusal names its reason and leaves both the coins and the worn costume as they were.
    EXPECT_EQ(m_notEnough, "NotEnoughCoinsText");
    EXPECT_EQ(BlimkInventory::GetCoinCount(), 2499);
    EXPECT_FALSE(Costumes().IsCostumeEquipped("Velvina_Royal"));

    // 2,499 + 1 is exactly 2,500: a balance equal to the price is enough and leaves 0.
    BlimkInventory::AddCoins(1, CoinEffector::IGNORE);
    Tap(Find("Stage/Buy"));
    RunFrames(2);
    EXPECT_EQ(BlimkInventory::GetCoinCount(), 0);
    EXPECT_EQ(Costumes().GetSelectedCostume("Velvina"), "Velvina_Royal");
    EXPECT_EQ(m_pane->ListedCostumes(),
              (std::vector<std::string>{"Velvina__Default", "Velvina_Royal", "Velvina_Winter"}));
    EXPECT_EQ(Preview().ShownSkeleton()->SkinName(), "Royal");

    // The services are created again in the fixture's order, and the test itself asks for no save
    // before this.
    Restart();
    BlimksSaveService::CreateInstance();
    CostumesManager::CreateInstance(BlimksSaveService::Instance());
    EXPECT_EQ(BlimkInventory::GetCoinCount(), 0);
    EXPECT_EQ(Costumes().GetSelectedCostume("Velvina"), "Velvina_Royal");
}

TEST_F(WardrobePane, OnlyACostumeOnOfferHasABuyButton) {
    Record().npcSelectedCostumes.clear();
    // Index 10 is past Winter's level 5 and short of Royal's 30, so one costume is on offer and
    // the other locked.
    Record().highestLevelCompletedIndex = 10;
    ShowPane();
    m_pane->SelectCostume("Velvina_Winter");
    EXPECT_TRUE(Shown("Stage/Buy"));

    // With nothing worn, an owned costume must not keep the buy button of the one looked at before.
    m_pane->SelectCostume("Velvina__Default");
    EXPECT_FALSE(Shown("Stage/Buy"));
    EXPECT_TRUE(Shown("Stage/Wear"));
    Tap(Find("Stage/Wear"));
    EXPECT_EQ(Costumes().GetSelectedCostume("Velvina"), "Velvina__Default");
    EXPECT_FALSE(Shown("Stage/Wear")) << "it is worn now";

    // Royal is for level 30: locked, greyed, with its level, and no button at all.
    m_pane->SelectCostume("Velvina_Royal");
    EXPECT_FALSE(Shown("Stage/Buy"));
    EXPECT_FALSE(Shown("Stage/Wear"));
    Node* royal = Cell("Velvina_Royal");
    ASSERT_NE(royal, nullptr);
    EXPECT_TRUE(royal->Find("Card/Lock")->IsActiveSelf());
    EXPECT_FALSE(royal->Find("Card/Buy")->IsActiveSelf());
    EXPECT_EQ(royal->Find("Card/Thumbnail")->GetComponent<Image>()->GetMaterial(), Material::Grey);
}

TEST_F(WardrobePane, ACostumeWithoutAPriceIsNotGivenAway) {
    // The manager hands out its catalogue entry as const, and the cast changes that shared entry
    // itself. The old price is therefore kept and put back at the end.
    auto& winter = const_cast<CostumeData&>(*Costumes().GetCostumeData("Velvina_Winter"));
    const int price = winter.price;
    winter.price = 0;
    Record().blimkBerryTransactions = {};
    // 1,000 berries would cover Winter's usual 300, and the fixture's level is high enough, so
    // only the missing price can stop the purchase.
    BlimkInventory::AddBerries(1000, BerryEffector::IGNORE);
    ShowPane();
    m_pane->SelectCostume("Velvina_Winter");
    EXPECT_FALSE(Shown("Stage/Buy"));
    // Called directly because the button is hidden: the handler has to refuse by itself too.
    Preview().BuyButtonClicked();
    EXPECT_EQ(BlimkInventory::GetBlimkBerryCount(), 1000);
    EXPECT_FALSE(Costumes().IsCostumeEquipped("Velvina_Winter"));
    Node* cell = Cell("Velvina_Winter");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->Find("Card/Lock")->IsActiveSelf());
    EXPECT_FALSE(cell->Find("Card/Buy")->IsActiveSelf());
    winter.price = price;
}

} // namespace
} // namespace Vektal
