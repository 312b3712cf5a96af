/*
 * Adds the test play's game, its bubble counter, its end popup and the all-levels run to the
 * registry together.
 */
#include "engine/Core/Registry.h"
#include "engine/Data/Fields.h"
#include "tools/LevelEditor/TestPlay/BlimksTestGame.h"
#include "tools/LevelEditor/TestPlay/LoadAllLevelsTest.h"
#include "tools/LevelEditor/TestPlay/WinProgressPopup.h"

namespace Vektal {

void RegisterTestPlay(Registry& registry) {
    registry.Add<BlimksTestGame, DebugLevelEditorExtraBubbleCount, WinProgressPopup, LoadAllLevelsTest>();
}

} // namespace Vektal
