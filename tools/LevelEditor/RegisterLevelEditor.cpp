/*
 * Adds the level editor's own components to the given registry: the editor with its automator and
 * shortcuts, then the board overlays and icons, then the two state actions. Each type's header has
 * to be included here.
 */
#include "engine/Core/Registry.h"
#include "engine/Data/Fields.h"
#include "tools/LevelEditor/BlimksLevelEditor.h"
#include "tools/LevelEditor/BoardOverlays.h"
#include "tools/LevelEditor/LevelEditorIconDatabase.h"
#include "tools/LevelEditor/LevelEditorKeyboardShortcuts.h"
#include "tools/LevelEditor/LevelEditorStateActions.h"

namespace Vektal {

void RegisterLevelEditor(Registry& registry) {
    registry.Add<BlimksLevelEditor, LevelEditorAutomator, LevelEditorKeyboardShortcuts>();
    registry.Add<BoardGridDrawer, SegmentSeparator, LevelEditorIconDatabase, NeedLevelEditorIcon>();
    registry.Add<LevelEditorDrawBubblesStateAction, LevelEditorSelectionToolAction>();
}

} // namespace Vektal
