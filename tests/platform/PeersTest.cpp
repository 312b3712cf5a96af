#include "engine/Storage/Database.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Settings.h"
#include "engine/System/Application.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Strings.h"
#include "platform/Cloud/ICloudStorage.h"
#include "platform/StandIns/StandInData.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/StandIns.h"
#include "tests/platform/PlayerStoreRequests.h"

#include <filesystem>
#include <fstream>

namespace Vektal {
namespace {

// Get and Ask both go through Send, which waits for the answer. Ask is for bodies that hold JSON,
// since it takes the parsed value without checking; refusals with other bodies are read through
// Send.
class PeersTest : public EngineTest {
protected:
    PeersTest() { StandIns::UseOnlyTestContent(); }

    HttpResponse Send(HttpRequest request) { return Await(Platform::Http().Send(std::move(request))); }
    HttpResponse Get(const std::string& path) { return Send(HttpRequest::Get(Origin + path)); }
    Json Ask(HttpRequest request) { return ParseJson(Send(std::move(request)).body).value(); }

    // The .invalid domain is reserved and does not resolve, so a request that no peer answers
    // reaches no real server.
    const std::string Origin = "http://blimks.invalid";
};

TEST_F(PeersTest, TheTableOfContentsLeadsToEachFileAndTablesComeEncrypted) {
    // The blank and the plus sign have to survive being written into the table's address and read
    // back from the request.
    StandIns::Publish("a b+.csv", "plain", 1234);
    StandIns::PublishTable("Rewards.json", "secret");
    const Json table = Ask(HttpRequest::Get(Settings::GetString("services.contentUrl") + "prod/TOC.json"))["TOC"];
    // Stops the test here if an entry is missing, because the lines below index both.
    ASSERT_EQ(table.size(), 2U);
    EXPECT_EQ(table[1]["fileName"], "a b+.csv");
    EXPECT_EQ(table[1]["lastModifiedOn"], 1234);
    EXPECT_EQ(Send(HttpRequest::Get(table[1]["VersionedCDNURL"])).body, "plain");

    const std::string served = Send(HttpRequest::Get(table[0]["VersionedCDNURL"])).body;
    // The setting holds the key as Base64, and its first 32 bytes are used, the size of an AES-256
    // key. The served table is Base64 as well and has to be decoded before it is opened.
    const std::string key = Crypto::FromBase64(Settings::GetString("keys.encryption")).value().substr(0, 32);
    EXPECT_EQ(Crypto::AesOpen(Crypto::FromBase64(served).value(), key), "secret");
}

TEST_F(PeersTest, NoPathLeadsOutOfTheContent) {
    // This file lies directly in the content folder, beside the folders that are served, so a
    // single step up from any of them would reach it.
    StandIns::WriteContent("private.html", "private");
    StandIns::WriteContent("pages/privacy.html", "public");
    // The page is asked for without its extension and found as privacy.html.
    EXPECT_EQ(Get("/pages/privacy").body, "public");
    // The paths try plain dots, dots and slashes written as percent codes, and the bare root, over
    // the routes for pages, storage and game content.
    for (const char* path :
         {"/pages/../private", "/pages/%2e%2e%2fprivate.html", "/storage/objects/Production/..%2fprivate.html",
          "/storage/objects/../private.html", "/games/blimks/en-us/content/prod/../private.html", "/"}) {
        EXPECT_EQ(Get(path).status, HttpStatus::NotFound) << path;
    }
}

TEST_F(PeersTest, ALinkIsFollowedOnlyWithinTheContent) {
    StandIns::WriteContent("pages/privacy.html", "public");
    Files::Write(Profile() / "outside/secret.html", "secret");
    const auto content = StandInData::Folder() / "content";
    // No test content was written to "files" yet, and a link cannot be created in a folder that
    // does not exist.
    std::filesystem::create_directories(content / "files");
    // A link whose target lies inside the content is followed. The three below lead outside, two
    // to a file and one to a folder, and are answered as not found.
    std::filesystem::create_symlink(content / "pages/privacy.html", content / "pages/again.html");
    std::filesystem::create_symlink(Profile() / "outside/secret.html", content / "pages/secret.html");
    std::filesystem::create_symlink(Profile() / "outside/secret.html", content / "files/secret.html");
    std::filesystem::create_directory_symlink(Profile() / "outside", content / "pages/outside");
    EXPECT_EQ(Get("/pages/again").body, "public");
    for (const char* path : {"/pages/secret", "/pages/outside/secret", "/games/blimks/en-us/content/prod/secret.html",
                             "/storage/objects/Production/secret.html"}) {
        EXPECT_EQ(Get(path).status, HttpStatus::NotFound) << path;
    }
    // The linked file is left out of the table of contents too, not just refused when asked for.
    EXPECT_FALSE(Strings::Contains(Get("/games/blimks/en-us/content/prod/TOC.json").body, "secret"));
}

TEST_F(PeersTest, AFailedDownloadLeavesTheFileAndTellsAMissingObjectApart) {
    StandIns::Publish("a.csv", "new", 5);
    const auto file = Profile() / "a.csv";
    Files::Write(file, "old");
    // Returns the error text of a download, or an empty string when it succeeds.
    const auto failure = [&](const char* object) -> std::string {
        try {
            Await(Platform::CloudStorage().DownloadToFile(object, file));
            return "";
        } catch (const ServiceError& error) {
            return error.what();
        }
    };
    EXPECT_EQ(failure("/Production/b.csv"), ICloudStorage::MissingObjectMessage);
    ServiceSwitch::Set(Service::Storage, ServiceMode::Garbage);
    // The garbled bytes are noticed by their checksum before they reach the file.
    EXPECT_EQ(failure("/Production/a.csv"), "The download does not match its checksum");
    ServiceSwitch::Set(Service::Storage, ServiceMode::Ok);
    ServiceSwitch::FailNext(Service::Storage, 1);
    EXPECT_EQ(failure("/Production/a.csv"), "Couldn't connect to server");
    // Three failed downloads of different kinds have left the old text untouched.
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(failure("/Production/a.csv"), "");
    EXPECT_EQ(Files::Read(file), "new");
    // The time given to Publish comes back as the object's update time. The name is written
    // without its leading slash here.
    EXPECT_EQ(Await(Platform::CloudStorage().GetMetadata("Production/a.csv")).updated, DateTime::FromUnixSeconds(5));
}

TEST_F(PeersTest, TheSwitchSlowsAndCutsOffAndTheTimeServersFollowTheClock) {
    Clock::Advance(TimeSpan::FromDays(1));
    const std::string date = Get("/time/first?nocache=-1").Header("date").value();
    EXPECT_EQ(date, Clock::UtcNow().ToHttpDate());

    ServiceSwitch::Set(Service::Time, ServiceMode::Slow);
    const auto stopwatch = Stopwatch::StartNew();
    // The request gives up after its own 2 seconds, while the next one waits about 6 for the slow
    // answer; together they make the 8 seconds checked below.
    EXPECT_EQ(Send({.url = Origin + "/time/first", .timeoutSeconds = 2}).error, "Timeout was reached");
    EXPECT_TRUE(Get("/time/first").Ok());
    EXPECT_NEAR(stopwatch.Elapsed().TotalSeconds(), 8, 0.1);

    m_options.settings["standIns.modes"] = "network=down";
    // The modes in the settings take effect with the restart.
    Restart();
    EXPECT_FALSE(Application::IsOnline());
    ServiceSwitch::Set(Service::Ads, ServiceMode::Ok);
    // One service that answers is enough to count as online, while the time servers stay out of
    // reach.
    EXPECT_TRUE(Application::IsOnline());
    EXPECT_TRUE(Get("/time/first").IsNetworkError());

    // An entry that cannot be read is refused with its reason, and the others still hold.
    m_options.settings["standIns.modes"] = "ads=down,time=sideways,junk,player-store=slow";
    AllowError("The setting standIns.modes: \"time=sideways\" is refused: \"sideways\" is none of: ok, down, slow");
    AllowError("The setting standIns.modes: \"junk\" is refused: it is not NAME=MODE");
    Restart();
    // Only the two readable entries hold, listed in an order other than the setting's. The modes
    // set before the restart are gone.
    EXPECT_EQ(ServiceSwitch::Modes().ToString(), "PlayerStore=Slow,Ads=Down");
}

TEST_F(PeersTest, ARecordIsFoundByEachOfItsIdsUntilItIsRemoved) {
    // This number is far above 2^53, where a double can no longer hold every integer. It comes
    // back unchanged only if it is kept as an integer throughout.
    const Json record{{"ticks", 638000000000000001}};
    const Json data{{"playerid", "p"}, {"facebookId", "f"}, {"playerdata", record}};
    EXPECT_EQ(Send(SignedRequest("SetPlayerData", "p", data)).body, "{}");
    Restart();

    const Json one = Ask(SignedRequest("GetPlayerDataFacebook", "f", {{"facebookId", "f"}}));
    EXPECT_EQ(one["playerData"]["playerdata"], record);
    // The answer is signed over the id that was asked for and the time that the answer itself
    // carries.
    EXPECT_EQ(one["signature"], Signature("f", one["time"]));
    const Json all = Ask(SignedRequest("GetMultiplePlayerDataFacebook", "f", {{"facebookId", "f"}}));
    // This operation returns each record as a string of JSON text, while the single lookup above
    // returns an object.
    EXPECT_EQ(all["playerData"][0]["playerData"], R"({"playerdata":{"ticks":638000000000000001}})");

    EXPECT_EQ(Send(SignedRequest("RemovePlayerData", "p", {{"playerid", "p"}})).body, "{}");
    const HttpResponse gone = Send(SignedRequest("GetPlayerData", "p", {{"playerid", "p"}}));
    // A missing record is reported in the body of a successful answer, so callers have to look for
    // the message and not the status.
    EXPECT_TRUE(gone.Ok());
    EXPECT_EQ(gone.body, R"({"errorMessage":"404 Not Found"})");
}

TEST_F(PeersTest, ABadSaveIsRefusedAndChangesNothing) {
    // The signed id can differ from the record's id, which makes the first case a save under
    // another player's signature.
    const auto save = [](const std::string& signedId, const Json& record) {
        // The id contains "404" on purpose: an error that repeated the id would look like the
        // message for a missing record, which the loop below rules out.
        return SignedRequest("SetPlayerData", signedId, {{"playerid", "p404"}, {"playerdata", record}});
    };
    Send(save("p404", {{"coins", 1}}));
    const std::pair<HttpRequest, int> cases[] = {
        {save("someone else", {{"coins", 2}}), HttpStatus::Forbidden},
        {save("p404", "not a record"), HttpStatus::BadRequest},
        {save("p404", {{"coins", std::string(3 << 20, '9')}}), HttpStatus::TooLarge},
        {HttpRequest::PostJson(Origin + "/players/SetPlayerData", std::string(9000, '[')), HttpStatus::BadRequest},
        {HttpRequest::PostJson(Origin + "/players/SetPlayerData", R"({"playerData":7})"), HttpStatus::BadRequest},
    };
    for (const auto& [request, status] : cases) {
        const HttpResponse response = Send(request);
        EXPECT_EQ(response.status, status);
        EXPECT_FALSE(Strings::Contains(response.body, "404")) << "would read as a missing record";
    }
    EXPECT_EQ(Ask(SignedRequest("GetPlayerData", "p404", {{"playerid", "p404"}}))["playerData"]["playerdata"]["coins"],
              1);
}

TEST_F(PeersTest, AChallengeRanksTheBestScoreAmongTheRivals) {
    StandIns::WriteContent("challenge-rivals/Test.json", R"({"a": {"score": 90}, "b": {"score": 10}})");
    const Json who{{"challengeid", "c"}, {"playerid", "p"}};
    for (const char* score : {"50", "5"}) {
        // A copy, so that who can still be used for the ranking without a score.
        Json data = who;
        data["score"] = score;
        EXPECT_TRUE(Ask(SignedRequest("SetChallengeScoreForPlayer", "p", data)).contains("result"));
    }
    // The lower 5 does not replace 50. Between the rivals' 90 and 10 that is rank 2, as ranks
    // count from one here, and "b" is third in the list.
    EXPECT_EQ(Send(SignedRequest("GetChallengeRankForPlayer", "p", who)).body,
              R"({"playerRank":2,"playerScore":50,"totalCrowns":0})");
    EXPECT_EQ(Ask(SignedRequest("GetChallengeTopNPlayers", "c", {{"challengeid", "c"}}))["players"][2]["playerId"],
              "b");
    // Unranked, so that an ended challenge's chest can still be given.
    EXPECT_EQ(Send(SignedRequest("GetChallengeRankForPlayer", "q", {{"challengeid", "c"}, {"playerid", "q"}})).body,
              R"({"playerRank":0,"playerScore":0,"totalCrowns":0})");
}

TEST_F(PeersTest, AChallengeThatCountsWinsGivesTheRivalsWinsNotBubbles) {
    StandIns::WriteContent("challenge-rivals/Test.json", R"({"a": {"score": 90000}})");
    StandIns::WriteContent("files/AreaChallengeList.json",
                           R"({"data": [{"ID": "pop", "missionType": 0}, {"ID": "wins", "missionType": 2}]})");
    // Returns the leading player, who in this test is a rival, since no player sends a score.
    const auto leading = [&](const std::string& challenge) {
        return Ask(SignedRequest("GetChallengeTopNPlayers", challenge, {{"challengeid", challenge}}))["players"][0];
    };
    // Where wins are counted, 90000 becomes 45, one for each 2000. The challenge of type 0 and the
    // one that is not listed keep the rival's score as it is.
    for (const auto& [challenge, score] : {std::pair{"pop", 90000}, {"wins", 45}, {"unknown", 90000}}) {
        EXPECT_EQ(leading(challenge)["playerScore"], score) << challenge;
    }
    // The store keeps what it read of its files only until one of them is edited, added or taken away.
    StandIns::WriteContent("challenge-rivals/Test.json", R"({"a": {"score": 60000, "crowns": 3}})");
    StandIns::WriteContent("files/AreaChallengeList.json", R"({"data": [{"ID": "pop", "missionType": 1}]})");
    // Now "pop" has type 1 and is counted in wins, 60000 / 2000 = 30, while "wins" is no longer
    // listed and shows the plain score.
    EXPECT_EQ(leading("pop")["playerScore"], 30);
    EXPECT_EQ(leading("wins")["playerScore"], 60000);
    EXPECT_EQ(leading("wins")["crownCount"], 3);
    StandIns::WriteContent("challenge-rivals/More.json", R"({"z": {"score": 70000}})");
    EXPECT_EQ(leading("wins")["playerId"], "z");

    // Rewritten in place, to the same size, within the file clock's tick: its time and size say nothing.
    const auto more = StandInData::Folder() / "content/challenge-rivals/More.json";
    const auto written = std::filesystem::last_write_time(more);
    // Opening for reading as well keeps the file from being emptied first, so the text is
    // overwritten in place. The temporary stream closes at the end of this statement, before the
    // old time is put back.
    std::ofstream(more, std::ios::binary | std::ios::in) << R"({"z": {"score": 80000}})";
    std::filesystem::last_write_time(more, written);
    EXPECT_EQ(leading("wins")["playerScore"], 80000);
}

TEST_F(PeersTest, AGiftIsHandedOverOnce) {
    const std::string now = std::to_string(Clock::UtcNow().ToUnixSeconds());
    const std::string signature =
        Crypto::ToHex(Crypto::Md5(Settings::GetString("keys.playerStoreSigning") + now + "coins7p"));
    const Json give{{"signature", signature}, {"playerid", "p"}, {"units", "coins"}, {"quantity", 7}, {"time", now}};
    EXPECT_TRUE(Send(HttpRequest::PostJson(Origin + "/players/GivePlayerGifts", ToJsonText(give))).Ok());
    const auto take = HttpRequest::PostJson(
        Origin + "/players/GetPlayerGifts",
        ToJsonText({{"signature", Signature("p", now)}, {"playerid", "p"}, {"time", std::stoll(now)}}));
    // The first request takes the gift away. The same request again finds none, so it is not given
    // the earlier answer.
    EXPECT_EQ(Ask(take)["gifts"][0]["gift"], (Json{{"unit", "coins"}, {"quantity", 7}}));
    EXPECT_TRUE(Ask(take)["gifts"].empty());
}

TEST_F(PeersTest, ASignedSaveRemovalOrGiftIsCarriedOutOnce) {
    const auto save = [](const Json& coins, DateTime at) {
        return SignedRequest("SetPlayerData", "p", {{"playerid", "p"}, {"playerdata", {{"coins", coins}}}}, at);
    };
    const auto storedCoins = [&] {
        return Ask(SignedRequest("GetPlayerData", "p", {{"playerid", "p"}}))["playerData"]["playerdata"]["coins"];
    };
    const DateTime first = Clock::UtcNow();
    const HttpRequest a = save(1, first);
    // Signed for the same moment as the first save, so the time alone does not tell the two
    // requests apart.
    const HttpRequest removal = SignedRequest("RemovePlayerData", "p", {{"playerid", "p"}}, first);
    const HttpRequest b = save(2, first + TimeSpan::FromSeconds(2));
    for (const HttpRequest& request : {a, removal, b}) {
        EXPECT_EQ(Send(request).body, "{}");
    }
    // Sent again within the window, as the game sends each to both of its deployments, or as one that was kept:
    // answered as before, and nothing changes.
    for (const HttpRequest& request : {a, removal, b}) {
        EXPECT_EQ(Send(request).body, "{}");
        // Carrying out the first save again would set the coins to 1, and repeating the removal
        // would leave no record at all.
        EXPECT_EQ(storedCoins(), 2) << "after " << request.body;
    }
    // Another record at the same moment is a save of its own, as two devices of one player may make; sent again, it
    // does not take the record back either.
    const HttpRequest c = save(3, first + TimeSpan::FromSeconds(2));
    EXPECT_EQ(Send(c).body, "{}");
    // A store that knew requests by player and time alone would take this for the second save and
    // keep 2.
    EXPECT_EQ(storedCoins(), 3);
    // What has been carried out is remembered in the file, not just in memory.
    Restart();
    for (const HttpRequest& request : {a, b}) {
        EXPECT_EQ(Send(request).body, "{}");
        EXPECT_EQ(storedCoins(), 3) << "after a restart and " << request.body;
    }

    // A gift sent again gives nothing more.
    const std::string now = std::to_string(Clock::UtcNow().ToUnixSeconds());
    const std::string signature =
        Crypto::ToHex(Crypto::Md5(Settings::GetString("keys.playerStoreSigning") + now + "coins100p"));
    const auto give = HttpRequest::PostJson(
        Origin + "/players/GivePlayerGifts",
        ToJsonText(
            {{"signature", signature}, {"playerid", "p"}, {"units", "coins"}, {"quantity", 100}, {"time", now}}));
    for (int times = 0; times < 3; ++times) {
        EXPECT_TRUE(Send(give).Ok());
    }
    const auto take = HttpRequest::PostJson(
        Origin + "/players/GetPlayerGifts",
        ToJsonText({{"signature", Signature("p", now)}, {"playerid", "p"}, {"time", std::stoll(now)}}));
    // All three sendings were answered with success, yet one gift is waiting.
    EXPECT_EQ(Ask(take)["gifts"].size(), 1);
}

/// A save of a record with as many coins, numbered as the game numbers it, or not numbered, as older games save.
HttpRequest NumberedSave(int coins, std::optional<int64_t> sequence, std::optional<DateTime> at = {}) {
    Json data{{"playerid", "p"}, {"playerdata", {{"coins", coins}}}};
    // Without a number the member is left out altogether, which is not the same as sending zero.
    if (sequence) {
        data["sequence"] = *sequence;
    }
    return SignedRequest("SetPlayerData", "p", data, at);
}

TEST_F(PeersTest, ARecordNumberedNoFurtherOnThanTheStoredOneIsRefused) {
    const auto storedCoins = [&] {
        return Ask(SignedRequest("GetPlayerData", "p", {{"playerid", "p"}}))["playerData"]["playerdata"]["coins"];
    };
    // The refusal comes with status Ok and a message, so the body is what tells it from an
    // accepted save.
    const std::string refused = R"({"errorMessage":"409 A record of this player as far on or further is stored"})";
    const HttpRequest a = NumberedSave(1, 1);
    const HttpRequest b = NumberedSave(2, 2);
    EXPECT_EQ(Send(a).body, "{}");
    EXPECT_EQ(Send(b).body, "{}");
    // The very requests again, as the game sends each to both deployments: answered as before.
    for (const HttpRequest& request : {b, a}) {
        EXPECT_EQ(Send(request).body, "{}");
    }
    EXPECT_EQ(storedCoins(), 2);
    // A signed afresh with its own number, as a device that saved it before B makes it, or another record with B's
    // number, as a device makes that merged what B was made from: refused, and not as a failure or a missing record.
    const DateTime later = Clock::UtcNow() + TimeSpan::FromSeconds(1);
    for (const HttpRequest& late : {NumberedSave(1, 1, later), NumberedSave(3, 2, later)}) {
        const HttpResponse answer = Send(late);
        EXPECT_EQ(answer.status, HttpStatus::Ok);
        EXPECT_EQ(answer.body, refused);
        // A refused request is refused again; it does not turn into the "{}" that a repeated,
        // accepted one gets.
        EXPECT_EQ(Send(late).body, refused) << "the same refused request again";
        EXPECT_EQ(storedCoins(), 2);
    }
    // Number 3 is beyond the stored 2 and is taken.
    EXPECT_EQ(Send(NumberedSave(4, 3)).body, "{}");
    EXPECT_EQ(storedCoins(), 4);
    // An older game's save is taken, and its record has no number: it is ordered before none.
    EXPECT_EQ(Send(NumberedSave(5, std::nullopt)).body, "{}");
    EXPECT_EQ(storedCoins(), 5);
    // Number 1 would have been refused against the earlier 3, but the stored record now has no
    // number to compare with.
    EXPECT_EQ(Send(NumberedSave(6, 1)).body, "{}");
    EXPECT_EQ(storedCoins(), 6);
    // Nor a removed one, whose number goes with it.
    EXPECT_EQ(Send(SignedRequest("RemovePlayerData", "p", {{"playerid", "p"}})).body, "{}");
    // Even zero is taken after the removal.
    EXPECT_EQ(Send(NumberedSave(7, 0)).body, "{}");
    EXPECT_EQ(storedCoins(), 7);
    const auto text =
        SignedRequest("SetPlayerData", "p", {{"playerid", "p"}, {"sequence", "8"}, {"playerdata", {{"coins", 8}}}});
    // The number has to be a JSON integer; as text it is a bad request, although 8 would be far
    // enough on.
    EXPECT_EQ(Send(text).status, HttpStatus::BadRequest);
}

TEST_F(PeersTest, AStoreFileFromBeforeItKeptTheSignedRequestsOrNumberedRecordsStillServesAndSaves) {
    EXPECT_EQ(Send(NumberedSave(1, std::nullopt)).body, "{}");
    Restart();
    {
        // As an older store left its file: the records without their numbers, and nothing of the requests that made
        // them.
        Database old(StandInData::Folder() / "Peers.db");
        old.Run("DROP TABLE signed_requests");
        // The table is rebuilt without the column for the number: its other columns are copied
        // over, and the copy takes the old name.
        old.Run("CREATE TABLE older (id TEXT PRIMARY KEY, facebook TEXT, apple TEXT, container TEXT)");
        old.Run("INSERT INTO older SELECT id, facebook, apple, container FROM players");
        old.Run("DROP TABLE players");
        old.Run("ALTER TABLE older RENAME TO players");
    }
    // On opening the old file the store has to supply the missing table and column itself, as the
    // saves below depend on both.
    Restart();
    const Json who{{"playerid", "p"}};
    EXPECT_EQ(Ask(SignedRequest("GetPlayerData", "p", who))["playerData"]["playerdata"]["coins"], 1);
    EXPECT_EQ(Send(NumberedSave(2, 5)).body, "{}");
    EXPECT_EQ(Ask(SignedRequest("GetPlayerData", "p", who))["playerData"]["playerdata"]["coins"], 2);
    // Number 4 falls behind the stored 5. After the restart an equal 5 is refused too, while a
    // save without a number still goes through.
    EXPECT_NE(Send(NumberedSave(3, 4)).body, "{}");
    Restart();
    EXPECT_NE(Send(NumberedSave(3, 5)).body, "{}") << "the number is kept";
    EXPECT_EQ(Send(NumberedSave(3, std::nullopt)).body, "{}");
    EXPECT_EQ(Ask(SignedRequest("GetPlayerData", "p", who))["playerData"]["playerdata"]["coins"], 3);
}

TEST_F(PeersTest, ARequestIsTakenOnlyNearTheStoresClock) {
    const Json who{{"playerid", "p"}};
    const Json save{{"playerid", "p"}, {"playerdata", {{"coins", 1}}}};
    const DateTime now = Clock::UtcNow();
    const HttpRequest kept = SignedRequest("SetPlayerData", "p", save, now);
    EXPECT_EQ(Send(kept).body, "{}");
    // The driver's clock moves the store's clock too.
    Clock::Advance(TimeSpan::FromDays(2));
    EXPECT_EQ(Send(SignedRequest("GetPlayerData", "p", who)).status, HttpStatus::Ok);
    // A freshly signed request passes at this moment, so it is the age of the kept one that is
    // refused.
    EXPECT_EQ(Send(kept).status, HttpStatus::Forbidden) << "a save sent again two days later";
    const auto status = [&](const char* operation, const Json& data, TimeSpan off) {
        // Signs anew for each offset, so the time is the only thing that can be wrong with the
        // request.
        return Send(SignedRequest(operation, "p", data, Clock::UtcNow() + off)).status;
    };
    // Eleven minutes either way are too far and nine are accepted, which puts the limit between
    // the two. The last offset is decades in the past.
    for (const TimeSpan off : {TimeSpan::FromMinutes(-11), TimeSpan::FromMinutes(11), TimeSpan::FromDays(-10000)}) {
        SCOPED_TRACE(off.TotalMinutes());
        EXPECT_EQ(status("GetPlayerData", who, off), HttpStatus::Forbidden);
        EXPECT_EQ(status("SetPlayerData", save, off), HttpStatus::Forbidden);
    }
    for (const TimeSpan off : {TimeSpan::FromMinutes(-9), TimeSpan::FromMinutes(9)}) {
        EXPECT_EQ(status("SetPlayerData", save, off), HttpStatus::Ok) << off.TotalMinutes();
    }
    // Taking gifts is held to the same window: the signature matches its time, but that time is an
    // hour old.
    const std::string old = std::to_string((Clock::UtcNow() - TimeSpan::FromHours(1)).ToUnixSeconds());
    const Json take{{"signature", Signature("p", old)}, {"playerid", "p"}, {"time", old}};
    EXPECT_EQ(Send(HttpRequest::PostJson(Origin + "/players/GetPlayerGifts", ToJsonText(take))).status,
              HttpStatus::Forbidden);
}

TEST_F(PeersTest, TheGatewayTakesOnlyWhatDecryptsAndOffersOnlyNewerTranslations) {
    const auto post = [&](const std::string& key) {
        // The vector is one AES block long. It travels in front of the encrypted text, each as
        // Base64, with a colon between them.
        const std::string vector(Crypto::AesBlockSize, 'v');
        const std::string data =
            Crypto::ToBase64(vector) + ":" + Crypto::ToBase64(Crypto::AesEncrypt(R"({"eventUUID":"1"})", key, vector));
        const Json envelope{{"sdk", "4.6"}, {"app", "blimks"}, {"version", "4.1.0"}, {"data", data}};
        return Send(HttpRequest::PostJson(Origin + "/prod/userdb", ToJsonText(envelope))).status;
    };
    EXPECT_EQ(post(Settings::GetString("keys.gateway")), HttpStatus::Ok);
    // This key has a valid AES length, so encrypting works and the refusal comes from the gateway,
    // which cannot decrypt the text.
    EXPECT_EQ(post("0123456789abcdef"), HttpStatus::Forbidden);

    StandIns::WriteContent("consent-translations/Test.json", R"({"lastUpdated": 5})");
    // A client that already has version 5 gets a 204, written in the body. With version 4 it gets
    // the translations, as a string that holds JSON encoded once more.
    EXPECT_EQ(Get("/prod/getconsenttranslations?lastUpdate=5&lang=ENGLISH").body, R"({"statusCode":204})");
    EXPECT_EQ(Ask(HttpRequest::Get(Origin + "/prod/getconsenttranslations?lastUpdate=4"))["body"],
              R"("{\"lastUpdated\":5}")");
}

TEST_F(PeersTest, TheConsentServiceWantsItsKeyAndAKnownSubject) {
    // Takes the request by value and completes its address and headers, so the same short request
    // can be sent several times and with different keys.
    const auto send = [&](HttpRequest request, const std::string& key = Settings::GetString("keys.consentApi")) {
        request.url = Origin + "/api/consentmanager/v1/" + request.url;
        request.headers = {{"APIKey", key}, {"identifier", "a@b"}, {"dataSubjectIdentifier", "a@b"}};
        return Send(request);
    };
    const auto create = HttpRequest::PostJson("datasubjects/dataelements", R"({"dataElements": []})");
    const auto prefer = HttpRequest::PutJson("preferencecenters/" + Settings::GetString("consent.preferenceCenterId") +
                                                 "/datasubjects/preferences",
                                             R"({"Purposes": [{"Id": "news"}]})");
    EXPECT_EQ(send(create, "guess").status, HttpStatus::Forbidden);
    // Preferences cannot be stored for a subject who has not been created; the same request
    // succeeds after create.
    EXPECT_EQ(send(prefer).status, HttpStatus::NotFound);
    EXPECT_TRUE(send(create).Ok());
    EXPECT_TRUE(send(prefer).Ok());
    // The stored purpose shows up in the subject's profile.
    EXPECT_TRUE(Strings::Contains(send(HttpRequest::Get("datasubjects/profiles?properties=linkTokens")).body, "news"));
}

} // namespace
} // namespace Vektal
