#pragma once

#include "engine/Core/Routine.h"

namespace Vektal {
class BlimksActualGame;
}

/// What the level flow tells the analytics and the in-app messages.
namespace Vektal::LevelReports {

/// Which level this is, for the level-end report.
void NoteLevelInStatistics(const BlimksActualGame& game);
/// The village's event, when the scene starts.
void SendEvent_MissionStarted(const BlimksActualGame& game);
/// The map hub's event, at the first shot.
void SendEvent_LevelStart(const BlimksActualGame& game);
void ReportWin(const BlimksActualGame& game);
void ReportLoss(const BlimksActualGame& game);
/// With every costume that is open at that level and not yet owned.
void SendEvent_UnlockedCostume(int unlockedLevel);
/// Gives each of the sales' messages its chance.
Routine CheckSpecialSalesOnLiveOps();

} // namespace Vektal::LevelReports
