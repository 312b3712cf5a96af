/*
 * Reads the date from the `Date` header of a web response and lets a stopwatch carry it forward.
 * `CreateInternetChecker` makes the component, whose loop starts a fetch when the device is online
 * and none is running, and ends after the first success. Each fetch goes through the configured
 * addresses and reports to `OnTimeFetched`, which writes the per-run state that the static getters
 * read.
 */
#include "BubbleShooterFramework/Network/ServerTime.h"

#include "engine/Core/PerRun.h"
#include "engine/Core/Scenes.h"
#include "engine/Storage/Settings.h"
#include "engine/System/Application.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Random.h"
#include "platform/Http/IHttpClient.h"
#include "platform/Platform.h"

namespace Vektal {

namespace {

constexpr float RetrySeconds = 5;

struct State {
    [[nodiscard]] std::int64_t WholeSeconds() const { return stopwatch.Elapsed().Ticks() / TimeSpan::TicksPerSecond; }

    Stopwatch stopwatch = Stopwatch::StartNew();
    std::int64_t serverTime = 0;
    /// The stopwatch's reading when `serverTime` was stored.
    std::int64_t lastUpdatedServerTime = 0;
    bool isFetched = false;
    bool isFetching = false;
};

PerRun<State> state;

// Text that neither the exact pattern nor the general parse can read gives nullopt, which counts
// as a failed fetch.
std::optional<std::int64_t> ParseDate(std::string_view text) {
    auto date = DateTime::ParseExact(text, DateTime::DefaultPattern);
    if (!date) {
        date = DateTime::Parse(text);
    }
    return date ? std::optional(date->ToUniversalTime().ToUnixSeconds()) : std::nullopt;
}

} // namespace

void ServerTime::CreateInternetChecker() {
    Scenes::CreatePersistent<ServerTime>("ServerTime");
}

std::int64_t ServerTime::GetCurrentServerTime() {
    // With 1000 stored when the stopwatch read 12, a call at 20 gives 1000 + 20 - 12 = 1008.
    return state->serverTime + state->WholeSeconds() - state->lastUpdatedServerTime;
}

DateTime ServerTime::GetCurrentServerDateTime() {
    return DateTime::FromUnixSeconds(GetCurrentServerTime());
}

bool ServerTime::IsServerTimeFetched() {
    return state->isFetched;
}

bool ServerTime::IsFetchingServerTime() {
    return state->isFetching;
}

void ServerTime::Awake() {
    StartRoutine(UpdateLoop(RetrySeconds));
}

Routine ServerTime::UpdateLoop(float interval) {
    while (!IsServerTimeFetched()) {
        if (Application::IsOnline() && !IsFetchingServerTime()) {
            FetchServerTime();
        }
        co_await RealSeconds(interval);
    }
}

void ServerTime::FetchServerTime() {
    // Set before the routine starts, so that the loop cannot begin a second fetch while a request
    // is waiting. `OnTimeFetched` clears it on success and on failure.
    state->isFetching = true;
    StartRoutine(GetServerTimeCoroutine());
}

Routine ServerTime::GetServerTimeCoroutine() {
    // Not from a level's stream: how often the network fails must not change how a level plays.
    const int cacheBuster = Random::Cosmetic().Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    for (const std::string& url : Settings::GetList("services.timeUrls")) {
        const HttpResponse response =
            co_await Platform::Http().Send(HttpRequest::Get(fmt::format("{}?nocache={}", url, cacheBuster)));
        // A response without the header moves on to the next address. The first date found ends
        // the search, even if it then fails to parse; the loop tries again later.
        if (const std::string date = response.Header("Date").value_or(""); !date.empty()) {
            OnTimeFetched(ParseDate(date));
            co_return;
        }
    }
    OnTimeFetched(std::nullopt);
}

void ServerTime::OnTimeFetched(std::optional<std::int64_t> secondsSinceEpoch) {
    if (secondsSinceEpoch) {
        state->isFetched = true;
        state->serverTime = *secondsSinceEpoch;
        state->lastUpdatedServerTime = state->WholeSeconds();
        // Raised after the values are stored, so that listeners can already read the new time.
        ServerTimeFetchedEvent.InvokeSafely();
    }
    state->isFetching = false;
}

} // namespace Vektal
