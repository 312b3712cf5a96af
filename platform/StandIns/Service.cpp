/*
 * Turns text such as "ads=down" into a mode for each service and back. `FromSettings` splits the
 * entries and passes both halves to the text form of `Set`, which resolves them through `Choose`
 * and reports a bad name by exception. The map holds just the services that were set, and `Of`
 * supplies the default for the rest.
 */
#include "platform/StandIns/Service.h"

#include "engine/Core/Log.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Strings.h"

#include <fmt/format.h>

namespace Vektal {
namespace {

// Drops dashes and ignores case before comparing, so "player-store" matches `PlayerStore`. Without
// a match it throws, with the choices in lower case.
template <NamedEnum Choice>
Choice Choose(std::string_view name) {
    for (const Choice choice : EnumValues<Choice>()) {
        if (Strings::EqualsIgnoreCase(EnumName(choice), Strings::Replace(name, "-", ""))) {
            return choice;
        }
    }
    const std::string choices = Strings::ToLower(Strings::Join(EnumTableOf(Choice{}).Names(), ", "));
    throw std::invalid_argument(fmt::format("\"{}\" is none of: {}", name, choices));
}

} // namespace

ServiceModes ServiceModes::FromSettings(OnJunk onJunk) {
    ServiceModes modes;
    for (const std::string& entry : Settings::GetList("standIns.modes")) {
        const auto halves = Strings::Split(entry, '=');
        try {
            // "Ads=Down=Slow" has three halves and is refused like any other malformed entry.
            if (halves.size() != 2) {
                throw std::invalid_argument("it is not NAME=MODE");
            }
            modes.Set(Strings::Trim(halves.front()), Strings::Trim(halves.back()));
        } catch (const std::invalid_argument& error) {
            const std::string reason =
                fmt::format("The setting standIns.modes: \"{}\" is refused: {}", entry, error.what());
            if (onJunk == OnJunk::Throw) {
                throw std::invalid_argument(reason);
            }
            // The other entries still hold, and that service stays as it is.
            Log::Error("{}", reason);
        }
    }
    return modes;
}

// A service without an entry counts as `Ok`, so an empty map means that everything works.
ServiceMode ServiceModes::Of(Service service) const {
    const auto found = m_modes.find(service);
    return found == m_modes.end() ? ServiceMode::Ok : found->second;
}

bool ServiceModes::AllDown() const {
    return std::ranges::all_of(EnumValues<Service>(),
                               [this](Service service) { return Of(service) == ServiceMode::Down; });
}

void ServiceModes::SetAll(ServiceMode mode) {
    for (const Service service : EnumValues<Service>()) {
        Set(service, mode);
    }
}

void ServiceModes::Set(std::string_view name, std::string_view mode) {
    if (Strings::EqualsIgnoreCase(name, "network")) {
        SetAll(Choose<ServiceMode>(mode));
    } else {
        Set(Choose<Service>(name), Choose<ServiceMode>(mode));
    }
}

// Entries come in the order of the enum. One set to `Ok` explicitly is listed, one never set is
// not.
std::string ServiceModes::ToString() const {
    std::vector<std::string> entries;
    for (const auto& [service, mode] : m_modes) {
        entries.push_back(EnumName(service) + "=" + EnumName(mode));
    }
    return Strings::Join(entries, ",");
}

} // namespace Vektal
