#include "publisher/LevelStats/UserLevelStats.h"

#include "engine/Core/PerRun.h"

namespace Vektal {

LevelStatistics& UserLevelStats::Current() {
    static PerRun<LevelStatistics> statistics;
    return *statistics;
}

} // namespace Vektal
