/*
 * Checks how points in time are counted, parsed and written, and how the clock behaves when it is
 * set, advanced or carried over a restart. Text without a zone is read in the zone set on Clock,
 * so tests that depend on one set it first.
 */
#include "engine/Util/Clock.h"
#include "engine/Util/Guid.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, CountsTicksFromYearOneAndStopsAtTheEnds) {
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::MaxValue().ToIsoString(), "9999-12-31T23:59:59.9999999");
    // The day is cut to the length of the target month, the 29th in a leap year. In the lines
    // below, results beyond either end of the range stop at that end instead of wrapping or
    // throwing.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddHours(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
}

TEST_F(DateTimeTest, ReadsTheUsualFormsInTheDevicesZone) {
    // With a zone two hours ahead, 10:00 without a zone means 08:00 UTC, and a bare date falls on
    // 22:00 of the day before. A zone in the text wins: 10:00 at -08:00 is 18:00 UTC. Numeric
    // dates put the month first.
    Clock::SetZone(TimeSpan::FromHours(2));
    const std::pair<const char*, const char*> cases[] = {
        {"05/01/2023 10:00:00", "2023-05-01T08:00:00Z"},
        {"5/1/2023,10:00", "2023-05-01T08:00:00Z"},
        {"05-01-2023", "2023-04-30T22:00:00Z"},
        {" 1 May 2023 12:04 am ", "2023-04-30T22:04:00Z"},
        {"May 1, 2023 3:04 PM", "2023-05-01T13:04:00Z"},
        {"Mon, 01 May 2023 10:00:00 GMT", "2023-05-01T10:00:00Z"},
        {"2023-05-01T10:00:00.25-08:00", "2023-05-01T18:00:00.25Z"},
        {"02/30/2023", "none"},
        {"05/01/2023 24:00:00", "none"},
        {"05/01/2023 soon", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const auto time = DateTime::Parse(text);
        EXPECT_EQ(time ? time->ToUniversalTime().ToIsoString() : "none", expected) << text;
    }
    // Parse accepts one-digit months and days, but ParseExact holds the text to the pattern's
    // digit counts.
    EXPECT_FALSE(DateTime::ParseExact("5/1/2023 10:00:00", DateTime::DefaultPattern));
    EXPECT_EQ(DateTime::ParseExact("20230501-1004", "yyyyMMdd-HHmm"), DateTime(2023, 5, 1, 10, 4));
}

TEST_F(DateTimeTest, WritesPatternsAndKeepsKindsThroughIsoText) {
    Clock::SetZone(TimeSpan::FromHours(-5.5));
    // One tick is 100 nanoseconds. The HTTP date drops it, while the ISO text must keep it for the
    // round trip below to compare equal.
    const DateTime utc = DateTime(2023, 5, 1, 10, 0, 0, DateTimeKind::Utc) + TimeSpan(1);
    EXPECT_EQ(utc.ToHttpDate(), "Mon, 01 May 2023 10:00:00 GMT");
    EXPECT_EQ(DateTimeOffset(utc).ToOffset(TimeSpan::FromHours(-8)).ToString(), "05/01/2023 02:00:00 -08:00");
    for (const DateTime time : {utc, utc.ToLocalTime(), DateTime::MinValue()}) {
        const DateTime back = DateTime::ParseIso(time.ToIsoString()).value();
        EXPECT_EQ(back, time);
        EXPECT_EQ(back.Kind(), time.Kind());
    }
}

TEST_F(DateTimeTest, AStopwatchFollowsTimeButNotTheWallClock) {
    const auto stopwatch = Stopwatch::StartNew();
    RunSeconds(2);
    Clock::SetUtcNow(DateTime(2001, 1, 1));
    Clock::Advance(TimeSpan::FromMinutes(1));
    // Two seconds of running plus the one-minute advance make 62; the jump to 2001 adds nothing.
    EXPECT_NEAR(stopwatch.Elapsed().TotalSeconds(), 62, 0.05);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2001, 1, 1, 0, 1));
}

TEST_F(DateTimeTest, ASimulatedRestartNeitherTurnsTheClockBackNorRepeatsIds) {
    RunSeconds(1);
    Clock::Advance(TimeSpan::FromHours(3));
    const DateTime before = Clock::UtcNow();
    const std::string id = Guid::New();
    Restart();
    // The three hours added by hand must survive the restart, or saved times would lie in the
    // future.
    EXPECT_EQ(Clock::UtcNow(), before);
    EXPECT_NE(Guid::New(), id);
}

} // namespace
} // namespace Vektal
