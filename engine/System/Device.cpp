/*
 * Answers questions about the machine, mostly by taking a setting first, then a fixed value for a
 * simulated run, then the system. The identifier is found once and cached for the run, and the
 * advertising id is derived from it. Language and Country are cut from Locale, which settles on
 * one separator for them.
 */
#include "engine/System/Device.h"

#include "engine/Core/Engine.h"
#include "engine/Core/PerRun.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Settings.h"
#include "engine/System/Application.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/Guid.h"
#include "engine/Util/Strings.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace Vektal::Device {
namespace {

constexpr int SimulatedMegabytes = 4096;
constexpr long BytesPerMegabyte = 1 << 20;

PerRun<std::string> s_identifier;

std::string LoadOrMakeIdentifier() {
    const auto file = Files::DataFolder() / "device-id";
    std::string identifier = Strings::Trim(Files::Read(file).value_or(""));
    if (identifier.empty()) {
        identifier = Strings::Replace(Guid::New(), "-", "");
        // A file that exists but gave no identifier is moved away before a new one is written. If
        // SetAside returns false, nothing is written and the new identifier holds for this run
        // only.
        if (!Files::Exists(file) || Files::SetAside(file)) {
            Files::Write(file, identifier);
        }
    }
    return identifier;
}

utsname SystemNames() {
    utsname names{};
    ::uname(&names);
    return names;
}

} // namespace

std::string UniqueIdentifier() {
    if (s_identifier->empty()) {
        const std::string configured = Settings::GetString("device.id");
        *s_identifier = configured.empty() ? LoadOrMakeIdentifier() : configured;
    }
    return *s_identifier;
}

std::string AdvertisingId() {
    // Derived by name and not stored, so it changes only when the unique identifier does.
    return Guid::FromName("advertising " + UniqueIdentifier());
}

std::string Model() {
    return Engine::Options().simulated ? "Simulated device" : fmt::format("Desktop {}", SystemNames().machine);
}

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return Engine::Options().simulated ? "Simulated system" : fmt::format("{} {}", names.sysname, names.release);
}

int MemoryMegabytes() {
    // Zero or less means that nothing is configured.
    if (const int configured = Settings::GetInt("device.memoryMegabytes"); configured > 0) {
        return configured;
    }
    if (Engine::Options().simulated) {
        return SimulatedMegabytes;
    }
    return static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) / BytesPerMegabyte);
}

std::string Locale() {
    // The setting goes before the host's answer, and an empty text passes the choice on.
    for (const std::string& locale : {Settings::GetString("device.locale"), Application::Host().PreferredLocale()}) {
        if (!locale.empty()) {
            // "en-US" becomes "en_US", which Language and Country rely on when they split at the
            // underscore.
            return Strings::Replace(locale, "-", "_");
        }
    }
    return "en_US";
}

std::string Language() {
    return Strings::Split(Locale(), '_').front();
}

std::string Country() {
    const auto parts = Strings::Split(Locale(), '_');
    // A locale such as "fr" has one part and so no country.
    return parts.size() > 1 ? parts[1] : "";
}

} // namespace Vektal::Device
