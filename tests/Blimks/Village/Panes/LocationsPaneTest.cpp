/*
 * Tests the locations pane of the village's drawer: the art state of its cells, paging between
 * themes, what a tap writes to the record, and the two tutorials. The fixture fills the save
 * record before it builds the pane, and the tests go on changing and reading that same record. A
 * counter on LocationClickedEvent tells a tap that moved the village from one that was ignored.
 * After showing the pane or turning a page, the tests let frames run before they read the cells.
 */
#include "Blimks/Village/Panes/Locations/LocationsPane.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

/// The locations pane over the built-in locations, shown as the drawer shows it. The player stands in the village
/// and has winter (level 20) and the gym open.
class LocationsPane : public UiTest {
protected:
    LocationsPane() {
        // The service comes first because Record() goes through it.
        BlimksSaveService::CreateInstance();
        BlimksPlayerData& record = Record();
        // Gym and winter are unlocked but missing from both seen lists below, so they start out as
        // places the player has yet to notice.
        record.UnlockedCollectionLocations = {"villageLocation", "gymLocation", "winterLocation"};
        record.CurrentCollectionLocationId = "villageLocation";
        record.locationsSeenInventory = {"villageLocation"};
        record.locationsSeenFirstTimeInventory = {"villageLocation"};
        m_pane =
            BuildUi("Pane: { base: Village/Panes/LocationsPane }")->GetComponentInChildren<LocationsPaneView>(true);
        // Subscribed once for the whole test, so the count adds up over repeated showings.
        m_pane->LocationClickedEvent.Add(m_pane.Get(), [this] { ++m_clicks; });
    }

    // May be called again after HidePane. The node is made active before the pane is shown.
    void ShowPane() {
        m_pane->GetNode()->SetActive(true);
        m_pane->ShowPane({});
        RunFrames(6);
    }
    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
    // Looked up anew at each call, because turning the carousel changes which cells there are. An
    // id without a cell throws, so the test fails with the id in the message.
    [[nodiscard]] LocationItemView& Cell(std::string_view id) const {
        LocationItemView* cell = m_pane->Cell(id);
        if (cell == nullptr) {
            throw std::out_of_range(std::string(id));
        }
        return *cell;
    }

    Ref<LocationsPaneView> m_pane;
    int m_clicks = 0;
};

TEST_F(LocationsPane, TheArtStateFollowsTheLocation) {
    using View = LocationItemView;
    // The last two rows settle which flag wins: a locked location stays Locked though it was seen
    // before, and ComingSoon goes before Current.
    const struct {
        bool current, locked, seenFirstTime, comingSoon;
        View::ArtState state;
    } cases[] = {
        {true, false, true, false, View::Current},     {false, true, false, false, View::Locked},
        {false, false, false, false, View::FirstSeen}, {false, false, true, false, View::Seen},
        {false, true, true, false, View::Locked},      {true, false, true, true, View::ComingSoon},
    };
    for (const auto& [current, locked, seenFirstTime, comingSoon, state] : cases) {
        // The four flags are added to the message so that the failing row can be recognised.
        EXPECT_EQ(View::StateFor(current, locked, seenFirstTime, comingSoon), state)
            << current << locked << seenFirstTime << comingSoon;
    }
}

TEST_F(LocationsPane, OpensOnTheThemeOfTheCurrentLocationWithEachLocationsState) {
    ShowPane();
    EXPECT_EQ(m_pane->CurrentThemeId(), "villageTheme");
    // A page holds the locations of one theme, so winter has no place in this list although it is
    // unlocked.
    EXPECT_EQ(m_pane->CellIds(), (std::vector<std::string>{"villageLocation", "gymLocation"}));
    EXPECT_EQ(Cell("villageLocation").ShownState(), LocationItemView::Current);
    EXPECT_EQ(Cell("gymLocation").ShownState(), LocationItemView::FirstSeen);
    EXPECT_TRUE(m_pane->GetNode()->Find("Themes/Badge")->IsActiveSelf()) << "the gym has not been opened";

    // The next theme: winter is open, the beach locked with its level.
    Tap(m_pane->GetNode()->Find("Themes/Right"));
    RunFrames(6);
    EXPECT_EQ(m_pane->CellIds(), (std::vector<std::string>{"winterLocation", "beachLocation"}));
    EXPECT_EQ(Cell("beachLocation").ShownState(), LocationItemView::Locked);
    Node* beach = Cell("beachLocation").GetNode();
    EXPECT_FALSE(beach->GetComponent<Button>()->IsInteractable());
    EXPECT_TRUE(beach->Find("Card/UnlocksAt")->IsActiveSelf());
    // The level is read from the catalogue, so the expected label follows a change of the built-in
    // data.
    const int level = CollectionLocationDatabase::Instance()->GetLocationData("beachLocation")->RequiredLevelNumber;
    EXPECT_EQ(beach->Find("Card/UnlocksAt")->GetComponent<Text>()->GetText(), "Level " + std::to_string(level));

    // Shown once, the gym's unlock is not played again.
    m_pane->HidePane();
    // The gym must not be the current location here, or it would show as Current instead of Seen.
    Record().CurrentCollectionLocationId = "villageLocation";
    ShowPane();
    // Seen needs the first-time flag, which the gym lacked at the start, so the first showing must
    // have recorded it. The badge checked next outlasts that state.
    EXPECT_EQ(Cell("gymLocation").ShownState(), LocationItemView::Seen);
    EXPECT_TRUE(Cell("gymLocation").GetNode()->Find("Card/Badge")->IsActiveSelf()) << "until it is opened";
    // The places still to come follow the last theme alone.
    EXPECT_FALSE(m_pane->GetNode()->Find("Body/Soon")->IsActiveSelf());
    // The page is set directly, without a tap on the arrows.
    m_pane->ScrollPageChange(3);
    EXPECT_TRUE(m_pane->GetNode()->Find("Body/Soon")->IsActiveSelf());
}

TEST_F(LocationsPane, ATapMovesTheVillageOnceAndTheCurrentLocationStays) {
    ShowPane();
    Cell("villageLocation").GoToLocation();
    EXPECT_EQ(m_clicks, 0) << "it is the current location";
    // The pause between taps is waited out, so the call for the village cannot influence the one
    // for the gym.
    RunFrames(LocationItemView::TapFrames);

    Cell("gymLocation").GoToLocation();
    EXPECT_EQ(Record().CurrentCollectionLocationId, "gymLocation");
    EXPECT_EQ(m_clicks, 1);
    // Moving there also records the gym as opened, apart from making it current.
    EXPECT_NE(std::ranges::find(Record().locationsSeenInventory, "gymLocation"), Record().locationsSeenInventory.end());

    // Another cell within fifty frames of the first tap does nothing.
    RunFrames(10);
    // With the village current again, the gym would be a valid target, so only the pause can be
    // what stops this second call.
    Record().CurrentCollectionLocationId = "villageLocation";
    Cell("gymLocation").GoToLocation();
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(Record().CurrentCollectionLocationId, "villageLocation");
}

TEST_F(LocationsPane, TheTutorialsTurnTheCarouselAndPointAtTheTrainingGround) {
    m_pane->GetNode()->SetActive(true);
    m_pane->ShowPane({.showLocationFtue = true});
    RunFrames(6);
    Node* pane = m_pane->GetNode();
    ASSERT_TRUE(pane->Find("Tutorial")->IsActiveSelf());

    // Its button moves the village to the training ground, also after the pages have been built again.
    Tap(pane->Find("Themes/Right"));
    RunFrames(6);
    Tap(pane->Find("Themes/Left"));
    RunFrames(6);
    Tap(pane->Find("Tutorial/Point"));
    EXPECT_EQ(Record().CurrentCollectionLocationId, "gymLocation");
    EXPECT_EQ(m_clicks, 1);

    // The second tutorial ends after one turn: its button pages from villageTheme to shoresTheme
    // and the tutorial's node is hidden.
    m_pane->StartCarouselFTUE();
    ASSERT_TRUE(pane->Find("CarouselTutorial")->IsActiveSelf());
    Tap(pane->Find("CarouselTutorial/Next"));
    RunFrames(6);
    EXPECT_EQ(m_pane->CurrentThemeId(), "shoresTheme");
    EXPECT_FALSE(pane->Find("CarouselTutorial")->IsActiveSelf());
}

} // namespace
} // namespace Vektal
