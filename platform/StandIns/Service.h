#pragma once

#include "engine/Core/Enum.h"

#include <map>

namespace Vektal {

/// The stand-ins, each of which can be made to misbehave by itself.
enum class Service {
    Content,
    Storage,
    Time,
    PlayerStore,
    Gateway,
    Consent,
    LiveOps,
    Backend,
    Authentication,
    RemoteConfig,
    Economy,
    Leaderboards,
    Store,
    Ads,
    Analytics
};
DESCRIBE_ENUM(Service, Content, Storage, Time, PlayerStore, Gateway, Consent, LiveOps, Backend, Authentication,
              RemoteConfig, Economy, Leaderboards, Store, Ads, Analytics);

enum class ServiceMode { Ok, Down, Slow, Garbage };
DESCRIBE_ENUM(ServiceMode, Ok, Down, Slow, Garbage);

/// What a service in `Garbage` mode says: neither JSON nor a number, nor even UTF-8.
inline constexpr std::string_view GarbageText = "<html>{\"a\":[\xff\xfe";

/// The mode of every service.
class ServiceModes {
public:
    enum class OnJunk { Log, Throw };
    /// From the setting "standIns.modes". An entry that cannot be read is logged as an error with its reason and left
    /// out, or throws std::invalid_argument with it.
    static ServiceModes FromSettings(OnJunk onJunk = OnJunk::Log);

    ServiceMode Of(Service service) const;
    bool AllDown() const;

    void Set(Service service, ServiceMode mode) { m_modes[service] = mode; }
    void SetAll(ServiceMode mode);
    /// As people write them: "player-store" and "down". The name "network" is all services. Throws
    /// std::invalid_argument, listing the choices, for a name or mode that there is not.
    void Set(std::string_view name, std::string_view mode);

    /// In the form of the setting: "Ads=Down,Time=Slow".
    std::string ToString() const;

private:
    std::map<Service, ServiceMode> m_modes;
};

} // namespace Vektal
