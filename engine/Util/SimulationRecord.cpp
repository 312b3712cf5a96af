/*
 * Carries the run count and the clock from one simulated run to the next through a small text
 * file, read on construction and rewritten on destruction.
 */
#include "engine/Util/SimulationRecord.h"

#include "engine/Core/Engine.h"
#include "engine/Core/PerRun.h"

#include <fstream>

namespace Vektal {
namespace {
PerRun<SimulationRecord> s_record;
}

SimulationRecord& SimulationRecord::Current() {
    return *s_record;
}

SimulationRecord::SimulationRecord() {
    const auto& options = Engine::Options();
    if (!options.simulated || options.dataFolder.empty()) {
        return;
    }
    m_file = options.dataFolder / "simulation.txt";
    int64_t ticks = 0;
    // Without a file, as on a profile's first run, both numbers stay 0.
    std::ifstream(m_file) >> m_earlierRuns >> ticks;
    m_clock = m_earlierClock = TimeSpan(ticks);
}

SimulationRecord::~SimulationRecord() {
    if (!m_file.empty()) {
        std::ofstream(m_file) << m_earlierRuns + 1 << ' ' << m_clock.Ticks() << '\n';
    }
}

} // namespace Vektal
