#pragma once

#include <string>

/// The machine that the game runs on. The settings under "device" override what is found; a simulated run always
/// finds the same.
namespace Vektal::Device {

/// 32 hexadecimal digits, made once for each profile and kept in a file of their own. Tells nothing about the machine.
std::string UniqueIdentifier();
/// An id of the same lifetime in the form of a GUID, from which the other cannot be worked out.
std::string AdvertisingId();

std::string Model();
std::string OperatingSystem();
int MemoryMegabytes();

/// Such as "en_US".
std::string Locale();
/// The two halves of the locale: "en", and "US" or nothing.
std::string Language();
std::string Country();

} // namespace Vektal::Device
