#include "platform/Cloud/StandInGameServices.h"

#include "engine/System/Application.h"
#include "engine/System/Device.h"
#include "engine/Util/Guid.h"
#include "engine/Util/Json.h"
#include "platform/Platform.h"
#include "platform/StandIns/ServiceSwitch.h"
#include "platform/StandIns/StandInData.h"

namespace Vektal {

Task<> StandInAuthentication::InitializeServices(std::string /*environment*/) {
    co_await NextFrame();
}

Task<> StandInAuthentication::SignInAnonymously() {
    try {
        co_await ServiceSwitch::Require(Service::Authentication);
    } catch (const ServiceError& error) {
        // Listeners hear of the failure first, then the awaiting caller gets the same error. An id
        // from an earlier sign-in stays.
        SignInFailedEvent.InvokeSafely(error);
        throw;
    }
    m_playerId = Guid::FromName("player " + Device::UniqueIdentifier());
}

Task<std::string> StandInAuthentication::CallAsPlayer(Service service) {
    // The service is asked first, so an outage is reported even when nobody is signed in.
    co_await ServiceSwitch::Require(service);
    if (!Platform::Authentication().IsSignedIn()) {
        throw ServiceError("No player is signed in");
    }
    co_return Platform::Authentication().PlayerId();
}

bool StandInRemoteConfig::CheckForInternetConnection() {
    return Application::IsOnline();
}

Task<> StandInRemoteConfig::Fetch() {
    const std::string cacheKey = "remote-config";
    const auto outcome = co_await ServiceSwitch::Reach(Service::RemoteConfig);
    if (outcome.Works()) {
        StandInData::Remember(cacheKey, ToJsonText(StandInData::Content().Joined("remote-config")));
    }
    // Fresh values are read back from the copy too, so both origins take one path. With no copy
    // yet, the fetch fails.
    const auto values = ParseJson(StandInData::Recall(cacheKey).value_or(""));
    // Garbage fails even when a good copy exists. The values of the last successful fetch stay in
    // use.
    if (!values || outcome.mode == ServiceMode::Garbage) {
        FetchCompletedEvent.InvokeSafely({ConfigRequestStatus::Failed});
        co_return;
    }
    // Drops keys that the new configuration no longer has.
    m_values.clear();
    for (const auto& [key, value] : values->items()) {
        m_values[key] = ToJsonText(value);
    }
    FetchCompletedEvent.InvokeSafely(
        {ConfigRequestStatus::Success, outcome.Works() ? ConfigOrigin::Remote : ConfigOrigin::Cached});
}

std::optional<std::string> StandInRemoteConfig::GetJson(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> StandInRemoteConfig::GetString(std::string_view key) const {
    const auto text = GetJson(key);
    const auto value = ParseJson(text.value_or(""));
    // The stored text "\"blue\"" gives blue, while 5 is no JSON string and comes back as the text
    // 5. A missing key gives nothing.
    return value && value->is_string() ? value->get<std::string>() : text;
}

} // namespace Vektal
