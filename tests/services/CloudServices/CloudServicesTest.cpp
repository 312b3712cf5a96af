#include "engine/Util/Clock.h"
#include "platform/Cloud/IAuthentication.h"
#include "platform/Cloud/StandInEconomy.h"
#include "services/CloudServices/CirrexEconomy.h"
#include "services/CloudServices/CirrexUtils.h"
#include "services/CloudServices/CoreServices.h"
#include "services/CloudServices/EconomyController.h"
#include "services/CloudServices/LeaderboardController.h"
#include "services/CloudServices/RemoteConfigController.h"
#include "tests/Driver/ReadyPlayer.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/StandIns.h"

namespace Vektal {
namespace {

class CloudServices : public EngineTest {
protected:
    void SetUp() override {
        StandIns::UseOnlyTestContent();
        StandIns::WriteContent("economy/Test.json", R"({"currencies": {"COIN": {"initial": 200}}, "items": {"HAT": {}},
            "purchases": {"HAT_OFFER": {"costs": {"COIN": 150}, "rewards": {"HAT": 1}}, "GIFT_OFFER": {}}})");
        StandIns::WriteContent("leaderboards/Test.json", R"({"Global_Stars": {"rivals":
            {"a": 90, "b": 80, "c": 70, "d": 60, "e": 50, "f": 40, "g": 30, "h": 20, "i": 10}}})");
    }

    void Connect(std::string_view remoteConfig = "{}") {
        StandIns::WriteContent("remote-config/Test.json", fmt::format(R"({{"ConfigData": {}}})", remoteConfig));
        ReadyPlayer();
        Await(CoreServices::Connect());
    }
    static EconomyController& Economy() { return *EconomyController::Instance(); }
    static LeaderboardController& Leaderboard() { return *LeaderboardController::Instance(); }
    // Outcomes are appended, not overwritten, so a callback that ran twice or not at all shows up
    // in the comparison.
    EconomyCallback<bool> Note() {
        return [this](bool outcome) { m_outcomes.push_back(outcome); };
    }

    std::vector<bool> m_outcomes;
};

using ShippedCloudData = EngineTest;

// This fixture is the bare EngineTest, so none of the test content from SetUp above replaces what
// the game ships with.
TEST_F(ShippedCloudData, SwitchesTheClientsOnAndWipesNobody) {
    ReadyPlayer();
    EXPECT_FALSE(ConfigData::Current().simulateFirstTimeUser || ConfigData::Current().simulatePlayerData);
    Await(CoreServices::Connect());
    EXPECT_FALSE(ConfigData::Current().simulateFirstTimeUser || ConfigData::Current().simulatePlayerData);
    EXPECT_EQ(Logged("Settings loaded, use values from result."), 1);
    EXPECT_TRUE(LeaderboardController::Instance()->GetIsInitialized());
    EXPECT_FALSE(CirrexModule::Get<CirrexEconomy>().VirtualPurchaseTransactions.empty());
}

TEST_F(CloudServices, RemoteValuesOverrideTheBuiltInOnesFieldByField) {
    EXPECT_EQ(ReadyPlayer().MaxHearts(), 5);
    // Two parts are malformed: testOffers is a list where a flag belongs, and ConstantsString has
    // two keys for one value. Both are dropped whole and logged, hence the count of two and the
    // empty answer for A, while the good fields beside them still apply.
    Connect(R"({"enableLeaderboard": false, "testOffers": [],
        "Constants": {"keyData": ["MAX_HEARTS"], "valueData": [8]},
        "ConstantsString": {"keyData": ["A", "B"], "valueData": ["lonely"]}})");

    const ConfigData& config = ConfigData::Current();
    EXPECT_EQ(ReadyPlayer().MaxHearts(), 8);
    EXPECT_EQ(ReadyPlayer().MinutesToReplenishOneHeart(), 30);
    EXPECT_EQ(config.GetString("A"), "");
    EXPECT_NE(config.GetString("StarOneKey"), "");
    EXPECT_EQ(Logged("does not convert, and is ignored"), 2);
    EXPECT_FALSE(Leaderboard().GetIsInitialized());
    EXPECT_TRUE(Economy().GetIsInitialized());
    for (const AdPlacement placement : EnumValues<AdPlacement>()) {
        EXPECT_NE(config.GetAdData(EnumName(placement)), nullptr);
    }

    // A second connect in the same run does not replace the constants: 3 is served, but the 8 of
    // the first stays.
    Connect(R"({"Constants": {"keyData": ["MAX_HEARTS"], "valueData": [3]}})");
    EXPECT_EQ(ReadyPlayer().MaxHearts(), 8);
}

TEST_F(CloudServices, NoOutageStopsTheStart) {
    for (const ServiceMode mode : {ServiceMode::Down, ServiceMode::Garbage, ServiceMode::Slow}) {
        for (const Service service :
             {Service::Authentication, Service::RemoteConfig, Service::Economy, Service::Leaderboards}) {
            ServiceSwitch::Set(service, mode);
            Connect();
            EXPECT_TRUE(RemoteConfigController::IsReady());
            Await(ReadyPlayer().UpdateStarScore());
            Restart();
        }
    }
    ServiceSwitch::SetAll(ServiceMode::Down);
    Connect(R"({"testOffers": true})");
    EXPECT_FALSE(ConfigData::Current().testOffers);
    EXPECT_FALSE(Platform::Authentication().IsSignedIn());
    EXPECT_FALSE(Economy().GetIsInitialized());
}

TEST_F(CloudServices, AFailedSignInIsTriedAFewTimesMore) {
    ServiceSwitch::Set(Service::Authentication, ServiceMode::Down);
    Connect();
    RunSeconds(60);
    // The first attempt plus its retries; sixty seconds is long enough for them to run out.
    EXPECT_EQ(Logged("Sign in failed: "), 1 + RemoteConfigController::SignInRetries);

    // This start meets a service that is still down. It comes back afterwards, so the player id
    // has to come from a retry, without another Connect.
    Connect();
    ServiceSwitch::Set(Service::Authentication, ServiceMode::Ok);
    RunSeconds(10);
    EXPECT_NE(ReadyPlayer().ServicesPlayerId, "");
}

TEST_F(CloudServices, ThePlayerClimbsTheLeaderboardAndSeesTheNeighbours) {
    Connect();
    EXPECT_EQ(Await(Leaderboard().GetPlayerNameScore()), std::nullopt);

    struct Case {
        int stars;
        int firstRank;
        int entries;
    };
    // A score of 45 has five rivals above it, so counting from 0 the player has rank 5, and the
    // list starts three places higher at rank 2 and holds seven entries. At 65 and 99 it starts at
    // the top and holds eight.
    for (const Case c : {Case{45, 2, 7}, {65, 0, 8}, {99, 0, 8}}) {
        Await(ReadyPlayer(c.stars + 1).UpdateStarScore());
        const auto entries = Await(Leaderboard().GetLeaderboard(LeaderboardController::GlobalStars));
        ASSERT_EQ(std::ssize(entries.value()), c.entries);
        EXPECT_EQ(Leaderboard().GetEntryAroundPlayer(0)->rank, c.firstRank);
        EXPECT_EQ(Leaderboard().GetEntryAroundPlayer(c.entries), nullptr);
    }
    Await(Leaderboard().RefreshPodium());
    EXPECT_EQ(Leaderboard().GetPodiumEntries().size(), 3U);
    EXPECT_EQ(Await(Leaderboard().GetPlayerNameScore()), Leaderboard().GetPodiumEntry(0)->playerName);
    EXPECT_FALSE(Await(Leaderboard().GetLeaderboard("ChallengeLeaderboard")));
}

TEST_F(CloudServices, APurchaseReportsItsOutcomeOnce) {
    ReadyPlayer();
    Await(Economy().MakeVirtualPurchase("HAT_OFFER", Note()));
    // Before the services are connected a purchase ends without calling back at all, not with a
    // false.
    EXPECT_TRUE(m_outcomes.empty());

    Connect();
    Await(Economy().MakeVirtualPurchase("HAT_OFFER", Note()));
    Await(Economy().MakeVirtualPurchase("HAT_OFFER", Note()));
    Await(Economy().RefreshInventory(Note()));
    Await(Economy().GrantDebugCurrency("COIN", 5));
    // From 200 coins the first hat takes 150 and leaves 50, too little for the second. The refresh
    // succeeds, and 5 granted coins make 55.
    EXPECT_EQ(m_outcomes, (std::vector{true, false, true}));
    EXPECT_EQ(Economy().currencyBalanceAmount, 55);
    EXPECT_EQ(CirrexModule::Get<CirrexEconomy>().Inventory.size(), 1U);
}

TEST_F(CloudServices, OffersAreFoundByDataName) {
    Connect();
    std::vector<int> answers;
    for (const char* name : {"hat", "hat_offer", "gift"}) {
        // An offer is looked up by its name without the suffix: hat finds HAT_OFFER at 150,
        // hat_offer finds nothing, and gift fails too, its offer listing no cost. Nothing is
        // awaited, so the answers must come within the calls.
        Economy().GetInventoryItemPrice(name,
                                        [&](const auto& data) { answers.push_back(data.IsSuccess ? data.Price : -1); });
    }
    Economy().GetOfferById("hat", [&](const auto& data) { answers.push_back(data.Offers.at(0).rewards.at(0).amount); });
    Economy().GetAllOffers([&](const auto& data) { answers.push_back(static_cast<int>(data.Offers.size())); });
    EXPECT_EQ(answers, (std::vector{150, -1, -1, 1, 2}));
}

TEST_F(CloudServices, ARateLimitIsWaitedOutOnceAndOnlyForAMinute) {
    Connect();
    auto& service = dynamic_cast<StandInEconomy&>(Platform::Economy());
    service.RateLimitNextCall(61);
    Await(Economy().RefreshCurrencyBalances(Note()));

    for (const ServiceMode atRetry : {ServiceMode::Ok, ServiceMode::Down}) {
        service.RateLimitNextCall(60);
        // Holding the task lets the test see that it still waits after 59 seconds, and set how the
        // service behaves at the retry. The 61 seconds above are over the limit and give the first
        // false.
        const Task<> refresh = Economy().RefreshCurrencyBalances(Note());
        RunSeconds(59);
        EXPECT_FALSE(refresh.IsDone());
        ServiceSwitch::Set(Service::Economy, atRetry);
        Await(refresh);
    }
    EXPECT_EQ(m_outcomes, (std::vector{false, true, false}));
    EXPECT_EQ(Economy().currencyBalanceAmount, 200);
}

TEST_F(CloudServices, TheRegistryHoldsOneModuleOfEachExactClass) {
    struct Counting : CirrexModule {
        void Init() override { ++calls; }
        void OnLogout() override { calls += 10; }
        int calls = 0;
    };
    struct Derived : Counting {};
    const Counting& derived = CirrexModule::Get<Derived>();
    EXPECT_NE(&CirrexModule::Get<Counting>(), &derived);
    CirrexModule::LogoutProcess();
    // One Init and one OnLogout make 1 + 10 = 11; a second Init would give 12, a second logout 21.
    EXPECT_EQ(CirrexModule::Get<Counting>().calls, 11);
}

TEST_F(CloudServices, ElapsedTimeFallsIntoTenSecondBands) {
    // A band includes its lower end and excludes its upper one, and a time ahead of the clock has
    // none.
    EXPECT_EQ(CirrexUtils::GetElapsedTimeRange(Clock::Now().AddSeconds(-9.99)), "[0, 10) seconds");
    EXPECT_EQ(CirrexUtils::GetElapsedTimeRange(Clock::Now().AddSeconds(-10)), "[10, 20) seconds");
    EXPECT_EQ(CirrexUtils::GetElapsedTimeRange(Clock::Now().AddSeconds(1)), "N/A");
}

} // namespace
} // namespace Vektal
