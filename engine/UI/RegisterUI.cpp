/*
 * Makes the UI's component types known to the registry and hooks the UI's work into the phases of
 * each frame.
 */
#include "engine/Core/Registry.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/UI/Containers/Tab.h"
#include "engine/UI/Layout/Fitters.h"
#include "engine/UI/Layout/LayoutGroup.h"
#include "engine/UI/Pointer/EventSystem.h"
#include "engine/UI/Pointer/HitArea.h"
#include "engine/UI/Pointer/PointerTrigger.h"
#include "engine/UI/Scrolling/RecyclingList.h"
#include "engine/UI/Signals.h"
#include "engine/UI/Widgets/Dropdown.h"
#include "engine/UI/Widgets/InputField.h"
#include "engine/UI/Widgets/Slider.h"

namespace Vektal {

void RegisterUI(Registry& registry) {
    registry.Add<HitArea, PointerTrigger, SignalSender, SignalReceiver>();
    registry.Add<Button, Toggle, ToggleGroup, ProgressBar, Slider, InputField, Dropdown>();
    registry.Add<UIContainer, NamedPopup, Tab>();
    registry.Add<ScrollView, RecyclingList, CellView>();
    // `LayoutGroup` and `LinearLayout` are left out, as neither can be created by itself.
    registry.Add<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, SizeFitter, SafeAreaFitter>();

    // `Dispatch` is added ahead of the back key's handler, and it consumes the keys it gives to
    // the focus.
    registry.EachFrame(FramePhase::Input, &EventSystem::Dispatch);
    registry.EachFrame(FramePhase::Input, &NamedPopup::HandleBackKey);
    registry.EachFrame(FramePhase::Layout, &LayoutController::UpdateAll);
}

} // namespace Vektal
