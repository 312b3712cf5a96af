/*
 * Adds the editor's panel components to the given registry, in two batches; a further component
 * needs its header included here and its type listed in one of the Add calls.
 */
#include "engine/Core/Registry.h"
#include "engine/Data/Fields.h"
#include "tools/LevelEditor/Panels/CounterAttackPanels.h"
#include "tools/LevelEditor/Panels/EditorControls.h"
#include "tools/LevelEditor/Panels/FileChooser.h"
#include "tools/LevelEditor/Panels/SuperPanels.h"

namespace Vektal {

void RegisterEditorPanels(Registry& registry) {
    registry.Add<ColorWeightFields, BubbleCounter, InkSlots, StartingBubbleButton, LeftRightButton, FileChooser>();
    registry.Add<SuperTurningLevelEditor, SuperColorPicker, CounterAttackPlaceable, CounterAttackPresenter>();
}

} // namespace Vektal
