/*
 * Standings, row names, times and the choice of the running challenge are checked here. The first
 * tests pass hand-made rows straight to functions that need no engine. The later ones create the
 * save service and both managers, feed them small JSON tables and read the outcome from the
 * player's record. That record is shared state: a table put in use makes a manager choose a
 * challenge, and the chosen id, progress and reward flag stay there for the next choice. Times are
 * made relative to the engine's clock, which a test can move forward.
 */
#include "Blimks/Challenges/ChallengeLeaderboard.h"
#include "Blimks/Challenges/ChallengeManager.h"
#include "Blimks/Challenges/WinLevelAreaChallengeController.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "engine/Data/Resources.h"
#include "engine/Util/Clock.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/EngineTest.h"

#include <fmt/format.h>

namespace Vektal {
namespace {

// Without an id the row is named after its rank, so Row(201) belongs to rival201.
LeaderboardData Row(int rank, std::string id = {}) {
    return {.playerId = id.empty() ? fmt::format("rival{}", rank) : std::move(id), .playerRank = rank};
}

// Both ends are included, so Ranks(1, 150) gives 150 rows and the row at index i has rank i + 1.
std::vector<LeaderboardData> Ranks(int from, int to) {
    std::vector<LeaderboardData> rows;
    for (int rank = from; rank <= to; ++rank) {
        rows.push_back(Row(rank));
    }
    return rows;
}

TEST(ChallengeStandingsTest, PlacesTheLeadingRowsAndThePlayersOwn) {
    // An empty top or own stands for a request that failed. The last field is the rank expected in
    // slot 200, which follows the 200 leading rows and is kept for a player ranked below them.
    struct Case {
        const char* name;
        std::optional<std::vector<LeaderboardData>> top;
        std::optional<LeaderboardData> own;
        int firstShown;
        int ownSlotRank;
    };
    // Rank 170 lies within the first 200, so the list opens at index 169 although only 150 rows
    // came, and slot 200 stays at -1. Rank 250 takes slot 200 and the list opens at 198, which
    // keeps the last leading rows in view. A rank of 0 or -1 counts like no answer: the list opens
    // at the top.
    const std::vector<Case> cases{
        {"own rank 170 among 150 rows", Ranks(1, 150), Row(170, "me"), 169, -1},
        {"own rank 250", Ranks(1, 200), Row(250, "me"), 198, 250},
        {"unknown rank", Ranks(1, 10), Row(-1, "me"), 0, -1},
        {"unranked", Ranks(1, 10), Row(0, "me"), 0, -1},
        {"failed rank answer", Ranks(1, 10), std::nullopt, 0, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto standings = ChallengeStandings::Build(test.top, test.own, "me", false, true);
        EXPECT_EQ(standings.firstShownIndex, test.firstShown);
        EXPECT_EQ(standings.slots[200].playerRank, test.ownSlotRank);
    }
    const auto partial = ChallengeStandings::Build(Ranks(1, 150), Row(170, "me"), "me", false, true);
    // The 150 rows fill slots 0 to 149, so slot 149 is the last real one and slot 150 the first
    // filler.
    EXPECT_EQ(partial.slots[149].playerRank, 150);
    EXPECT_EQ(partial.slots[150].playerRank, -1) << "a filler row";
    EXPECT_TRUE(partial.slots[150].isActivePlayer) << "which the area list hides";
    EXPECT_FALSE(ChallengeStandings::Build(Ranks(1, 150), std::nullopt, "me", false, false).slots[150].isActivePlayer);
}

TEST(ChallengeStandingsTest, ARowBeyondTheLeadingTwoHundredNeverTakesThePlayersRow) {
    auto top = Ranks(1, 200);
    // These rows try the edges of the slots. Placed by position, rank 201 would land in slot 200,
    // the player's own; placed by rank less one, ranks 0 and -4 would reach indexes -1 and -5.
    top.push_back(Row(201));
    top.push_back(Row(0));
    top.push_back(Row(-4));
    const auto standings = ChallengeStandings::Build(top, Row(230, "me"), "me", true, true);
    EXPECT_EQ(standings.slots[200].playerId, "me");
    EXPECT_EQ(standings.slots[200].playerRank, 230);
    EXPECT_TRUE(standings.slots[200].isTimeExpired);
    EXPECT_EQ(standings.slots[0].playerId, "rival1");
}

TEST(ChallengeStandingsTest, FindsThePlayerAmongTheLeadingRows) {
    auto top = Ranks(1, 30);
    // Index 20 holds rank 21, the same rank that the player's own answer gives. The rank found
    // counts from one and the first shown index from zero, hence 21 and 20 below.
    top[20].playerId = "me";
    const auto standings = ChallengeStandings::Build(top, Row(21, "me"), "me", false, true);
    EXPECT_EQ(standings.rankAmongTop, 21);
    EXPECT_TRUE(standings.slots[20].isActivePlayer);
    EXPECT_FALSE(standings.slots[19].isActivePlayer);
    EXPECT_EQ(standings.firstShownIndex, 20);
}

// The tally's panel: the player just below comes only for ranks 1 to 199 with the player among the leading rows, in
// rank order whatever order the cloud answered in; without the rank answer there is no row at all.
TEST(WinPanelRowsTest, ThePlayerJustBelowComesOnlyFromAmongTheLeadingRows) {
    // An empty own or top is a failed answer, while an empty player or below means that no such
    // row is expected.
    struct Case {
        const char* name;
        std::optional<LeaderboardData> own;
        std::optional<std::vector<LeaderboardData>> top;
        std::optional<int> player;
        std::optional<int> below;
    };
    auto shuffled = Ranks(1, 3);
    shuffled[0].playerId = "me";
    // The answer now runs 3, 2, 1 with the player last. Taking the next row by position would find
    // nothing, so rank 2 has to be found by its rank.
    std::ranges::reverse(shuffled);
    auto twoHundred = Ranks(1, 200);
    // The player holds the last leading rank, 200, so no row in the answer can be the one below.
    twoHundred[199].playerId = "me";
    for (const Case& c : {
             Case{"first of three", Row(1, "me"), shuffled, 1, 2},
             Case{"ranked below the leading rows", Row(250, "me"), Ranks(1, 200), 250, std::nullopt},
             Case{"last of the leading rows", Row(200, "me"), twoHundred, 200, std::nullopt},
             Case{"the leading rows failed", Row(5, "me"), std::nullopt, 5, std::nullopt},
             Case{"the rank failed", std::nullopt, Ranks(1, 3), std::nullopt, std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        std::optional<int> rankAmongTop;
        const auto rows = WinLevelAreaChallengeController::PickRows(c.own, c.top, "me", rankAmongTop);
        // Each row is turned into an optional rank, so that a missing row compares equal to an
        // expected nullopt and is never dereferenced.
        EXPECT_EQ(rows.player ? std::optional(rows.player->playerRank) : std::nullopt, c.player);
        EXPECT_EQ(rows.below ? std::optional(rows.below->playerRank) : std::nullopt, c.below);
        if (rows.player) {
            EXPECT_TRUE(rows.player->isActivePlayer);
        }
    }
}

TEST(ChallengeRowNameTest, NamesRowsByTheirIds) {
    const ChallengeRowData abc{.playerRank = 3, .playerId = "abc"};
    // Only the first five characters of an id are shown, so abcdefgh becomes abcde while a shorter
    // id appears whole.
    const ChallengeRowData longId{.playerRank = 3, .playerId = "abcdefgh"};
    const ChallengeRowData noId{.playerRank = 3};
    // A row with a facebookId reads as loading until the last argument is true, and then falls
    // back to the name made from the player id.
    const ChallengeRowData social{.playerRank = 3, .playerId = "abc", .facebookId = "f1"};
    EXPECT_EQ(ChallengeLeaderboardItem::NameOf(abc, true, false), "player#abc");
    EXPECT_EQ(ChallengeLeaderboardItem::NameOf(longId, true, false), "player#abcde");
    EXPECT_EQ(ChallengeLeaderboardItem::NameOf(noId, true, false), "unknownID");
    EXPECT_EQ(ChallengeLeaderboardItem::NameOf(noId, false, false), "player#");
    EXPECT_EQ(ChallengeLeaderboardItem::NameOf(noId, false, true), "unknownID");
    EXPECT_EQ(ChallengeLeaderboardItem::NameOf(social, true, false), "Loading ...");
    EXPECT_EQ(ChallengeLeaderboardItem::NameOf(social, true, true), "player#abc");
    // The last name is cut to its initial and a full stop. A single letter has nothing to cut and
    // gets no stop, and without a first name the last name stays whole.
    EXPECT_EQ(ChallengeLeaderboardItem::FormatName("Ann", "Berry"), "Ann B.");
    EXPECT_EQ(ChallengeLeaderboardItem::FormatName("Ann", "B"), "Ann B");
    EXPECT_EQ(ChallengeLeaderboardItem::FormatName("", "Berry"), "Berry");
}

using ChallengeTimesTest = EngineTest;

TEST_F(ChallengeTimesTest, ReadsTheTableFormsAndCountsDown) {
    const auto utc = ChallengeTimes::ParseTableTime("03-15-2030 18:00:00");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc->Hour(), 18) << "the dashed form is UTC as written";
    const auto local = ChallengeTimes::ParseTableTime("03/15/2030 18:00:00");
    ASSERT_TRUE(local);
    // The slashed form is local time. The expected value takes the same clock reading, marks it as
    // local and converts it, so the check holds in whatever time zone the test runs.
    EXPECT_EQ(*local, DateTime(utc->WithKind(DateTimeKind::Local).ToUniversalTime()));
    // A pattern left in the table in place of a date gives no time at all.
    EXPECT_FALSE(ChallengeTimes::ParseTableTime("mm/dd/yyyy hh:mm:ss"));

    const TimeSpan dayAndFive = TimeSpan::FromDays(1) + TimeSpan::FromMinutes(5);
    // The day is folded into the hours here: one day and five minutes reads 24:05.
    EXPECT_EQ(ChallengeTimes::RemainingText(dayAndFive), "24:05:00");
    EXPECT_EQ(ChallengeTimes::RemainingText(TimeSpan::FromDays(2)), "48:00:00");
    // Twenty-seven hours is a day and three hours, and here the three stand by themselves, so this
    // length is not written as 27:00:00.
    EXPECT_NE(ChallengeTimes::RemainingText(TimeSpan::FromHours(27)).find(" 03"), std::string::npos);
    // Time that has run out stops at zero and does not go negative, and an unknown time reads the
    // same.
    EXPECT_EQ(ChallengeTimes::RemainingText(TimeSpan::FromSeconds(-3)), "00:00:00");
    EXPECT_EQ(ChallengeTimes::RemainingText(std::nullopt), "00:00:00");

    // A button says "Expired" only of a challenge whose time is known to be up.
    EXPECT_EQ(ChallengeTimes::ButtonText(dayAndFive), "24:05:00");
    EXPECT_EQ(ChallengeTimes::ButtonText(TimeSpan::FromSeconds(-3)), "Expired");
    EXPECT_EQ(ChallengeTimes::ButtonText(std::nullopt), "") << "the server's time is not known yet";
}

using ChallengeTableTest = EngineTest;

TEST_F(ChallengeTableTest, LeavesOutWhatCannotTakePartAndRefusesWhatDoesNotRead) {
    // The version "one" in the last row logs this error while the table is read, so it has to be
    // allowed beforehand.
    AllowError("Unable to parse challengeMinVersionString");
    // A bad row is dropped alone and the rest of the table stands. A crown count of 0 drops a row
    // but a missing one does not, as the rows made by Challenge further down have none and still
    // take part.
    const auto table = ChallengeModeDatabase::FromJsonText(R"({"data": [
        {"ID": "ok", "numberOfPlayersToGetCrown": 100},
        {"ID": "noCrowns", "numberOfPlayersToGetCrown": 0},
        {"ID": "future", "MinVersion": "999.0.0"},
        {"ID": "unreadable", "MinVersion": "one"}]})");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->GetChallenges().size(), 1U);
    EXPECT_EQ(table->GetChallenges()[0]->ID, "ok");
    EXPECT_EQ(table->GetChallengeInfo("future"), nullptr);
    // Here the text as a whole has the wrong shape: empty, an array at the top, data that is no
    // array, or no JSON. The result is then no table, not an empty one.
    for (const char* text : {"", "[1, 2]", "{\"data\": 7}", "not json"}) {
        EXPECT_FALSE(ChallengeModeDatabase::FromJsonText(text)) << text;
    }
}

class ChallengeManagerTest : public EngineTest {
protected:
    // The save service comes first because both managers are given its instance. The empty tables
    // are in place before the managers exist, so that each test starts with no challenge. The wait
    // for the server's time is limited to 10 seconds and its outcome is dropped here; the first
    // test asserts it.
    ChallengeManagerTest() {
        BlimksSaveService::CreateInstance();
        Resources::AddText("Tables/AreaChallengeModeDatabase.json", R"({"data": []})");
        Resources::AddText("Tables/ChallengeModeDatabase.json", R"({"data": []})");
        ServerTime::CreateInternetChecker();
        static_cast<void>(RunUntil(ServerTime::IsServerTimeFetched, 10));
        AreaChallengeManager::CreateInstance(BlimksSaveService::Instance(), nullptr);
        ChallengeManager::CreateInstance(BlimksSaveService::Instance(), nullptr);
    }

    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }

    /// A challenge that ends that many days from now, in the dashed UTC form.
    static std::string Challenge(const std::string& id, double endsInDays, const std::string& more = {}) {
        const DateTime end = Clock::UtcNow().AddDays(endsInDays);
        // The start is written 30 days after the end, so a manager that tested it would accept
        // none of these challenges. The extra text goes in just before the closing brace and must
        // therefore begin with a comma.
        return fmt::format(R"({{"ID": "{}", "minLevelToApply": 1, "startDateTime": "{}", "endDateTime": "{}"{}}})", id,
                           end.AddDays(30).ToString("MM-dd-yyyy HH:mm:ss"), end.ToString("MM-dd-yyyy HH:mm:ss"), more);
    }

    // Putting a table in use also makes the manager choose its challenge, which is why the tests
    // can read the record straight afterwards.
    static void Use(ChallengeManagerBase& manager, const std::vector<std::string>& challenges) {
        std::string rows;
        for (const std::string& challenge : challenges) {
            rows += (rows.empty() ? "" : ",") + challenge;
        }
        manager.UseTable(*ChallengeModeDatabase::FromJsonText("{\"data\": [" + rows + "]}"));
    }

    static AreaChallengeManager& Area() { return *AreaChallengeManager::Instance(); }
    static ChallengeManager& LevelCap() { return *ChallengeManager::Instance(); }
};

TEST_F(ChallengeManagerTest, TakesTheFirstRunningChallengeOfThePlayersLevelWhateverItsStart) {
    ASSERT_TRUE(ServerTime::IsServerTimeFetched());
    Record().highestLevelCompletedIndex = 20;
    // The first has ended and the second needs level 40, which this player has not reached. The
    // last two both qualify, and their order in the table decides.
    Use(Area(), {Challenge("ended", -1), Challenge("high", 2, R"(, "minLevelToApply": 40)"), Challenge("first", 2),
                 Challenge("second", 2)});
    EXPECT_EQ(Record().activeAreaChallengeId, "first") << "its start, a month ahead, is not tested";
    EXPECT_TRUE(Area().challengeIsInProgress());

    // Next level 500 is the level-cap challenge's ground, and 499 (index 497 completed... 498) has neither.
    for (const int highest : {498, 499}) {
        // A fresh record is needed in each round, because an id saved by the round before would be
        // kept.
        Record() = BlimksSaveService::GetNewSave();
        Record().highestLevelCompletedIndex = highest;
        Use(Area(), {Challenge("first", 2)});
        Use(LevelCap(), {Challenge("cap", 2)});
        EXPECT_EQ(Record().activeAreaChallengeId, "") << highest;
        EXPECT_EQ(Record().activeChallengeId, highest == 499 ? "cap" : "") << highest;
    }
}

TEST_F(ChallengeManagerTest, KeepsAnEndedChallengeUntilItsRewardIsCollected) {
    Record().highestLevelCompletedIndex = 20;
    Use(Area(), {Challenge("old", 2)});
    Record().areaChallengeProgress = 40;
    Clock::Advance(TimeSpan::FromDays(3));
    // Challenge counts from the moved clock: 3 days on, an end at -1 day is the same moment as the
    // earlier end at 2 days.
    Use(Area(), {Challenge("old", -1), Challenge("new", 2)});
    EXPECT_EQ(Record().activeAreaChallengeId, "old");
    EXPECT_EQ(Record().areaChallengeProgress, 40);
    EXPECT_TRUE(Area().ShouldRewardPlayerIfChallengeComplete());

    Record().areaChallengeRewardCollected = true;
    // The switch happens in this call, once the reward is marked as collected. Progress and the
    // collected mark are then cleared, so the 40 does not pass to the new challenge.
    Area().CheckWhichChallengeIsActive();
    EXPECT_EQ(Record().activeAreaChallengeId, "new");
    EXPECT_EQ(Record().areaChallengeProgress, 0);
    EXPECT_FALSE(Record().areaChallengeRewardCollected);
    EXPECT_FALSE(Area().ShouldRewardPlayerIfChallengeComplete());
}

TEST_F(ChallengeManagerTest, ASavedChallengeThatLeftTheTableBlocksNewerOnes) {
    Record().highestLevelCompletedIndex = 20;
    Record().activeAreaChallengeId = "gone";
    Use(Area(), {Challenge("new", 2)});
    EXPECT_EQ(Record().activeAreaChallengeId, "gone");
    // No row in the table matches the saved id, so there is no state to return and no reward to
    // give.
    EXPECT_FALSE(Area().GetCurrentChallengeState());
    EXPECT_FALSE(Area().ShouldRewardPlayerIfChallengeComplete());
}

TEST_F(ChallengeManagerTest, CountsWinsAndSupersOfTheListedTypes) {
    Record().highestLevelCompletedIndex = 20;
    Use(Area(), {Challenge("wins", 2, R"(, "missionType": 2, "superType": ["Bomb", "Bomb", "North"])")});
    auto state = Area().GetCurrentChallengeState();
    ASSERT_TRUE(state);
    // Bomb is listed twice and adds 2, Bounce is not listed and adds nothing, and the activated
    // super is ignored, which leaves 2.
    state->WinLevel("Bomb");
    state->WinLevel("Bounce");
    state->SuperActivated("Bomb");
    EXPECT_EQ(state->progress, 2) << "a listed type counts once for each listing; supers do not count for wins";
    // The count was kept in the state; this call writes it to the record.
    Area().SaveChallengeProgress(*state);
    EXPECT_EQ(Record().areaChallengeProgress, 2);
}

TEST_F(ChallengeManagerTest, ShowsTheFirstTimeNoticeOncePerChallenge) {
    Record().highestLevelCompletedIndex = 20;
    Use(Area(), {Challenge("notice", 2)});
    EXPECT_TRUE(Area().IsFirstTimeOnChallenge());
    Area().SetFirstTimeChallengeShowed();
    EXPECT_FALSE(Area().IsFirstTimeOnChallenge());
    Use(Area(), {Challenge("notice", 2), Challenge("other", 3)});
    // The id is set by hand because the manager would hold on to the first challenge while it is
    // running.
    Record().activeAreaChallengeId = "other";
    EXPECT_TRUE(Area().IsFirstTimeOnChallenge()) << "each challenge has its own";
}

TEST_F(ChallengeManagerTest, GivesCrownsByTheLastMatchingBand) {
    Record().highestLevelCompletedIndex = 20;
    // Rank 7 lies in both bands and gets 2 from the later one, not 3. Rank 30 lies in neither and
    // gets 0.
    Use(Area(),
        {Challenge("crowns", 2,
                   R"(, "rewards": [{"from": 1, "to": 10, "amount": 3}, {"from": 5, "to": 20, "amount": 2}])")});
    EXPECT_EQ(Area().GetNumberOfCrownsBasedOnRank(7), 2);
    EXPECT_EQ(Area().GetNumberOfCrownsBasedOnRank(30), 0);
}

} // namespace
} // namespace Vektal
