#pragma once

#include "engine/Util/DateTime.h"

namespace Vektal {

/// The device's wall clock and time zone. In a simulated run it starts at `SimulatedStart()` in the UTC zone, advances
/// with the frames, and goes on from where it was when the game starts again on the same profile.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now();
    /// The last local midnight.
    static DateTime Today();
    /// How far the device's zone is ahead of UTC at that moment.
    static TimeSpan UtcOffsetAt(DateTime utc);

    /// Lets time pass at once: the wall clock and every stopwatch jump ahead.
    static void Advance(TimeSpan span);
    /// Sets the wall clock alone, as a player could. It keeps running from there.
    static void SetUtcNow(DateTime utc);
    /// Replaces the device's zone by a fixed offset for this run.
    static void SetZone(TimeSpan utcOffset);

    /// Time since some fixed moment. Never goes back, whatever is done to the wall clock.
    static TimeSpan Monotonic();
    static DateTime SimulatedStart();
};

/// Measures time that passes, also while the game is paused. Stopped until started.
class Stopwatch {
public:
    static Stopwatch StartNew();

    void Start();
    void Stop();
    void Reset() { *this = Stopwatch(); }
    void Restart() { *this = StartNew(); }

    bool IsRunning() const { return m_startedAt.has_value(); }
    TimeSpan Elapsed() const;
    int64_t ElapsedMilliseconds() const { return Elapsed().Ticks() / TimeSpan::TicksPerMillisecond; }

private:
    std::optional<TimeSpan> m_startedAt;
    TimeSpan m_banked;
};

} // namespace Vektal
