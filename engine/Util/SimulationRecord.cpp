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
    std::ifstream(m_file) >> m_earlierRuns >> ticks;
    m_clock = m_earlierClock = TimeSpan(ticks);
}

SimulationRecord::~SimulationRecord() {
    Save();
}

void SimulationRecord::Save() const {
    if (m_file.empty()) {
        return;
    }
    // Whole or not at all, so that a kill in the middle leaves the earlier record.
    std::filesystem::path written = m_file;
    written += ".new";
    std::ofstream(written) << m_earlierRuns + 1 << ' ' << m_clock.Ticks() << '\n';
    std::error_code error;
    std::filesystem::rename(written, m_file, error);
}

} // namespace Vektal
