/*
 * Adds the events editor's components to the given registry in one call: its content tool, theme
 * list, date picker, views and the managers behind them.
 */
#include "engine/Core/Registry.h"
#include "engine/Data/Fields.h"
#include "tools/EventsEditor/CDNEventsEditorTool.h"
#include "tools/EventsEditor/EventsEditorParts.h"
#include "tools/EventsEditor/MinimapEventsPane.h"

namespace Vektal {

void RegisterEventsEditor(Registry& registry) {
    registry.Add<CDNEventsEditorTool, MinimapEventThemes, DatePickerHelper, MinimapEventItemView, MinimapEventEditView,
                 MinimapEventsPaneView, MinimapEventsPaneManager, EventsEditorToolManager>();
}

} // namespace Vektal
