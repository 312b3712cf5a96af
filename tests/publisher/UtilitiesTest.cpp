/*
 * Checks small helpers around the SDK, each in a test of its own: frame delays, the shared routine
 * runner, attribution data, remote settings, push deep links and age-gated elements. Some tests
 * only launch the game, while those that need events or live-ops start the whole SDK first.
 */
#include "platform/LiveOps/StandInLiveOps.h"
#include "platform/Platform.h"
#include "publisher/Analytics/UAHandler.h"
#include "publisher/LevelStats/EngineRemoteSettings.h"
#include "publisher/Messages/LiveOpsListeners.h"
#include "publisher/PersonalData/EventQueues.h"
#include "publisher/Sdk/CoroutineRunner.h"
#include "publisher/Sdk/HalvexUtility.h"
#include "tests/publisher/PublisherTest.h"

namespace Vektal {
namespace {

using SdkUtilitiesTest = PublisherTest;

TEST_F(SdkUtilitiesTest, ADelayCountsFramesAndNoneMeansAtOnce) {
    Launch();
    int calls = 0;
    // A delay of 0 calls back before DelayByFrames returns; a delay of 2 waits for the second
    // frame, so the count reads 1, 1 and then 2.
    Halvex::HalvexUtility::DelayByFrames(0, [&] { ++calls; });
    Halvex::HalvexUtility::DelayByFrames(2, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    RunFrames(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(SdkUtilitiesTest, TheFirstRoutineRunnerServesTheWholeRun) {
    Launch();
    CoroutineRunner* runner = CoroutineRunner::Instance();
    ASSERT_NE(runner, nullptr);
    Scenes::Load("EmptyScene");
    RunFrames(3);
    // The later runner removes itself within a frame. Ref is used because it turns false when its
    // object is destroyed, which a plain pointer could not show.
    const Ref<CoroutineRunner> second(Scenes::CreatePersistent<CoroutineRunner>("LaterRunner"));
    RunFrames(1);
    EXPECT_EQ(CoroutineRunner::Instance(), runner);
    EXPECT_FALSE(second);
}

TEST_F(SdkUtilitiesTest, TheFirstAttributionWaitsForTheSdkAndIsSentOnce) {
    UAHandler::SetPrecalledData("first");
    UAHandler::SetPrecalledData("second");
    StartSdk();
    const auto& queue = Halvex::HalvexInitializer::Instance()->GetComponent<Halvex::EventStore>()->Entries();
    // The size is noted after the start, so events from start-up do not count. The queue is held
    // by reference, and two calls to process add just one entry, for the first data set.
    const std::size_t queued = queue.size();
    UAHandler::ProcessPrecalledData();
    UAHandler::ProcessPrecalledData();
    EXPECT_EQ(queue.size(), queued + 1);
    EXPECT_EQ(Preferences::GetString("HALVEXDATA_ATTRIBUTION"), "first");
}

TEST_F(SdkUtilitiesTest, ARemoteSettingThatIsNotThereGivesItsDefault) {
    // The first table is empty, so the second, with the defaults, decides. A miss returns false
    // but still writes the value: 7 for shots, and 0 for an empty name even though the defaults
    // have an entry for it.
    const EngineRemoteSettings settings({}, {{"shots", 7}, {"", 8}});
    int value = -1;
    EXPECT_FALSE(settings.TryGetInt("shots", value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(settings.TryGetInt("", value));
    EXPECT_EQ(value, 0);
}

TEST_F(SdkUtilitiesTest, APushHandsOnItsDeepLink) {
    StartSdk();
    std::vector<std::string> links;
    Halvex::SwrvePushNotificationListener::DeeplinkEvent.Add(Halvex::HalvexInitializer::Instance(),
                                                             [&](const std::string& link) { links.push_back(link); });
    auto& liveOps = dynamic_cast<StandInLiveOps&>(Platform::LiveOps());
    // The first push has no deeplink entry and raises no event, which is why only one link is
    // collected.
    liveOps.DeliverPush({{"text", "Hello"}}, false);
    liveOps.DeliverPush({{"deeplink", "shop"}}, true);
    EXPECT_EQ(links, std::vector<std::string>{"shop"});
}

TEST_F(SdkUtilitiesTest, AnAgeGatedElementGoesOnceThePlayerIsKnownToBeAMinor) {
    Launch();
    const Node* element = Build("{ AgeGatedElement: {} }");
    RunFrames(2);
    // While the age is unknown the element stays active; only the answer of 12 switches it off.
    EXPECT_TRUE(element->IsActiveSelf());
    AnswerAgeGate(12);
    EXPECT_FALSE(element->IsActiveSelf());
}

} // namespace
} // namespace Vektal
