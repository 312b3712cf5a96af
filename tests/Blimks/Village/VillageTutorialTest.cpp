#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Quests/VillageUnlockActions.h"
#include "Blimks/Tutorial/Village/TutorialBeat.h"
#include "Blimks/Village/Berries/BerryBushes.h"
#include "Blimks/Village/Cinematics/CinematicPopup.h"
#include "Blimks/Village/Panes/CollectionPanesController.h"
#include "Blimks/Village/TutorialPopups/VillageTutorialPopups.h"
#include "Blimks/VillageFlow/Collection/CollectionController.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Popups/PopupConfig.h"
#include "engine/Core/Engine.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Storage/Preferences.h"
#include "engine/UI/Pointer/EventSystem.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Village/CinematicDatabase.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "publisher/Messages/IAM.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/Saves/BlimksSaveService.h"
#include "services/Saves/LocalSaver.h"
#include "tests/Support/UiTest.h"
#include "tests/Support/VillageTutorials.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace Vektal {
namespace {

using Prepare = std::function<void(BlimksPlayerData&)>;

/// The village as the game opens it, for a player who has seen every beat of its tutorial but the one that a test
/// takes back: so exactly that beat is due, or none.
class VillageTutorialTest : public UiTest {
protected:
    void Start(int highestLevelCompletedIndex, const Prepare& prepare) {
        Boot("EmptyScene");
        BlimksPlayerData& record = BlimksSaveService::Record();
        record.highestLevelCompletedIndex = highestLevelCompletedIndex;
        record.coinShopFTUEPopupShown = true;
        record.blimkRequestFTUEShown = true;
        record.blimkberryFTUEShown = true;
        MarkVillageTutorialsSeen(record);
        // The locations that the level opens are open, so that none is announced over the tutorial.
        record.CorrectUnlockedLocations(*CollectionLocationDatabase::Instance());
        // Nor do a mission's reward or a booster's unlock come before it.
        record.levelIndexOfLastCollectedMissionReward = highestLevelCompletedIndex;
        Preferences::SetInt(UnlockBoosterPopupAction::KeyOf(BoosterDatabase::Instance()->GetBoosterTypeByUnlockLevel(
                                highestLevelCompletedIndex + 1)),
                            1);
        if (prepare) {
            prepare(record);
        }
        Await(Scenes::Load("Collection"));
        ASSERT_TRUE(RunUntil([] { return Halvex::IAM::InAppMessageStatus() == Halvex::IAMState::IDLE; }, 10));
    }

    static StateGraph& Graph() { return *Scenes::FindComponent<CollectionController>()->CollectionFSM(); }
    static bool PastTheBeats() {
        if (Scenes::ActiveName() != "Collection") {
            return true;
        }
        const std::string_view state = Graph().ActiveStateName();
        return state == "Idle" || state == "PlayButtonTutorial";
    }
    /// The dialogue's id, or else the key of the popup in front, or "none".
    static std::string InFront() {
        const NewPopupService& service = *NewPopupService::Instance();
        IPopup* top = service.ActivePopup();
        if (top == nullptr) {
            return "none";
        }
        if (const auto* dialogue = top->GameObject()->GetComponent<CinematicPopup>();
            dialogue != nullptr && dialogue->Cinematic() != nullptr) {
            return dialogue->Cinematic()->cinematicId;
        }
        const PopupConfig* config = service.GetPopupConfig(top);
        return config != nullptr ? config->key : "none";
    }
    /// What the tutorial shows first: waits for a popup, or for the flow to pass every beat.
    std::string FirstShown() {
        // A beat that lets the flow go on at once shows its dialogue over the idle village.
        if (RunUntil([] { return InFront() != "none" || PastTheBeats(); }, 20) && InFront() == "none") {
            (void)RunUntil([] { return InFront() != "none"; }, 3);
        }
        return InFront();
    }
    /// Goes on as a player would, by tapping what is in front: a highlighted tab, else the dialogue. `eachFrame` is
    /// called after every frame.
    bool TapThrough(const std::function<void()>& eachFrame = [] {}) {
        const auto over = [&eachFrame] {
            eachFrame();
            return PastTheBeats() && InFront() == "none";
        };
        for (int tap = 0; tap < 40 && !over(); ++tap) {
            (void)RunUntil([&eachFrame] { return eachFrame(), false; }, 0.5);
            const CollectionPanesController* panes = CollectionPanesController::Instance();
            if (panes == nullptr) {
                continue; // the village is being left
            }
            Button* highlighted = nullptr;
            for (auto [object, button] :
                 {std::pair{panes->GetObjectOfFTUEPurchase_DecorationTab(),
                            panes->GetButtonOfFTUEPurchase_DecorationTab()},
                  {panes->GetObjectOfFTUEBlimkTab(), panes->GetButtonOfFTUEBlimkTab()},
                  {panes->GetObjectOfFTUE_WardrobeTab(), panes->GetButtonOfFTUE_WardrobeTab()}}) {
                if (object != nullptr && object->IsActiveInHierarchy()) {
                    highlighted = button;
                }
            }
            if (highlighted != nullptr) {
                Tap(highlighted);
            } else if (IPopup* top = NewPopupService::Instance()->ActivePopup();
                       top != nullptr && !NewPopupService::Instance()->IsTransitioning() &&
                       top->GameObject()->GetComponent<CinematicPopup>() != nullptr) {
                Tap(top->GameObject());
            }
        }
        return RunUntil(over, 10);
    }
};

/// Takes a marker back, so that its beat is due.
Prepare Without(std::string marker) {
    return [marker](BlimksPlayerData& record) { std::erase(record.completedFtues, marker); };
}
Prepare Unset(bool BlimksPlayerData::* flag) {
    return [flag](BlimksPlayerData& record) { record.*flag = false; };
}

struct BeatCase {
    const char* name;
    int highestLevelCompletedIndex;
    Prepare prepare;
    /// The dialogue or popup that the beat opens first, or "none" where its gate holds it back.
    const char* shown;
    /// The marker that the beat records once the player has tapped through it, or "" to go no further.
    const char* marker;
};

class BeatGateTest : public VillageTutorialTest, public testing::WithParamInterface<BeatCase> {};

TEST_P(BeatGateTest, EachBeatComesAtItsLevelAndATapByTapPlayerEndsItWithInputOpen) {
    const BeatCase& beat = GetParam();
    Start(beat.highestLevelCompletedIndex, beat.prepare);
    ASSERT_EQ(FirstShown(), beat.shown);
    if (std::string_view(beat.shown) == "none") {
        EXPECT_TRUE(PastTheBeats());
        EXPECT_TRUE(InputLocker::AllInputAllowed());
        EXPECT_TRUE(*Graph().FindVariable<bool>(TutorialBeat::NoFtueVariable));
        return;
    }
    if (*beat.marker == '\0') {
        return;
    }
    // A crash in any frame after the beat has ended must find it ended: the marker is saved in the frame that
    // records it.
    const auto marked = [&beat](const BlimksPlayerData& record) {
        return std::ranges::find(record.completedFtues, beat.marker) != record.completedFtues.end();
    };
    std::optional<std::string> unsaved;
    const auto saved = [&] {
        if (!unsaved && marked(BlimksSaveService::Record()) &&
            !marked(LocalSaver::Load(BlimksSaveService::Instance()->GetUserId()).value())) {
            unsaved = InFront();
        }
    };
    ASSERT_TRUE(TapThrough(saved)) << "stuck on " << InFront() << " in " << Graph().ActiveStateName();
    EXPECT_TRUE(InputLocker::AllInputAllowed());
    EXPECT_TRUE(marked(BlimksSaveService::Record()));
    EXPECT_EQ(unsaved, std::nullopt) << "the marker is recorded, and not saved";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BeatGateTest,
    testing::Values(
        BeatCase{"Velvina", 0, Without("velvinaFTUE"), "RescueVelvinaFTUEDialog", "velvinaFTUE"},
        BeatCase{"VelvinaOnlyAfterTheFirst", 1, Without("velvinaFTUE"), "none", ""},
        BeatCase{"Shop", 1, Unset(&BlimksPlayerData::shopFTUEPopupShown), "PurchaseFTUEDialog_Velvina", ""},
        BeatCase{"ShopNotBeforeTheSecond", 0,
                 [](BlimksPlayerData& record) {
                     record.shopFTUEPopupShown = false;
                     record.completedFtues.emplace_back("velvinaFTUE");
                 },
                 "none", ""},
        BeatCase{"Request", 2, Unset(&BlimksPlayerData::blimkRequestFTUEShown), "FtueBlimkDecorationRequestPopup", ""},
        BeatCase{"RequestOnlyAtTheThird", 3, Unset(&BlimksPlayerData::blimkRequestFTUEShown), "none", ""},
        BeatCase{"RescueLevel", 3, Without("rLFTUE"), "RescueLevelFTUE_Dialog", "rLFTUE"},
        BeatCase{"FirstReminder", 4, Without("remFTUE"), "BuyDecorationReminderFTUE_Dialog", "remFTUE"},
        BeatCase{"NoReminderAtFive", 5, Without("remFTUE"), "none", ""},
        BeatCase{"SecondReminder", 6, Without("rem2FTUE"), "BuyDecorationReminderFTUE_Dialog2", "rem2FTUE"},
        BeatCase{"ThirdReminder", 10, Without("rem3FTUE"), "BuyDecorationReminderFTUE_Dialog3", "rem3FTUE"},
        BeatCase{"NoReminderInACompletedLocation", 4,
                 [](BlimksPlayerData& record) {
                     std::erase(record.completedFtues, "remFTUE");
                     PlayerRequestLocationData completed;
                     completed.locationId = record.CurrentCollectionLocationId;
                     completed.isRequested = true;
                     record.playerLocations.push_back(completed);
                 },
                 "none", ""},
        BeatCase{"VillainsLevel", 8, Without("lVFTUE"), "VorraskLevelFTUE_Dialog", "lVFTUE"},
        BeatCase{"Brusk", 9, Without("bruFTUE"), "RescueBruskFTUE_Dialog", "bruFTUE"},
        BeatCase{"VillainDefeated", 9, Without("dVFTUE"), "DefeatVorrasqFTUE_Dialog", "dVFTUE"},
        BeatCase{"QuilloWithBruskNeverShown", 19,
                 [](BlimksPlayerData& record) {
                     std::erase(record.completedFtues, "quiFTUE");
                     std::erase(record.completedFtues, "bruFTUE");
                 },
                 "RescueQuilloFTUE_Dialog", "quiFTUE"},
        BeatCase{"Tumbel", 24, Without("tumFTUE"), "RescueTumbelFTUE_Dialog", "tumFTUE"},
        BeatCase{"NoStorageAtFifteen", 14, Unset(&BlimksPlayerData::placementStorageFTUEShown), "none", ""},
        BeatCase{"Storage", 16, Unset(&BlimksPlayerData::placementStorageFTUEShown),
                 "DecorationBlimkPlacementStoreFTUE", ""},
        BeatCase{"NoWardrobeBeforeForty", 37, Without("warFTUE"), "none", ""},
        BeatCase{"Wardrobe", 38, Without("warFTUE"), "WardrobeFTUE_Dialog", "warFTUE"},
        BeatCase{"Berry", 1, Unset(&BlimksPlayerData::blimkberryFTUEShown), "FtueBlimkberryHarvestPopup", ""},
        BeatCase{"BerryOnlyUntilTheFirstHarvest", 12, {}, "none", ""},
        BeatCase{"NoCarouselAt97", 97, Unset(&BlimksPlayerData::carouselFTUEShown), "none", ""},
        BeatCase{"Carousel", 98, Unset(&BlimksPlayerData::carouselFTUEShown), "LocationCarouselFTUEDialogue", ""}),
    [](const auto& info) { return std::string(info.param.name); });

/// Two beats due on the same visit: the one in front is told whole, and the next comes only after it.
struct PairCase {
    const char* name;
    int highestLevelCompletedIndex;
    Prepare prepare;
    /// What the first beat opens.
    const char* first;
    /// The markers that the beats before the last record, once each.
    std::vector<const char*> markers;
    /// Where the second ends up waiting for the player: "bush" for the berry bush lit under its scrim, else the key
    /// of the popup in front.
    const char* last;
};

Prepare Both(Prepare first, Prepare second) {
    return [first, second](BlimksPlayerData& record) {
        first(record);
        second(record);
    };
}

class BeatPairTest : public VillageTutorialTest, public testing::WithParamInterface<PairCase> {};

TEST_P(BeatPairTest, OneBeatStandsInFrontAndTheNextFollowsItWithNothingSwallowed) {
    const PairCase& pair = GetParam();
    Start(pair.highestLevelCompletedIndex, pair.prepare);
    ASSERT_EQ(FirstShown(), pair.first);
    Node* scrim = Scenes::FindComponent<CollectBlimkBerries>()->GetNode()->Find("Scrim");
    const auto told = [] {
        std::vector<CinematicPopup*> shown;
        for (CinematicPopup* popup : Scenes::FindComponents<CinematicPopup>()) {
            if (popup->GetNode()->IsActiveInHierarchy() && popup->Cinematic() != nullptr) {
                shown.push_back(popup);
            }
        }
        return shown;
    };
    const auto arrived = [&pair, scrim] {
        return std::string_view(pair.last) == "bush" ? scrim->IsActiveInHierarchy() : InFront() == pair.last;
    };
    // As a player would: the highlighted tab, else the dialogue that is told.
    for (int tap = 0; tap < 60 && !arrived(); ++tap) {
        RunSeconds(0.5);
        ASSERT_LE(told().size(), 1U) << "two dialogues at once";
        const CollectionPanesController* panes = CollectionPanesController::Instance();
        if (Node* tab = panes->GetObjectOfFTUEBlimkTab(); tab->IsActiveInHierarchy()) {
            Tap(panes->GetButtonOfFTUEBlimkTab());
        } else if (Node* wardrobe = panes->GetObjectOfFTUE_WardrobeTab(); wardrobe->IsActiveInHierarchy()) {
            Tap(panes->GetButtonOfFTUE_WardrobeTab());
        } else if (const auto shown = told(); !shown.empty() && !NewPopupService::Instance()->IsTransitioning()) {
            Tap(shown.front()->GetNode());
        }
    }
    ASSERT_TRUE(RunUntil(arrived, 5)) << "stuck on " << InFront() << " in " << Graph().ActiveStateName();
    const auto& markers = BlimksSaveService::Record().completedFtues;
    for (const char* marker : pair.markers) {
        EXPECT_EQ(std::ranges::count(markers, std::string(marker)), 1) << marker;
    }
    if (std::string_view(pair.last) == "bush") {
        // Nothing covers the bush that alone answers now: the drawer that a beat before left open has shut.
        EXPECT_TRUE(CollectionPanesController::Instance()->IsPaneShut());
        EXPECT_EQ(InputLocker::AllowedInputs(), InputLocker::Inputs::PLAY_LEVEL);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, BeatPairTest,
    testing::Values(
        // The villain's dialogue lets the flow go on at once; the berry tutorial waits for it to be told.
        PairCase{"VillainThenBerry",
                 8,
                 Both(Without("lVFTUE"), Unset(&BlimksPlayerData::blimkberryFTUEShown)),
                 "VorraskLevelFTUE_Dialog",
                 {"lVFTUE"},
                 "bush"},
        // So does the first nudge to Play.
        PairCase{"VillainThenNudgeToPlay",
                 8,
                 Both(Without("lVFTUE"), Without("blimks_initial_ftue_play_button")),
                 "VorraskLevelFTUE_Dialog",
                 {"lVFTUE"},
                 "PressPlayFTUE"},
        // The villain's defeat leaves the characters pane open over the bush.
        PairCase{"RescueThenDefeatThenBerry",
                 9,
                 Both(Both(Without("bruFTUE"), Without("dVFTUE")), Unset(&BlimksPlayerData::blimkberryFTUEShown)),
                 "RescueBruskFTUE_Dialog",
                 {"bruFTUE", "dVFTUE"},
                 "bush"},
        // And the wardrobe's leaves the wardrobe open.
        PairCase{"WardrobeThenBerry",
                 38,
                 Both(Without("warFTUE"), Unset(&BlimksPlayerData::blimkberryFTUEShown)),
                 "WardrobeFTUE_Dialog",
                 {"warFTUE"},
                 "bush"}),
    [](const auto& info) { return std::string(info.param.name); });

/// A beat that shows the player a drawer tab: its dialogue, then that tab lit until it is tapped, then the drawer's
/// own dialogue over the pane that the tab opened.
struct TabTourCase {
    const char* name;
    int highestLevelCompletedIndex;
    const char* marker;
    const char* dialogue;
    PaneTab tab;
    const char* drawerDialogue;
};

class TabTourTest : public VillageTutorialTest, public testing::WithParamInterface<TabTourCase> {};

TEST_P(TabTourTest, OnlyItsTabIsLitAndItsTapOpensThatPaneUnderTheDrawersDialogue) {
    const TabTourCase& tour = GetParam();
    Start(tour.highestLevelCompletedIndex, Without(tour.marker));
    ASSERT_EQ(FirstShown(), tour.dialogue);
    CollectionPanesController* panes = CollectionPanesController::Instance();
    const std::vector<std::tuple<PaneTab, Node*, Button*>> highlights{
        {PaneTab::DECORATION, panes->GetObjectOfFTUEPurchase_DecorationTab(),
         panes->GetButtonOfFTUEPurchase_DecorationTab()},
        {PaneTab::BLIMKS, panes->GetObjectOfFTUEBlimkTab(), panes->GetButtonOfFTUEBlimkTab()},
        {PaneTab::WARDROBE, panes->GetObjectOfFTUE_WardrobeTab(), panes->GetButtonOfFTUE_WardrobeTab()}};
    const auto lit = [&highlights] {
        std::vector<PaneTab> tabs;
        for (const auto& [tab, highlight, button] : highlights) {
            if (highlight->IsActiveInHierarchy()) {
                tabs.push_back(tab);
            }
        }
        return tabs;
    };
    for (int tap = 0; tap < 20 && lit().empty(); ++tap) {
        RunSeconds(0.5);
        if (IPopup* top = NewPopupService::Instance()->ActivePopup();
            top != nullptr && !NewPopupService::Instance()->IsTransitioning()) {
            Tap(top->GameObject());
        }
    }
    ASSERT_EQ(lit(), std::vector{tour.tab});
    EXPECT_EQ(std::ranges::count(BlimksSaveService::Record().completedFtues, std::string(tour.marker)), 0);
    RunSeconds(0.5); // the dialogue before it has gone
    Tap(std::get<Button*>(*std::ranges::find(highlights, tour.tab, [](const auto& row) { return std::get<0>(row); })));
    ASSERT_TRUE(RunUntil([&tour] { return InFront() == tour.drawerDialogue; }, 5)) << InFront();
    EXPECT_TRUE(lit().empty());
    EXPECT_TRUE(panes->IsPaneOpen());
    EXPECT_EQ(panes->LastOpenedTab(), tour.tab);
    ASSERT_TRUE(TapThrough()) << "stuck on " << InFront();
    EXPECT_EQ(std::ranges::count(BlimksSaveService::Record().completedFtues, std::string(tour.marker)), 1);
    EXPECT_TRUE(InputLocker::AllInputAllowed());
}

INSTANTIATE_TEST_SUITE_P(Tours, TabTourTest,
                         testing::Values(TabTourCase{"VillainDefeated", 9, "dVFTUE", "DefeatVorrasqFTUE_Dialog",
                                                     PaneTab::BLIMKS, "BlimkBarFTUE_Dialog"},
                                         TabTourCase{"Wardrobe", 38, "warFTUE", "WardrobeFTUE_Dialog",
                                                     PaneTab::WARDROBE, "WardrobeFTUE2_Dialog"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VillageTutorialTest, TheStorageBeatTakesTheScreenSoTheVideoCoinsWait) {
    Start(26, Unset(&BlimksPlayerData::placementStorageFTUEShown));
    ASSERT_EQ(FirstShown(), "DecorationBlimkPlacementStoreFTUE");
    EXPECT_FALSE(*Graph().FindVariable<bool>(TutorialBeat::NoFtueVariable));
    // The graph starts with no dialogue of a newly unlocked character to tell.
    EXPECT_EQ(*Graph().FindVariable<std::string>("unlockNPCDialog"), "");
}

TEST_F(VillageTutorialTest, ADialogueThatTheCatalogueLacksIsPassedOverWithAWarningAndNoPopup) {
    // The first of the two rescue-level dialogues goes missing: the second comes at once, and the beat still ends.
    auto& first =
        const_cast<CinematicData&>(*CinematicDatabase::Instance()->GetCinematicData("RescueLevelFTUE_Dialog"));
    first.cinematicId = "RescueLevelFTUE_Dialog_Missing";
    Start(3, Without("rLFTUE"));
    EXPECT_EQ(FirstShown(), "RescueLevelFTUE_Dialog_2");
    EXPECT_EQ(Logged("RescueLevelFTUE_Dialog on CinematicPopup cannot be shown"), 1);
    EXPECT_TRUE(TapThrough());
    EXPECT_TRUE(InputLocker::AllInputAllowed());
    first.cinematicId = "RescueLevelFTUE_Dialog";
}

TEST_F(VillageTutorialTest, AVillageLeftMidBeatShowsTheBeatAgainAndItsInputIsOpenOnTheWayOut) {
    // Left while Brusk's rescue is told, as a kill would leave it: its marker is not recorded, so it is told again.
    Start(9, Without("bruFTUE"));
    ASSERT_EQ(FirstShown(), "RescueBruskFTUE_Dialog");
    EXPECT_FALSE(InputLocker::AllInputAllowed());
    Await(Scenes::Load("Collection"));
    EXPECT_EQ(FirstShown(), "RescueBruskFTUE_Dialog");
    EXPECT_TRUE(TapThrough());
    EXPECT_TRUE(InputLocker::AllInputAllowed());
}

TEST_F(VillageTutorialTest, TheFirstRequestShowsTheCharacterWhoAsksBesideWhatItWants) {
    Start(2, Unset(&BlimksPlayerData::blimkRequestFTUEShown));
    ASSERT_EQ(FirstShown(), "FtueBlimkDecorationRequestPopup");
    auto* popup = NewPopupService::Instance()
                      ->ActivePopup()
                      ->GameObject()
                      ->GetComponent<FtueBlimkDecorationRequestFtueAnimatorPopup>();
    ASSERT_NE(popup, nullptr);
    const auto asker = [popup] {
        Node* figure = popup->GetNode()->Find("Asker/Figure");
        const auto* anim = figure != nullptr ? figure->GetComponentInChildren<CollectNpcAnimController>() : nullptr;
        return anim != nullptr && anim->GetNode()->IsActiveInHierarchy();
    };
    ASSERT_TRUE(RunUntil(asker, 5));
    // Still there once its load is long over, for as long as the dialogue is told.
    RunSeconds(1);
    EXPECT_TRUE(asker());
}

TEST_F(VillageTutorialTest, TheBerryBeatWaitsForTheBushAndTheTutorialStillDueLeavesTheVideoCoinsWaiting) {
    // After the first level the tutorial is due, but the bush shows only from the third: nothing opens.
    Start(0, Unset(&BlimksPlayerData::blimkberryFTUEShown));
    EXPECT_EQ(FirstShown(), "none");
    EXPECT_FALSE(*Graph().FindVariable<bool>(TutorialBeat::NoFtueVariable));
    EXPECT_TRUE(InputLocker::AllInputAllowed());
}

TEST_F(VillageTutorialTest, ATapOnTheBerryDialogueIsItsNextLineAndNothingOnTheVillageBeneathTakesIt) {
    // The dialogue leaves the village in sight without a dim, and a tap anywhere is its next line: a player who taps
    // where Play or the settings lie beneath goes on through the dialogue to the bush, with no level's popup opened
    // and no drawer over the bush.
    Start(3, Unset(&BlimksPlayerData::blimkberryFTUEShown));
    ASSERT_EQ(FirstShown(), "FtueBlimkberryHarvestPopup");
    Node* scrim = Scenes::FindComponent<CollectBlimkBerries>()->GetNode()->Find("Scrim");
    Node* play = Scenes::Find("SafeArea/Bottom/Play");
    Node* settings = Scenes::Find("SafeArea/Left/Settings");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(settings, nullptr);
    const auto told = [] {
        return std::ranges::any_of(Scenes::FindComponents<CinematicPopup>(), [](const CinematicPopup* popup) {
            return popup->GetNode()->IsActiveInHierarchy() && popup->Cinematic() != nullptr;
        });
    };
    ASSERT_TRUE(RunUntil(told, 5));
    EXPECT_FALSE(EventSystem::IsReachable(*play));
    EXPECT_FALSE(EventSystem::IsReachable(*settings));
    for (int tap = 0; tap < 10 && !scrim->IsActiveInHierarchy(); ++tap) {
        RunSeconds(1);
        if (told()) {
            Tap(tap % 2 == 0 ? play : settings);
        }
        const std::string shown = InFront();
        ASSERT_TRUE(shown == "FtueBlimkberryHarvestPopup" || shown == "none") << shown << " opened under the dialogue";
    }
    ASSERT_TRUE(RunUntil([scrim] { return scrim->IsActiveInHierarchy(); }, 5));
    EXPECT_TRUE(CollectionPanesController::Instance()->IsPaneShut());
    EXPECT_EQ(InputLocker::AllowedInputs(), InputLocker::Inputs::PLAY_LEVEL);
}

TEST_F(VillageTutorialTest, TheBerryBeatLetsOnlyTheBushAnswerAndComesAgainWhenTheStoreIsLeftWithoutAHarvest) {
    Start(3, Unset(&BlimksPlayerData::blimkberryFTUEShown));
    ASSERT_EQ(FirstShown(), "FtueBlimkberryHarvestPopup");
    auto* bush = Scenes::FindComponent<CollectBlimkBerries>();
    ASSERT_NE(bush, nullptr);
    Node* scrim = bush->GetNode()->Find("Scrim");
    const auto dialogue = [] {
        for (CinematicPopup* popup : Scenes::FindComponents<CinematicPopup>()) {
            if (popup->GetNode()->IsActiveInHierarchy() && popup->Cinematic() != nullptr) {
                return popup;
            }
        }
        return static_cast<CinematicPopup*>(nullptr);
    };
    for (int tap = 0; tap < 10 && !scrim->IsActiveInHierarchy(); ++tap) {
        RunSeconds(1);
        if (CinematicPopup* popup = dialogue()) {
            Tap(popup->GetNode());
        }
    }
    ASSERT_TRUE(RunUntil([scrim] { return scrim->IsActiveInHierarchy(); }, 5));
    EXPECT_EQ(InFront(), "none");
    EXPECT_EQ(InputLocker::AllowedInputs(), InputLocker::Inputs::PLAY_LEVEL);
    EXPECT_EQ(Graph().ActiveStateName(), "Tutorial");

    Tap(scrim->Find("Ftue"));
    // The coin store, or here, offline, its notice that it cannot open.
    ASSERT_TRUE(RunUntil([] { return InFront() == "CoinStoreV2Popup" || InFront() == "FbNoInternetPopup"; }, 10));
    EXPECT_FALSE(scrim->IsActiveInHierarchy());
    EXPECT_TRUE(InputLocker::AllInputAllowed());
    // Closed without picking the bush: the beat lets the flow go on, and nothing is recorded.
    NewPopupService::Instance()->CloseAllPopups();
    ASSERT_TRUE(RunUntil([] { return PastTheBeats(); }, 10)) << Graph().ActiveStateName();
    EXPECT_TRUE(InputLocker::AllInputAllowed());
    EXPECT_FALSE(BlimksSaveService::Record().blimkberryFTUEShown);

    Await(Scenes::Load("Collection"));
    EXPECT_EQ(FirstShown(), "FtueBlimkberryHarvestPopup");
}

} // namespace
} // namespace Vektal
