#include "engine/Core/Registry.h"
#include "platform/StandIns/ServiceSwitch.h"
#include "platform/StandIns/StandInScreen.h"

namespace Vektal {

void RegisterPlatform(Registry& registry) {
    registry.Add<StandInScreen>();
    registry.EachFrame(FramePhase::Input, StandInScreen::TakeBackKey);
    registry.atStart.push_back([] { ServiceSwitch::SetModes(ServiceModes::FromSettings()); });
}

} // namespace Vektal
