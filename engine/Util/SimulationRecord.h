#pragma once

#include "engine/Util/TimeSpan.h"

#include <filesystem>

namespace Vektal {

/// What a simulated run leaves in its profile for the next one, so that after a restart the clock does not go back and
/// ids do not repeat. Lives for one run; outside a simulation it is empty and keeps nothing.
class SimulationRecord {
public:
    static SimulationRecord& Current();

    SimulationRecord();
    SimulationRecord(const SimulationRecord&) = delete;
    SimulationRecord& operator=(const SimulationRecord&) = delete;
    ~SimulationRecord();

    int EarlierRuns() const { return m_earlierRuns; }
    /// How far the wall clock had come when the run before this one last read it.
    TimeSpan EarlierClock() const { return m_earlierClock; }
    void NoteClock(TimeSpan sinceStart) { m_clock = sinceStart; }

private:
    std::filesystem::path m_file;
    int m_earlierRuns = 0;
    TimeSpan m_earlierClock;
    TimeSpan m_clock;
};

} // namespace Vektal
