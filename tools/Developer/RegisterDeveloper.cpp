#include "engine/Core/Registry.h"
#include "engine/Data/Fields.h"
#include "tools/Developer/DeveloperTools.h"
#include "tools/Developer/TesterFlag.h"

namespace Vektal {

void RegisterDeveloper(Registry& registry) {
    registry.Add<CircleGestureDetector, DebugFlagTestUser, BackupDataFix, ABTestingCheatPopup, GameConstantsValuesPopup,
                 TextTouple, LeaveToolOnEscape, FrameRateDisplay, LogItDisplay, OpenSceneTestButton>();
}

} // namespace Vektal
