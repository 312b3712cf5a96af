/*
 * Checks the player record itself: how it is read from and written to JSON, how older and cloud
 * layouts are converted, and how coins, offers, characters and gifts behave on top of it.
 * Conversion tests feed text to RecordOf, ConvertToBlimksPlayerData or GetPlayerDataContainer and
 * compare the fields or the JSON that comes out. The other tests work on the live record of the
 * save service, directly or through BlimkInventory. Time comes from the test clock, which stands
 * still until a test advances it.
 */
#include "engine/Util/JsonRecord.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "services/Catalogues/LocationManager.h"
#include "services/Record/BlimksPlayerDataConversor.h"
#include "services/Saves/BlimkInventory.h"
#include "tests/services/Saves/SaveServiceTest.h"

namespace Vektal {
namespace {

using RecordTest = SaveServiceTest;
using namespace BlimksPlayerDataConversor;

// The input is chosen to be easy to damage: a key that ends in a tab, a time with an offset and
// seven decimals, an integer too large for a double to hold exactly, and a null list. Each must be
// written back unchanged.
TEST_F(RecordTest, KeepsItsStoredForm) {
    const Json given = ParseJson(R"({"rvLVTC\t":"2027-01-02T03:04:05.1234567+02:00","nLSET":639000000000000001,
        "bI":{"items":{"Aimline":2,"ColorClear":3}},"iLP":{"Hard":[4]},"lS":{"12":{"s":900}},"cMId":"a b","bSS":["x"],
        "adFPA":0.1,"grT":["GPA.1"],"bD":{"hLI":3,"npcs":[],"placematData":{"n":[],"tSHBA":true}},"rDL":null})")
                           .value();
    const BlimksPlayerData record = RecordOf(ToJsonText(given));
    const Json written = record.ToJson();
    for (const auto& [key, value] : given.items()) {
        EXPECT_EQ(written.at(key), value) << key;
    }
    // Fields are written even when the input lacks them, so the count is fixed. Two fields with
    // the same key would overwrite each other and lower it.
    EXPECT_EQ(written.size(), 140) << "two fields share a key";
    EXPECT_TRUE(written.at("facebookId").is_null());
    EXPECT_EQ(written.at("aCId"), "");
    EXPECT_EQ(record.hearts, 0);
    EXPECT_EQ(record.GetTotalBoosters(), 5);
}

TEST_F(RecordTest, AMemberThatDoesNotConvertCostsOnlyItself) {
    const BlimksPlayerData record = RecordOf(R"({"cT":{"a":5,"b":[]},"dGS":"many","hearts":3,"unknown":1})");
    EXPECT_EQ(record.GetCoins(), 5);
    EXPECT_EQ(record.hearts, 3);
    // One message is for the array among the coin entries and one for the text where a number
    // belongs. The unknown key is skipped without a message.
    EXPECT_EQ(Logged("Attempting to recover from serialization error"), 2);
}

TEST_F(RecordTest, TheVersionChoosesTheLayout) {
    // The text holds the streak under both names, 1 in the newer layout and 2 in the older, so the
    // value read tells which layout was chosen. Versions compare part by part as numbers: 005001
    // equals 5001, and 2.13.999999 comes before 2.14.5000, the last version of the older layout.
    // The final case has version 1.0 but contains members of the newer layout, and those outweigh
    // the version.
    const std::vector<std::pair<std::string, std::optional<int>>> cases{{R"("Version":"2.14.5001",)", 1},
                                                                        {R"("version":"2.14.005001",)", 1},
                                                                        {R"("Version":"2.14.5000",)", 2},
                                                                        {R"("Version":"2.13.999999",)", 2},
                                                                        {"", 2},
                                                                        {R"("Version":"new",)", {}},
                                                                        {R"("Version":3,)", {}},
                                                                        {R"("Version":"1.0","cT":{},"pP":{},)", 1}};
    for (const auto& [version, streak] : cases) {
        const std::string text = "{" + version + R"("dGS":1,"dailyGiftStreak":2})";
        const auto local = ConvertToBlimksPlayerData(text);
        EXPECT_EQ(local ? std::optional(local->dailyGiftStreak) : std::nullopt, streak) << text;
        // A version that cannot be read makes the local conversion give up, while a cloud record
        // is then taken as the newer layout, hence the 1.
        EXPECT_EQ(GetPlayerDataContainer(R"({"playerdata":)" + text + "}")->dailyGiftStreak, streak.value_or(1));
    }
}

TEST_F(RecordTest, ConvertsTheOlderLayout) {
    // Empty and null entries are treated by kind. The finished tutorials keep an empty name and
    // lose only the null, while the unlocked characters lose both. A ledger entry without a key is
    // dropped, and a null list becomes an empty one.
    const Json converted = ConvertToBlimksPlayerData(R"({"hearts":4,"coinTransactions":{"":9,"e474d574":200},
        "completedFtues":["",null,"a"],"unlockedNPCs":["",null,"a"],"swrveIds":null,"blimkThessaUnlocked":true,
        "currentQuestStatusList":[null,{"id":"q","progress":2,"seen":true}],"encounteredQuests":[{"id":"q","count":3}],
        "levelScores":{"1":{"score":70},"2":null},"blimkDecorRequests":{"":{},"b":null,"c":{"requestedDecorId":"d"}},
        "iapPurchaseHistory":[{"date":"2019-01-01T00:00:00Z","sku":"s","price":1.5,"rewardAmount":7}],
        "placematPositions":{"TileSpacesHaveBeenAssigned":true,"npcs":[{"uniqueNpcId":"u","npcId":"n","location":"l",
            "matPosition":{"x":1.5,"y":2},"tilePosition":{"x":3,"y":4},"wasRefunded":true}]}})")
                               ->ToJson();
    const Json expected = ParseJson(R"({"hearts":4,"cT":{"e474d574":200},"cF":["","a"],"uNPC":["a"],"sIds":[],
        "cQSL":[{"id":"q","p":2,"s":true}],"eQ":[{"id":"q","c":3}],"lS":{"1":{"s":70}},
        "sDR":{"c":{"rLId":"","rDId":"d","iF":false}},"iapPH":[{"d":"2019-01-01T00:00:00Z","s":"s","p":1.5,"rA":7}],
        "pP":{"n":[{"uNId":"u","nId":"n","tP":{"x":3,"y":4},"l":"l","wP":false,"wR":true}],"tSHBA":true}})")
                              .value();
    // Only the keys named above are compared, but each value must match in full, so the
    // matPosition of the input must not turn up in the output.
    for (const auto& [key, value] : expected.items()) {
        EXPECT_EQ(converted.at(key), value) << key;
    }
}

TEST_F(RecordTest, OnlyRoundedNumbersInACloudRecordBecomeNow) {
    // A number in exponent form has lost its last digits, so the sale end time is replaced by the
    // current time. The plain integer is kept, and so are strings, even one that looks like such a
    // number.
    const auto record = GetPlayerDataContainer(R"({"playerdata":{"Version":"4.0","nLSET":6.3712345678901E+17,
        "lTCE":637123456789012345,"playerId":"001.abcdef0123456789","cMId":"1.2345678901E+17"}})");
    EXPECT_EQ(record->NewLocationSaleEndTime, Clock::UtcNow().Ticks());
    EXPECT_EQ(record->lastTimeChooseOneEventPlayer, 637123456789012345);
    EXPECT_EQ(record->playerId, "001.abcdef0123456789");
    EXPECT_EQ(record->currentMissionId, "1.2345678901E+17");
}

TEST_F(RecordTest, LedgersTotalByDeviceAndPardonDebts) {
    Record().AddCoins(70, "NewGame");
    Record().AddCoins(-50);
    Record().AddCoins(-50);
    Record().AddCoins(0, "nothing");
    // Unnamed spending gathers in one entry, -50 - 50 = -100, and an amount of 0 leaves no entry
    // at all.
    EXPECT_EQ(Record().coinTransactions, (Ledger{{"NewGame", 70}, {Ledgers::SpentKey(), -100}}));
    // The ledger adds up to 70 - 100 = -30, but a balance below zero is shown as 0.
    EXPECT_EQ(Record().GetCoins(), 0);
    Record().AddCoins(10);
    EXPECT_EQ(Record().GetCoins(), 10);
    // The next income first cancels the debt with an entry of 30, so -30 + 30 + 10 leaves the 10
    // coins just earned.
    EXPECT_EQ(Record().coinTransactions.at(fmt::format("{}-NEGATIVECOINSPARDON", Clock::UtcNow().Ticks())), 30);
    Record().AddCoins(std::numeric_limits<int>::max());
    EXPECT_EQ(Record().GetCoins(), std::numeric_limits<int>::max());
    Record().AddCoins(100, "Win");
    EXPECT_EQ(Record().GetCoins(), std::numeric_limits<int>::max());
    // The smallest int has no positive counterpart, so negating it would overflow. The balance
    // must come through unchanged.
    BlimkInventory::RemoveCoins(std::numeric_limits<int>::min(), CoinEffector::IGNORE);
    EXPECT_EQ(Record().GetCoins(), std::numeric_limits<int>::max());
    BlimkInventory::RemoveBerries(std::numeric_limits<int>::max(), BerryEffector::IGNORE);
    BlimkInventory::RemoveBerries(std::numeric_limits<int>::max(), BerryEffector::IGNORE);
    EXPECT_EQ(Record().GetBlimkBerries(), 0);

    // The whole amount picks the rate, so the result jumps at the limits: 400,000 coins give
    // 100,000 berries and one coin more gives 25,000. Fractions are cut off, as in 10,001 * 1.5 =
    // 15,001.5, which gives 15,001.
    for (const auto& [coins, berries] :
         {std::pair{10'000, 10'000}, {10'001, 15'001}, {400'000, 100'000}, {400'001, 25'000}}) {
        EXPECT_EQ(BlimksPlayerData::ConvertCoinsToBerries(coins), berries);
    }
}

TEST_F(RecordTest, ALedgerKeepsCountingPastTheRangeOfAnEntry) {
    constexpr int Most = std::numeric_limits<int>::max();
    // A fortune spent down to nothing: the next win still pays, into a further entry of this device's earnings.
    Record().AddCoins(Most);
    Record().AddCoins(-Most);
    Record().AddCoins(50);
    EXPECT_EQ(Record().GetCoins(), 50);
    // The first entry is already full, so the 50 cannot be added to it without overflowing.
    EXPECT_EQ(Record().coinTransactions.at(Ledgers::EarnedKey() + ".2"), 50);
    // Another device's copy of the same ledger, and one that has earned more since, join as entries do.
    Ledger other = Record().coinTransactions;
    other[Ledgers::EarnedKey() + ".2"] = 80;
    // Merging joins entries by key and does not add them up, so a ledger merged with itself still
    // holds 50. Where the copies differ, the larger earning wins, here 80.
    EXPECT_EQ(Ledgers::Sum(Ledgers::Merge(Record().coinTransactions, Record().coinTransactions)), 50);
    EXPECT_EQ(Ledgers::Sum(Ledgers::Merge(Record().coinTransactions, other)), 80);
    // Spending past the range of an entry goes on to a further one as well.
    Record().AddCoins(-Most);
    // Unlike GetCoins, this balance is not raised to 0 when there is a debt.
    EXPECT_EQ(Record().GetUnadjustedCoins(), 50 - Most);
    EXPECT_EQ(Record().coinTransactions.at(Ledgers::SpentKey() + ".2"), -Most);
}

TEST_F(RecordTest, AnyDebtIsPaidOffInFull) {
    constexpr int Most = std::numeric_limits<int>::max();
    // At the bottom of the range, and far below what one entry can hold.
    for (const std::vector<int>& debts :
         {std::vector{-Most, -1}, {-Most, -Most, -Most, std::numeric_limits<int>::min()}}) {
        Record().coinTransactions.clear();
        for (const int debt : debts) {
            Record().AddCoins(debt);
        }
        // The reported total stops at -Most, even where the entries add up to less.
        EXPECT_EQ(Record().GetUnadjustedCoins(), -Most);
        Record().AddCoins(10);
        // The pardon has to cover the real debt and not the reported one. For -Most - 1,
        // cancelling only Most would leave -1, and 10 new coins would show as 9.
        EXPECT_EQ(Record().GetUnadjustedCoins(), 10);
        Record().AddCoins(-10);
        Record().AddCoins(Most);
        EXPECT_EQ(Record().GetUnadjustedCoins(), Most);
    }
}

TEST_F(RecordTest, ThePurseAnnouncesChangesAndCrossedThresholds) {
    Ids heard;
    // The cause is generic because coins and berries report with different enums.
    const auto report = [&](auto cause, int amount, const std::string& details) {
        heard.push_back(fmt::format("{} {} {}", EnumName(cause), amount, details));
    };
    BlimkInventory::CoinsReported.Add(report);
    BlimkInventory::BerriesReported.Add(report);
    BlimkInventory::MessageRequested.Add([&](const std::string& trigger) { heard.push_back(trigger); });
    int shown = 0;
    BlimkInventory::CoinCountChanged.Add([&](int, int balance, bool, Vec2) { shown = balance; });

    BlimkInventory::AddCoins(900, CoinEffector::NEWPLAYER, "NewGame");
    BlimkInventory::AddCoins(100, CoinEffector::BUYCOINS, "order");
    BlimkInventory::RemoveCoins(1, CoinEffector::BUYHEARTS, "five");
    // IGNORE keeps a change out of the reports, but the balance and the threshold messages still
    // follow it. That is why the low coins trigger is heard although both removals from here on
    // are silent.
    BlimkInventory::RemoveCoins(949, CoinEffector::IGNORE);
    EXPECT_EQ(BlimkInventory::RemoveCoins(10, CoinEffector::IGNORE), 40);
    BlimkInventory::AddBerries(30, BerryEffector::LEVELWIN);
    EXPECT_EQ(BlimkInventory::RemoveBerries(5, BerryEffector::IGNORE), 25);
    // Berry changes do not raise the coin event, so the last value seen is the coin balance of 40.
    EXPECT_EQ(shown, 40);
    // The purchase that takes the balance from 1000 to 999 is reported twice, once as spending and
    // once as crossing the threshold, with its cause as the detail.
    EXPECT_EQ(heard, (Ids{"NEWPLAYER 900 ", "BUYCOINS 100 order", "BUYHEARTS -1 five", "BELOW_1000 999 BUYHEARTS",
                          "iam.lowCoinsReached", "LEVELWIN 30 "}));
}

TEST_F(RecordTest, OffersRunByTheirClocksUntilBought) {
    Ids added;
    BlimksPlayerData::OnSaleAdded.Add([&](const SpecialSaleData& sale) { added.push_back(sale.offerId); });
    // The last two offers are refused when added, because the player already has the character or
    // the costume they contain. The undated one is added but never becomes current.
    const auto sales = FromJsonText<std::vector<SpecialSaleData>>(R"([
        {"offerId":"timed","isTimeOffer":true,"levelToUnlock":3,"durationInMinutes":60},
        {"offerId":"dated","isGeneralOffer":true,"startDate":"01/13/2027,12:00:00","endDate":"01/14/2027,00:00:00"},
        {"offerId":"undated","isGeneralOffer":true},
        {"offerId":"owned","npcUnlock":["TovikBlimk"]}, {"offerId":"worn","costumes":["hat"]}])");
    const auto addAll = [&] { std::ranges::for_each(*sales, [](const auto& sale) { Record().AddSpecialSale(sale); }); };
    const auto current = [] {
        Ids ids;
        std::ranges::transform(Record().GetAllCurrentSpecialSales(), back_inserter(ids), &SpecialSaleData::offerId);
        return ids;
    };
    Record().ownedCostumes = {"hat"};
    addAll();
    EXPECT_EQ(current(), Ids{"dated"});
    Clock::Advance(TimeSpan::FromHours(2));
    Record().highestLevelCompletedIndex = 1;
    // Completed index 1 makes level 3 the next one, which unlocks the timed offer. Its 60 minutes
    // start now and not when it was added, or the two hours just passed would have used them up.
    EXPECT_EQ(current(), (Ids{"timed", "dated"}));
    Clock::Advance(TimeSpan::FromHours(1));
    // At exactly 60 minutes the timed offer is over.
    EXPECT_EQ(current(), Ids{"dated"});
    Record().BuySpecialSale(Record().temporalSpecialSales[0].offerId);
    addAll();
    // Offering the whole batch again neither brings back the bought sale nor doubles the others,
    // and raises no further event.
    EXPECT_EQ(Record().GetAllSpecialSales().size(), 2);
    EXPECT_EQ(added, (Ids{"timed", "dated", "undated"}));
}

TEST_F(RecordTest, ANewPlayerStillInTheIntroIsToPlayTheFirstLevel) {
    // Completed levels are counted from 0 and level numbers from 1, so the next number is the
    // index plus 2: index 4 is level 5, and level 6 follows. The intro marker has to be handled
    // apart from that sum.
    const std::pair<int, int> cases[] = {{BlimksPlayerData::NoLevelCompleted, 1}, {-1, 1}, {0, 2}, {4, 6}};
    for (const auto [highest, next] : cases) {
        Record().highestLevelCompletedIndex = highest;
        EXPECT_EQ(Record().NextLevelNumber(), next) << highest;
    }
}

TEST_F(RecordTest, CharactersArePlacedOnceAndDecorationsAtWill) {
    const auto place = [](const std::string& id, bool uniqueId) {
        Record().AddNpcToInventory(id, *BlimkDatabase::Instance(), true, LocationIds::Village, {1, 2}, uniqueId);
    };
    EXPECT_FALSE(Record().IsDecorationBuiltOnLocation("BlimkHousePinkDecor"));
    // Over two rounds a unique placement takes effect once and a free one each time, so the pink
    // house stands 1 + 2 = 3 times, and four decorations with the starting house. An id that the
    // database does not know leaves no trace.
    for (int twice = 0; twice < 2; ++twice) {
        place("Velvina", true);
        place("Nobody", true);
        place("BlimkHousePinkDecor", true);
        place("BlimkHousePinkDecor", false);
    }
    EXPECT_EQ(Record().GetNPCInLocation(LocationIds::Village, NpcType::BLIMK, true), (Ids{"TovikBlimk", "Velvina"}));
    // The starting house, and the pink house twice: once in the tutorial, once at will.
    EXPECT_EQ(Record().GetNPCInLocation(LocationIds::Village, NpcType::DECORATION, true).size(), 4);
    EXPECT_EQ(Record().unlockedNPCs, (Ids{"TovikBlimk", "BlimkHouseBlueDecor", "Velvina", "BlimkHousePinkDecor"}));
    EXPECT_TRUE(Record().IsDecorationBuiltOnLocation("BlimkHousePinkDecor"));
}

TEST_F(RecordTest, ALocationsGiftsComeBackAfterTheCooldown) {
    const auto startManager = [] { LocationManager::CreateInstance(&Saves(), nullptr); };
    const auto state = [] { return *Record().GetPlayerLocation(LocationIds::Village); };
    Record().highestLevelCompletedIndex = 0;
    Record().AddNpcToInventory("Velvina", *BlimkDatabase::Instance(), false, LocationIds::Village, {});
    startManager();
    Record().CompletePlayerLocationRequest(LocationIds::Village);
    const int most = LocationManager::Instance()->GetLocationRewardConfig(LocationIds::Village)->maxExtraBlimks;
    Record().SetCoinsCollectedPlayerLocation(LocationIds::Village, true);
    // Clearing the flag by hand has no effect here: it is still set after the relaunch below.
    Record().SetCoinsCollectedPlayerLocation(LocationIds::Village, false);

    StartAgain();
    startManager();
    // The request is stored as the start of the day and survives a relaunch within the cooldown.
    EXPECT_EQ(state(), (PlayerRequestLocationData{LocationIds::Village, true, Clock::Today().Ticks(), most, true}));
    Clock::Advance(TimeSpan::FromDays(2));
    StartAgain();
    startManager();
    // After two days the relaunch clears the request time to -1 and the last flag to false, and
    // takes one off the extra characters.
    EXPECT_EQ(state(), (PlayerRequestLocationData{LocationIds::Village, true, -1, most - 1, false}));
}

TEST_F(RecordTest, TheGiftStreakGoesByLocalDays) {
    Clock::SetZone(TimeSpan::FromHours(-11)); // It is one in the morning.
    Record().dailyGiftStreak = 6;
    EXPECT_EQ(Record().GetDailyGiftDay(), 0);
    // At one in the morning, half an hour ago is still today and two hours ago is yesterday,
    // although both fall on the same UTC day. So the first gives nothing yet and the second
    // continues a streak of 6 with day 7. At 26 hours a whole day was missed and the streak starts
    // again at 0. An award time in the future gives nothing.
    const std::vector<std::pair<double, std::optional<int>>> cases{{-30, {}}, {0.5, {}}, {2, 7}, {26, 0}};
    for (const auto& [hoursAgo, day] : cases) {
        Record().dailyGiftLastTimeAwarded = DateTimeOffset(Clock::Now().AddHours(-hoursAgo));
        EXPECT_EQ(Record().GetDailyGiftDay(), day) << hoursAgo;
    }
}

TEST_F(RecordTest, CorrectionsAddLocationsAndFillOnlyAMissingList) {
    // A null list was never filled and gets its two entries, while an empty list is a valid state
    // and stays empty. Reading the record must therefore keep the two apart.
    for (const std::string rewarded : {"null", "[]"}) {
        auto record = RecordOf(R"({"highestLevelCompletedIndex":0,"uCL":["bought"],"rDL":)" + rewarded + "}");
        record.CorrectUnlockedLocations(*CollectionLocationDatabase::Instance());
        record.CorrectRewardedDecorationLocation();
        // The village is put in front of the locations already unlocked, which are kept.
        EXPECT_EQ(record.UnlockedCollectionLocations, (Ids{"villageLocation", "bought"}));
        EXPECT_EQ(record.RewardedDecorationLocations.size(), rewarded == "null" ? 2 : 0);
    }
}

} // namespace
} // namespace Vektal
