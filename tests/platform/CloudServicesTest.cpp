#include "engine/Util/Json.h"
#include "platform/Analytics/IAnalytics.h"
#include "platform/Cloud/IAuthentication.h"
#include "platform/Cloud/ILeaderboards.h"
#include "platform/Cloud/IRemoteConfig.h"
#include "platform/Cloud/StandInEconomy.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/StandIns.h"

namespace Vektal {
namespace {

// Signing in is left to the tests, because one of them checks what happens when it fails.
class CloudServicesTest : public EngineTest {
protected:
    CloudServicesTest() { StandIns::UseOnlyTestContent(); }
    void SignIn() { Await(Platform::Authentication().SignInAnonymously()); }
};

TEST_F(CloudServicesTest, AFailedSignInIsAnnouncedAndLeavesTheServicesShut) {
    int failures = 0;
    Platform::Authentication().SignInFailedEvent.Add([&](const ServiceError&) { ++failures; });
    ServiceSwitch::FailNext(Service::Authentication, 1);
    EXPECT_THROW(SignIn(), ServiceError);
    EXPECT_EQ(failures, 1);
    // The economy itself is not switched off; it refuses because nobody is signed in.
    EXPECT_THROW(Await(Platform::Economy().GetBalances(100)), ServiceError);
}

TEST_F(CloudServicesTest, RemoteConfigurationFallsBackOnWhatItLastFetched) {
    const auto fetch = [&] {
        const TaskSource<ConfigResponse> done;
        // The handler is added before the fetch starts, so an early answer is not missed. It holds
        // its own copy of done, because it stays on the event after this function has returned.
        Platform::RemoteConfig().FetchCompletedEvent.Add(
            [done](const ConfigResponse& response) { done.SetResult(response); });
        Platform::RemoteConfig().FetchConfigs();
        return Await(done.GetTask());
    };
    // The two files are joined member by member, so "Map" ends up with both "a" and "b".
    StandIns::WriteContent("remote-config/A.json", R"({"Map": {"a": 1}, "Name": "x"})");
    StandIns::WriteContent("remote-config/B.json", R"({"Map": {"b": 2}})");
    ServiceSwitch::FailNext(Service::RemoteConfig, 1);
    EXPECT_EQ(fetch().status, ConfigRequestStatus::Failed);
    EXPECT_EQ(fetch().origin, ConfigOrigin::Remote);
    // The fetched configuration outlasts the restart, and with the service down it is served as
    // Cached.
    Restart();
    ServiceSwitch::Set(Service::RemoteConfig, ServiceMode::Down);
    EXPECT_EQ(fetch().origin, ConfigOrigin::Cached);
    EXPECT_EQ(Platform::RemoteConfig().GetJson("Map"), R"({"a":1,"b":2})");
    EXPECT_EQ(Platform::RemoteConfig().GetString("Name"), "x");
}

TEST_F(CloudServicesTest, ThePlayerClimbsAmongTheRivals) {
    StandIns::WriteContent("leaderboards/Test.json",
                           R"({"B": {"rivals": {"A#1": 30, "B#2": 20, "C#3": 10}, "tiers": {"Gold": 22, "Tin": 0}}})");
    SignIn();
    ILeaderboards& boards = Platform::Leaderboards();
    EXPECT_THROW(Await(boards.GetPlayerScore("B")), ServiceError);
    EXPECT_THROW(Await(boards.AddPlayerScore("no such board", 1)), ServiceError);
    // Ranks count from zero. With 10 the player ties with C#3 and stands behind it, at 3; with 25
    // only A#1 is ahead, so the rank is 1.
    EXPECT_EQ(Await(boards.AddPlayerScore("B", 10)).rank, 3);
    EXPECT_EQ(Await(boards.AddPlayerScore("B", 25)).rank, 1);
    // A lower score does not replace the best one.
    EXPECT_EQ(Await(boards.AddPlayerScore("B", 5)).score, 25);
    EXPECT_EQ(Await(boards.GetPlayerRange("B", 1)).results.back().playerName, "B#2");
    EXPECT_EQ(Await(boards.GetPlayerRange("B", 7)).results.size(), 4U);
    // Gold starts at 22, which leaves A#1 with 30 and the player with 25; offset 1 skips A#1.
    EXPECT_EQ(Await(boards.GetScores("B", {.offset = 1, .tier = "Gold"})).results.at(0).playerId,
              Platform::Authentication().PlayerId());
}

TEST_F(CloudServicesTest, AVirtualPurchaseIsPaidInFullOrNotAtAll) {
    StandIns::WriteContent("economy/Test.json", R"({
        "currencies": {"COIN": {"initial": 200}, "GEM": {}}, "items": {"HAT": {}},
        "purchases": {"HAT_OFFER": {"costs": {"COIN": 150, "GEM": 3}, "rewards": {"HAT": 1}}}})");
    SignIn();
    auto& economy = dynamic_cast<StandInEconomy&>(Platform::Economy());
    EXPECT_EQ(Await(economy.SyncConfiguration()).virtualPurchases.at(0).costs.at(0).amount, 150);
    try {
        Await(economy.MakeVirtualPurchase("HAT_OFFER"));
        // Reached only if the purchase goes through without gems, which has to fail the test.
        ADD_FAILURE();
    } catch (const ServiceError& error) {
        EXPECT_EQ(error.Code(), IEconomy::CostsNotMetCode);
    }
    Await(economy.IncrementBalance("GEM", 3));
    Await(economy.MakeVirtualPurchase("HAT_OFFER"));
    economy.RateLimitNextCall(5);
    EXPECT_THROW(Await(economy.GetBalances(100)), RateLimitError);
    // 200 coins less one payment of 150: the refused purchase took nothing, although the coins
    // alone would have covered it.
    EXPECT_EQ(Await(economy.GetBalances(100)).at(0).balance, 50);
    EXPECT_EQ(Await(economy.GetInventory(100)).at(0).inventoryItemId, "HAT");
}

TEST_F(CloudServicesTest, AnalyticsAreLoggedOnlyUnderConsent) {
    IEngineAnalytics& analytics = Platform::EngineAnalytics();
    analytics.RecordEvent("won", {{"level", 1}});
    // Consent does not bring back the event recorded before it; level 1 stays out of the log.
    analytics.ProvideOptInConsent(Await(analytics.CheckForRequiredConsents()).at(0), true);
    analytics.RecordEvent("won", {{"level", 2}, {"boss", "no"}});
    analytics.OptOut();
    analytics.RecordEvent("won", {{"level", 3}});
    EXPECT_EQ(ToJsonText(StandIns::AnalyticsEvents("won")), R"([{"level":2,"boss":"no"}])");
}

} // namespace
} // namespace Vektal
