/*
 * Checks how the server's time is fetched from the date header of HTTP answers and then kept.
 * DateServers replaces the platform's HTTP client, hands out scripted dates and records the
 * addresses asked. The first test goes through no network, an unreadable date, a failed request
 * and a good date; the second uses the test platform's default client.
 */
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "engine/System/Application.h"
#include "engine/Util/Clock.h"
#include "platform/Http/IHttpClient.h"
#include "platform/Platform.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

/// Answers each request with the next of its dates; an empty one is no header at all.
class DateServers : public IHttpClient {
public:
    Task<HttpResponse> Send(HttpRequest request) override {
        co_await NextFrame();
        co_return SendBlocking(request);
    }
    HttpResponse SendBlocking(const HttpRequest& request) override {
        // The count of addresses so far is the index of the next date, so it must be read before
        // the new address is added. One request more than there are dates throws from at().
        const std::string& date = dates.at(urls.size());
        urls.push_back(request.url);
        return date.empty() ? HttpResponse::Failure("down")
                            : HttpResponse::Answer(HttpStatus::Ok, "", {{"date", date}});
    }

    std::vector<std::string> dates;
    std::vector<std::string> urls;
};

using ServerTimeTest = EngineTest;

TEST_F(ServerTimeTest, RetriesUntilItHasADateAndThenIgnoresTheDevicesClock) {
    auto owned = std::make_unique<DateServers>();
    // The platform takes ownership below, so this reference is the test's only way to reach the
    // client afterwards.
    DateServers& servers = *owned;
    servers.dates = {"gibberish", "", "Mon, 01 May 2023 10:00:00 GMT"};
    Platform::ReplaceHttp(std::move(owned));
    int fetched = 0;
    ServerTime::ServerTimeFetchedEvent.Add([&] { ++fetched; });

    Application::SetInternetReachability(NetworkReachability::NotReachable);
    ServerTime::CreateInternetChecker();
    RunSeconds(4);
    EXPECT_TRUE(servers.urls.empty());
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    RunSeconds(4);
    EXPECT_EQ(servers.urls.size(), 1U) << "an unreadable date ends the attempt";
    EXPECT_FALSE(ServerTime::IsServerTimeFetched() || ServerTime::IsFetchingServerTime());

    ASSERT_TRUE(RunUntil(ServerTime::IsServerTimeFetched, 5));
    ASSERT_EQ(servers.urls.size(), 3U);
    EXPECT_NE(servers.urls[1], servers.urls[2]);
    // After the failed request the next one goes to a different address with the same query. Both
    // addresses need a question mark, or substr throws.
    EXPECT_EQ(servers.urls[1].substr(servers.urls[1].find('?')), servers.urls[2].substr(servers.urls[2].find('?')));
    Clock::SetUtcNow(DateTime(2001, 1, 1));
    RunSeconds(20);
    // The device's clock now says 2001, yet the server's time has moved on from 10:00 by the 20
    // seconds that were run.
    EXPECT_NEAR((ServerTime::GetCurrentServerDateTime() - DateTime(2023, 5, 1, 10)).TotalSeconds(), 20, 1);
    EXPECT_EQ(fetched, 1);
}

TEST_F(ServerTimeTest, TheLocalServicesTellTheTime) {
    ServerTime::CreateInternetChecker();
    ASSERT_TRUE(RunUntil(ServerTime::IsServerTimeFetched, 4));
    EXPECT_NEAR((ServerTime::GetCurrentServerDateTime() - Clock::UtcNow()).TotalSeconds(), 0, 2);
}

} // namespace
} // namespace Vektal
