/*
 * Drives the village's drawer much as a player does: boots the village on a prepared save record,
 * puts test panes into the drawer's body, then taps, drags and presses keys and reads back nodes,
 * badges, coins and placements. One fixture does the booting, and those for single cells and for
 * the decorations pages build on it. Test and game share the save record and the singletons of
 * drawer, HUD and services, so what the scene reads as it loads must be in the record beforehand.
 * Much of the work is spread over frames, so a test has to run frames before it looks at a result.
 */
#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Figures/CollectionNpcGraphicLoader.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/Village/Panes/Decorations/DecorationItemsLocationGroupView.h"
#include "Blimks/Village/Panes/DecorationsPanePages.h"
#include "Blimks/Village/Panes/NpcItemView.h"
#include "Blimks/Village/Panes/PaneScroller.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "Blimks/VillageFlow/Hud/CollectionHudManager.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "BubbleShooterFramework/Views/ToolTipText.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Data/Prefab.h"
#include "engine/Data/Resources.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Image.h"
#include "engine/Render/Rendering.h"
#include "engine/Text/Text.h"
#include "engine/UI/Scrolling/ScrollView.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "publisher/Messages/IAM.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"
#include "tests/Support/VillageTutorials.h"

#include <fmt/format.h>

namespace Vektal {
namespace {

/// A pane that lists `count` decorations of the catalogue in a grid, and remembers how it was shown.
class ListPane : public CollectionPane {
public:
    // AddPane sets the tab and the count before it registers the pane, so these defaults do not
    // reach the drawer.
    PaneTab tab = PaneTab::BLIMKS;
    int count = 0;
    int shows = 0;
    int hides = 0;
    // Cells are filled from here by index whenever they come into view, so the list has to stay as
    // long as the grid is attached.
    std::vector<DecorationItemRow> rows;
    PaneCellGrid grid;
    /// The row that each shown cell was last filled with.
    std::map<const NpcItemView*, int> filled;

    [[nodiscard]] PaneTab Tab() const override { return tab; }

    void ShowPane(const PaneContext& context) override {
        ++shows;
        const auto& all = context.catalogue->GetAllDecorations();
        rows.clear();
        for (int index = 0; index < count; ++index) {
            auto row = std::make_shared<DecorationItemData>();
            // The catalogue repeats when count is larger than it: with 50 decorations, row 50
            // would show the first again. It must hold at least one whenever count is above zero,
            // because the index is taken modulo its size. The row borrows the catalogue's entry
            // and does not own it.
            row->decorationData = &all[static_cast<std::size_t>(index) % all.size()];
            row->decorationId = row->decorationData->id;
            row->isUnlocked = row->isBuyable = true;
            row->npcItemPrice = 100;
            row->isSeenByPlayer = true;
            rows.push_back(row);
        }
        // Each showing makes a new block, which HidePane destroys, so showings and hidings have to
        // alternate.
        Node* block = Node::Create("Block", Scroller()->Content());
        grid.Attach(
            Scroller(), block,
            [this](NpcItemView& cell, int index) {
                filled[&cell] = index;
                cell.SetData(rows[static_cast<std::size_t>(index)], NpcType::DECORATION, nullptr, false, false);
            },
            [this](NpcItemView& cell, int /*index*/) { filled.erase(&cell); });
        // The layout comes last because the fill callback reads rows by index; the rows and the
        // callback have to be in place first.
        grid.Layout(PaneGridMetrics{}, count);
    }

    void HidePane() override {
        ++hides;
        // There is no container before the first showing, and then there is nothing to undo.
        // Otherwise the grid is detached first, so that it has let go of its block before the
        // block is destroyed.
        if (Node* block = grid.Container()) {
            grid.Detach();
            Destroy(block);
        }
    }
};

/// The village scene as the game starts it, with the drawer's first pane put in its body before the scene starts.
class DrawerTest : public UiTest {
protected:
    // The order matters: Boot makes the record available, the defaults go in, prepare may then
    // override them, and only after that does the village load and read the result. A failed
    // assertion in here leaves Start but not the test that called it, so later failures of the
    // same test may be mere consequences.
    void Start(int highestLevelCompletedIndex, const std::function<void(BlimksPlayerData&)>& prepare = {}) {
        Boot("EmptyScene");
        BlimksPlayerData& record = BlimksSaveService::Record();
        record.highestLevelCompletedIndex = highestLevelCompletedIndex;
        // The coin-shop tutorial, which a player this far has seen, is a journey of its own.
        record.coinShopFTUEPopupShown = true;
        // The village's tutorial has journeys and tests of its own.
        MarkVillageTutorialsSeen(record);
        if (prepare) {
            prepare(record);
        }
        Await(Scenes::Load("Collection"));
        // Loading is not the end of the opening. The HUD has to let the village scroll and the
        // in-app messages have to be idle before a test's first tap.
        ASSERT_TRUE(RunUntil([] { return Hud().IsScrollEnabled(); }, 10));
        ASSERT_TRUE(RunUntil([] { return Halvex::IAM::InAppMessageStatus() == Halvex::IAMState::IDLE; }, 5));
        RunSeconds(1);
    }

    static CollectionPanesController& Drawer() { return *CollectionPanesController::Instance(); }
    static CollectionHudManager& Hud() { return *Scenes::FindComponent<CollectionHudManager>(); }
    static PlacematViewModel& Placemat() { return *Hud().GetPlacematViewModel(); }
    static Node* DrawerNode(std::string_view path) { return Drawer().GetNode()->Find(path); }
    /// Takes the scene's own pane of that tab out, so that a test's pane can have the tab.
    static void ReplaceScenePane(PaneTab tab) {
        if (CollectionPane* existing = Drawer().Pane(tab)) {
            // Destroyed at once and not at the end of the frame, because AddPane registers its own
            // pane for the same tab straight afterwards.
            DestroyImmediate(existing->GetNode());
        }
    }

    /// A list pane in the drawer's body, on that tab.
    ListPane& AddPane(PaneTab tab, int count) {
        ReplaceScenePane(tab);
        Node* node = Instantiate(Prefab::Load("Village/Panes/PaneScroll"), DrawerNode("Drawer/Body"));
        auto* pane = node->AddComponent<ListPane>();
        pane->tab = tab;
        pane->count = count;
        // Registering comes after the tab is set, since the pane reports its tab from that field.
        // The node owns the pane, so the reference returned is good only as long as the node
        // lives.
        Drawer().RegisterPane(*pane);
        RunFrames(2);
        return *pane;
    }

    /// Opens the drawer through the HUD's button, waits for the slide, and chooses a tab.
    void OpenOn(const char* tab) {
        Tap(Hud().GetNode()->Find("SafeArea/Right/Collection"));
        ASSERT_TRUE(RunUntil([] { return Drawer().GetNode()->GetComponent<Animator>()->StateName() == "IdleIn"; }, 3));
        // The drawer opens on Blimks by itself, and choosing the tab that is open closes the
        // drawer, so for Blimks there must be no second tap.
        if (std::string_view(tab) != "Blimks") {
            Tap(DrawerNode(fmt::format("Drawer/Tabs/{}", tab)));
            RunFrames(2);
        }
    }

    /// The text of the last opening of a tooltip, or "" if it has not opened since the test began watching it.
    struct ToolTipWatch {
        // The listener captures this watch, so a watch must stay where it was made and must not be
        // copied. Make it before the action under test, since openings from before are not
        // counted.
        explicit ToolTipWatch(const char* key) : tip(ToolTipService::Instance()->GetToolTip<ToolTipText>(key)) {
            tip->OnOpen.Add(tip, [this] {
                ++opened;
                text = tip->GetNode()->Find("Bubble/Label")->GetComponent<Text>()->PlainText();
            });
        }
        // The listener is registered under the tooltip itself and removed by that same key, so two
        // watches on one tooltip at a time would get in each other's way.
        ~ToolTipWatch() { tip->OnOpen.RemoveAll(tip); }
        ToolTipText* tip;
        int opened = 0;
        std::string text;
    };

    /// Fills the current location with decorations on tiles of their own, up to `count` items with what it has.
    static void FillLocation(BlimksPlayerData& record, int count) {
        const std::string location = record.CurrentCollectionLocationId;
        // What already stands in the location counts towards the target, so a record that has 3
        // items and is filled to 59 gets 56 more, and one that already has enough is left alone.
        int present =
            static_cast<int>(std::ranges::count(record.placematPositions.npcs, location, &NpcPlacematData::location));
        for (int index = 0; present < count; ++index) {
            // Thirteen columns three tiles apart, in rows three apart that begin at 1: index 12
            // stands at (36, 1), index 13 at (0, 4) and index 14 at (3, 4).
            const int2 tile{index % 13 * 3, 1 + index / 13 * 3};
            // The unique id is the decoration's id with ten more characters, here the index padded
            // with zeros: index 7 ends in 0000000007. The padding keeps the ids different from one
            // another.
            record.placematPositions.npcs.emplace_back(fmt::format("VillageMushroomsDecor{:010}", index),
                                                       "VillageMushroomsDecor", location, tile);
            ++present;
        }
    }
};

TEST_F(DrawerTest, ATabOpensTheDrawerSwitchesAtOnceAndClosesWhenChosenAgain) {
    Start(10, [](BlimksPlayerData& record) { record.shopFTUEPopupShown = true; });
    ListPane& blimks = AddPane(PaneTab::BLIMKS, 6);
    ListPane& decorations = AddPane(PaneTab::DECORATION, 6);

    Tap(Hud().GetNode()->Find("SafeArea/Right/Collection"));
    // Two frames are enough for the opening to begin and too few for the slide to end, which the
    // checks on the transition depend on.
    RunFrames(2);
    EXPECT_EQ(Drawer().LastOpenedTab(), PaneTab::BLIMKS);
    EXPECT_TRUE(Drawer().IsPaneTransitioning());
    // While it slides, a tab does nothing.
    Drawer().HandleDecorationsTabClick();
    EXPECT_EQ(Drawer().LastOpenedTab(), PaneTab::BLIMKS);
    ASSERT_TRUE(RunUntil([] { return !Drawer().IsPaneTransitioning(); }, 3));
    // The panes start with the drawer's first opening: the one shown stays, the other hides itself.
    EXPECT_TRUE(blimks.GetNode()->IsActiveSelf());
    EXPECT_EQ(blimks.shows, 1);
    EXPECT_FALSE(decorations.GetNode()->IsActiveSelf());
    EXPECT_TRUE(DrawerNode("Drawer/Tabs/Blimks/On")->IsActiveSelf());

    Tap(DrawerNode("Drawer/Tabs/Decorations"));
    // With the drawer already open a change of tab has no slide to wait for, so one frame is
    // enough.
    RunFrames(1);
    EXPECT_EQ(Drawer().LastOpenedTab(), PaneTab::DECORATION);
    EXPECT_FALSE(blimks.GetNode()->IsActiveSelf());
    EXPECT_TRUE(decorations.GetNode()->IsActiveSelf());
    EXPECT_EQ(blimks.hides, 1);

    // The same tab again slides the drawer out; its pane stays until the drawer is out.
    Tap(DrawerNode("Drawer/Tabs/Decorations"));
    RunFrames(3);
    // While the drawer slides out the two answers differ: IsPaneOpen is false at once, but
    // LastOpenedTab keeps the tab until the slide is over. NONE is therefore the sign that closing
    // has finished.
    EXPECT_FALSE(Drawer().IsPaneOpen());
    EXPECT_EQ(Drawer().LastOpenedTab(), PaneTab::DECORATION);
    EXPECT_TRUE(decorations.GetNode()->IsActiveSelf());
    ASSERT_TRUE(RunUntil([] { return Drawer().LastOpenedTab() == PaneTab::NONE; }, 3));
    EXPECT_EQ(decorations.hides, 1);
    EXPECT_FALSE(decorations.GetNode()->IsActiveSelf());
    EXPECT_FALSE(DrawerNode("Drawer")->IsActiveSelf());
}

TEST_F(DrawerTest, TheBackKeyClosesTheDrawerWithItsMoneyTooltipBeforeOfferingToLeave) {
    Start(10, [](BlimksPlayerData& record) { record.shopFTUEPopupShown = true; });
    AddPane(PaneTab::BLIMKS, 6);
    OpenOn("Blimks");
    ToolTipWatch tooShort("NotEnoughBlimkberriesText");
    Drawer().ShowNotEnoughCurrency(Vec2(0), "");
    RunFrames(1);
    // The tooltip is judged by its opacity, since that is what tells whether the player can see
    // it.
    const CanvasGroup* look = tooShort.tip->GetNode()->GetComponent<CanvasGroup>();
    ASSERT_NE(look, nullptr);
    EXPECT_GT(look->Alpha(), 0.5f);

    // The key closes the open drawer, and offers nothing else.
    PressKey(Key::Escape);
    RunFrames(3);
    EXPECT_FALSE(Drawer().IsPaneOpen());
    // The tooltip is gone within these three frames, while the drawer itself is still on its way
    // out.
    EXPECT_EQ(look->Alpha(), 0);
    ASSERT_TRUE(RunUntil([] { return Drawer().LastOpenedTab() == PaneTab::NONE; }, 3));
    EXPECT_EQ(NewPopupService::Instance()->ActivePopup(), nullptr);
    // With the drawer shut, it offers to leave.
    PressKey(Key::Escape);
    RunSeconds(1);
    const NewPopupService& popups = *NewPopupService::Instance();
    const PopupConfig* shown = popups.GetPopupConfig(popups.ActivePopup());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->key, "ExitPopup");
}

TEST_F(DrawerTest, ItemsThatGoToStorageFlyToWhereThePlayerWillFindThem) {
    Start(10);
    Node* button = Hud().GetNode()->Find("SafeArea/Right/Collection");
    // With the drawer shut its tabs are out of sight, so both targets are the HUD button that
    // opens it. Once it is open, each target is the tab itself.
    EXPECT_EQ(Drawer().DecorationsTab(), button);
    EXPECT_EQ(Drawer().BlimksTab(), button);
    OpenOn("Blimks");
    EXPECT_EQ(Drawer().DecorationsTab(), DrawerNode("Drawer/Tabs/Decorations"));
    EXPECT_EQ(Drawer().BlimksTab(), DrawerNode("Drawer/Tabs/Blimks"));
}

TEST_F(DrawerTest, TheCountersPunchTheirIconAndThenBounce) {
    Start(10);
    Hud().PlayCoinCollectAnim();
    const Animator& counter = *Hud().GetNode()->Find("SafeArea/Top/Coins")->GetComponent<Animator>();
    // One frame brings the animator into its first state. The next two are polled with a limit of
    // a second each, so the test holds the order of the states without tying itself to the exact
    // length of the clips.
    RunFrames(1);
    EXPECT_EQ(counter.StateName(), "Hit");
    EXPECT_TRUE(RunUntil([&] { return counter.StateName() == "Bounce"; }, 1));
    EXPECT_TRUE(RunUntil([&] { return counter.StateName() == "Rest"; }, 1));
}

TEST_F(DrawerTest, TheTutorialFlagsHoldTheDrawer) {
    Start(10);
    AddPane(PaneTab::BLIMKS, 3);
    // With the drawer empty, a forced lock keeps it shut.
    Drawer().ForceLockCloseTab = true;
    // The handlers are called directly here, so that the flags alone decide the outcome and not
    // whether a tab could be reached by a tap.
    Drawer().HandleBlimksTabClick();
    EXPECT_EQ(Drawer().LastOpenedTab(), PaneTab::NONE);
    Drawer().ForceLockCloseTab = false;

    // During the shop tutorial only the decorations tab works, and only when it is let through; nothing closes.
    Drawer().IsInShopFTUE = true;
    ToolTipWatch locked("DecorationTabLockedText");
    Drawer().HandleBlimksTabClick();
    Drawer().HandleDecorationsTabClick();
    EXPECT_EQ(Drawer().LastOpenedTab(), PaneTab::NONE);
    // The refusal is silent: the tooltip for a locked tab is not shown during the tutorial.
    EXPECT_EQ(locked.opened, 0);
    Drawer().OverrideShopFtueBool = true;
    Drawer().HandleDecorationsTabClick();
    ASSERT_TRUE(RunUntil([] { return !Drawer().IsPaneTransitioning(); }, 3));
    EXPECT_EQ(Drawer().LastOpenedTab(), PaneTab::DECORATION);
    // The tutorial flag is still set, so the close button has no effect even though the slide is
    // over and a second has passed.
    Tap(DrawerNode("Drawer/Close"));
    RunSeconds(1);
    EXPECT_TRUE(Drawer().IsPaneOpen());
}

// The index counts from zero and level 40 is reached at index 38, since the level works out as the
// index plus two. The two cases stand on either side of that border: 37 gives level 39 and stays
// shut, 38 gives 40 and opens.
struct WardrobeCase {
    int highestLevelCompletedIndex;
    bool opens;
};

class WardrobeGate : public DrawerTest, public testing::WithParamInterface<WardrobeCase> {};

TEST_P(WardrobeGate, OpensFromLevelFortyAndSaysSoBefore) {
    Start(GetParam().highestLevelCompletedIndex);
    AddPane(PaneTab::WARDROBE, 3);
    ToolTipWatch locked("DecorationTabLockedText");
    // OpenOn opens the drawer on Blimks and then taps the tab. A shut gate leaves the drawer where
    // it was and opens the tooltip once; an open one switches and opens none.
    OpenOn("Wardrobe");
    EXPECT_EQ(Drawer().LastOpenedTab() == PaneTab::WARDROBE, GetParam().opens);
    EXPECT_EQ(locked.opened, GetParam().opens ? 0 : 1);
    EXPECT_EQ(DrawerNode("Drawer/Tabs/Wardrobe/Lock")->IsActiveSelf(), !GetParam().opens);
    if (!GetParam().opens) {
        EXPECT_EQ(locked.text, "Beat level 40 to unlock");
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, WardrobeGate, testing::Values(WardrobeCase{37, false}, WardrobeCase{38, true}));

TEST_F(DrawerTest, BadgesCountRequestsUnseenDecorationsAndNewLocations) {
    Start(10, [](BlimksPlayerData& record) {
        record.shopFTUEPopupShown = true;
        record.blimkDecorRequests.clear();
        record.decorationsSeenInventory.clear();
        // More places seen than there are: no badge, not a negative one.
        record.locationsSeenInventory = {"villageLocation", "gymLocation", "a", "b", "c", "d", "e", "f", "g"};
    });
    // The counts are worked out afresh from the record, which is why the test calls this again
    // after it has changed the record by hand.
    Drawer().InitBadges();
    EXPECT_EQ(Drawer().BlimksBadgeCount, 0);
    EXPECT_FALSE(DrawerNode("Drawer/Tabs/Blimks/Badge")->IsActiveSelf());
    EXPECT_GT(Drawer().DecorationsBadgeCount, 0);
    EXPECT_TRUE(DrawerNode("Drawer/Tabs/Decorations/Badge")->IsActiveSelf());
    EXPECT_EQ(DrawerNode("Drawer/Tabs/Decorations/Badge/Label")->GetComponent<Text>()->PlainText(),
              std::to_string(Drawer().DecorationsBadgeCount));
    // Only the upper bound is held: a count of zero or below hides the badge, and its exact value
    // here does not matter.
    EXPECT_LE(Drawer().LocationsBadgeCount, 0);
    EXPECT_FALSE(DrawerNode("Drawer/Tabs/Locations/Badge")->IsActiveSelf());

    // A request that comes or goes counts at once.
    BlimksRequestService& requests = *BlimksRequestService::Instance();
    requests.AddBlimkDecorRequest("TovikBlimk", "VillageWellDecor", "villageLocation");
    EXPECT_EQ(Drawer().BlimksBadgeCount, 1);
    EXPECT_TRUE(DrawerNode("Drawer/Tabs/Blimks/Badge")->IsActiveSelf());
    requests.RemoveBlimkDecorRequest("TovikBlimk");
    EXPECT_EQ(Drawer().BlimksBadgeCount, 0);
    EXPECT_FALSE(DrawerNode("Drawer/Tabs/Blimks/Badge")->IsActiveSelf());

    // Seen, they no longer count; without the shop tutorial the badge stays hidden whatever the count.
    const int unseen = Drawer().DecorationsBadgeCount;
    // The last unlocked entry has to be a decoration that was counted as unseen, otherwise the
    // count would not fall by exactly one.
    BlimksSaveService::Record().decorationsSeenInventory.push_back(BlimksSaveService::Record().unlockedNPCs.back());
    Drawer().InitBadges();
    EXPECT_EQ(Drawer().DecorationsBadgeCount, unseen - 1);
    BlimksSaveService::Record().shopFTUEPopupShown = false;
    Drawer().InitBadges();
    EXPECT_FALSE(DrawerNode("Drawer/Tabs/Decorations/Badge")->IsActiveSelf());
}

TEST_F(DrawerTest, ALongListKeepsCellsOnlyForTheRowsInViewWhileItIsFlung) {
    Start(10);
    ListPane& pane = AddPane(PaneTab::BLIMKS, 200);
    OpenOn("Blimks");
    RunFrames(2);
    PaneScroller& scroller = *pane.Scroller();
    // Taken before the drag, as the measure of how many cells one view needs. The limit of 20
    // against 200 rows shows that cells are not made for the whole list.
    const int inView = static_cast<int>(pane.grid.Cells().size());
    EXPECT_GT(inView, 0);
    EXPECT_LT(inView, 20);
    Drag(scroller.GetNode(), {0, 900}, 4);
    RunSeconds(2);
    // The finger moved the list by 900, so anything more is the fling carrying on after the
    // release.
    EXPECT_GT(scroller.View()->Content()->AnchoredPosition().y, 900);
    // Every cell shows the row whose rectangle it stands in, and none is made beyond what the view holds.
    const Rect visible = scroller.VisibleContentRect();
    for (const auto& [index, cell] : pane.grid.Cells()) {
        EXPECT_TRUE(pane.grid.ContentRect(index).Overlaps(visible)) << index;
        // A cell that goes out of view is erased from the pane's map and entered again when it is
        // refilled, so a missing entry or an old index here would mean a cell was reused without a
        // new fill.
        EXPECT_EQ(pane.filled.at(cell.Get()), index);
        EXPECT_EQ(cell->NpcData()->id, pane.rows[static_cast<std::size_t>(index)]->decorationId);
    }
    // The lowest index still holding a cell is past the first rows, so the cells from the top of
    // the list were given back.
    EXPECT_GT(pane.grid.Cells().begin()->first, 6);
    // Counts the cells made over the whole fling, not those in use now. Beyond the first view's
    // cells at most six may be new; the others must have been reused.
    EXPECT_LE(scroller.MadeCount(), inView + 6);
}

TEST_F(DrawerTest, ThePagesOfEveryLocationsThumbnailsComeWhileTheDrawerOpensAndGoWithIt) {
    Start(10);
    // Frames drawn as in a window, so that there is something to load ahead of.
    const auto drawnFrames = [this](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Rendering::DrawOffscreen();
            RunFrames(1);
        }
        // One more draw after the last step, so that what that step changed has been drawn too.
        Rendering::DrawOffscreen();
    };
    drawnFrames(1);
    OpenOn("Decorations");
    drawnFrames(2);
    // The limit of 200 keeps a page that never arrives from hanging the test; the checks below
    // then fail instead.
    for (int frame = 0; frame < 200 && Rendering::PagesLoading() > 0; ++frame) {
        drawnFrames(1);
    }
    std::vector<DecorationItemsLocationGroupView*> groups = Scenes::FindComponents<DecorationItemsLocationGroupView>();
    // A location whose rows are all below the view has its pages there before a fling reaches it.
    const auto unseen = std::ranges::count_if(groups, [](const DecorationItemsLocationGroupView* group) {
        // A grid with rows but no cells has been laid out entirely outside the view, which is the
        // case this test is about. The check that at least one exists keeps the loop below from
        // passing without having tried it.
        return group->Grid().Count() > 0 && group->Grid().Cells().empty();
    });
    EXPECT_GT(unseen, 0);
    for (const DecorationItemsLocationGroupView* group : groups) {
        const PaneCellGrid& grid = group->Grid();
        if (grid.Count() > 0) {
            EXPECT_FALSE(grid.PicturesAhead().empty()) << group->GetLocationId();
            // Prefetch reports how many pages are still to come, so zero means that the pictures
            // were already there when asked for.
            EXPECT_EQ(Rendering::Prefetch(grid.PicturesAhead()), 0U) << group->GetLocationId();
        }
    }
    Tap(DrawerNode("Drawer/Tabs/Decorations"));
    ASSERT_TRUE(RunUntil([] { return Drawer().GetNode()->GetComponent<Animator>()->StateName() == "IdleOut"; }, 3));
    RunFrames(3);
    // The groups are looked up again, since the list from before the closing may no longer match
    // the scene.
    for (const DecorationItemsLocationGroupView* group : Scenes::FindComponents<DecorationItemsLocationGroupView>()) {
        EXPECT_TRUE(group->Grid().PicturesAhead().empty()) << group->GetLocationId();
    }
}

TEST_F(DrawerTest, WhereFramesAreDrawnTheDrawerRisesOnlyOnceThePicturesOfItsCellsHaveCome) {
    Start(10);
    ListPane& list = AddPane(PaneTab::BLIMKS, 200);
    // Each frame finds done what the one before began to load, so that the pictures come in as many frames however
    // fast or busy the machine.
    const auto drawn = [] {
        Rendering::DrawOffscreen();
        Rendering::AwaitLoading();
    };
    const auto run = [&] {
        RunFrames(1);
        drawn();
    };
    drawn();
    // The tap is taken apart into press and release, so that a frame is drawn and its loading
    // finished between the two.
    Press(CenterOf(Hud().GetNode()->Find("SafeArea/Right/Collection")));
    drawn();
    Release();
    drawn();
    const Node* drawer = DrawerNode("Drawer");
    const PaneScroller& scroller = *list.Scroller();
    // The resting place out of sight. The first frame in which the drawer's position differs from
    // it is the one in which the rise began.
    const Vec2 below = drawer->Position();
    // Below the screen its cells are made a few a frame; all that it shows, and the thumbnails that they load once on
    // the screen, must have come before it rises.
    const auto missing = [&] {
        // Three things add up: pictures of the pane, thumbnails of the cells in view, and one more
        // while cells are still to be made. The last is needed because a cell that does not exist
        // yet cannot report a missing picture. Zero means that everything the view shows is there.
        return Rendering::Prefetch(*list.GetNode()) + Rendering::Prefetch(scroller.ThumbnailsInView()) +
               (scroller.IsWhole() ? 0 : 1);
    };
    int mostMadeInAFrame = 0;
    // Minus one stands for a frame that has not been seen, so the checks after the loop also fail
    // if nothing was ever missing or the drawer never rose.
    int lastMissing = -1;
    int firstRisen = -1;
    for (int frame = 0; frame < 120 && Drawer().GetNode()->GetComponent<Animator>()->StateName() != "IdleIn"; ++frame) {
        // Read before the frame runs, so that the difference afterwards is what this one frame
        // made. It is compared only until the drawer rises, because the limit per frame holds only
        // out of sight.
        const int made = scroller.MadeCount();
        run();
        if (firstRisen < 0) {
            mostMadeInAFrame = std::max(mostMadeInAFrame, scroller.MadeCount() - made);
        }
        if (missing() > 0) {
            lastMissing = frame;
        }
        if (firstRisen < 0 && drawer->Position() != below) {
            firstRisen = frame;
            EXPECT_TRUE(scroller.IsWhole());
        }
    }
    // Something must have been missing at first, otherwise the order of loading and rising would
    // not have been put to the test.
    EXPECT_GE(lastMissing, 0);
    EXPECT_GT(firstRisen, lastMissing);
    // The frame after it saw them all, the slide goes on; the frame after that it moves.
    EXPECT_LE(firstRisen, lastMissing + 3);
    EXPECT_EQ(Drawer().GetNode()->GetComponent<Animator>()->StateName(), "IdleIn");
    EXPECT_LE(mostMadeInAFrame, PaneScroller::MadeOutOfSightPerFrame);
    // The list needs more cells than one frame may make out of sight, so the limit has really
    // spread the work over several frames.
    EXPECT_GT(static_cast<int>(list.grid.Cells().size()), PaneScroller::MadeOutOfSightPerFrame);
    // In sight the cells of a fling come at once.
    Drag(scroller.GetNode(), {0, 900}, 4);
    for (int frame = 0; frame < 30; ++frame) {
        run();
        // Checked after every frame of the fling: once the drawer is in sight, no frame may leave
        // a gap where a cell should be.
        EXPECT_TRUE(scroller.IsWhole()) << frame;
    }
}

TEST_F(DrawerTest, PlacingFliesTheItemToAFreeTileAndPaysItsBonusOnce) {
    Start(10, [](BlimksPlayerData& record) {
        record.placematPositions.npcs.emplace_back("VillageMushroomsDecorAAAAAAAAAA", "VillageMushroomsDecor",
                                                   LocationIds::Inventory, int2::zero, true);
    });
    ListPane& pane = AddPane(PaneTab::BLIMKS, 3);
    OpenOn("Blimks");
    const int coins = BlimksSaveService::Record().GetCoins();
    std::vector<std::string> built;
    // The event is static and outlives the test, while the listener writes to a local vector. It
    // is registered under the pane so that the last line can remove it again.
    CollectionPanesController::OnDecorationBuild.Add(&pane, [&](std::string id, bool) { built.push_back(id); });
    Drawer().OnNpcPlaceEvent({0, 0}, "VillageMushroomsDecor");
    // A second request while it flies closes nothing more and flies nothing.
    Drawer().OnNpcPlaceEvent({0, 0}, "VillageMushroomsDecor");
    EXPECT_TRUE(Drawer().IsNpcBeingPlaced());
    ASSERT_TRUE(RunUntil([] { return !Drawer().IsNpcBeingPlaced(); }, 5));
    // Placements are found by their unique id, while the requests to place name the kind of
    // decoration. The stored copy is the one that must have moved.
    const std::optional<NpcPlacematData> placed = Placemat().GetPlacematData("VillageMushroomsDecorAAAAAAAAAA");
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->location, BlimksSaveService::Record().CurrentCollectionLocationId);
    EXPECT_TRUE(placed->wasRefunded);
    // Two requests were made but the bonus of 5 is paid once, and the list of built items likewise
    // holds one entry.
    EXPECT_EQ(BlimksSaveService::Record().GetCoins(), coins + 5);
    EXPECT_EQ(built, std::vector<std::string>{"VillageMushroomsDecor"});
    EXPECT_TRUE(Hud().IsScrollEnabled());

    // Stored and placed again, it pays nothing.
    Placemat().SetNpcLocationInData("VillageMushroomsDecorAAAAAAAAAA", LocationIds::Inventory, int2::zero);
    // Here the caller chooses the tile, where the earlier request left the choice to the drawer,
    // so the exact position can be checked.
    Drawer().PlaceNpc("VillageMushroomsDecor", {30, 10});
    ASSERT_TRUE(RunUntil([] { return !Drawer().IsNpcBeingPlaced(); }, 5));
    EXPECT_EQ(Placemat().GetPlacematData("VillageMushroomsDecorAAAAAAAAAA")->tilePosition, int2(30, 10));
    // The total is still only 5 above the start: the placement remembers that its bonus was paid,
    // and going through storage does not reset that.
    EXPECT_EQ(BlimksSaveService::Record().GetCoins(), coins + 5);
    CollectionPanesController::OnDecorationBuild.RemoveAll(&pane);
}

TEST_F(DrawerTest, TheVillageOpensOnWhatIsBuiltClearOfTheSideColumns) {
    struct Case {
        const char* name;
        int2 firstHouse;
        std::optional<int2> blueHouse;
    };
    for (const Case& each : {Case{"a new village, its first house on the right", {33, 23}, std::nullopt},
                             Case{"two houses on the left", {3, 19}, int2(9, 19)}}) {
        SCOPED_TRACE(each.name);
        // Every pass boots the village again, so a case does not inherit the record or the camera
        // of the one before.
        Start(10, [&](BlimksPlayerData& record) {
            for (NpcPlacematData& placement : record.placematPositions.npcs) {
                // The record begins with this house already placed, so the case moves it and does
                // not add another.
                if (placement.uniqueNpcId == NpcPlacematData::StartingHouseId) {
                    placement.tilePosition = each.firstHouse;
                }
            }
            if (each.blueHouse) {
                record.placematPositions.npcs.emplace_back("BlimkHouseBlueDecorAAAAAAAAAA", "BlimkHouseBlueDecor",
                                                           LocationIds::Village, *each.blueHouse, true);
            }
        });
        for (const NpcPlacematData& placement : BlimksSaveService::Record().placematPositions.npcs) {
            // Only decorations are held to the margins; a character may stand anywhere.
            if (BlimkDatabase::Instance()->GetNpcType(placement.npcId) != NpcType::DECORATION) {
                continue;
            }
            const float x =
                Camera::Main()->WorldToViewport(Placemat().GetWorldCenterPosition(placement.tilePosition, {5, 4})).x;
            // Viewport x goes from 0 at the left edge to 1 at the right, so the same margin is
            // kept on both sides.
            EXPECT_GE(x, CollectionPanesController::LandingMargin) << placement.npcId;
            EXPECT_LE(x, 1 - CollectionPanesController::LandingMargin) << placement.npcId;
        }
    }
}

TEST_F(DrawerTest, EveryLocationOpensOnItsLandmarksClearOfTheSideColumns) {
    // A landmark bought in the drawer lands on its catalogue tile; those of the other locations stood from the grid's
    // left to its right, behind the HUD's columns.
    for (const char* location :
         {"winterLocation", "gymLocation", "beachLocation", "jungleLocation", "theatreLocation", "moonLocation"}) {
        SCOPED_TRACE(location);
        std::vector<std::string> landmarks;
        Start(120, [&](BlimksPlayerData& record) {
            const auto set = LocationManager::Instance()->GetLocationDecorationSet(location);
            // An assertion inside this lambda leaves only the lambda. The current location is then
            // not set, and the check of LocationId after Start ends the test.
            ASSERT_TRUE(set);
            // Kept outside the lambda, because the checks need the same ids after the scene has
            // loaded.
            landmarks = set->mandatoryDecorations;
            for (const std::string& id : landmarks) {
                record.placematPositions.npcs.emplace_back(
                    id + "AAAAAAAAAA", id, location,
                    BlimkDatabase::Instance()->TryGetBasePlaceableData(id)->defaultTilePosition, true);
            }
            record.CurrentCollectionLocationId = location;
        });
        ASSERT_EQ(Placemat().LocationId(), location);
        for (const std::string& id : landmarks) {
            // The middle depends on the item's size as well as on its tile, so each landmark is
            // measured with its own size from the catalogue.
            const BasePlaceableData& data = *BlimkDatabase::Instance()->TryGetBasePlaceableData(id);
            const float x =
                Camera::Main()
                    ->WorldToViewport(Placemat().GetWorldCenterPosition(data.defaultTilePosition, data.tileSize))
                    .x;
            EXPECT_GE(x, CollectionPanesController::LandingMargin) << id;
            EXPECT_LE(x, 1 - CollectionPanesController::LandingMargin) << id;
        }
    }
}

TEST_F(DrawerTest, AnItemThatHasLandedIsPlacedOnTheNextFrame) {
    Start(10, [](BlimksPlayerData& record) {
        record.placematPositions.npcs.emplace_back("VillageMushroomsDecorAAAAAAAAAA", "VillageMushroomsDecor",
                                                   LocationIds::Inventory, int2::zero, true);
    });
    const int2 tile(30, 10);
    // Worked out from tile and size in the same local space as the figures' positions, so that the
    // two can be compared directly.
    const Vec2 landing = Placemat().GetLocalCenterPositionFromTilePosition(
        tile, BlimkDatabase::Instance()->TryGetBasePlaceableData("VillageMushroomsDecor")->tileSize);
    Drawer().PlaceNpc("VillageMushroomsDecor", tile);
    // The flight ends on the tile's middle, where the figure stands the frame it lands.
    ASSERT_TRUE(RunUntil(
        [&] {
            // Exact equality is meant: the flight ends on precisely this value, and a near match
            // would also catch the frame before landing.
            return std::ranges::any_of(Scenes::FindComponents<CollectNpcAnimController>(), [&](const auto* figure) {
                return figure->GetNode()->LocalPosition() == landing;
            });
        },
        5));
    EXPECT_TRUE(Drawer().IsNpcBeingPlaced());
    // On the frame of landing the figure is at the tile but the record still has the item in
    // storage. The handover follows one frame later, and code that reads the record between the
    // two sees the old place.
    EXPECT_EQ(Placemat().GetPlacematData("VillageMushroomsDecorAAAAAAAAAA")->location, LocationIds::Inventory);
    RunFrames(1);
    EXPECT_FALSE(Drawer().IsNpcBeingPlaced());
    EXPECT_EQ(Placemat().GetPlacematData("VillageMushroomsDecorAAAAAAAAAA")->tilePosition, tile);
}

TEST_F(DrawerTest, AnItemFlyingToItsOwnTileOutOfViewBringsTheTileIntoView) {
    Start(10, [](BlimksPlayerData& record) {
        record.placematPositions.npcs.emplace_back("BlimkHouseBlueDecorAAAAAAAAAA", "BlimkHouseBlueDecor",
                                                   LocationIds::Inventory, int2::zero, true);
    });
    // Asks the camera and the figure anew on every call, since both may have moved.
    const auto viewportX = [] {
        return Camera::Main()->WorldToViewport(Placemat().GetNpcWorldPos("BlimkHouseBlueDecorAAAAAAAAAA")).x;
    };
    // The village turned to its left-hand side, far from the house's own tile on the right.
    Placemat().PanTo(Camera::Main()->ViewportToWorld(Vec2(-3, 0.5f)));
    RunSeconds(1.5f);
    // The precondition of the test: the house's own tile has to be beyond the right margin,
    // otherwise staying still would pass as well.
    ASSERT_GT(Camera::Main()->WorldToViewport(Placemat().GetWorldCenterPosition({27, 23}, {5, 4})).x,
              1 - CollectionPanesController::LandingMargin);
    Drawer().OnNpcPlaceEvent({0, 0}, "BlimkHouseBlueDecor");
    ASSERT_TRUE(RunUntil([] { return !Drawer().IsNpcBeingPlaced(); }, 5));
    // Gives the camera time to come to rest before the position is measured.
    RunSeconds(0.5f);
    EXPECT_EQ(Placemat().GetPlacematData("BlimkHouseBlueDecorAAAAAAAAAA")->tilePosition, int2(27, 23));
    EXPECT_GE(viewportX(), CollectionPanesController::LandingMargin);
    EXPECT_LE(viewportX(), 1 - CollectionPanesController::LandingMargin);
}

TEST_F(DrawerTest, AFigureThatFindsNoPlacementDoesNotStayBehind) {
    Start(10);
    // A decoration with no stored copy: it flies, but nothing takes it over.
    Drawer().PlaceNpc("VillageFernsDecor", {20, 10});
    ASSERT_TRUE(RunUntil([] { return !Drawer().IsNpcBeingPlaced(); }, 5));
    RunFrames(2);
    const int figures = static_cast<int>(Scenes::FindComponents<CollectNpcAnimController>().size());
    // Every figure in the scene has to belong to a placement. One more figure than view models
    // would be the one that flew and was not taken over.
    EXPECT_EQ(figures, static_cast<int>(Placemat().NpcViewModels().size()));
    EXPECT_FALSE(Placemat().GetPlacematData("VillageFernsDecor"));
}

TEST_F(DrawerTest, TheSixtiethItemFitsAndTheSixtyFirstIsRefused) {
    Start(10, [](BlimksPlayerData& record) {
        FillLocation(record, 59);
        // The character that the pane has just bought into the location, as the sixtieth.
        record.placematPositions.npcs.emplace_back("SprigBlimk", "SprigBlimk", record.CurrentCollectionLocationId,
                                                   int2(36, 24));
    });
    ToolTipWatch noSpace("MaxBlimkText");
    // The character already stands in the location as the sixtieth, so it must not be counted once
    // more against the limit.
    EXPECT_TRUE(Drawer().HasRoomFor("SprigBlimk"));
    Drawer().OnNpcPlaceEvent({0, 0}, "SprigBlimk");
    EXPECT_EQ(noSpace.opened, 0);
    ASSERT_TRUE(RunUntil([] { return !Drawer().IsNpcBeingPlaced(); }, 5));
    // Placing it left the count at 60: 59 from the filling and the one character, which was moved
    // and not added again.
    EXPECT_EQ(Placemat().GetNpcsCountOnGrid(), 60);

    // Now full: a stored decoration cannot come out.
    BlimksSaveService::Record().placematPositions.npcs.emplace_back("VillageFernsDecorBBBBBBBBBB", "VillageFernsDecor",
                                                                    LocationIds::Inventory, int2::zero);
    Drawer().OnNpcPlaceEvent({0, 0}, "VillageFernsDecor");
    // The count was 0 after the character's placing, so this opening belongs to the refused
    // decoration alone.
    EXPECT_EQ(noSpace.opened, 1);
    EXPECT_EQ(noSpace.text, "This place is full. Store something to make room.");
    EXPECT_FALSE(Drawer().IsNpcBeingPlaced());
}

} // namespace
} // namespace Vektal

namespace Vektal {
namespace {

/// Cells of the drawer, filled in its body while it is open.
class ItemCellTest : public DrawerTest {
protected:
    void SetUp() override {
        DrawerTest::SetUp();
        Start(10, [](BlimksPlayerData& record) { record.shopFTUEPopupShown = true; });
        // The pane has no rows of its own, so the cells under test are those that Cell asks for.
        // It has to be in place before the drawer opens on its tab.
        m_pane = &AddPane(PaneTab::BLIMKS, 0);
        OpenOn("Blimks");
    }

    NpcItemView& Cell(int index = 0) {
        // Cells are made up to the index asked for and then kept, so Cell(2) on an empty list
        // makes three, and asking again returns the same cell with what it was last filled with.
        while (static_cast<int>(m_cells.size()) <= index) {
            NpcItemView* cell = m_pane->Scroller()->GetOrInstantiateItemView(m_pane->Scroller()->Content());
            m_cells.emplace_back(cell);
        }
        return *m_cells[static_cast<std::size_t>(index)];
    }
    // Reads the node's own flag, so a part can count as shown while a parent hides it. The path
    // has to exist in the cell.
    static bool Shown(NpcItemView& cell, std::string_view path) { return cell.GetNode()->Find(path)->IsActiveSelf(); }
    static std::string TextOf(NpcItemView& cell, std::string_view path) {
        return cell.GetNode()->Find(path)->GetComponent<Text>()->PlainText();
    }
    // Everything not set here stays at its default, and each test switches on what it needs. The
    // id has to be one of the catalogue's decorations, because the result of the lookup goes into
    // the row as it comes.
    static DecorationItemRow Row(const char* id) {
        auto row = std::make_shared<DecorationItemData>();
        row->decorationId = id;
        row->decorationData = BlimkDatabase::Instance()->TryGetDecorationData(id);
        row->isSeenByPlayer = true;
        return row;
    }

private:
    ListPane* m_pane = nullptr;
    std::vector<Ref<NpcItemView>> m_cells;
};

TEST_F(ItemCellTest, EveryFillSetsTheWholeLook) {
    // One cell goes through all the fills, so each of them also has to take away what the one
    // before had shown.
    NpcItemView& cell = Cell();
    // Not available: coming soon, whatever else the row says.
    DecorationItemRow row = Row("VillageFootbridgeDecor");
    row->isAvailable = false;
    row->isBuyable = row->isUnlocked = true;
    row->npcItemPrice = 300;
    cell.SetData(row, NpcType::DECORATION, nullptr, false, false);
    EXPECT_TRUE(Shown(cell, "Frame/ComingSoon"));
    EXPECT_EQ(TextOf(cell, "Frame/Unavailable"), "Coming soon");
    EXPECT_FALSE(Shown(cell, "Buy"));

    // Locked at level 12: the level, not the locked word.
    row = Row("VillageFootbridgeDecor");
    row->unlockLevel = 12;
    cell.SetData(row, NpcType::DECORATION, nullptr, false, false);
    EXPECT_FALSE(Shown(cell, "Frame/ComingSoon"));
    EXPECT_EQ(TextOf(cell, "Frame/Unavailable"), "Level 12");
    EXPECT_FALSE(Shown(cell, "Frame/LockedLabel"));
    EXPECT_FALSE(Shown(cell, "Buy"));
    // Without a level to name, the cell falls back to the general locked label, and the two texts
    // do not show together.
    row->unlockLevel = 0;
    cell.SetData(row, NpcType::DECORATION, nullptr, false, false);
    EXPECT_TRUE(Shown(cell, "Frame/LockedLabel"));
    EXPECT_FALSE(Shown(cell, "Frame/Unavailable"));

    // Two stored and buyable: place, buy again at its price, and the count.
    row = Row("VillageFootbridgeDecor");
    row->isStored = row->isUnlocked = row->isBuyable = true;
    row->quantityStored = 2;
    row->npcItemPrice = 250;
    cell.SetData(row, NpcType::DECORATION, nullptr, false, false);
    EXPECT_TRUE(Shown(cell, "Place"));
    EXPECT_TRUE(Shown(cell, "Buy"));
    EXPECT_EQ(TextOf(cell, "Frame/Quantity"), "x2");
    EXPECT_EQ(TextOf(cell, "Title"), "Footbridge");
    // Two calls raise the count only once, from x2 to x3, so the calls do not add up within one
    // fill.
    cell.IncrementQuanity();
    cell.IncrementQuanity();
    EXPECT_EQ(TextOf(cell, "Frame/Quantity"), "x3");
    // The two share the cell's foot, the buy button with this fill's price.
    const Node* place = cell.GetNode()->Find("Place");
    const Node* buy = cell.GetNode()->Find("Buy");
    EXPECT_EQ(TextOf(cell, "Buy/Label"), "250");
    // Positions are those of the middles, so half the width gives the edges: the right edge of the
    // place button may touch the left edge of the buy button but not pass it.
    EXPECT_LE(place->AnchoredPosition().x + place->Size().x / 2, buy->AnchoredPosition().x - buy->Size().x / 2);
    // 270 is the width the buy button has when it stands alone, as the last fill shows, so the two
    // together may take no more than that.
    EXPECT_LE(place->Size().x + buy->Size().x, 270);

    // Nothing stored: no count and no place button, and the buy button has the whole foot again.
    row->isStored = false;
    row->quantityStored = 0;
    row->npcItemPrice = 300;
    cell.SetData(row, NpcType::DECORATION, nullptr, false, false);
    EXPECT_FALSE(Shown(cell, "Place"));
    EXPECT_FALSE(Shown(cell, "Frame/Quantity"));
    EXPECT_EQ(TextOf(cell, "Buy/Label"), "300");
    EXPECT_EQ(buy->Size().x, 270);
    EXPECT_EQ(buy->AnchoredPosition().x, 0);
}

TEST_F(ItemCellTest, AnOwnedCharacterIsNeverOfferedAgain) {
    BlimksSaveService::Record().unlockedNPCs.push_back("SprigBlimk");
    const BlimkData& sprig = *BlimkDatabase::Instance()->TryGetBlimkData("SprigBlimk");
    NpcItemView& cell = Cell();
    cell.SetData(BlimksItemData{"SprigBlimk", true, false, &sprig, true}, sprig, NpcType::BLIMK, nullptr, sprig.price,
                 false, true, true, false, true, false, true);
    EXPECT_FALSE(Shown(cell, "Buy"));
    EXPECT_FALSE(Shown(cell, "BuyAgain"));
    // One that is not owned yet shows its price on the pink card.
    BlimksSaveService::Record().unlockedNPCs.pop_back();
    // The fill says the same as the record, which no longer lists the character. Both are changed
    // together, so the test does not tell which of them hides the button.
    cell.SetData(BlimksItemData{"SprigBlimk", false, false, &sprig, true}, sprig, NpcType::BLIMK, nullptr, sprig.price,
                 false, false, true, false, true, false, true);
    EXPECT_TRUE(Shown(cell, "Buy"));
    EXPECT_EQ(TextOf(cell, "Buy/Label"), "250");
    EXPECT_TRUE(Shown(cell, "Frame/Pink"));
}

TEST_F(ItemCellTest, AThumbnailBelongsToTheFillThatAskedForIt) {
    NpcItemView& cell = Cell();
    DecorationItemRow first = Row("VillageFootbridgeDecor");
    first->isUnlocked = first->isBuyable = true;
    cell.SetData(first, NpcType::DECORATION, nullptr, false, false);
    // This picture has to be there after one frame, so that the second fill replaces a finished
    // thumbnail and has to bring its own.
    RunFrames(1);
    EXPECT_TRUE(cell.IsThumbnailLoaded());
    // Refilled before its picture could come: what comes is the new item's.
    DecorationItemRow second = Row("VillageWellDecor");
    second->isUnlocked = second->isBuyable = true;
    cell.SetData(second, NpcType::DECORATION, nullptr, false, false);
    RunFrames(5);
    const Image* picture = cell.GetNode()->Find("Frame/Thumbnail/Picture")->GetComponent<Image>();
    // The expected picture comes from the loader that the game uses, so the test does not depend
    // on where the thumbnails are kept.
    EXPECT_EQ(picture->GetSprite().Id(),
              CollectionNpcGraphicLoader::GetDecorationThumbnailSprite("VillageWellDecor").Result().Id());
}

TEST_F(ItemCellTest, BuyingIsRefusedInAFullLocationAndGoingToACharacterCountsOncePerFiftyFrames) {
    NpcItemView& cell = Cell();
    DecorationItemRow row = Row("VillageFootbridgeDecor");
    row->isUnlocked = row->isBuyable = true;
    row->npcItemPrice = 300;
    cell.SetData(row, NpcType::DECORATION, nullptr, false, false);
    int buys = 0;
    int presses = 0;
    // Two events tell the press from the purchase: in a full location the press is still reported,
    // but the purchase is not.
    cell.BuyButtonClickedEvent.Add(&cell, [&](NpcItemView*, DecorationItemRow) { ++buys; });
    cell.BuyButtonPressedEvent.Add(&cell, [&] { ++presses; });
    // The location is filled after the cell has been, so the refusal has to come from the state at
    // the moment of the press and not from that of the fill.
    FillLocation(BlimksSaveService::Record(), 60);
    ToolTipWatch noSpace("MaxBlimkText");
    Tap(cell.GetNode()->Find("Buy"));
    RunFrames(1);
    EXPECT_EQ(buys, 0);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(noSpace.opened, 1);

    // Two characters that stand in storage: only the first press of the two acts.
    const BlimkData& sprig = *BlimkDatabase::Instance()->TryGetBlimkData("SprigBlimk");
    const BlimkData& brusk = *BlimkDatabase::Instance()->TryGetBlimkData("BruskBlimk");
    BlimksSaveService::Record().placematPositions.npcs.emplace_back("SprigBlimk", "SprigBlimk", LocationIds::Inventory,
                                                                    int2::zero);
    BlimksSaveService::Record().placematPositions.npcs.emplace_back("BruskBlimk", "BruskBlimk", LocationIds::Inventory,
                                                                    int2::zero);
    std::vector<std::string> changes;
    // Cell 0 still holds the decoration, so the characters take cells 1 and 2. The listeners write
    // to changes, which lives to the end of the test.
    for (auto [index, data] : {std::pair{1, &sprig}, std::pair{2, &brusk}}) {
        NpcItemView& blimk = Cell(index);
        blimk.SetData(BlimksItemData{data->id, true, true, data, true}, *data, NpcType::BLIMK, nullptr, 0, true, true,
                      false, false, true, false, true);
        blimk.ChangeLocationEvent.Add(&blimk, [&](std::string location) { changes.push_back(location); });
    }
    // More than fifty frames go by first, so that nothing from before can hold back the first
    // press that counts.
    RunFrames(60);
    const std::string before = BlimksSaveService::Record().CurrentCollectionLocationId;
    // The click is invoked on the button itself, so the result does not depend on where the cells
    // lie on the screen.
    Cell(1).GetNode()->Find("Frame/Thumbnail")->GetComponent<Button>()->ClickEvent.Invoke();
    RunFrames(10);
    Cell(2).GetNode()->Find("Frame/Thumbnail")->GetComponent<Button>()->ClickEvent.Invoke();
    // The second press came ten frames after the first and was dropped, although it was on another
    // cell: the pause is shared between cells.
    EXPECT_EQ(changes, std::vector<std::string>{LocationIds::Inventory});
    // Storage is reported as the character's place, but it does not become the location that the
    // player is in.
    EXPECT_EQ(BlimksSaveService::Record().CurrentCollectionLocationId, before);
    // With the ten frames from before this makes sixty since the press that acted, more than the
    // fifty that have to pass.
    RunFrames(50);
    Cell(2).GetNode()->Find("Frame/Thumbnail")->GetComponent<Button>()->ClickEvent.Invoke();
    EXPECT_EQ(changes.size(), 2U);
}

class PaneScrollerTest : public UiTest {};

TEST_F(PaneScrollerTest, CentresARectangleAThirdDownTheViewHeldToTheEnds) {
    Node* root = BuildUi(R"(
List:
  size: [900, 600]
  HitArea: {}
  Mask: {}
  ScrollView: { content: Content }
  PaneScroller: { m_scrollView: . }
  children:
    Content: { anchor: stretch-top, pivot: [0.5, 1], size: [0, 1800] }
)");
    RunFrames(1);
    const PaneScroller& scroller = *root->Find("List")->GetComponent<PaneScroller>();
    struct Case {
        float top;
        float expected;
    };
    for (const Case& test : {Case{-100, 0.879f}, Case{-5000, 0}, Case{400, 1}}) {
        // The content can travel 1800 - 600 = 1200; 1 is its top and 0 its end. A top edge of -100
        // is 100 down, the offset of -245 makes that 345, and a third of the view, 200, comes off:
        // 145, so 1 - 145 / 1200 = 0.879. For -5000 the result would be beyond the end and is held
        // to 0; for 400 it would be above the top and is held to 1.
        EXPECT_NEAR(scroller.CenterTarget({{0, test.top - 300}, {300, test.top}}, -245), test.expected, 0.001f)
            << test.top;
    }
}

} // namespace
} // namespace Vektal

namespace Vektal {
namespace {

class TestPages;

/// A location's block as the decorations pane's own does it: the location's rows in a grid, the focus among them.
class TestGroup : public DecorationLocationGroup {
public:
    static void Describe(Fields<TestGroup>& /*fields*/) {}

    void SetData(CollectionPane& pane, StateGraph* /*fsm*/, ScrollView* /*scrollView*/, const std::string& /*themeId*/,
                 const std::string& focusDecorationId, bool /*isFtue*/, const std::string& locationId,
                 bool mandatory) override;
    [[nodiscard]] const std::string& GetLocationId() const override { return m_location; }
    // Not a plain getter: a fixed position moves the focus to the first row, and it stays there
    // for the data and the view asked for later. Without rows or focus the rectangle is empty.
    [[nodiscard]] Rect GetFocusItemRect(bool fixedPosition) override {
        if (fixedPosition && m_grid.Count() > 0) {
            m_focus = 0;
        }
        return m_focus >= 0 ? m_grid.ContentRect(m_focus) : Rect{};
    }
    // Null when nothing is in focus, as when the decoration asked for is not in this block.
    [[nodiscard]] DecorationItemRow GetFocusItemData() const override {
        return m_focus >= 0 ? m_rows[static_cast<std::size_t>(m_focus)] : nullptr;
    }
    [[nodiscard]] NpcItemView* GetFocusItemView() const override {
        return m_focus >= 0 ? m_grid.CellAt(m_focus) : nullptr;
    }
    void RemoveAllDecorations() override { m_grid.Detach(); }
    // Drops the focus altogether, so that afterwards the data and the view in focus are null.
    void RemoveRecentlyUnlockedFlag() override { m_focus = -1; }

private:
    std::string m_location;
    std::vector<DecorationItemRow> m_rows;
    // An index into m_rows, or -1 for none.
    int m_focus = -1;
    PaneCellGrid m_grid;
};

/// The decorations pane's pages over the catalogue's own decorations, each row as buyable, without the purchases.
class TestPages : public DecorationsPanePages {
public:
    // Takes over the fields that the base describes, so that the prefab text can set the themes,
    // the templates and the pager on this class.
    static void Describe(Fields<TestPages>& fields) { fields.Base<DecorationsPanePages>(); }

    int detailsOpened = 0;
    std::string detailOf;

    void ShowPane(const PaneContext& context) override {
        // The lists are built anew on each showing. Decorations are grouped by the location that
        // unlocks them and keep the catalogue's order within a group.
        m_lists.clear();
        for (const DecorationData& decoration : context.catalogue->GetAllDecorations()) {
            auto row = std::make_shared<DecorationItemData>();
            row->decorationId = decoration.id;
            row->decorationData = &decoration;
            row->isUnlocked = row->isBuyable = true;
            row->npcItemPrice = decoration.price;
            m_lists[decoration.npcUnlockLocation].push_back(row);
        }
        SetCollectionFsm(context.collectionFsm);
        // Starts last, because the base asks for the lists through the overrides below as it
        // builds its pages.
        StartDisplay();
    }

    // The blocks are not derived from this class, so this is their public way to the protected
    // GetDecorations.
    [[nodiscard]] std::vector<DecorationItemRow> Rows(const std::string& locationId, bool mandatory) const {
        return GetDecorations(locationId, mandatory);
    }

protected:
    [[nodiscard]] std::string GetCurrentLocationTheme() const override {
        return CollectionLocationDatabase::Instance()->GetThemeByLocationId(
            BlimksSaveService::Record().CurrentCollectionLocationId);
    }
    // Null for a location without a list. The pointer leads into m_lists and is good until the
    // next ShowPane clears it.
    [[nodiscard]] const std::vector<DecorationItemRow>*
    GetDecorationsForLocation(const std::string& locationId) const override {
        const auto found = m_lists.find(locationId);
        return found != m_lists.end() ? &found->second : nullptr;
    }
    [[nodiscard]] std::vector<std::string> LocationsWithLists() const override {
        std::vector<std::string> ids;
        // The map is sorted, so the ids come in alphabetical order and not in the catalogue's.
        for (const auto& [id, rows] : m_lists) {
            ids.push_back(id);
        }
        return ids;
    }
    [[nodiscard]] std::vector<DecorationItemRow> GetDecorations(const std::string& locationId,
                                                                bool mandatory) const override {
        const std::vector<DecorationItemRow>* all = GetDecorationsForLocation(locationId);
        const std::optional<LocationDecorationSet> set =
            LocationManager::Instance()->GetLocationDecorationSet(locationId);
        if (all == nullptr || !set) {
            // Without a list the result is empty. With a list but no decoration set there is
            // nothing to divide by, so the whole list is returned whatever mandatory says.
            return all != nullptr ? *all : std::vector<DecorationItemRow>{};
        }
        std::vector<DecorationItemRow> rows;
        // Keeps the rows whose membership of the landmarks equals the flag, so the two calls split
        // the list without overlap: with A as the landmark among A and B, true gives A and false
        // gives B.
        std::ranges::copy_if(*all, std::back_inserter(rows), [&](const DecorationItemRow& row) {
            return (std::ranges::find(set->mandatoryDecorations, row->decorationId) !=
                    set->mandatoryDecorations.end()) == mandatory;
        });
        return rows;
    }
    void ClearRecentlyUnlockedId(const std::string& /*themeId*/) override {}
    // Records the offer and opens nothing, so a test can see how often and for which decoration
    // the pages asked.
    void BuyButton(NpcItemView* /*cell*/, DecorationItemRow row) override {
        ++detailsOpened;
        detailOf = row->decorationId;
    }
    void MakeFtueFakeCell(DecorationLocationGroup& /*focusGroup*/) override {}
    void RemoveFtueFakeCell() override {}
    void HideDetailView() override {}
    void SubscribeDetailViewCancel(bool /*subscribe*/) override {}

private:
    std::map<std::string, std::vector<DecorationItemRow>> m_lists;
};

// Stands after TestPages because the cast below needs the complete class. The rows are copied into
// the block and the focus is found among them before the grid is laid out.
void TestGroup::SetData(CollectionPane& pane, StateGraph* /*fsm*/, ScrollView* /*scrollView*/,
                        const std::string& /*themeId*/, const std::string& focusDecorationId, bool /*isFtue*/,
                        const std::string& locationId, bool mandatory) {
    m_location = locationId;
    // A cast to a reference throws if the pane is of another kind, so this block works only in
    // TestPages.
    m_rows = dynamic_cast<TestPages&>(pane).Rows(locationId, mandatory);
    // The position in this block's own rows, not in the whole catalogue. The same decoration is
    // asked of every block, and those without it stay at -1.
    const auto focus = std::ranges::find(m_rows, focusDecorationId, &DecorationItemData::decorationId);
    m_focus = focus != m_rows.end() ? static_cast<int>(focus - m_rows.begin()) : -1;
    m_grid.Attach(pane.Scroller(), GetNode(),
                  [this](NpcItemView& cell, int index) {
                      cell.SetData(m_rows[static_cast<std::size_t>(index)], NpcType::DECORATION, nullptr, false, false);
                  },
                  {});
    // Comes after the rows are in place, because the fill callback reads m_rows as cells come into
    // view.
    m_grid.Layout(PaneGridMetrics{}, static_cast<int>(m_rows.size()));
}

class DecorationPagesTest : public DrawerTest {
protected:
    /// With `headers`, each location has a tall header of 300 units above its blocks.
    TestPages& Pages(bool headers = false) {
        // The types must be registered before the prefab texts that name them are built.
        Register<TestPages, TestGroup>();
        Resources::AddText("Test/Group.prefab.yaml", "TestGroup: {}\n");
        Resources::AddText("Test/Header.prefab.yaml", "size: [0, 300]\nDecorationHeaderUIElement: {}\n");
        ReplaceScenePane(PaneTab::DECORATION);
        // The text of the pane is left open after the pager's name, so that this field can be
        // added before the brace that closes it. Without headers nothing is added.
        const std::string headerTemplate = headers ? ", m_headerTemplate: Test/Header" : "";
        Node* node = Build(R"(
base: Village/Panes/PaneScroll
TestPages: { m_themeIds: [villageTheme, shoresTheme, wildTheme], m_groupTemplate: Test/Group, m_themeScroll: Pager)" +
                               headerTemplate + R"( }
children:
  # The pager of the themes, a page each.
  Pager:
    anchor: stretch-top
    size: [0, 100]
    ScrollView: { content: Pages, horizontal: true, vertical: false }
    PageButtonHorizontalScroll: { m_scrollRect: ., m_leftButton: Left, m_rightButton: Right }
    children:
      Pages: { anchor: stretch-y, size: [2700, 0], children: { A: {}, B: {}, C: {} } }
      Left: { size: 100, HitArea: {}, Button: {} }
      Right: { size: 100, HitArea: {}, Button: {} }
)",
                           DrawerNode("Drawer/Body"));
        auto& pages = *node->GetComponent<TestPages>();
        Drawer().RegisterPane(pages);
        // The listeners count into the fixture. Opening takes several frames, so tests wait for
        // m_loaded to rise before they look at the pages.
        pages.PaneLoadedEvent.Add(&pages, [this] { ++m_loaded; });
        pages.TabClickedEvent.Add(&pages, [this] { ++m_tabClicks; });
        RunFrames(2);
        return pages;
    }

    int m_loaded = 0;
    int m_tabClicks = 0;
};

TEST_F(DecorationPagesTest, OpensOnTheAskedDecorationAndOffersIt) {
    Start(10, [](BlimksPlayerData& record) { record.shopFTUEPopupShown = true; });
    TestPages& pages = Pages();
    // Opens the drawer by itself on the right tab and page; no tab has to be chosen first.
    Drawer().ShowDecoration("VillageWellDecor");
    ASSERT_TRUE(RunUntil([this] { return m_loaded > 0; }, 5));
    EXPECT_EQ(pages.CurrentTheme(), "villageTheme");
    // One offer, and the focus is empty afterwards: a focus that has been offered is used up, so
    // it does not come again with the next opening.
    EXPECT_EQ(pages.detailsOpened, 1);
    EXPECT_EQ(pages.detailOf, "VillageWellDecor");
    EXPECT_TRUE(pages.FocusDecoration().empty());
    EXPECT_TRUE(pages.Scroller()->IsScrolling());
    // The page's decorations are seen now, and the drawer has counted its badges again.
    EXPECT_EQ(m_tabClicks, 1);
    const auto& seen = BlimksSaveService::Record().decorationsSeenInventory;
    EXPECT_NE(std::ranges::find(seen, "VillageWellDecor"), seen.end());
}

TEST_F(DecorationPagesTest, AFocusOutsideTheFirstBlockStillEndsTheOpeningWithScrollingOn) {
    Start(10, [](BlimksPlayerData& record) { record.shopFTUEPopupShown = true; });
    TestPages& pages = Pages();
    // Not one of the village's landmarks, so not in the location's first block.
    Drawer().ShowDecoration("VillageMushroomsDecor");
    ASSERT_TRUE(RunUntil([this] { return m_loaded > 0; }, 5));
    EXPECT_EQ(pages.detailsOpened, 0);
    EXPECT_TRUE(pages.Scroller()->IsScrolling());
    // The opening has finished without an offer, so the focus is still set, unlike after an offer.
    EXPECT_EQ(pages.FocusDecoration(), "VillageMushroomsDecor");
}

TEST_F(DecorationPagesTest, OpensWithTheCurrentLocationsHeaderAndFirstCellsInView) {
    Start(10, [](BlimksPlayerData& record) { record.shopFTUEPopupShown = true; });
    TestPages& pages = Pages(true);
    Drawer().HandleDecorationsTabClick();
    ASSERT_TRUE(RunUntil([this] { return m_loaded > 0; }, 5));
    RunFrames(2);
    const Node* header = nullptr;
    for (const Node* child : pages.Scroller()->Content()->Children()) {
        const auto* element = child->GetComponent<DecorationHeaderUIElement>();
        // Other children of the content have no header element and are passed over; header keeps
        // its value when a child does not match.
        header = element != nullptr && element->LocationId() == "villageLocation" ? child : header;
    }
    ASSERT_NE(header, nullptr);
    // Both rectangles are in the content's space, where y grows upwards, so max.y is the upper
    // edge.
    const Rect view = pages.Scroller()->VisibleContentRect();
    const Rect heading = pages.Scroller()->ContentRectOf(*header);
    // The heading is whole in view: at the top, or as near as the end of the list lets it come.
    EXPECT_LT(view.min.y, heading.min.y);
    EXPECT_LE(heading.max.y, view.max.y);
    // Either the upper edges agree to within one unit or the list has been scrolled to its end,
    // where the vertical position is 0 and the heading cannot come any higher.
    EXPECT_TRUE(std::abs(heading.max.y - view.max.y) < 1 || pages.Scroller()->View()->VerticalPosition() < 0.001f);
    const auto first = std::ranges::find(pages.Groups(), "villageLocation", &DecorationLocationGroup::GetLocationId);
    ASSERT_NE(first, pages.Groups().end());
    // A view in focus means that the location's cell in focus has really been made, and not only
    // its place laid out.
    EXPECT_NE((*first)->GetFocusItemView(), nullptr);
}

TEST_F(DecorationPagesTest, TurningThePageShowsEachLocationOfItsTheme) {
    Start(10, [](BlimksPlayerData& record) { record.shopFTUEPopupShown = true; });
    TestPages& pages = Pages();
    Drawer().HandleDecorationsTabClick();
    ASSERT_TRUE(RunUntil([this] { return m_loaded > 0; }, 5));
    Tap(pages.GetNode()->Find("Pager/Right"));
    RunFrames(3);
    EXPECT_EQ(pages.CurrentTheme(), "shoresTheme");
    std::vector<std::string> locations;
    for (const Ref<DecorationLocationGroup>& group : pages.Groups()) {
        locations.push_back(group->GetLocationId());
    }
    // A location can have two blocks, its landmarks and the rest, one after the other. Only
    // neighbouring repeats are dropped, so winter, winter, beach becomes winter, beach, while
    // blocks out of order would still fail the check.
    locations.erase(std::unique(locations.begin(), locations.end()), locations.end());
    EXPECT_EQ(locations, (std::vector<std::string>{"winterLocation", "beachLocation"}));
    // One for the page that the drawer opened on and one for the page turned to.
    EXPECT_EQ(m_tabClicks, 2);
}

} // namespace
} // namespace Vektal
