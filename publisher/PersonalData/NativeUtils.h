#pragma once

#include "engine/System/Device.h"
#include "publisher/Privacy/AdTargeting.h"

/// What the personal-data events may say about the device. An answer is empty when there is none to give.
namespace Vektal::Halvex::NativeUtils {

inline std::string GetLocaleCountry() {
    return Device::Country();
}
inline std::string GetLocaleLanguage() {
    return Device::Language();
}
inline std::string GetDeviceID() {
    return Device::UniqueIdentifier();
}
inline std::string GetAdvertisingID() {
    return AdTargeting::IsAllowed() ? Device::AdvertisingId() : std::string();
}
/// No platform that the game runs on has a vendor id.
inline std::string GetIDFV() {
    return {};
}

struct OperatingSystem {
    std::string name;
    std::string version;

    bool operator==(const OperatingSystem&) const = default;
};
/// From a description such as "Android OS 11 / API-30". Only phones' systems get a version.
OperatingSystem ParseOperatingSystem(std::string_view description);

} // namespace Vektal::Halvex::NativeUtils
