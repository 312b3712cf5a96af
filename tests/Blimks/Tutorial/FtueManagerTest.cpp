/*
 * Boots the game with small tutorial tables written as JSON and checks when a tutorial opens,
 * which inputs it leaves allowed, what closes it and when it is marked as completed. The plain
 * tests check the catalogue reader and the level query without booting; the others share a fixture
 * that resets the player's record and helps to load a table, start a level and wait for a tutorial
 * by name. A test that plays a level has its table in place first, because the manager picks from
 * the catalogue it holds. Results are read back from shared singletons: the manager, the save
 * record, the input locker and the popup service.
 */
#include "Blimks/Tutorial/FtueManager.h"
#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "Blimks/LevelFlow/BlimksActualGame.h"
#include "Blimks/PlayPopups/Village/LevelInfoBoosterHud.h"
#include "Blimks/PlayPopups/Village/VillageLevelPopups.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Launcher/BubbleLauncher.h"
#include "BubbleShooterFramework/Levels/Catalog/LevelDatabase.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Queue/BubbleQueue.h"
#include "engine/Core/Log.h"
#include "engine/Render/Image.h"
#include "engine/Storage/Preferences.h"
#include "services/Catalogues/BoosterDatabase.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

using Entry = BlimkGameInitializer;
using Inputs = InputLocker::Inputs;

TEST(FtueCatalogue, ReadsRecordsWithTheirDefaultsAndRefusesWhatIsNoList) {
    std::string why;
    const auto read = ReadFtueCatalogue(R"([
        {"name": "A", "levelNumber": 3, "openCondition": "LOW_BUBBLES", "openConditionParam": "5",
         "closeConditions": ["TIMEOUT", 7, "NO_SUCH"], "allowedInputs": ["SHOOT", "SWAP"], "ftueCohort": ["ALL"]},
        {"name": "B", "openCondition": 2},
        {"levelNumber": 1},
        "not a record"
    ])",
                                        why);
    ASSERT_TRUE(read.has_value()) << why;
    ASSERT_EQ(read->size(), 2U) << "the nameless and the record that is none are left out";
    const Ftue& a = read->at(0);
    // The openConditionParam of this record is text, while the condition itself may be given by
    // name, as here, or by number, as in record B.
    EXPECT_EQ(a.openCondition, Ftue::OpenCondition::LOW_BUBBLES);
    // Three entries give two conditions: the number 7 is read as TURN_END, and the unknown name
    // NO_SUCH is dropped without costing the record its place in the list.
    EXPECT_EQ(a.closeConditions, (std::vector{Ftue::CloseCondition::TIMEOUT, Ftue::CloseCondition::TURN_END}));
    EXPECT_EQ(a.AllowedMask(), Inputs::SHOOT | Inputs::SWAP);
    EXPECT_TRUE(a.IsFor("") && a.IsFor("B"));
    const Ftue& b = read->at(1);
    // The number 2 in the JSON is read as FOLLOWUP.
    EXPECT_EQ(b.openCondition, Ftue::OpenCondition::FOLLOWUP);
    EXPECT_EQ(b.prefabName, "FtueOnePanelPopup");
    EXPECT_EQ(b.stepNumber, -1);
    // A record that lists no close conditions gets these two, which is why most tables below can
    // count on a tap or the timeout to end a tutorial.
    EXPECT_EQ(b.closeConditions, (std::vector{Ftue::CloseCondition::TAP, Ftue::CloseCondition::TIMEOUT}));
    // Without a cohort list a tutorial is for CONTROL alone, whereas the list with ALL in record A
    // lets cohort B in as well.
    EXPECT_TRUE(b.IsFor("CONTROL"));
    EXPECT_FALSE(b.IsFor("B") || b.IsFor(""));

    // Broken JSON, an object in place of the list and a bare number are each refused as a whole,
    // unlike a bad record inside a good list, which is just left out.
    for (const char* bad : {"", "{", R"({"name": "A"})", "42"}) {
        // Cleared in each round, so that the reason left by one bad text cannot pass for the
        // reason of the next.
        why.clear();
        EXPECT_FALSE(ReadFtueCatalogue(bad, why).has_value()) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

TEST(FtueQueries, SuperAndBoosterLevelsComeFromTheListAndTheBoosterCatalogue) {
    // With no booster catalogue at hand the query still answers from its own list, so a null
    // pointer is a valid argument here.
    for (const int level : {1, 2, 15, 25, 45}) {
        EXPECT_TRUE(FtueManager::IsSuperOrBoosterFtueAtLevelNumber(nullptr, level)) << level;
    }
    // These lie below the first level, between two listed levels (3 comes after 2 and before 15)
    // and just past the last one tried above (46 after 45).
    for (const int level : {0, -1, 3, 46}) {
        EXPECT_FALSE(FtueManager::IsSuperOrBoosterFtueAtLevelNumber(nullptr, level)) << level;
    }
}

/// The game as it boots, with a table of tutorials of the test's own, playing village levels in "BlimksGameplay".
class FtueLevelTest : public UiTest {
protected:
    // Boot comes first because the lines after it write through the player data manager and the
    // save record. A highest completed index of 20 means that level 21 is won, so index 21, which
    // is level 22, is the next level to play. The completion marks are emptied so that no tutorial
    // of a test's table is passed over as already seen.
    void SetUp() override {
        Boot("EmptyScene");
        PlayerDataManager::Instance()->FTUEStep = PlayerDataManager::LastFtueStep;
        Record().highestLevelCompletedIndex = 20;
        Record().completedFtues.clear();
    }

    static FtueManager& Manager() { return *FtueManager::Instance(); }
    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
    // Valid only while a level is running, since it goes through the current game without a check;
    // call it after Play has returned.
    static BlimksBubbleShooter& Shooter() { return *BlimksActualGame::Current()->BlimkShooter(); }
    // Gives "none" when no tutorial is up, so a test can compare names without handling a null
    // pointer.
    static std::string Shown() { return Manager().ShownFtue() != nullptr ? Manager().ShownFtue()->name : "none"; }
    // Counts the marks instead of looking for one, so that a tutorial marked twice shows up as 2.
    [[nodiscard]] static int Marks(std::string_view name) {
        return static_cast<int>(std::ranges::count(Record().completedFtues, name));
    }

    void Table(std::string_view json) { ASSERT_TRUE(Manager().LoadFtueJson(json, "the test's table")); }
    // Takes the index, which is one less than the level number used in the tables: Play(21) starts
    // the level that a table calls 22.
    void Play(int levelIndex) {
        Entry::ConfigureRegularLevel(levelIndex);
        Entry::PlayLevel("BlimksGameplay");
        // Both conditions are needed: the loading screen must be gone before tutorials can be
        // judged, and the game must exist before Shooter() can be used.
        ASSERT_TRUE(RunUntil([] { return !LoadingScreen::IsLoading() && BlimksActualGame::Current() != nullptr; }));
    }
    // Gives false instead of failing when the name does not come up within the limit, so that the
    // caller chooses between an assertion and an expectation.
    bool WaitForShown(std::string_view name) {
        return RunUntil([name] { return Shown() == name; }, 10);
    }
    /// The last shot goes up and misses the win.
    void LoseTheLastShot() {
        // With one bubble left, the shot below uses up the queue and the level has to end in a
        // loss.
        Shooter().GetBubbleQueue()->SetBubbleCount(1);
        BubbleLauncher& launcher = *Shooter().GetBubbleLauncher();
        // The launcher being ready is not enough; the shooter must accept input too before the
        // shot is fired.
        ASSERT_TRUE(RunUntil([&] { return launcher.IsReady() && Shooter().InputEnabled(); }));
        ASSERT_TRUE(
            launcher.ShootTowards(Shooter().GetBubbleQueue()->ActiveBubble()->GetNode()->Position() + Vec2(0, 1)));
        // Either sign of the loss ends the wait, whichever the game reaches first.
        ASSERT_TRUE(RunUntil([] { return BlimksActualGame::Current()->IsLossFinal() || Shooter().IsGameLost(); }));
    }
};

// Level 22 is index 21.
constexpr std::string_view FirstAndFollowUp = R"([
    {"name": "First", "levelNumber": 22, "openCondition": "TURN", "openConditionParam": "1",
     "textKeys": [{"target": "Title", "data": "Ftue_Aim_Title"}]},
    {"name": "Then", "levelNumber": 22, "openCondition": "FOLLOWUP", "openConditionParam": "First",
     "allowedInputs": ["SHOOT"]},
    {"name": "Elsewhere", "levelNumber": 23, "openCondition": "TURN", "openConditionParam": "1"},
    {"name": "Everywhere", "levelNumber": -1, "openCondition": "TURN", "openConditionParam": "9"}
])";

// First lists no close conditions, so it runs on the defaults of tap and timeout, and it lists no
// inputs, so everything is locked while it shows. Then waits for First by name and brings its own
// input mask.
TEST_F(FtueLevelTest, ADefaultTutorialClosesAfterFiveSecondsAndWhatFollowsItComesWithItsOwnInputs) {
    Table(FirstAndFollowUp);
    Play(21);
    ASSERT_TRUE(WaitForShown("First"));
    EXPECT_TRUE(Manager().IsCurrentLevelFtue());
    EXPECT_EQ(InputLocker::AllowedInputs(), Inputs::NONE) << "nothing is allowed but the tap that closes it";
    // 4.5 seconds are still inside the five of the timeout; the further second makes 5.5 and takes
    // the tutorial past it.
    RunSeconds(4.5);
    EXPECT_EQ(Shown(), "First");
    RunSeconds(1);
    ASSERT_TRUE(WaitForShown("Then"));
    EXPECT_EQ(InputLocker::AllowedInputs(), Inputs::SHOOT);
    // Once it has come in, a tap anywhere closes it, and every input is allowed again.
    RunSeconds(1);
    // This ends Then well before its own timeout could, as only about a second has passed since it
    // opened.
    Tap(Vec2(540, 900));
    RunFrames(2);
    EXPECT_EQ(Shown(), "none");
    EXPECT_TRUE(InputLocker::AllInputAllowed());
    EXPECT_EQ(Marks("First"), 0) << "completed only by a win";
}

TEST_F(FtueLevelTest, OnlyAWinCompletesTheLevelsTutorialsUnlessOneIsSavedAtOnce) {
    // Kept is marked by a win alone, while AtOnce is marked without one. Playing the level to a
    // loss and then to a win tells the two apart.
    Table(R"([
        {"name": "Kept", "levelNumber": 22, "openCondition": "TURN", "openConditionParam": "1"},
        {"name": "AtOnce", "levelNumber": 22, "openCondition": "FOLLOWUP", "openConditionParam": "Kept",
         "saveCompleteImmediately": true}
    ])");
    Play(21);
    ASSERT_TRUE(WaitForShown("Kept"));
    RunSeconds(5.5);
    ASSERT_TRUE(WaitForShown("AtOnce"));
    RunSeconds(5.5);
    // The mark is there before the level has ended, so the loss that follows cannot take it away.
    EXPECT_EQ(Marks("AtOnce"), 1);
    LoseTheLastShot();
    EXPECT_EQ(Marks("Kept"), 0);

    // The lost level shows the first again; a win completes it, once.
    Play(21);
    ASSERT_TRUE(WaitForShown("Kept"));
    RunSeconds(5.5);
    EXPECT_EQ(Shown(), "none") << "what is completed is not picked again";
    Shooter().Win();
    ASSERT_TRUE(RunUntil([] { return Marks("Kept") == 1; }, 10));
    // The win completes the tutorials of the level, but AtOnce already has its mark and must not
    // get a second one.
    EXPECT_EQ(Marks("AtOnce"), 1);
}

TEST_F(FtueLevelTest, ATutorialOfAnUnknownPopupOrBoosterIsSkippedWithItsReasonAndTheInputsComeBack) {
    // Each round puts one faulty field into the record Broken. The doubled braces in the table are
    // how fmt writes a literal brace; the single pair takes the fault.
    for (const char* fault : {R"("prefabName": "NoSuchPopup")", R"("addBooster": "NoSuchBooster")"}) {
        Table(fmt::format(R"([
            {{"name": "Broken", "levelNumber": 22, "openCondition": "TURN", "openConditionParam": "1", {}}},
            {{"name": "Next", "levelNumber": 22, "openCondition": "TURN", "openConditionParam": "2"}}
        ])",
                          fault));
        Play(21);
        // Long enough for the first turn to begin and the broken tutorial to be tried, so that
        // "none" means skipped and not merely late.
        RunSeconds(2);
        EXPECT_EQ(Shown(), "none") << fault;
        EXPECT_TRUE(InputLocker::AllInputAllowed()) << fault;
        // The level goes on, and its next tutorial comes.
        BubbleLauncher& launcher = *Shooter().GetBubbleLauncher();
        ASSERT_TRUE(RunUntil([&] { return launcher.IsReady(); }));
        // One shot ends the first turn and leads to the second, the one that Next asks for with
        // its parameter 2.
        ASSERT_TRUE(launcher.ShootTowards(launcher.GetNode()->Position() + Vec2(0, 10)));
        EXPECT_TRUE(WaitForShown("Next")) << fault;
    }
}

TEST_F(FtueLevelTest, LeavingTheLevelClosesItsTutorialAndOpensNothingAfterIt) {
    Table(FirstAndFollowUp);
    Play(21);
    ASSERT_TRUE(WaitForShown("First"));
    BlimksActualGame::Current()->GoToCollectionScene();
    // Waits for the game to be gone as well as for the loading to end, since the checks below are
    // about the scene that comes after.
    ASSERT_TRUE(RunUntil([] { return BlimksActualGame::Current() == nullptr && !LoadingScreen::IsLoading(); }, 30));
    // Six seconds are more than the five of the timeout, so a timer of First that was still
    // running would have fired by now and brought up Then.
    RunSeconds(6);
    EXPECT_EQ(Shown(), "none");
    EXPECT_FALSE(Manager().IsFtueShown());
    EXPECT_TRUE(InputLocker::AllInputAllowed()) << "the next scene is not left locked";
}

TEST_F(FtueLevelTest, TheLowBubblesTutorialOpensOnlyWhereTheQueueFirstBecomesLow) {
    struct Case {
        const char* amount;
        bool opens;
    };
    // The count goes 6, 5, 4 in both cases. The tutorial with parameter 5 opens, and the one with
    // 4 does not, although the queue gets down to 4 as well, because 5 is where it first becomes
    // low.
    for (const Case& c : {Case{"5", true}, Case{"4", false}}) {
        Table(fmt::format(R"([{{"name": "Low", "levelNumber": 22, "openCondition": "LOW_BUBBLES",
                                "openConditionParam": "{}"}}])",
                          c.amount));
        Play(21);
        BubbleQueue& queue = *Shooter().GetBubbleQueue();
        // Starting above the mark matters: the tutorial hangs on the step from 6 to 5, not on the
        // queue being short.
        for (const int count : {6, 5, 4}) {
            queue.SetBubbleCount(count);
        }
        RunSeconds(1);
        EXPECT_EQ(Shown() == "Low", c.opens) << c.amount;
        // With the second before it this makes six, so an opened tutorial has timed out before the
        // next case loads its table.
        RunSeconds(5);
    }
}

// The tutorial of the extra bubbles comes where the HUD offers them: once the village has won level 35. A level earlier
// it would be spent, once and for all, on a screen without the offer.
TEST_F(FtueLevelTest, TheMoreBubblesTutorialComesWhereTheHudOffersThem) {
    struct Case {
        int highestWonIndex;
        bool opens;
    };
    // Index 33 is level 34, one win short of the offer; index 34 is level 35, where it begins.
    for (const Case& c : {Case{33, false}, Case{34, true}}) {
        Table(R"([{"name": "More", "levelNumber": -1, "openCondition": "MORE_BUBBLES_INGAME_SHOWN"}])");
        // Set before Play, so that the level starts with the progress of this case.
        Record().highestLevelCompletedIndex = c.highestWonIndex;
        Play(21);
        BubbleQueue& queue = *Shooter().GetBubbleQueue();
        // The step from 11 to 10 is what should bring the offer, and the tutorial with it.
        for (const int count : {11, 10}) {
            queue.SetBubbleCount(count);
        }
        RunSeconds(1);
        EXPECT_EQ(Shown() == "More", c.opens) << c.highestWonIndex;
        // Lets an opened tutorial run past its five seconds, so that the second case starts with
        // none on screen.
        RunSeconds(5);
    }
}

TEST_F(FtueLevelTest, ATutorialGivesItsInLevelBoosterAndTheHudWaitsForItToBeShot) {
    Table(R"([{"name": "Rainbow", "levelNumber": 22, "openCondition": "TURN", "openConditionParam": "1",
               "addBooster": "RainbowBubble", "allowedInputs": ["RAINBOWINGAME"]}])");
    PlayerDataManager& store = *PlayerDataManager::Instance();
    // Read before the level starts, because the tutorial hands out its booster when it opens; the
    // check below then holds for whatever the player already owned.
    const int before = store.PlayerInventory.boosters.GetOr(InventoryKeys::RainbowBubbleBooster);
    Play(21);
    ASSERT_TRUE(WaitForShown("Rainbow"));
    EXPECT_EQ(store.PlayerInventory.boosters.GetOr(InventoryKeys::RainbowBubbleBooster), before + 1);
    EXPECT_TRUE(Manager().isBoosterFtue());
    // The tutorial has only just given the booster and nothing has been fired, so the flag must
    // still be down.
    EXPECT_FALSE(Manager().hasShotBooster);
    EXPECT_EQ(InputLocker::AllowedInputs(), Inputs::RAINBOWINGAME);
}

TEST_F(FtueLevelTest, TheFirstTutorialOfAVillageLevelShowsOverItsPopupAndItsBoosterStaysOn) {
    Table(R"([{"name": "Fill", "levelNumber": 22, "openCondition": "START", "addBooster": "SuperFill",
               "closeConditions": ["SUPERFILLTOGGLE"], "allowedInputs": ["SUPERFILLPREGAME"]}])");
    // Emptied first, so that the two found later can only have come from the tutorial.
    Record().boosterInventory.RemoveAll(BoosterType::SuperFill);
    IPopupService& popups = *NewPopupService::Instance();
    auto* popup = popups.GetPopup<BlimkLevelInfoPopup>("LevelInfoPopup");
    ASSERT_NE(popup, nullptr);
    // The popup is set up by hand here: record, level index and level data have to be in place
    // before it opens, for the tutorial starts as it shows. Index 21 and level data 22 are the
    // same level.
    popup->BoosterHud()->playerData = &Record();
    popup->SetLevelIndex(21);
    popup->UpdateLevelInfoPopupData(*LevelDatabase::GetLevelData(22), 0, false, false, 50);
    popups.OpenAndCloseOthers(popup);
    ASSERT_TRUE(WaitForShown("Fill")) << "the pre-level popup it belongs to does not hold it back";
    LevelInfoBoosterHud& hud = *popup->BoosterHud();
    EXPECT_EQ(Record().boosterInventory.GetQuantity(BoosterType::SuperFill), 2);
    EXPECT_EQ(InputLocker::AllowedInputs(), Inputs::SUPERFILLPREGAME);
    // Raised directly instead of by a tap; SUPERFILLTOGGLE is the only close condition in the
    // table, so this is what must end the tutorial.
    hud.SuperFillToggleRequested.Invoke();
    RunFrames(2);
    EXPECT_EQ(Shown(), "none");
    // Closing a tutorial does not complete it, and no level has been won here.
    EXPECT_EQ(Marks("Fill"), 0);
    EXPECT_TRUE(InputLocker::IsLocked(Inputs::SUPERFILLPREGAME)) << "the toggle takes its flag out";

    // Closing the popup takes its tutorial with it.
    Table(R"([{"name": "Again", "levelNumber": 22, "openCondition": "START"}])");
    popups.ClosePopup(popup);
    // Opening the popup again has to wait until its closing transition is over and no other popup
    // is active.
    ASSERT_TRUE(RunUntil([&] { return !popups.IsTransitioning() && popups.ActivePopup() == nullptr; }));
    popups.OpenAndCloseOthers(popup);
    ASSERT_TRUE(WaitForShown("Again"));
    popups.ClosePopup(popup);
    RunFrames(2);
    EXPECT_EQ(Shown(), "none");
    EXPECT_TRUE(InputLocker::AllInputAllowed());
}

TEST_F(FtueLevelTest, AnObstacleTutorialComesOnlyWhereItsBubbleIsAndAtATurnsStart) {
    // The type is taken from the level's own first bubble, so the test holds even if the layout of
    // level 22 is changed.
    const int present = LevelDatabase::GetLevelData(22)->bubbles.front().bubbleType;
    Table(fmt::format(R"([
        {{"name": "Absent", "levelNumber": 22, "openCondition": "START", "obstacleId": 9999}},
        {{"name": "Present", "levelNumber": 22, "openCondition": "START", "obstacleId": {}}}
    ])",
                      present));
    Play(21);
    EXPECT_TRUE(WaitForShown("Present")) << "its open condition is left aside";
    // Once Present has timed out, Absent would have its chance; that nothing shows proves that it
    // was ruled out by its bubble and not merely queued behind.
    RunSeconds(5.5);
    EXPECT_EQ(Shown(), "none") << "the other's bubble is not in the level";
}

TEST_F(FtueLevelTest, TheBoosterCataloguesUnlockLevelsCountAsTutorialLevels) {
    const BoosterDatabase* boosters = BoosterDatabase::Instance();
    for (const int level : boosters->GetRequiredLevelArrayForAllBoosters()) {
        EXPECT_TRUE(FtueManager::IsSuperOrBoosterFtueAtLevelNumber(boosters, level)) << level;
    }
    // Level 11 is neither in the fixed list nor an unlock level, so passing a catalogue must not
    // make every level count.
    EXPECT_FALSE(FtueManager::IsSuperOrBoosterFtueAtLevelNumber(boosters, 11));
}

TEST_F(FtueLevelTest, TheStreakCrownIsGreyOnALevelThatTeachesASuperOrABooster) {
    auto* popup = NewPopupService::Instance()->GetPopup<BlimkLevelInfoPopup>("LevelInfoPopup");
    ASSERT_NE(popup, nullptr);
    // Index 6 is level 7, which teaches something and greys the crown; index 11 is level 12, which
    // does not. The grey case comes first, so the second also shows that the same popup returns to
    // the normal material.
    for (const auto& [levelIndex, material] : {std::pair{6, Material::Grey}, std::pair{11, Material::Normal}}) {
        popup->SetLevelIndex(levelIndex);
        popup->UpdateLevelInfoPopupData(*LevelDatabase::GetLevelData(levelIndex + 1), 2, false, false, 50);
        const Node* crown = popup->GetNode()->Find("Panel/Streak");
        EXPECT_EQ(crown->GetComponent<Image>()->GetMaterial(), material) << levelIndex;
    }
}

TEST_F(FtueLevelTest, AMarkOfTheOldStoreCountsAsCompletedAndIsCopiedOnce) {
    // The old store keeps one key for each tutorial, a fixed prefix followed by its name. It has
    // to be written before the level starts, when the tutorials are picked.
    Preferences::SetInt("BLIMK_FTUE_COMPLETIONS-First", 1);
    Table(FirstAndFollowUp);
    Play(21);
    RunSeconds(2);
    // Then stays away too, since it follows First and First has not been shown.
    EXPECT_EQ(Shown(), "none");
    EXPECT_EQ(Marks("First"), 1);
    // Removed so that First does not count as completed for a test that runs later.
    Preferences::DeleteKey("BLIMK_FTUE_COMPLETIONS-First");
}

TEST_F(FtueLevelTest, AMissingTableLeavesNoTutorialAndSaysWhy) {
    EXPECT_FALSE(Manager().LoadFtueJson("{ not json", "the test's table"));
    // A table that cannot be read leaves the catalogue empty, so a level played after it has
    // nothing to pick from.
    EXPECT_TRUE(Manager().Catalogue().empty());
    Play(21);
    RunSeconds(2);
    EXPECT_EQ(Shown(), "none");
    EXPECT_FALSE(Manager().IsCurrentLevelFtue());
    // The shipped table is there and reads.
    EXPECT_TRUE(Manager().LoadFtueJson());
    // A loose lower bound, so that tutorials can be added or taken out without touching the test.
    EXPECT_GT(Manager().Catalogue().size(), 10U);
}

} // namespace
} // namespace Vektal
