/*
 * Makes the editor's board, panel and selection-box views known to the registry in one call.
 */
#include "engine/Core/Registry.h"
#include "engine/Data/Fields.h"
#include "tools/LevelEditor/Selection/LevelEditorViews.h"

namespace Vektal {

void RegisterEditorSelection(Registry& registry) {
    registry.Add<LevelEditorView, LevelEditorBoardView, RightToolsPanelView, SelectionBoxView>();
}

} // namespace Vektal
