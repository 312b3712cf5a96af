/*
 * Checks the developer tools, from the plain functions behind them to components in a running
 * engine. The backup repair is followed from its export file through the cloud and back, with the
 * log as a second witness. The other component tests build small scenes from text, run frames or
 * tap, and read the state that results. Several depend on that order, since components act when a
 * frame runs and popups take taps after their transition.
 */
#include "tools/Developer/DeveloperTools.h"
#include "Blimks/Village/PlacematView/GridDebugDisplay.h"
#include "Blimks/VillageFlow/Hud/AboutPopup.h"
#include "BubbleShooterFramework/Bubbles/BaseBubble.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Storage/Files.h"
#include "engine/Text/Text.h"
#include "services/Encryption/SecurePlayerPrefs.h"
#include "tools/Developer/DeveloperDisplays.h"
#include "tools/Developer/DeveloperShells.h"

#include "tests/Support/FolderDownloads.h"
#include "tests/Support/LevelTest.h"
#include "tests/Support/UiTest.h"
#include "tests/platform/PlayerStoreRequests.h"
#include "tests/services/Saves/SaveServiceTest.h"

namespace Vektal {
namespace {

using Ids = std::vector<std::string>;

TEST(BackupExportTest, ReadsToTheEndAndMapsEachIdOnce) {
    struct Case {
        std::string text;
        Ids expected;
    };
    // A line holds an id and, optionally, the id it maps to. Without a second field, or with an
    // empty one as in "c,", the id stands for itself. Quotes and carriage returns are dropped, and
    // a line of spaces counts as blank.
    const std::vector<Case> cases{
        // A later line without a second field keeps the earlier mapping; two that map to one id repair it once.
        {"\"a\",\"b\"\na\nc,b\nd\n", {"b", "d"}},
        // A blank line inside the export does not end it, nor does one at its very start.
        {"\n\na\n\n\nb\r\n  \nc,\n", {"a", "b", "c"}},
        {"", {}},
    };
    for (const Case& test : cases) {
        BackupExport exported;
        exported.Read(test.text);
        EXPECT_EQ(exported.playerIds, test.expected) << test.text;
    }
    std::string many;
    // An extra blank line follows each line whose number divides by 997, from 0 to 4985, so the
    // reading has to pass six of them to reach p4999.
    for (int line = 0; line < 5000; ++line) {
        many += fmt::format("p{}\n{}", line, line % 997 == 0 ? "\n" : "");
    }
    BackupExport exported;
    exported.Read(many);
    EXPECT_EQ(exported.playerIds.size(), 5000U);
    EXPECT_EQ(exported.playerIds.back(), "p4999");
}

class BackupDataFixTest : public SaveServiceTest {
protected:
    // The base constructor has already created the service, and m_downloads is built before this
    // body runs, so both can be joined here.
    BackupDataFixTest() { Saves().InitDynamo(m_downloads); }

    /// Numbered as the game numbers its saves, so that the fix must number its own past it.
    static void Keep(const std::string& id, Json record) {
        record["Version"] = "4.1.0";
        record["sSq"] = 3;
        const Json data{{"playerid", id}, {"sequence", 3}, {"playerdata", record}};
        ASSERT_EQ(Platform::Http().SendBlocking(SignedRequest("SetPlayerData", id, data)).body, "{}");
    }

    FolderDownloads m_downloads;
};

TEST_F(BackupDataFixTest, EachPlayerGetsItsTrueResultAndNoRecordIsLogged) {
    AllowError("Missing member: playerid");
    Keep("kept", {{"playerId", "kept"}, {"uNPC", Json::array()}, {"aSI", {"Velvina"}}});
    // A record that lost its own id cannot be saved back.
    Keep("lost-id", {{"uNPC", {"Velvina"}}});
    // The last id was never stored, and the blank line before it must not end the list. Of the
    // three ids, "kept" is repaired and the other two fail, each for its own reason, hence the
    // pair (1, 2) below.
    ASSERT_TRUE(Files::Write(BackupDataFix::ExportFile(), "kept\nlost-id\n\nmissing\n"));
    auto* fix = Build("BackupDataFix: {}")->GetComponent<BackupDataFix>();
    fix->FixPlayersData();
    // The repair goes on over several frames, so the engine has to be run until it reports that it
    // has stopped; the counts are final after that.
    ASSERT_TRUE(RunUntil([fix] { return !fix->IsRunning(); }));
    EXPECT_EQ(std::pair(fix->Fixed(), fix->Failed()), std::pair(1, 2));
    EXPECT_EQ(Logged("[BackupDataFix] Player fixed: kept"), 1);
    EXPECT_EQ(Logged("[BackupDataFix] Player fixed: lost-id"), 0);
    EXPECT_EQ(Logged("[BackupDataFix] Player not fixed: lost-id: the record could not be saved"), 1);
    EXPECT_EQ(Logged("[BackupDataFix] Player not fixed: missing: no such player"), 1);
    // Both stored records contain this name, so one search covers the repaired player and the
    // failed one.
    EXPECT_EQ(Logged("Velvina"), 0) << "the records stay out of the log";
    const LoadPlayerResult repaired = Await(Cloud().LoadPlayerById("kept"));
    ASSERT_TRUE(repaired.playerData);
    // The record went in with an empty uNPC and the name just in aSI. Finding it among the
    // unlocked ones, after a fresh load, shows that the repair both filled the list and saved it.
    EXPECT_EQ(repaired.playerData->unlockedNPCs, Ids{"Velvina"});
}

TEST(DeveloperDisplaysTest, TimesAndTextsAsTheDisplaysShowThem) {
    EXPECT_EQ(FrameRateDisplay::Rate(119, 2), 60) << "59.5 goes to the even neighbour";
    EXPECT_EQ(FrameRateDisplay::Rate(117, 2), 58) << "58.5 too";
    // A zero divisor gives a rate of 0 instead of a division by zero.
    EXPECT_EQ(FrameRateDisplay::Rate(10, 0), 0);
    const DateTime now = DateTime::FromUnixSeconds(1'800'000'000);
    // A period that ends at this very moment counts as over.
    EXPECT_EQ(AboutPopup::AdsGracePeriodText(now, now), "Ads Should Be Shown");
    // 93,784 seconds are 86,400 + 7,200 + 180 + 4, one of each unit's own size, so a mix-up of
    // units would show.
    EXPECT_EQ(AboutPopup::AdsGracePeriodText(now + TimeSpan::FromSeconds(93784), now), "1d02h03m04s");
    // The pair is the number of entries, then the number of different ones: five ids, of which a,
    // b and c are distinct.
    EXPECT_EQ(TesterFlagger::Count(Ids{"a", "b", "a", "c", "b"}), (std::pair<size_t, size_t>(5, 3)));
    EXPECT_TRUE(DestroyIfNotLevelEditor::Stays("BlimksLevelEditor"));
    EXPECT_FALSE(DestroyIfNotLevelEditor::Stays("Collection"));
}

class DeveloperComponentsTest : public EngineTest {};

TEST_F(DeveloperComponentsTest, TheLogKeepsTheNewestAndTwoQuickTapsZoomToTheClamp) {
    auto* log = Build("{ Text: {}, LogItDisplay: {} }")->GetComponent<LogItDisplay>();
    log->HandleLogEvent(std::string(300, 'a'));
    // A message of 300 characters is cut to 250, and two line breaks close it.
    EXPECT_EQ(log->PastLogs(), std::string(250, 'a') + "\n\n");
    // Forty messages of 200 characters with two line breaks each make 8,080 characters, enough to
    // push the log to its limit. The newest stands first: message 39 is made of 'b' + 19, the
    // letter u.
    for (int message = 0; message < 40; ++message) {
        log->HandleLogEvent(std::string(200, static_cast<char>('b' + message % 20)));
    }
    EXPECT_EQ(log->PastLogs().size(), LogItDisplay::LongestLog);
    EXPECT_TRUE(log->PastLogs().starts_with(std::string(200, static_cast<char>('b' + 39 % 20))));

    AllowError("PINCH");
    Node* tool = Build("{ TestPinch: { scalableObject: Stage }, children: { Stage: {} } }");
    auto* pinch = tool->GetComponent<TestPinch>();
    const Node* zoomed = tool->Children().at(0);
    pinch->OnTap();
    // 0.4 seconds between two taps still makes them a pair.
    RunSeconds(0.4);
    pinch->OnTap();
    EXPECT_EQ(pinch->TargetScale(), Vec2(2));
    // This tap follows a finished pair with no pause. It must open a new pair and not join the old
    // one, so the target changes at the next tap, from 2 back to 1.
    pinch->OnTap();
    RunSeconds(0.2);
    pinch->OnTap();
    EXPECT_EQ(pinch->TargetScale(), Vec2(1));
    pinch->OnTap();
    EXPECT_EQ(pinch->TargetScale(), Vec2(1)) << "a third tap only starts a new pair";
    // The target changes at once, but the node's scale moves towards it over time, so it is given
    // three seconds before it is compared.
    RunSeconds(3);
    EXPECT_NEAR(zoomed->LocalScale().x, 1, 0.01);
}

TEST_F(DeveloperComponentsTest, ScenesThatNameTheOldDevelopersComponentsStillLoad) {
    Node* scene = Build(R"({ children: {
  Kept: { Cheats: {}, NewBehaviourScript1: {}, FPSDisplay: {}, TrackMouseMovement: {}, FirestoreTest: {},
          UpdateFullInspectorRootDirectory: {}, DebugDraw: {}, BlimksGameplayHudTester: {} },
  Editor: { DestroyIfNotEditor: {} }, Staging: { DestroyIfNotHalvexStaging: {} } } })");
    // The two objects that do not belong here remove themselves when a frame runs. Kept is then
    // the one child left, at index 0.
    RunFrames(1);
    ASSERT_EQ(scene->Children().size(), 1U) << "the self-removing objects are gone";
    const Node* kept = scene->Children().at(0);
    EXPECT_NE(kept->GetComponent<DebugDraw>(), nullptr);
    ASSERT_NE(kept->GetComponent<BlimksGameplayHudTester>(), nullptr);
    // The scene has no hud, and the tester has to load without one.
    EXPECT_EQ(kept->GetComponent<BlimksGameplayHudTester>()->hud(), nullptr);
    // Nothing is checked about the drawing; the call just has to return.
    DebugDraw::X(Vec2(1, 2), Color{}, 3);
}

using BubblePositionTest = LevelTest;

TEST_F(BubblePositionTest, TheLabelFollowsTheBubblesCell) {
    Play("R G B\nG B");
    auto* bubble = At<BaseBubble>(1, 1);
    ASSERT_NE(bubble, nullptr);
    // The dot makes the display write to the Text on its own node. It refreshes as frames run, so
    // a frame follows each change before the text is read.
    Node* label = Build("{ Text: {}, DebugDisplayBubblePosition: { text: . } }");
    RunFrames(1);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "") << "nothing to show without a bubble";
    label->GetComponent<DebugDisplayBubblePosition>()->bubble = bubble;
    RunFrames(1);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "(1, 1)");
}

class AboutPopupTest : public SaveServiceTest {};

TEST_F(AboutPopupTest, TheGridSwitchFlipsTwiceBackAndSaysSo) {
    auto* about = Build(R"({ AboutPopup: { m_collectionGridButton: Grid },
  children: { Grid: { Button: {}, children: { Label: { Text: { text: Grid } } } } } })")
                      ->GetComponent<AboutPopup>();
    const Text* label = about->GetComponentInChildren<Text>(true);
    // The switch is shared state, so its value is read here instead of assumed. The second toggle
    // puts it back for whatever runs next.
    const bool before = *GridDebugDisplay::IsVisible;
    about->ToggleCollectionGrid();
    EXPECT_EQ(*GridDebugDisplay::IsVisible, !before);
    // The label names the new state: starting from false, it reads "True" after the first toggle
    // and "False" after the second.
    EXPECT_EQ(label->GetText(), before ? "False" : "True");
    about->ToggleCollectionGrid();
    EXPECT_EQ(*GridDebugDisplay::IsVisible, before);
    EXPECT_EQ(label->GetText(), before ? "True" : "False");
}

using CheatPopupTest = UiTest;

TEST_F(CheatPopupTest, TheCohortPopupsButtonsWriteTheirCohortAndStoreTheCoinBag) {
    NewPopupService::CreateInstance();
    auto* cheat = NewPopupService::Instance()->GetPopup<ClosePopup>("ABTestingCheatPopup");
    ASSERT_NE(cheat, nullptr);
    NewPopupService::Instance()->OpenAndCloseOthers(cheat);
    // The buttons are tapped once the popup has finished opening, so the test waits for the
    // transition and fails here if it does not end in time.
    ASSERT_TRUE(RunUntil([] { return !NewPopupService::Instance()->IsTransitioning(); }, 5));
    Node* popup = cheat->GetNode();
    // -1 is the default passed in for a key that is not stored, so this shows that the 199 read
    // later comes from the tap.
    ASSERT_EQ(SecurePlayerPrefs::GetInt("BLIMK_COINMINE_BAG", -1), -1);
    Tap(popup->Find("Panel/Rows/CoinBagBug/Force"));
    EXPECT_EQ(SecurePlayerPrefs::GetInt("BLIMK_COINMINE_BAG", -1), 199);
    // The cohort rows write their cohort into their label, and change no cohort.
    Tap(popup->Find("Panel/Rows/StreakGroupCohort/B"));
    EXPECT_EQ(popup->Find("Panel/Rows/StreakGroupCohort/Value")->GetComponent<Text>()->GetText(), "B");
}

} // namespace
} // namespace Vektal
