/*
 * Checks cloud sync by putting records into the cloud, changing or signing in the local one,
 * awaiting a sync and reading coins back from both sides. Coins act as the fingerprint: an
 * uploaded record keeps its coins in a ledger entry named after its id, so a total shows which
 * records were merged and whether one was counted twice. Some tests install an HTTP spy first, to
 * list requests, script failures or slip a rival save in between. The last test runs two device
 * profiles in turn against a separate server process.
 */
#include "engine/System/Device.h"
#include "engine/Util/Strings.h"
#include "tests/Support/ServicesProgram.h"
#include "tests/platform/PlayerStoreRequests.h"
#include "tests/services/Saves/SaveServiceTest.h"

namespace Vektal {
namespace {

class CloudSyncTest : public SaveServiceTest {
protected:
    bool Sync() { return Await(Saves().SyncPlayerData()).isSuccessful; }

    /// Puts a record with coins of its own into the cloud.
    void Upload(const std::string& id, int coins, const std::string& facebookId = {}, const std::string& appleId = {}) {
        BlimksPlayerData record = BlimksSaveService::GetNewSave();
        record.playerId = id;
        record.facebookId = facebookId;
        record.appleId = appleId;
        // The entry name carries the id, so different uploads add up when merged (1 and 10 make
        // 11), while merging the same upload again changes nothing.
        record.AddCoins(coins, "from " + id);
        ASSERT_TRUE(Await(Cloud().SavePlayer(record)).isSuccessful);
    }

    /// -1 when there is no such record. Lets deletions finish first.
    int CloudCoins(const std::string& id) {
        RunSeconds(1);
        const auto record = Await(Cloud().LoadPlayerById(id)).playerData;
        return record ? record->GetCoins() : -1;
    }
};

TEST_F(CloudSyncTest, TheFirstSyncMakesACopyThatSurvivesAWipe) {
    const auto& spy = StandIns::HttpSpy::Install();
    Record().AddCoins(120);
    ASSERT_TRUE(Sync());
    Ids calls;
    for (const HttpRequest& request : spy.Requests()) {
        calls.push_back(Strings::Split(request.url, '/').back() + " " +
                        ParseJson(request.body)->at("playerData").at("playerid").get<std::string>());
    }
    // Only neighbours are dropped, so A A B B C C becomes A B C, but a call that came back later
    // would stay in the list and fail the comparison.
    calls.erase(std::unique(calls.begin(), calls.end()), calls.end()); // Each goes to both deployments.
    const std::string id = Record().playerId;
    EXPECT_EQ(calls,
              (Ids{"GetPlayerData " + id, "GetPlayerData " + Device::UniqueIdentifier(), "SetPlayerData " + id}));
    EXPECT_EQ(id.size(), 64);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), id.npos);
    EXPECT_TRUE(Saves().cloudSyncSuccessful);

    // With the local data gone, the cloud is the only place the 120 coins can come from. The
    // restarted device has to arrive at the same id to find them.
    Saves().ClearLocalPlayerData();
    StartAgain();
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Record().GetCoins(), 120);
}

TEST_F(CloudSyncTest, LedgersJoinWithoutCountingTwice) {
    // Both sides hold the same earned and spent entries. The larger 500 and the more negative -350
    // win, and the other device's 100 is added: 500 - 350 + 100 = 250. Adding up both ledgers
    // would give 350.
    BlimksPlayerData cloud = Record();
    cloud.playerId = Device::UniqueIdentifier();
    cloud.coinTransactions = {{Ledgers::EarnedKey(), 400}, {Ledgers::SpentKey(), -350}, {"other_earned", 100}};
    ASSERT_TRUE(Await(Cloud().SavePlayer(cloud)).isSuccessful);
    Record().AddCoins(500);
    Record().AddCoins(-300);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Record().GetCoins(), 250);
}

TEST_F(CloudSyncTest, WhatHappensDuringASyncIsKept) {
    Saves().Save(true);
    constexpr int MostFrames = 600;
    int earned = 0;
    // The coin is added before the next frame runs, so each one is earned while the first sync is
    // still under way.
    for (; Saves().IsSyncingPlayerData(); RunFrames()) {
        ASSERT_LT(earned, MostFrames) << "the sync never ended";
        Record().AddCoins(1);
        ++earned;
        Saves().Save(true);
    }
    EXPECT_EQ(Record().GetCoins(), earned);
    // A cloud save asked for during a sync is refused and logged. If the sync lasts 10 frames,
    // that makes 10 coins, 10 refusals and the one success of the first save, and none of the
    // coins may be lost.
    EXPECT_EQ(Logged("Remote Save Failed: "), earned);
    EXPECT_EQ(Logged("Remote Save Successful."), 1);
}

TEST_F(CloudSyncTest, SigningInDuringASyncDoesNotOverwriteTheAccount) {
    Upload("account", 700, {}, "account");
    // Started but not awaited, so that the sign-in falls into the running sync. Storing the still
    // empty record under the new account would wipe out its 700 coins.
    const auto sync = Saves().SyncPlayerData();
    Saves().SetAppleUserId("account");
    EXPECT_TRUE(Await(sync).isSuccessful);
    EXPECT_EQ(CloudCoins("account"), 700);
    EXPECT_EQ(Record().GetCoins(), 700);
}

// Both uploads carry the Facebook id "friend", so the first sync finds both, merges 1 + 10 = 11
// coins into the one whose id is the social id, and deletes the stray. Repeated syncs must neither
// delete the survivor nor raise it above 11.
TEST_F(CloudSyncTest, SupersededRecordsGoButNeverTheMergedOne) {
    Upload("stray", 1, "friend");
    Upload("friend", 10, "friend", "account");
    Saves().SetFacebookUser("friend");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(CloudCoins("stray"), -1);
    // Now by player id, which is the social id.
    ASSERT_TRUE(Sync());
    EXPECT_EQ(CloudCoins("friend"), 11);

    // And from a new device, through the other account.
    Saves().ClearLocalPlayerData();
    Saves().SetAppleUserId("account");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Record().playerId, "friend");
    EXPECT_EQ(CloudCoins("friend"), 11);
}

// The local record knows no account. The sync learns of "friend" from the device's cloud record,
// merges the two there and removes the device's own.
TEST_F(CloudSyncTest, ADevicesRecordLeadsToItsSocialRecord) {
    Upload(BlimksSaveService::GetHashedDeviceId(), 1, "friend");
    Upload("friend", 10, "friend");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(CloudCoins("friend"), 11);
    EXPECT_EQ(CloudCoins(BlimksSaveService::GetHashedDeviceId()), -1);
}

TEST_F(CloudSyncTest, NoFailedRequestCostsTheCloudAnything) {
    AllowError("AWS: Save Unsuccessful");
    AllowError("syncing player data failed");
    auto& spy = StandIns::HttpSpy::Install();
    Upload(BlimksSaveService::GetHashedDeviceId(), 1, "friend");
    Upload("friend", 10, "friend", "account");
    const std::vector<std::function<void()>> players{[] {}, [] { Record().facebookId = "friend"; },
                                                     [] { Record().appleId = "account"; }};
    for (const auto& signIn : players) {
        for (const char* operation : {"/Get", "/Set"}) {
            Saves().ClearLocalPlayerData();
            signIn();
            // The answer has a good HTTP status and carries the failure in its body, so a sync
            // that looked at the status alone would take it for success.
            spy.Script(operation, HttpResponse::Answer(HttpStatus::Ok, R"({"errorMessage":"500"})"));
            EXPECT_FALSE(Sync());
            // The flag must fall after a failure too, because cloud saves are refused while it is
            // up.
            EXPECT_FALSE(Saves().IsSyncingPlayerData());
            spy.ClearScripts();
        }
    }

    // Only the second load fails: the one for the social record that the device's record points to.
    Saves().ClearLocalPlayerData();
    const size_t sent = spy.Requests().size();
    const auto sync = Saves().SyncPlayerData();
    // A load is sent to both deployments, so two more requests mean that the first load is out.
    // The two failures set next then hit the pair of the second load.
    ASSERT_TRUE(RunUntil([&] { return spy.Requests().size() == sent + 2; }));
    ServiceSwitch::FailNext(Service::PlayerStore, 2);
    EXPECT_FALSE(Await(sync).isSuccessful);

    // 11 here would mean that a half-finished merge was stored, and -1 below that the device's
    // record was deleted without one.
    EXPECT_EQ(CloudCoins("friend"), 10);
    EXPECT_EQ(CloudCoins(BlimksSaveService::GetHashedDeviceId()), 1);
}

// The Apple id matches two records with different Facebook ids. The sync cannot tell which is the
// player's, so it reports an error, creates nothing under "account" and leaves the records as they
// were.
TEST_F(CloudSyncTest, ConflictingAccountsAreLeftAlone) {
    AllowError("More than one different facebook or apple ids");
    Upload("one", 1, "one", "account");
    Upload("two", 2, "two", "account");
    Saves().SetAppleUserId("account");
    EXPECT_EQ(Await(Saves().SyncPlayerData()).message, "More than one apple id");
    EXPECT_EQ(CloudCoins("account"), -1);
    EXPECT_EQ(CloudCoins("two"), 2);
}

TEST_F(CloudSyncTest, ARecordThatAnotherDeviceStoresDuringASyncIsMergedInNotOverwritten) {
    const std::string id = BlimksSaveService::GetHashedDeviceId();
    Upload(id, 100);
    auto& spy = StandIns::HttpSpy::Install();
    Record().AddCoins(20, "this device");
    // Between this device's load and its save, the other device saves what it made of the same cloud record.
    spy.Before("/SetPlayerData", [&] {
        BlimksPlayerData other = BlimksSaveService::GetNewSave();
        other.playerId = id;
        other.AddCoins(100, "from " + id);
        other.AddCoins(50, "other device");
        other.saveSequence = 1;
        const Json data{{"playerid", id}, {"sequence", other.saveSequence}, {"playerdata", other.ToJson()}};
        // Signed a second before this device's save, so that only their numbers tell them apart.
        const DateTime earlier = Clock::UtcNow() - TimeSpan::FromSeconds(1);
        // Sent blocking, so that the rival record is stored before this device's save goes out.
        ASSERT_EQ(Platform::Http().SendBlocking(SignedRequest("SetPlayerData", id, data, earlier)).body, "{}");
    });
    ASSERT_TRUE(Sync());
    EXPECT_EQ(spy.Requests("/SetPlayerData").size(), 5) << "the other device's, and this one's twice to each";
    // The 100 sits under one entry name in both copies and counts once: 100 + 50 + 20 = 170.
    // Overwriting would have left 120.
    EXPECT_EQ(CloudCoins(id), 170);
    EXPECT_EQ(Record().GetCoins(), 170);
    // The other device took number 1, so this device has to load again, merge and store as number
    // 2.
    EXPECT_EQ(Record().saveSequence, 2);
}

TEST_F(CloudSyncTest, TwoDevicesOnOneServerEndWithTheSameRecordThoughTheirClocksDiffer) {
    const ServicesProgram server(Profile() / "server", "--port 0");
    m_options.settings["services.url"] = server.Url();
    const auto play = [&](const std::string& device, int coins, int level) {
        m_options.UseProfile(Profile() / device);
        m_options.settings["device.id"] = device;
        StartAgain();
        // Advance is relative, so without this the offsets of successive plays would add up, and 4
        // followed by -4 would put the tablet right on time.
        ServicesProgram::SetTheClockRight();
        // The phone's clock is ahead of the server's, and the tablet's behind: each saves earlier than the other's
        // last save, by the other's clock.
        Clock::Advance(TimeSpan::FromMinutes(device == "phone" ? 4 : -4));
        Saves().SetAppleUserId("account");
        Record().AddCoins(coins);
        Record().AddLevelScore(level, 1000);
        EXPECT_TRUE(Sync());
        // Sorted, because each device lists its own entries first.
        return nlohmann::json::parse(ToJsonText(Record().ToJson()));
    };
    play("phone", 100, 1);
    auto tablet = play("tablet", 30, 2);
    // The phone plays again without earning, just to fetch the tablet's 30 coins and its level.
    // Until then only the tablet has seen both records.
    auto phone = play("phone", 0, 1);
    // The same but for which save each is: the phone stored its record after the tablet's.
    EXPECT_GT(phone["sSq"], tablet["sSq"]);
    phone.erase("sSq");
    tablet.erase("sSq");
    // The difference is a list of patch steps: an empty one means equal records, and otherwise the
    // message names the fields that differ.
    EXPECT_EQ(nlohmann::json::diff(phone, tablet).dump(), "[]");
    EXPECT_EQ(Record().GetCoins(), 130);
    EXPECT_EQ(Record().levelScores.size(), 2);
}

} // namespace
} // namespace Vektal
