/*
 * Creates the persistent instance and judges the device by its memory alone; the check is static
 * and does not need that instance.
 */
#include "BubbleShooterFramework/Device/QualitySettingsManager.h"

#include "engine/System/Device.h"

namespace Vektal {
namespace {

constexpr int LowEndMegabytes = 512;

}

void QualitySettingsManager::CreateInstance() {
    SetInstance(Scenes::CreatePersistent<QualitySettingsManager>("QualitySettingsManager"));
}

bool QualitySettingsManager::IsLowEndDevice() {
    return Device::MemoryMegabytes() <= LowEndMegabytes;
}

} // namespace Vektal
