#include "engine/Storage/Settings.h"
#include "services/Encryption/Encryption.h"
#include "tests/Support/FolderDownloads.h"
#include "tests/services/Saves/SaveServiceTest.h"

namespace Vektal {
namespace {

using Endpoint = BlimksDynamoDBEndpoint;
using enum BlimksDynamoDBServer;

class PlayerCloudTest : public SaveServiceTest {
protected:
    // Plays the part of the download manager. The event makes the client ask for its
    // configuration, the file is written under the name it asked for, and then success is
    // reported. The steps must keep this order, because the name is taken from the last request
    // and the file must exist when the report arrives.
    void Configure(std::string_view file) {
        Saves().InitDynamo(m_downloads);
        Files::Delete(FolderDownloads::PathOf(BlimksDynamoDB::ServersConfigName));
        m_downloads.InitializedEvent.Invoke();
        Files::Write(FolderDownloads::PathOf(m_downloads.requests.back()), file);
        m_downloads.DownloadResultEvent.Invoke(m_downloads.requests.back(), true);
    }
    // The empty pattern gives this answer to a request for whichever address.
    void Answer(std::string body, int status = HttpStatus::Ok) {
        m_spy.Script("", HttpResponse::Answer(status, std::move(body)));
    }

    FolderDownloads m_downloads;
    // Installed while the fixture is being constructed, so it is in place before SetUp runs.
    StandIns::HttpSpy& m_spy = StandIns::HttpSpy::Install();
};

TEST_F(PlayerCloudTest, TheConfigurationFileReplacesTheBuiltInServers) {
    // Halvex must have an address for each endpoint, or value() throws. Lumbra may lack some,
    // which are noted as empty.
    const auto addresses = [] {
        Ids urls;
        for (const Endpoint endpoint : EnumValues<Endpoint>()) {
            urls.push_back(Cloud().GetEndpointUrl(endpoint, Halvex).value());
            urls.push_back(Cloud().GetEndpointUrl(endpoint, Lumbra).value_or(""));
        }
        return urls;
    };
    const Ids builtIn = addresses();
    // An empty file, one that is not JSON and one without servers must each leave the built-in
    // addresses in force.
    for (const char* useless : {"", "nonsense", R"({"servers":[]})"}) {
        Configure(useless);
    }
    EXPECT_EQ(addresses(), builtIn);

    Configure(R"({"servers":[
        {"server":1,"mode":1,"enabled":true,"url":"http://staging"},
        {"server":1,"mode":2,"enabled":true,"url":"http://publisher","gameCode":"B1","endpoints":[
            {"endpoint":9,"url":"/off"},{"endpoint":9,"url":"/remove","enabled":true},{"endpoint":0,"enabled":true}]},
        {"server":1,"mode":2,"enabled":true,"url":"http://second","endpoints":[{"endpoint":1,"url":"/s","enabled":true}]},
        {"server":"Lumbra","mode":"Production","enabled":true,"url":"http://developer","endpoints":[
            {"endpoint":"RemovePlayerData","url":"/remove","enabled":true}]}]})");
    // The entry for /off is not enabled, so the next one for the same endpoint counts, and its
    // path is appended to the server's address.
    EXPECT_EQ(Cloud().GetEndpointUrl(Endpoint::RemovePlayerData, Halvex), "http://publisher/remove");
    EXPECT_FALSE(Cloud().GetEndpointUrl(Endpoint::SetPlayerData, Halvex));
    EXPECT_EQ(Cloud().GetGameCode(Halvex), "B1");
    // An entry without a game code falls back to this default.
    EXPECT_EQ(Cloud().GetGameCode(Lumbra), "Blimks");
    // With no address to ask, the load fails but must not claim that the player does not exist.
    EXPECT_FALSE(Await(Cloud().LoadPlayerById("nowhere to ask")).notFound);

    Answer("{}");
    EXPECT_TRUE(Await(Saves().DeletePlayerDataFromServer("id")));
    m_spy.Script("developer", HttpResponse::Failure("down"));
    EXPECT_FALSE(Await(Saves().DeletePlayerDataFromServer("id")));
    // A deletion goes to both servers and succeeds only if both do. The publisher is asked in both
    // attempts, including the one where the developer's server fails.
    EXPECT_EQ(m_spy.Requests("publisher").size(), 2);

    m_spy.ClearScripts();
    const std::string served = Settings::GetString("services.storageUrl") + "objects/Production/blimksConfigV4.json";
    const std::string file = Await(m_spy.Send(HttpRequest::Get(served))).body;
    EXPECT_TRUE(Encryption::TryDecrypt(file));
    Configure(file);
    EXPECT_EQ(addresses(), builtIn);
}

TEST_F(PlayerCloudTest, ARecordComesBackIntact) {
    Record().playerId = Record().appleId = "001234.0123456789abcdef.é";
    Record().brusksChallengeLog = "two words, 1.23456789012345";
    // Far above 2^53, so the last digit would be lost if the number passed through a double on the
    // way.
    Record().NewLocationSaleEndTime = 639'000'000'000'000'001;
    Record().lastQuestChangeTime = DateTimeOffset(Clock::Now() + TimeSpan(1'234'567));
    ASSERT_TRUE(Await(Cloud().SavePlayer(Record())).isSuccessful);
    // The accented letter in the id must be escaped, because the request body has to stay within
    // ASCII.
    EXPECT_TRUE(std::ranges::all_of(m_spy.Requests().at(0).body, [](unsigned char c) { return c < 127; }));
    EXPECT_EQ(Await(Cloud().LoadPlayerById(Record().appleId, false, true)).playerData->ToJson(), Record().ToJson());
}

TEST_F(PlayerCloudTest, OnlyAnEmptyObjectIsASaveAndNoSignatureIsLogged) {
    AllowError("AWS: Save Unsuccessful");
    Record().playerId = "id";
    // The answer has to match exactly: even a space between the braces is no save. The last body
    // holds 409, but not at the start of the message, so it must not count as outdated.
    for (const char* body : {"", "{ }", R"({"errorMessage":"full"})", R"({"errorMessage":"500 after 409"})"}) {
        Answer(body);
        const SavePlayerResult saved = Await(Cloud().SavePlayer(Record()));
        EXPECT_FALSE(saved.isSuccessful) << body;
        EXPECT_FALSE(saved.isOutdated) << body;
        EXPECT_EQ(Logged(ParseJson(m_spy.Requests().back().body)->at("signature").get<std::string>()), 0);
    }
    // A later record is stored: no failure of the store's, but a record to merge in before saving again.
    const int errors = Logged("AWS: Save Unsuccessful");
    Answer(R"({"errorMessage":"409 A record as far on is stored"})");
    EXPECT_TRUE(Await(Cloud().SavePlayer(Record())).isOutdated);
    EXPECT_EQ(Logged("AWS: Save Unsuccessful"), errors);
}

TEST_F(PlayerCloudTest, ALoadTellsMissingFromCorruptAndTrustsOnlySignedAnswers) {
    // The signature is made from id and time, so an answer signed for another id must fail when
    // "id" is asked for.
    const auto signedBy = [](const std::string& id, const std::string& time, const std::string& data) {
        return fmt::format(R"({{"time":{},"signature":"{}","playerData":{}}})", time,
                           BlimksDynamoDB::GenerateSignature(id, time), data);
    };
    const std::string one = R"({"playerdata":{}})";
    // The first two entries are unusable and must be skipped. The third holds the record as JSON
    // text inside a string.
    const std::string many = R"([3,{"playerData":"?"},{"playerData":"{\"playerdata\":{}}"}])";
    struct Case {
        std::string body;
        std::string_view single, multiple;
    };
    // Each body is read by a load for one player and by a load that takes a list. A list given to
    // the single load is corrupt even when signed for another id, so its shape is judged before
    // its signature. A time of four digits fails although its signature fits. A 404 counts as
    // missing when it stands in an error message, but not in a page that is not JSON.
    const std::vector<Case> cases{{signedBy("id", "12345", one), "ok", "failed"},
                                  {signedBy("id", "12345", many), "corrupt", "ok"},
                                  {signedBy("other", "12345", one), "failed", "failed"},
                                  {signedBy("other", "12345", many), "corrupt", "failed"},
                                  {signedBy("id", "1234", one), "failed", "failed"},
                                  {R"({"errorMessage":"it is a 404"})", "missing", "missing"},
                                  {R"({"errorMessage":"500"})", "failed", "failed"},
                                  {"{}", "corrupt", "failed"},
                                  {"<html>404", "failed", "failed"}};
    const auto outcome = [](const auto& result) {
        return result.isSuccessful ? "ok" : result.notFound ? "missing" : "failed";
    };
    for (const auto& [body, single, multiple] : cases) {
        Answer(body);
        const LoadPlayerResult result = Await(Cloud().LoadPlayerById("id"));
        // Corruption is asked about first, because outcome() would report it as a plain failure.
        EXPECT_EQ(result.isCorrupted ? "corrupt" : outcome(result), single) << body;
        EXPECT_EQ(result.playerData.has_value(), result.isSuccessful);
        EXPECT_EQ(outcome(Await(Cloud().LoadPlayerByFacebookId("id"))), multiple) << body;
    }
}

TEST_F(PlayerCloudTest, ScoresAndGiftsGoThroughTheStore) {
    ASSERT_TRUE(Await(Cloud().SetChallengeScoreForPlayer("race", "me", "My name", "friend", 9'000'000)));
    EXPECT_EQ(Await(Cloud().GetChallengeTopNPlayers("race"))->at(0).ToString(),
              "playerId:mefacebookId:friendplayerRank:1playerScore:9000000playerCrowns:0");
    EXPECT_EQ(Await(Cloud().GetChallengeRankForPlayer("race", "me"))->playerScore, 9'000'000);
    // A player without a score is unranked.
    EXPECT_EQ(Await(Cloud().GetChallengeRankForPlayer("race", "stranger"))->playerRank, 0);

    // A gift of nothing is refused.
    EXPECT_FALSE(Await(Cloud().GiveGiftsToPlayer("me", {.amount = 0})));
    // Two alike in one second are two gifts, though the store gives each signed gift once.
    for (int twice = 0; twice < 2; ++twice) {
        ASSERT_TRUE(Await(Cloud().GiveGiftsToPlayer("me", {.type = PlayerGiftType::HEARTS, .amount = 2})));
    }
    const auto gifts = Await(Cloud().GetGiftsForPlayer("me")).value();
    ASSERT_EQ(gifts.size(), 2);
    EXPECT_EQ(std::pair(gifts[1].type, gifts[1].amount), std::pair(PlayerGiftType::HEARTS, 2));
    // Collecting the gifts takes them from the store, so asking again yields no value.
    EXPECT_FALSE(Await(Cloud().GetGiftsForPlayer("me")));
}

TEST_F(PlayerCloudTest, OddQuestionsAndAnswersStillEnd) {
    EXPECT_FALSE(Await(Cloud().GetChallengeTopNPlayers("")));
    EXPECT_FALSE(Await(Cloud().SetChallengeScoreForPlayer("race", "", "", "", 1)));
    EXPECT_FALSE(Await(Cloud().DeletePlayerById("")));
    EXPECT_TRUE(Await(Cloud().LoadPlayerById("")).isCorrupted);
    EXPECT_EQ(Await(Cloud().GetGiftsForPlayer("me", true))->at(0).amount, 10);
    // The calls above must be settled by the client itself, without a request.
    EXPECT_TRUE(m_spy.Requests().empty());

    // The body is read in spite of the error status.
    Answer(R"({"players":[7,{"playerRank":"2"}],"result":false,"gifts":[{"gift":{"unit":"gems"}}]})",
           HttpStatus::ServerError);
    // The entry that is not an object keeps its place in the list, so the valid one stays at index
    // 1. Its rank is accepted as text.
    EXPECT_EQ(Await(Cloud().GetChallengeTopNPlayers("race"))->at(1).playerRank, 2);
    EXPECT_TRUE(Await(Cloud().SetChallengeScoreForPlayer("race", "me", "", "", 1)));
    EXPECT_FALSE(Await(Cloud().GetGiftsForPlayer("me")));
}

} // namespace
} // namespace Vektal
