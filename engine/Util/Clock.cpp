/*
 * Derives wall time and monotonic time from one source, the system's clocks or the simulated
 * frames, plus adjustments. `Stopwatch` builds on the monotonic time, so setting the wall clock
 * does not disturb it.
 */
#include "engine/Util/Clock.h"

#include "engine/Core/Engine.h"
#include "engine/Core/PerRun.h"
#include "engine/Core/Time.h"
#include "engine/Util/SimulationRecord.h"

#include <chrono>
#include <ctime>

namespace Vektal {
namespace {

// `skipped` moves both clocks, `wallShift` the wall clock alone. An empty `zone` means that none
// was set.
struct Adjustments {
    TimeSpan skipped;
    TimeSpan wallShift;
    std::optional<TimeSpan> zone;
};
PerRun<Adjustments> s_adjustments;

template <class StandardClock>
TimeSpan Read() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return TimeSpan(std::chrono::duration_cast<Ticks>(StandardClock::now().time_since_epoch()).count());
}

} // namespace

DateTime Clock::UtcNow() {
    if (!Engine::Options().simulated) {
        return DateTime::UnixEpoch() + Read<std::chrono::system_clock>() + s_adjustments->skipped +
               s_adjustments->wallShift;
    }
    SimulationRecord& record = SimulationRecord::Current();
    // `Monotonic` already contains `skipped`, so unlike the branch above this does not add it.
    const TimeSpan sinceStart = record.EarlierClock() + Monotonic() + s_adjustments->wallShift;
    record.NoteClock(sinceStart);
    return SimulatedStart() + sinceStart;
}

DateTime Clock::Now() {
    return UtcNow().ToLocalTime();
}

DateTime Clock::Today() {
    return Now().Date();
}

// A zone that was set wins; a simulated run without one is at UTC. Otherwise the system is asked
// for the offset at that moment, so daylight saving counts. An offset of 20700 seconds gives 345
// minutes, and a failed lookup gives zero.
TimeSpan Clock::UtcOffsetAt(DateTime utc) {
    if (s_adjustments->zone || Engine::Options().simulated) {
        return s_adjustments->zone.value_or(TimeSpan());
    }
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    // Whole minutes, because that is all a written offset can hold.
    return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute) : TimeSpan();
}

void Clock::Advance(TimeSpan span) {
    s_adjustments->skipped += span;
    UtcNow(); // Notes the jump for the next run, even if nothing reads the clock again in this one.
}

void Clock::SetUtcNow(DateTime utc) {
    // The current reading includes the earlier shift, so the difference is added to it. With a
    // shift of 1 hour and a reading of 12:00, setting 15:00 makes the shift 4 hours.
    s_adjustments->wallShift += utc - UtcNow();
    // Read again so that a simulated run records the new time.
    UtcNow();
}

void Clock::SetZone(TimeSpan utcOffset) {
    s_adjustments->zone = utcOffset;
}

TimeSpan Clock::Monotonic() {
    const TimeSpan running = Engine::Options().simulated ? TimeSpan::FromSeconds(Time::RealSinceStartup())
                                                         : Read<std::chrono::steady_clock>();
    return running + s_adjustments->skipped;
}

DateTime Clock::SimulatedStart() {
    return {2027, 1, 13, 12, 0, 0, DateTimeKind::Utc};
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

void Stopwatch::Start() {
    // Starting a running stopwatch keeps its first start.
    if (!m_startedAt) {
        m_startedAt = Clock::Monotonic();
    }
}

void Stopwatch::Stop() {
    // Banks the running time before the start is cleared, or that time would be lost. On a stopped
    // one it changes nothing.
    m_banked = Elapsed();
    m_startedAt.reset();
}

// With 3 seconds banked and 2 since the last start, this gives 5.
TimeSpan Stopwatch::Elapsed() const {
    return m_startedAt ? m_banked + Clock::Monotonic() - *m_startedAt : m_banked;
}

} // namespace Vektal
