/*
 * Drives the widget that shows how far a village location is completed: its count, the delayed
 * completion, the popups and reward that follow, and the arrows between locations. The fixture
 * swaps in small catalogues and resets the save record, which the tests and the widget share. A
 * test writes placements to the record, creates the widget with Goal, and then counts again
 * through SetElement or announces a placement through Build. The steps after a placement run on
 * time, so the seconds the tests let pass are part of what they check.
 */
#include "Blimks/Village/Cinematics/CinematicPopup.h"
#include "Blimks/Village/Goals/LocationPopups.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/VillageFlow/Collection/CollectionView.h"
#include "Blimks/VillageFlow/Goals/LocationGoalHud.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Popups/PopupConfig.h"
#include "engine/Data/Resources.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Render/Image.h"
#include "engine/Render/Screen.h"
#include "engine/Text/Text.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

/// Three locations of the levels 1, 5 and 9: "meadow", completed by "Well", "Lamp" and "Gate", with a reward;
/// "pond", completed by "Reed", without one; and "hill", with nothing to complete.
class LocationGoalTest : public UiTest {
protected:
    // The catalogue texts are added before the services are created, so that a service reading
    // them at its creation finds these and no others. The record is reset last, since it belongs
    // to the save service.
    LocationGoalTest() {
        // A fixed window size keeps taps at written coordinates, such as those in
        // TapThroughDialogue, on the same spot in each run.
        Screen::SetWindowSize(Screen::ReferenceSize);
        Resources::AddText("Catalogues/NpcDatabase.asset.yaml", R"(
type: BlimkDatabase
blimkDataCollection:
  - { id: TovikBlimk, nameLocalizationId: Npc_Tovik }
  - { id: Velvina, nameLocalizationId: Npc_Velvina }
decorationDataCollection:
  - { id: Well, npcUnlockLocation: meadow }
  - { id: Lamp, npcUnlockLocation: meadow }
  - { id: Gate, npcUnlockLocation: meadow }
  - { id: Bench, npcUnlockLocation: meadow }
  - { id: Reed, npcUnlockLocation: pond }
)");
        // Bench belongs to the meadow but is in no mandatory list, so a test can place it there
        // without moving the count.
        Resources::AddText("Catalogues/LocationConfigDatabase.asset.yaml", R"(
type: LocationConfigDatabase
data:
  - locationId: meadow
    decorationSet: { mandatoryDecorations: [Well, Lamp, Gate] }
    rewardConfig: { completionRewardPool: 1000, collectCooldown: 24 }
  - locationId: pond
    decorationSet: { mandatoryDecorations: [Reed] }
  - locationId: hill
)");
        // The entries stand in the order 9, 1, 5 on purpose for the arrow test: going by the
        // catalogue's order instead of the level would give a wrong neighbour.
        Resources::AddText("Catalogues/CollectionLocationDatabase.asset.yaml", R"(
type: CollectionLocationDatabase
m_locations:
  - { Id: hill, NameLocalizationId: Location_Moon, RequiredLevelNumber: 9 }
  - { Id: meadow, NameLocalizationId: Location_Village, RequiredLevelNumber: 1 }
  - { Id: pond, NameLocalizationId: Location_Winter, RequiredLevelNumber: 5 }
)");
        BlimksSaveService::CreateInstance();
        LocationManager::CreateInstance(nullptr, nullptr);
        NewPopupService::CreateInstance();
        BlimksPlayerData& record = Record();
        record.placematPositions = {};
        // Dropping the entries and adding them anew leaves no location marked as rewarded from an
        // earlier state.
        record.playerLocations.clear();
        for (const char* location : {"meadow", "pond", "hill"}) {
            record.AddPlayerLocation(location);
        }
        record.UnlockedCollectionLocations = {"meadow"};
        record.CurrentCollectionLocationId = "meadow";
        // With false, the first completion leads into the explaining dialogues. A test that wants
        // the bare popup sets it to true.
        record.completeAreaFTUEPopupShown = false;
    }

    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }

    /// The widget, beside the village's state graph unless `withGraph` is false, shown for the record.
    LocationGoalHud& Goal(bool withGraph = true) {
        // The graph goes from Idle to Changing and has no way out of it, so it never reports the
        // end of a change. Tests do that themselves by invoking CollectionView::OnZoneChange.
        Node* root = BuildUi(std::string("Goal: { base: Village/Goals/LocationGoal }\n") +
                             (withGraph ? "FSM: { StateGraph: { states: { Idle: { on: { LocationBackgroundChange: "
                                          "Changing } }, Changing: {} } } }\n"
                                        : ""));
        m_goal = root->Find("Goal")->GetComponent<LocationGoalHud>();
        // Makes the first count from the record as it is now, so placements meant to be in the
        // starting count must be made before Goal is called.
        m_goal->SetElement(false);
        return *m_goal;
    }

    // Writes to the record alone and raises no event, so the widget shows the placement only after
    // its next count. Each call adds an entry, so the same decoration can stand twice.
    static void Place(const std::string& id, const std::string& location = "meadow") {
        Record().placematPositions.npcs.emplace_back(NpcPlacematData::NewDecorationId(id), id, location, int2(5, 5));
    }

    /// Places a decoration as the drawer does.
    static void Build(const std::string& id) {
        // The record comes before the event, so that a handler counting on the event already finds
        // the new placement. The shown location is used instead of the default, which lets Reed be
        // built in the pond.
        Place(id, Record().CurrentCollectionLocationId);
        CollectionPanesController::OnDecorationBuild.Invoke(id, false);
    }

    [[nodiscard]] std::string Shown(std::string_view path) const {
        // Paths start at the widget's own node, whose child is named Goal as well, hence
        // "Goal/Bar/Count".
        return m_goal->GetNode()->Find(path)->GetComponent<Text>()->GetText();
    }
    [[nodiscard]] float Fill() const {
        return m_goal->GetNode()->Find("Goal/Bar/Fill")->GetComponent<Image>()->FillAmount();
    }
    // Asks for the node's own switch, whatever the state of its parents.
    [[nodiscard]] bool IsShown(std::string_view path) const { return m_goal->GetNode()->Find(path)->IsActiveSelf(); }

    static std::string ActivePopup() {
        const NewPopupService& service = *NewPopupService::Instance();
        const PopupConfig* config = service.GetPopupConfig(service.ActivePopup());
        // No configuration for the active popup is read as no popup being open.
        return config != nullptr ? config->key : "none";
    }
    // Expects the location to have an entry in the record, which the constructor adds for all
    // three.
    static bool IsRewarded(std::string_view location) { return Record().GetPlayerLocation(location)->isRequested; }

    /// Closes the location-completed popup as its button does.
    static void CloseLocationPopup() {
        NewPopupService::Instance()->GetPopup<LocationCompletedPopup>("LocationCompletePopup")->DispatchCloseEvent();
    }

    /// Places the meadow's last landmark, and closes the location-completed popup once it has come.
    void CompleteMeadow() {
        Place("Well");
        Place("Lamp");
        // Called with two of three landmarks standing, so that the widget starts at 2/3 and the
        // Gate is the placement that completes the meadow.
        Goal();
        Build("Gate");
        // The popup needs more than five seconds after the placement, so six are enough for it to
        // be open and closable.
        RunSeconds(6);
        CloseLocationPopup();
        RunSeconds(1.5);
    }

    /// Taps through the dialogue on top, a line at a time.
    void TapThroughDialogue() {
        // Matching the start of the key instead of one full key lets the loop carry on into a
        // following dialogue. The limit of six taps ends the test if a dialogue never closes.
        for (int line = 0; line < 6 && ActivePopup().starts_with("Cinematic"); ++line) {
            RunSeconds(1.2);
            Tap(Vec2(540, 300));
        }
        RunSeconds(1);
    }

    // Set by Goal, so Shown, Fill and IsShown may be used only after it.
    Ref<LocationGoalHud> m_goal;
};

// Duplicates, optional decorations and other locations must not add to the count: Well, Well and
// Bench are three placements but give 1/3, with a fill of about 0.333.
TEST_F(LocationGoalTest, CountsTheDistinctMandatoryDecorationsThatStandInTheShownLocation) {
    struct Case {
        std::vector<const char*> placed;
        const char* text;
        float fill;
        bool done;
    };
    const std::vector<Case> cases{
        {{}, "0/3", 0, false},
        {{"Well"}, "1/3", 1.0f / 3, false},
        {{"Well", "Well", "Bench"}, "1/3", 1.0f / 3, false},
        {{"Well", "Lamp"}, "2/3", 2.0f / 3, false},
        {{"Well", "Lamp", "Gate"}, "Completed", 1, true},
    };
    LocationGoalHud& goal = Goal();
    for (const Case& test : cases) {
        Record().placematPositions = {};
        for (const char* id : test.placed) {
            Place(id);
        }
        // Mandatory for the pond, so it would show up as one too many if the count ignored where a
        // decoration stands.
        Place("Reed", "pond");
        // One widget is kept for all cases, so each count has to come from the record and not from
        // the case before. Passing true counts as for a dialogue, which keeps the fifth case from
        // starting a completion.
        goal.SetElement(true);
        EXPECT_EQ(Shown("Goal/Bar/Count"), test.text) << test.placed.size();
        EXPECT_NEAR(Fill(), test.fill, 1e-4);
        EXPECT_EQ(IsShown("Goal/Done"), test.done);
        EXPECT_EQ(goal.IsCompleted(), test.done);
    }
    EXPECT_EQ(Shown("Goal/Title"), "The Village");

    // Once rewarded it stays completed, whatever has been put away since.
    Record().placematPositions = {};
    // The reward mark alone now holds the widget at Completed, with no placement left to count.
    Record().CompletePlayerLocationRequest("meadow");
    goal.SetElement(false);
    EXPECT_EQ(Shown("Goal/Bar/Count"), "Completed");
    EXPECT_EQ(Fill(), 1);
    EXPECT_TRUE(IsShown("Goal/Done"));
    // False although the bar reads Completed, so IsCompleted cannot stand in for what the widget
    // shows.
    EXPECT_FALSE(goal.IsCompleted());
}

TEST_F(LocationGoalTest, OnlyTheLastMandatoryPlacementCompletesTheLocationASecondAndAHalfLater) {
    int parties = 0;
    LocationGoalHud::OnPartyTime.Add([&] { ++parties; });
    Place("Well");
    Place("Lamp");
    Goal();
    // Raises the same event as a landmark but is not mandatory, so two seconds later the count is
    // still 2/3.
    Build("Bench");
    RunSeconds(2);
    EXPECT_EQ(Shown("Goal/Bar/Count"), "2/3");

    Build("Gate");
    // The checks at 1.4 and 1.6 seconds enclose the delay of a second and a half, during which the
    // old count stays on show.
    RunSeconds(1.4);
    EXPECT_EQ(Shown("Goal/Bar/Count"), "2/3");
    RunSeconds(0.2);
    EXPECT_EQ(Shown("Goal/Bar/Count"), "Completed");
    EXPECT_EQ(parties, 1);
    EXPECT_EQ(m_goal->CompletingLocation(), "meadow");

    // Counting again, in a dialogue say, starts nothing more.
    m_goal->SetElement(false);
    m_goal->SetElement(true);
    // Brings the time since the placement to 5.1 seconds, when the popup must not be there yet.
    // One more second, 6.1 in all, must bring it.
    RunSeconds(3.5);
    EXPECT_EQ(parties, 1);
    EXPECT_EQ(ActivePopup(), "none");
    RunSeconds(1);
    EXPECT_EQ(ActivePopup(), "LocationCompletePopup");
}

TEST_F(LocationGoalTest, AReachedGoalCountedForADialogueStartsNothing) {
    int parties = 0;
    LocationGoalHud::OnPartyTime.Add([&] { ++parties; });
    for (const char* id : {"Well", "Lamp", "Gate"}) {
        Place(id);
    }
    // Built without the Goal helper, because that would first count with false. Here the very
    // first count is the one for a dialogue, with all landmarks standing and no reward taken.
    BuildUi("Goal: { base: Village/Goals/LocationGoal }")
        ->Find("Goal")
        ->GetComponent<LocationGoalHud>()
        ->SetElement(true);
    // As long as a real placement would need to bring the popup, so its absence means that nothing
    // was started.
    RunSeconds(6);
    EXPECT_EQ(parties, 0);
    EXPECT_EQ(ActivePopup(), "none");
    EXPECT_FALSE(IsRewarded("meadow"));
}

TEST_F(LocationGoalTest, TheCompletionRewardsTheLocationThatWasCompletedAndOnlyOnce) {
    Record().UnlockedCollectionLocations = {"meadow", "pond", "hill"};
    // Marks the explanation as already given, so that closing the popup is followed by no
    // dialogue.
    Record().completeAreaFTUEPopupShown = true;
    Place("Well");
    Place("Lamp");
    LocationGoalHud& goal = Goal();
    Build("Gate");
    // Past the second and a half, so the completion of the meadow is under way when the player
    // leaves, but its popup is still to come.
    RunSeconds(2);
    // The player moves on while the village celebrates.
    goal.NextLocation();
    EXPECT_EQ(Record().CurrentCollectionLocationId, "pond");
    RunSeconds(4);
    ASSERT_EQ(ActivePopup(), "LocationCompletePopup");
    EXPECT_EQ(NewPopupService::Instance()
                  ->GetPopup<LocationCompletedPopup>("LocationCompletePopup")
                  ->GetNode()
                  ->Find("Panel/Header/Title")
                  ->GetComponent<Text>()
                  ->GetText(),
              "The Village");
    CloseLocationPopup();
    RunSeconds(1);
    // The reward goes to the location held as completing since the placement, not to the current
    // one, which is the pond by now.
    EXPECT_TRUE(IsRewarded("meadow"));
    EXPECT_FALSE(IsRewarded("pond"));
    EXPECT_EQ(ActivePopup(), "none");
    auto* popup = NewPopupService::Instance()->GetPopup<LocationCompletedPopup>("LocationCompletePopup");
    // The same popup serves the next completion, so a handler left on it would run again when the
    // pond's popup closes.
    EXPECT_FALSE(popup->CloseEvent.HasHandlers());

    // The next completion, of a location without a reward of its own, goes through the same popup once.
    CollectionView::OnZoneChange.Invoke();
    goal.SetElement(false);
    Build("Reed");
    RunSeconds(6);
    ASSERT_EQ(ActivePopup(), "LocationCompletePopup");
    CloseLocationPopup();
    RunSeconds(1);
    // The pond has no rewardConfig in the catalogue and is marked all the same, which is what
    // keeps it from completing again.
    EXPECT_TRUE(IsRewarded("pond"));
    EXPECT_EQ(goal.CompletingLocation(), "");
    EXPECT_EQ(ActivePopup(), "none");

    // Once rewarded, a location never completes again.
    goal.SetElement(false);
    // Reed still stands, so the goal is reached on this count too, and only the reward mark holds
    // the popup back.
    RunSeconds(6);
    EXPECT_EQ(ActivePopup(), "none");
}

TEST_F(LocationGoalTest, TheFirstCompletionEverExplainsItInTwoDialoguesAndTheCoinPopup) {
    CompleteMeadow();
    ASSERT_EQ(ActivePopup(), "CinematicShowProgressionPopup");
    auto* dialogue = NewPopupService::Instance()->GetPopup<CinematicPopup>("CinematicShowProgressionPopup");
    ASSERT_NE(dialogue->Cinematic(), nullptr);
    EXPECT_EQ(dialogue->Cinematic()->cinematicId, "AreaCompleteFTUE_Dialog");
    // The dialogue's first line carries the name of the completed location as its data, here the
    // meadow's display name.
    EXPECT_EQ(dialogue->Cinematic()->dialogueLines.front().data, std::vector<std::string>{"The Village"});
    TapThroughDialogue();
    ASSERT_EQ(ActivePopup(), "CoinsLoopPrefab");
    EXPECT_TRUE(Record().completeAreaFTUEPopupShown);
    NewPopupService::Instance()->GetPopup<CoinFlowPopup>("CoinsLoopPrefab")->DispatchCloseEvent();
    RunSeconds(1);
    EXPECT_EQ(ActivePopup(), "none");
    EXPECT_FALSE(dialogue->DoneEvent.HasHandlers());

    // The second location's completion explains nothing more.
    Record().UnlockedCollectionLocations = {"meadow", "pond"};
    // Written directly instead of through NextLocation, so no zone change is open and the next
    // count is for the pond at once.
    Record().CurrentCollectionLocationId = "pond";
    m_goal->SetElement(false);
    Build("Reed");
    RunSeconds(6);
    CloseLocationPopup();
    RunSeconds(2);
    EXPECT_EQ(ActivePopup(), "none");
}

TEST_F(LocationGoalTest, ADialogueThatIsMissingIsSkipped) {
    // The catalogue holds only an unrelated dialogue and is put in before the completion asks for
    // one. The chain must then go on to the coin popup, with the reward given, instead of waiting
    // for a dialogue that cannot open.
    Resources::AddText("Catalogues/CinematicDatabase.asset.yaml",
                       "type: CinematicDatabase\ncinematicData: [{ cinematicId: Other, dialogueLines: [] }]\n");
    CompleteMeadow();
    EXPECT_EQ(ActivePopup(), "CoinsLoopPrefab");
    EXPECT_TRUE(IsRewarded("meadow"));
}

TEST_F(LocationGoalTest, TheArrowsGoRoundTheUnlockedLocationsInTheOrderOfTheirLevels) {
    // Only the meadow is unlocked at this point, so there is nowhere to go and both arrows are
    // hidden.
    LocationGoalHud& goal = Goal();
    EXPECT_FALSE(IsShown("Left"));
    EXPECT_FALSE(IsShown("Right"));

    Record().UnlockedCollectionLocations = {"hill", "meadow", "pond"};
    // The unlocked list starts with the hill, and the result follows the required levels 1, 5 and
    // 9.
    EXPECT_EQ(LocationGoalHud::OrderLocationByLevel(&Record().UnlockedCollectionLocations),
              (std::vector<std::string>{"meadow", "pond", "hill"}));
    struct Case {
        const char* from;
        bool previous;
        const char* to;
    };
    // Two of the cases wrap round: on from the hill, the last, leads to the meadow, and back from
    // the meadow leads to the hill.
    for (const Case& test : {Case{"hill", false, "meadow"}, Case{"hill", true, "pond"}, Case{"meadow", true, "hill"},
                             Case{"meadow", false, "pond"}}) {
        Record().CurrentCollectionLocationId = test.from;
        goal.SetElement(false);
        EXPECT_TRUE(IsShown("Right"));
        goal.ChangeLocation(test.previous);
        EXPECT_EQ(Record().CurrentCollectionLocationId, test.to) << test.from << (test.previous ? " back" : " on");
        // Until the village has faded back, the arrows are away and a further change is ignored.
        EXPECT_TRUE(goal.IsChangingZone());
        EXPECT_FALSE(IsShown("Right"));
        // A second step that got through would be seen in the record: from the hill, two steps on
        // would end at the pond instead of the meadow.
        goal.ChangeLocation(test.previous);
        EXPECT_EQ(Record().CurrentCollectionLocationId, test.to);
        CollectionView::OnZoneChange.Invoke();
        EXPECT_FALSE(goal.IsChangingZone());
        EXPECT_TRUE(IsShown("Right"));
    }
}

// With no graph to run the fade there is no change to wait for, so the widget is not left
// changing. It still shows the meadow while the record already names the pond.
TEST_F(LocationGoalTest, WithoutTheVillagesGraphAChangeOnlyWritesTheRecord) {
    Record().UnlockedCollectionLocations = {"meadow", "pond"};
    LocationGoalHud& goal = Goal(false);
    goal.NextLocation();
    EXPECT_EQ(Record().CurrentCollectionLocationId, "pond");
    EXPECT_FALSE(goal.IsChangingZone());
    EXPECT_EQ(goal.CurrentLocation(), "meadow");
}

TEST_F(LocationGoalTest, TheGoalButtonAsksForDecorationsOnlyBeforeTheGoal) {
    int asked = 0;
    LocationGoalHud::OnNoCompletedGoalClicked.Add([&] { ++asked; });
    LocationGoalHud& goal = Goal();
    Tap(goal.GetNode()->Find("Goal"));
    EXPECT_EQ(asked, 1);
    for (const char* id : {"Well", "Lamp", "Gate"}) {
        Place(id);
    }
    // Counting with true reaches the goal without starting the completion, so no popup can take
    // the second tap and the unchanged number of requests is the button's own doing.
    goal.SetElement(true);
    Tap(goal.GetNode()->Find("Goal"));
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace Vektal
