/*
 * Checks which analytics events come out of levels, currency bookings and purchases, and how the
 * table of shots picks a level's value. The tests act through the game's own calls and read back
 * the last event of a name or the number sent. Level statistics are shared state: BeginTracking
 * opens a level, the test fills in Current, and FinishTracking reports it. A finished level yields
 * level_end in either case, and levelEnd for the map hub only with consent.
 */
#include "publisher/Analytics/Analytics.h"
#include "platform/Store/IStore.h"
#include "publisher/LevelStats/ABTesting.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "publisher/MapHub/AnalyticsManager.h"
#include "services/Encryption/Encryption.h"
#include "services/Saves/BlimkInventory.h"
#include "tests/Support/FolderDownloads.h"
#include "tests/publisher/PublisherTest.h"

namespace Vektal {
namespace {

using Halvex::Analytics;
using AnalyticsTest = PublisherTest;

TEST_F(AnalyticsTest, ALevelIsReportedToTheMapHubOnlyWithConsent) {
    StartSdk();
    for (const bool consent : {false, true}) {
        AnalyticsManager::Initialize(consent);
        UserLevelStats::BeginTracking();
        LevelStatistics& stats = UserLevelStats::Current();
        stats.missionNumber = 7;
        stats.firstShotTime = Clock::UtcNow();
        Analytics::LevelStart_Event();
        RunSeconds(2.5);
        stats.bubblesUsed = 12;
        stats.bubblesRemaining = 8;
        stats.totalScore = 900;
        stats.boostersUsed_starShower = true;
        stats.boostersUsed_colorClear = 2;
        UserLevelStats::FinishTracking(LevelOutcome::WON);
        // The level is already closed as won, so this second finish sends nothing: two rounds give
        // two level_end events, not four.
        UserLevelStats::FinishTracking(LevelOutcome::QUIT);
        EXPECT_EQ(Count("levelEnd"), consent ? 1U : 0U);
    }
    EXPECT_EQ(Count("level_end"), 2U);
    EXPECT_EQ(Last("level_start")["level_name"], "HISTORY_7");
    EXPECT_EQ(Last("level_start")["resource_balance_booster"], "-1_-1_-1");
    EXPECT_EQ(Last("level_end")["mission_results"], "12_8_0_100_60_900_0");
    // The flag for starShower is written as 1. The hubs order their boosters differently: it
    // stands first here and third in the map hub's list, while the 2 of colorClear is eighth in
    // both.
    EXPECT_EQ(Last("level_end")["mission_help"], "1_0_0_0_0_0_0_2_0");
    EXPECT_EQ(Last("levelEnd")["levelEnd_attemptResults"], "12_8_0_0_2");
    EXPECT_EQ(Last("levelEnd")["levelEnd_attemptHelp"], "0_0_1_0_0_0_0_2_0_0");

    // A new level starts from cleared statistics, so the zeros below do not carry over the 12
    // bubbles used before.
    UserLevelStats::BeginTracking();
    Restart();
    EXPECT_EQ(Last("levelEnd")["levelEnd_success"], -1) << "quitting the game finishes the level";
    EXPECT_EQ(Last("levelEnd")["levelEnd_attemptResults"], "0_0_0_0_0") << "no time is spent before a shot";
    EXPECT_EQ(Preferences::GetInt(UserLevelStats::AttemptsKey), 1);
}

TEST_F(AnalyticsTest, BookingsBecomeCurrencyEvents) {
    StartSdk();
    UserLevelStats::Current().missionNumber = 35;
    BlimkInventory::RemoveCoins(120, CoinEffector::BUYRAINBOWBUBBLE);
    EXPECT_EQ(Last("spend_virtual_currency")["item_name"], "POWERUP_RAINBOWBUBBLE_35");
    EXPECT_EQ(Last("spend_virtual_currency")["value"], "120");
    EXPECT_EQ(UserLevelStats::Current().currencySpentSoft, 120);

    // Of a product id only the last part, after the final dot, goes into the item name.
    BlimkInventory::RemoveBerries(40, BerryEffector::DECORPURCHASE, "com.halvexmedia.blimksfernhollow.{lamp}");
    EXPECT_EQ(Last("spend_virtual_currency")["item_name"], "BUY_DECORATION_{lamp}");
    BlimkInventory::AddBerries(25, BerryEffector::LEVELWINDOUBLE);
    Analytics::Coins_Event(CoinEffector::BELOW_1000, 999);
    // A doubled win booked as 25 is reported as its half, rounded down to 12. BELOW_1000 is no
    // earning, or 999 would stand here.
    EXPECT_EQ(Last("earn_virtual_currency")["value"], "12");
}

TEST_F(AnalyticsTest, APurchaseIsReportedAndTheBiggestKept) {
    AllowError("Unable to find store item data");
    StartSdk();
    Preferences::SetInt("deepRewards_com.halvexmedia.blimksfernhollow.x", 500);
    // The smaller price comes second, so a record that merely kept the latest purchase would end
    // at 0.99.
    for (const double price : {4.99, 0.99}) {
        Analytics::Iap_Event({.id = "com.halvexmedia.blimksfernhollow.x", .localizedPrice = price, .receipt = "?"});
    }
    EXPECT_EQ(Count("purchase"), 2U);
    EXPECT_EQ(Preferences::GetString("Halvex_BiggestUserPurchase"), "4.99");
    EXPECT_TRUE(Preferences::HasKey("deepRewards_com.halvexmedia.blimksfernhollow.x"));
}

TEST_F(AnalyticsTest, SeveralValuesAreJoinedAndEmptyOnesLeftOut) {
    AllowError("Error when adding analytic parameter");
    const std::optional<int> none;
    const AnalyticsParameters expected{{"a", "5"}, {"b", "a__5"}, {"d", 7}};
    // An empty value in front leaves no trace, but one in the middle keeps its separator, hence
    // a__5. With nothing but empty values c gets no entry, and the second d does not replace the
    // 7.
    EXPECT_EQ(
        Parameters().Add("a", none, 5).Add("b", "a", none, 5).Add("c", none).Add("d", 7).Add("d", 8).GetDictionary(),
        expected);
}

TEST_F(AnalyticsTest, TheShotTableFallsBackToTheControlCohort) {
    StandIns::SetLiveOpsResources(R"({"LEVEL_DATA_GROUP": {"LEVEL_DATA_GROUP": "B"}})");
    StartSdk();
    FolderDownloads downloads;
    ABTesting& table = *ABTesting::Instance();
    table.CheckCdnForUpdatedBubbleCounts(&downloads);
    downloads.InitializedEvent.Invoke();
    EXPECT_EQ(downloads.requests.size(), 1U);
    // The file must be in place before the result event, which makes the table read it.
    Files::Write(FolderDownloads::PathOf("LevelTesting.csv"),
                 Encryption::Encrypt("L,CONTROL,B\n4,20,25\n5,21,\n6,22,abc"));
    downloads.DownloadResultEvent.Invoke("LevelTesting.csv", true);
    table.Load("L,B\n7,30");
    // Level 4 takes column B. Level 5 has an empty B and falls back to CONTROL, 21. Level 6 has an
    // unreadable B and gets nothing, not the 22. Level 7 comes from the second Load, which adds to
    // the table, and level 8 is in neither.
    for (const auto& [level, shots] : std::map<int, std::optional<int>>{{4, 25}, {5, 21}, {6, {}}, {7, 30}, {8, {}}}) {
        EXPECT_EQ(table.GetBubbles(level), shots) << level;
    }
}

} // namespace
} // namespace Vektal
