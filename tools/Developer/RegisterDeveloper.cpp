/*
 * Hands the developer components to the engine's registry when `RegisterDeveloper` is called,
 * passing each as a template argument, so a type has to be declared by one of the headers included
 * here before it can be listed.
 */
#include "engine/Core/Registry.h"
#include "engine/Data/Fields.h"
#include "tools/Developer/BackendCheats.h"
#include "tools/Developer/DeveloperDisplays.h"
#include "tools/Developer/DeveloperShells.h"
#include "tools/Developer/DeveloperTools.h"
#include "tools/Developer/TesterFlag.h"

namespace Vektal {

void RegisterDeveloper(Registry& registry) {
    // These come from DeveloperTools.h and TesterFlag.h. `BackupExport` is left out because it is
    // a plain struct that `BackupDataFix` holds, not a component.
    registry.Add<CircleGestureDetector, DebugFlagTestUser, BackupDataFix, ABTestingCheatPopup, GameConstantsValuesPopup,
                 TextTouple, LeaveToolOnEscape, FrameRateDisplay, LogItDisplay, OpenSceneTestButton>();
    registry
        .Add<TesterFlagger, SwrveResourceEditor, DestroyIfNotEditor, DestroyIfNotLevelEditor, DestroyIfNotHalvexStaging,
             CaptureScreenHandler, BackendTestsDebugPopup, CopyPlayerDataDebugPopup, MinimapDebugPopup,
             ABTestingCheatButton, BackendTestsDebugButton, MaxLevelCheatOnClick, TestPinch, DebugDisplayBubblePosition,
             BossAnimationTestRunner, AddPlayersInChallengeCheat, AdNetworksCheatTest, Halvex::ExampleScript>();
    registry.Add<Cheats, NewBehaviourScript1, FPSDisplay, TrackMouseMovement, FirestoreTest,
                 UpdateFullInspectorRootDirectory, DebugDraw, BlimksGameplayHudTester>();
}

} // namespace Vektal
