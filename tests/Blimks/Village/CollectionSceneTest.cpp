/*
 * Drives the whole village scene through its state graph, HUD and popups, from start-up to the
 * launch of a level, the store, the exit and a reload. Start boots an empty scene, prepares the
 * save record, loads the village and waits until the flow rests; the tests then send HUD requests,
 * events, taps or keys and read back the active scene, popup or graph state. The record must be
 * written before the load, because the scene acts on it while it opens. Many checks are of things
 * that take frames, so a test runs for some time or until a condition holds before it looks.
 */
#include "Blimks/Events/ChooseOne/ChooseOneEventPopups.h"
#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "Blimks/PlayPopups/Village/VillageLevelPopups.h"
#include "Blimks/Village/Berries/BerryBushes.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/VillageFlow/Collection/CollectionController.h"
#include "Blimks/VillageFlow/Hud/CollectionHudManager.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Popups/PopupConfig.h"
#include "engine/Core/Engine.h"
#include "engine/Data/Resources.h"
#include "engine/Graph/StateGraph.h"
#include "engine/Storage/Preferences.h"
#include "engine/System/Application.h"
#include "engine/UI/Scrolling/ScrollView.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Clock.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "publisher/Messages/IAM.h"
#include "services/Hearts/HeartService.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"
#include "tests/Support/VillageTutorials.h"

namespace Vektal {
namespace {

/// The village scene as the game starts it, with the player's highest completed level set first.
class CollectionSceneTest : public UiTest {
protected:
    // Must return void, since the ASSERT macros leave by a plain return. Such a return ends this
    // function alone: the test is marked as failed, but its body still goes on.
    void Start(int highestLevelCompletedIndex) {
        Boot("EmptyScene");
        BlimksSaveService::Record().highestLevelCompletedIndex = highestLevelCompletedIndex;
        // The coin-shop tutorial, which a player this far has seen, is a journey of its own.
        BlimksSaveService::Record().coinShopFTUEPopupShown = true;
        // The village's tutorial has journeys and tests of its own.
        MarkVillageTutorialsSeen(BlimksSaveService::Record());
        // As a load would: the locations that the level opens are open, so that none is announced.
        BlimksSaveService::Record().CorrectUnlockedLocations(*CollectionLocationDatabase::Instance());
        Await(Scenes::Load("Collection"));
        // Or the flow waits for the all-levels popup to close.
        ASSERT_TRUE(RunUntil(
            [] { return Graph().ActiveStateName() == "Idle" || ActivePopup() == "AllLevelsCompletedPopup"; }, 10));
        // The in-app message that the opening asks for holds the play button until it is settled.
        ASSERT_TRUE(RunUntil([] { return Halvex::IAM::InAppMessageStatus() == Halvex::IAMState::IDLE; }, 5));
        RunSeconds(1);
    }

    /// The play button, and then Play on the level's popup once it has come.
    void PressPlay() {
        // A press may rightly lead to no level popup, as in the intro or after the last level. The
        // wait then runs out after three seconds and nothing is clicked, which is no failure here.
        // The click also waits for the popup's transition to end.
        Hud().HandleGameplayRequested(true);
        if (RunUntil(
                [] { return ActivePopup() == "LevelInfoPopup" && !NewPopupService::Instance()->IsTransitioning(); },
                3)) {
            auto* popup = NewPopupService::Instance()->GetPopup<BlimkLevelInfoPopup>("LevelInfoPopup");
            popup->GetNode()->Find("Panel/Play")->GetComponent<Button>()->ClickEvent.Invoke();
        }
    }

    // These look the component up on each call, because a reload replaces it. Call them while the
    // village scene is up, as the result is dereferenced at once, and don't keep the reference
    // across a load.
    static CollectionController& Controller() { return *Scenes::FindComponent<CollectionController>(); }
    static CollectionHudManager& Hud() { return *Scenes::FindComponent<CollectionHudManager>(); }
    static StateGraph& Graph() { return *Controller().CollectionFSM(); }
    static std::string ActivePopup() {
        const NewPopupService& service = *NewPopupService::Instance();
        // With no popup open there is no config to be found, and the tests compare against the
        // word "none" instead of handling null.
        const PopupConfig* config = service.GetPopupConfig(service.ActivePopup());
        return config != nullptr ? config->key : "none";
    }
    /// A popup of that key that only closes, in place of one that another feature registers.
    static void RegisterPopup(const std::string& key) {
        // For the key Foo, the list in Config/Popups/Foo.asset.yaml names Popups/Foo, which is the
        // prefab text added here. The prefab's close event goes to the ClosePopup component on its
        // own root.
        Resources::AddText("Popups/" + key + ".prefab.yaml",
                           "base: UI/Dialog\nonClose: \"/:ClosePopup.DispatchCloseEvent\"\nClosePopup: {}\n");
        Resources::AddText("Config/Popups/" + key + ".asset.yaml",
                           "type: PopupList\npopups: [{ Key: " + key + ", ResourcePath: Popups/" + key + " }]\n");
    }
    static std::string PlayedLevel() {
        // The level setting is read in the gameplay scene alone, so a test that never launched
        // gets "none" and not a number left from elsewhere.
        return Scenes::ActiveName() == "BlimksGameplay"
                   ? std::to_string(
                         BlimkGameInitializer::GetLevelConfiguration<int>(BlimkGameInitializer::levelIndexKey))
                   : "none";
    }
};

TEST_F(CollectionSceneTest, TheFlowWaitsForTheStartUpAndEndsReadyForALocationChange) {
    Start(4);
    // The record counts from 0 and the button from 1: with index 4 completed the next index is 5,
    // shown as 6.
    EXPECT_EQ(Hud().PlayButton()->level(), 6);
    EXPECT_TRUE(Hud().IsScrollEnabled());
    Graph().SendEvent(CollectionController::LocationBackgroundChangeEvent);
    // The graph enters the state within SendEvent, so the scroll is already locked here without a
    // frame run.
    EXPECT_EQ(Graph().ActiveStateName(), "ChangeBackground");
    EXPECT_FALSE(Hud().IsScrollEnabled());
    EXPECT_TRUE(RunUntil([] { return Graph().ActiveStateName() == "Idle"; }, 10));
    EXPECT_TRUE(Hud().IsScrollEnabled());
}

// One row of the play-gate table. The completed index and the launched one count from 0, while the
// shown level counts from 1, so a normal row reads n, n + 2, n + 1.
struct GateCase {
    const char* name;
    int highestLevelCompletedIndex;
    /// What the button shows, or -1 for the all-levels button.
    int shown;
    /// The level index launched, or "none".
    const char* launched;
    /// The scene that Play leads to, or "Collection" where it stays.
    const char* scene = "BlimksGameplay";
};

class PlayGateTest : public CollectionSceneTest, public testing::WithParamInterface<GateCase> {};

TEST_P(PlayGateTest, PlayStartsTheNextLevelUpToTheLast) {
    Start(GetParam().highestLevelCompletedIndex);
    PlayButtonHud* play = Hud().PlayButton();
    EXPECT_EQ(play->GetNode()->IsActiveInHierarchy() ? play->level() : -1, GetParam().shown);
    PressPlay();
    const std::string_view scene = GetParam().scene;
    // The village is already the active scene, so the wait below would succeed at once. Five
    // seconds first give a wrong launch time to happen.
    if (scene == "Collection") {
        RunSeconds(5);
    }
    EXPECT_TRUE(RunUntil([&] { return Scenes::ActiveName() == scene; }, 5)) << "in " << Scenes::ActiveName();
    EXPECT_EQ(PlayedLevel(), GetParam().launched);
}

// NoLevelCompleted and -1 both show level 1 but differ in where Play leads: the first goes to the
// intro cutscene, the second straight to index 0. The last rows are the two sides of the end: 498
// completed still launches 499, and 499 completed launches nothing.
INSTANTIATE_TEST_SUITE_P(
    Levels, PlayGateTest,
    testing::Values(GateCase{"StillInTheIntro", BlimksPlayerData::NoLevelCompleted, 1, "none", "IntroCutscene"},
                    GateCase{"NoneYet", -1, 1, "0"}, GateCase{"Fifth", 4, 6, "5"}, GateCase{"Last", 498, 500, "499"},
                    GateCase{"AllDone", 499, -1, "none", "Collection"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollectionSceneTest, APlayButtonPastTheLastLevelSaysThatMoreAreComing) {
    Start(498);
    // The record alone would give level 500, the last one, so the button is pushed past the end by
    // hand.
    Hud().PlayButton()->SetLevel(501);
    Hud().HandleGameplayRequested(true);
    RunSeconds(1);
    EXPECT_EQ(ActivePopup(), "ComingSoonPopup");
    EXPECT_EQ(Scenes::ActiveName(), "Collection");
}

TEST_F(CollectionSceneTest, ATimedRequestComesForALocationThatLevelsWonSinceStartUpOpened) {
    Boot("EmptyScene");
    // Started as a new player, who has no location yet; then four levels won.
    BlimksPlayerData& record = BlimksSaveService::Record();
    // Start would open the locations for the level before the load. Here the list has to be empty
    // when the village loads, so that opening them is left to the village itself.
    record.playerLocations.clear();
    record.highestLevelCompletedIndex = 4;
    record.blimkRequestFTUEShown = true;
    record.blimkLastRequestTime = {};
    MarkVillageTutorialsSeen(record);
    Await(Scenes::Load("Collection"));
    ASSERT_TRUE(RunUntil([] { return Graph().ActiveStateName() == "Idle"; }, 10));
    ASSERT_TRUE(RunUntil([&] { return record.blimkDecorRequests.Find("TovikBlimk") != nullptr; }, 30));
    const IPlacematNpcViewModel* tovik = Scenes::FindComponent<PlacematViewModel>()->GetUniqueNpc("TovikBlimk");
    ASSERT_NE(tovik, nullptr);
    // The request has to be the same on both sides: the one saved in the record and the one that
    // the character in the scene shows.
    EXPECT_EQ(tovik->DecorationRequest(), record.blimkDecorRequests.Find("TovikBlimk")->requestedDecorId);
}

TEST_F(CollectionSceneTest, TheBerryBushLeadsToTheStoreWhichComesBackAfterAHarvest) {
    Start(4);
    // Here no store service is up, so the coin store's flow answers with its no-internet notice.
    const auto storeFlowAnswered = [] { return ActivePopup() == "FbNoInternetPopup"; };
    CollectBlimkBerries::OnBerriesButtonClick.Invoke();
    RunSeconds(1);
    EXPECT_TRUE(storeFlowAnswered()) << ActivePopup();

    // The first notice has to be gone, or the check after the harvest would find it and pass
    // without the store having been asked for again.
    NewPopupService::Instance()->ClosePopup(NewPopupService::Instance()->ActivePopup());
    RunSeconds(1);
    ASSERT_EQ(ActivePopup(), "none");
    CollectBlimkBerriesShop::OnBerriesFXEnd.Invoke();
    RunSeconds(1);
    EXPECT_EQ(ActivePopup(), "none") << "the berries fly first";
    // That makes 2.5 seconds since the berries' effect ended. The store may come at any time after
    // the first second and before this.
    RunSeconds(1.5);
    EXPECT_TRUE(storeFlowAnswered()) << ActivePopup();
}

TEST_F(CollectionSceneTest, ThePrankEventsStoreButtonsOpenTheStoreWhileTheHudsAreHeld) {
    Start(4);
    // Here no store service is up, so the coin store's flow answers with its no-internet notice.
    const auto storeOpened = [this] {
        // Closes the notice once it has been seen, so that the next call can't mistake an old
        // answer for a new one.
        RunSeconds(1);
        const bool opened = ActivePopup() == "FbNoInternetPopup";
        if (opened) {
            NewPopupService::Instance()->ClosePopup(NewPopupService::Instance()->ActivePopup());
            RunSeconds(1);
        }
        return opened;
    };
    // Everything but OTHER stays allowed. That holds back the HUD's own store button, while the
    // two event popups' buttons must still get through.
    InputLocker::SetAllowedInputs(~InputLocker::Inputs::OTHER);
    Hud().HandleCoinShopRequested();
    EXPECT_FALSE(storeOpened()) << "the HUD's store button waits for the input";
    ChooseOneEventRulePopup::OnOpenShopClicked.Invoke();
    EXPECT_TRUE(storeOpened()) << "the rule popup's";
    ChooseOneEventPopup::OnOpenShopClicked.Invoke();
    EXPECT_TRUE(storeOpened()) << "the event popup's";
    // The locker's state is static and would reach the next test. The checks above are EXPECTs, so
    // a failed one still gets here.
    InputLocker::Reset();
}

TEST_F(CollectionSceneTest, NothingStartsWhileSomethingHoldsThePlayer) {
    Start(4);
    const auto expectNoLaunch = [this](const char* why) {
        Hud().HandleGameplayRequested(true);
        RunSeconds(1);
        EXPECT_EQ(Scenes::ActiveName(), "Collection") << why;
    };
    // Each hold is lifted before the next is set, so that a press is stopped by one reason at a
    // time.
    Hud().ModifyScrollInput(false);
    expectNoLaunch("a placement holds the scroll");
    Hud().ModifyScrollInput(true);

    InputLocker::SetAllowedInputs(~InputLocker::Inputs::PLAY_LEVEL);
    expectNoLaunch("the input locker holds level starts");
    InputLocker::Reset();

    Halvex::IAM::Request("iam.test");
    Hud().HandleGameplayRequested(true);
    // Checked with no frame run in between, while the message request is still pending.
    EXPECT_EQ(ActivePopup(), "none") << "an in-app message is being checked";
    RunSeconds(1);
    EXPECT_EQ(Scenes::ActiveName(), "Collection");
}

TEST_F(CollectionSceneTest, WithoutHeartsPlayOpensTheNoHeartsPopupUnlessTheHeartsAreUnlimited) {
    Start(4);
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // Ordinary and extra hearts both have to be zero, and replenishing counts from now, so no time
    // has passed that could give one back.
    player.SetHearts(0);
    player.SetExtraHearts(0);
    player.HeartReplenishStartTime = Clock::UtcNow();
    Hud().HandleGameplayRequested(true);
    RunSeconds(1);
    EXPECT_EQ(ActivePopup(), "NoHeartsPopup");
    EXPECT_EQ(Scenes::ActiveName(), "Collection");

    NewPopupService::Instance()->CloseAllPopups();
    RunSeconds(1);
    // The heart counts stay at zero, so the launch that follows is owed to the unlimited time
    // alone.
    Scenes::FindComponent<HeartService>()->AddUnlimitedHearts(TimeSpan::FromMinutes(30));
    PressPlay();
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "BlimksGameplay"; }, 5));
}

TEST_F(CollectionSceneTest, ButtonsWhosePopupsNoFeatureHasHide) {
    // The empty list has to be in place before the scene loads. After Restart the button is back
    // and opens its popup, which shows that the list made the difference and not the button's
    // path.
    Resources::AddText("Config/Popups/Events.asset.yaml", "type: PopupList\npopups: []\n");
    Start(4);
    EXPECT_EQ(Scenes::Find("Left/Events"), nullptr);
    Restart();
    Start(4);
    Tap(Scenes::Find("Left/Events"));
    RunSeconds(1);
    EXPECT_EQ(ActivePopup(), "EventsCalendarPopup");
}

TEST_F(CollectionSceneTest, EscapeOffersToLeaveOnceAndOnlyWhenNothingIsInFront) {
    Start(4);
    // Two presses with no frame between them must open one popup. If a second were waiting behind
    // it, the next Escape would close the first and leave the other instead of "none".
    PressKey(Key::Escape);
    PressKey(Key::Escape);
    RunSeconds(1);
    ASSERT_EQ(ActivePopup(), "ExitPopup");
    // The exit popup takes the key itself: it goes, and nothing else opens.
    PressKey(Key::Escape);
    RunSeconds(1);
    EXPECT_EQ(ActivePopup(), "none");
    EXPECT_FALSE(Engine::IsQuitRequested());

    PressKey(Key::Escape);
    RunSeconds(1);
    ASSERT_EQ(ActivePopup(), "ExitPopup");
    Tap(NewPopupService::Instance()->ActivePopup()->GameObject()->Find("Panel/Leave"));
    RunFrames(2);
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(CollectionSceneTest, AboutLeadsToTheTitleOrAFreshVillage) {
    Start(4);
    // Reset comes first because it ends in a village, where the About popup can be opened again;
    // Title leaves the village for good.
    for (const auto& [button, scene] : {std::pair{"Entries/Reset", "Collection"}, {"Entries/Title", "BlimksTitle"}}) {
        SCOPED_TRACE(button);
        Hud().OpenAboutPopup();
        RunSeconds(1);
        ASSERT_EQ(ActivePopup(), "AboutPopup");
        Node* about = NewPopupService::Instance()->ActivePopup()->GameObject();
        EXPECT_FALSE(about->Find("Panel/Entries/Developer")->IsActiveSelf());
        EXPECT_FALSE(about->Find("Panel/Entries/Developer/Ads")->IsActiveInHierarchy())
            << "the ads' readout is the developers'";
        // The reference turns false once the old controller is destroyed. For Reset the scene has
        // the same name before and after, so the name alone would pass before anything had been
        // reloaded.
        const Ref<CollectionController> old = &Controller();
        Tap(about->Find(std::string("Panel/") + button));
        EXPECT_TRUE(RunUntil([&] { return !old && Scenes::ActiveName() == scene && ActivePopup() == "none"; }, 10));
        if (Scenes::ActiveName() == "Collection") {
            ASSERT_TRUE(RunUntil([] { return Graph().ActiveStateName() == "Idle"; }, 10));
        }
    }
}

TEST_F(CollectionSceneTest, AtTheLastLevelTheAllLevelsPopupComesOnceForEachCompletion) {
    Start(499);
    EXPECT_EQ(ActivePopup(), "AllLevelsCompletedPopup");
    BlimksPlayerData& record = BlimksSaveService::Record();
    EXPECT_TRUE(record.allLevelsCompletedPopupShown);
    // The variable is cleared by hand. As the record says that the popup has been shown, a second
    // initialization must leave it false.
    Graph().SetVariable(CollectionController::ShowAllLevelsCompletedPopupVariable, false);
    Controller().InitializeChallengesMode();
    EXPECT_FALSE(*Graph().FindVariable<bool>(CollectionController::ShowAllLevelsCompletedPopupVariable));

    // Dropping below the last level clears the record's flag, so completing the levels again can
    // bring the popup once more.
    record.highestLevelCompletedIndex = 20;
    Controller().InitializeChallengesMode();
    EXPECT_FALSE(record.allLevelsCompletedPopupShown);
}

TEST_F(CollectionSceneTest, TheVillageReloadsOnlyAfterMoreThanHalfAnHourAway) {
    Start(4);
    // The limit itself does not count as long: exactly thirty minutes stays, and one tick more
    // reloads.
    EXPECT_FALSE(CollectionController::IsLongAbsence(0, TimeSpan::FromMinutes(30).Ticks()));
    EXPECT_TRUE(CollectionController::IsLongAbsence(0, TimeSpan::FromMinutes(30).Ticks() + 1));

    // Pause and focus both note the time; the first to come back checks, and the second finds nothing.
    Controller().OnApplicationPause(true);
    Controller().OnApplicationFocus(false);
    Clock::Advance(TimeSpan::FromMinutes(31));
    Controller().OnApplicationPause(false);
    EXPECT_EQ(Preferences::GetString(CollectionController::LASTTIMEPAUSEGAME), "");
    Controller().OnApplicationFocus(true);
    const CollectionController* old = &Controller();
    // This is met as soon as the old controller is gone, even while there is none at all. The next
    // wait therefore asks for one that exists and whose graph has come to rest.
    ASSERT_TRUE(RunUntil([old] { return Scenes::FindComponent<CollectionController>() != old; }, 10));
    ASSERT_TRUE(RunUntil(
        [] { return Scenes::FindComponent<CollectionController>() != nullptr && Graph().ActiveStateName() == "Idle"; },
        10));

    Controller().OnApplicationPause(true);
    Clock::Advance(TimeSpan::FromMinutes(29));
    const CollectionController* before = &Controller();
    Controller().OnApplicationPause(false);
    RunSeconds(2);
    // The same address after two seconds means that 29 minutes away led to no reload.
    EXPECT_EQ(&Controller(), before);
}

} // namespace
} // namespace Vektal
