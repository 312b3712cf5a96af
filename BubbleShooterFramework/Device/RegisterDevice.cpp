/*
 * Adds this folder's concrete components to the registry; BaseByModel, which is abstract, and the
 * template ValueByModel are present through their derived classes.
 */
#include "BubbleShooterFramework/Device/ByModel.h"
#include "BubbleShooterFramework/Device/DynamicTextScale.h"
#include "BubbleShooterFramework/Device/ScreenFitters.h"
#include "engine/Core/Registry.h"

namespace Vektal {

void RegisterDevice(Registry& registry) {
    registry.Add<AnchorByModel, PositionByModel, ScaleByModel, SizeByModel, CameraSizeByModel, CameraViewportByModel>();
    registry.Add<CanvasDeviceAdjust, CameraViewportSizer, DynamicTextThrottler, UnlockFrameRate, MemoryManager>();
}

} // namespace Vektal
