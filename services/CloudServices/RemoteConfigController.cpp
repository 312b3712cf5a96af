/*
 * Settles at start-up whether the game runs on remote or built-in configuration. Awake subscribes
 * to the service events, then Init takes the local or the remote path and waits on
 * m_loadingRemoteConfig. The remote path only requests a fetch; its answer arrives later through
 * ApplyRemoteSettings. The paths meet in TakeConfig, which sets the configuration and ends the
 * wait, so Awake has to subscribe before Init runs.
 */
#include "services/CloudServices/RemoteConfigController.h"

#include "engine/Data/Fields.h"
#include "model/Hub/EconomyTables.h"
#include "platform/Cloud/IAuthentication.h"
#include "platform/Platform.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {
namespace {

constexpr double SignInRetrySeconds = 5;

const char* OriginMessage(ConfigOrigin origin) {
    switch (origin) {
    case ConfigOrigin::Remote:
        return "Settings loaded, use values from result.";
    case ConfigOrigin::Cached:
        return "No settings loaded, using cached values from previous session.";
    case ConfigOrigin::Default:
        break;
    }
    return "No settings loaded, using default values.";
}

} // namespace

void RemoteConfigController::Describe(Fields<RemoteConfigController>& fields) {
    fields.Add("forceLocal", &RemoteConfigController::m_forceLocal);
}

void RemoteConfigController::Awake() {
    if (ClaimPersistentInstance()) {
        // Subscribing only after the claim keeps a second instance from handling the same events.
        Platform::Authentication().SignInFailedEvent.Add(this, &RemoteConfigController::OnSignInFailed);
        Platform::RemoteConfig().FetchCompletedEvent.Add(this, &RemoteConfigController::ApplyRemoteSettings);
    }
}

Task<> RemoteConfigController::Init() {
    // Raised before either path starts, because TakeConfig may lower it during the first co_await
    // below; raised later, it would leave the wait endless.
    m_loadingRemoteConfig = true;
    m_signInRetriesLeft = SignInRetries;
    const bool local = m_forceLocal || !Platform::RemoteConfig().CheckForInternetConnection();
    co_await (local ? LoadLocalConfig() : LoadRemoteConfig());
    // The local path has lowered the flag by now, but the remote one may still be waiting for its
    // fetch to complete.
    co_await While([this] { return m_loadingRemoteConfig; });
}

std::optional<std::string> RemoteConfigController::GetConfigDataFromJson(std::string_view dataName) {
    return Platform::RemoteConfig().GetJson(dataName);
}

std::optional<std::string> RemoteConfigController::GetConfigDataFromString(std::string_view dataName) {
    return Platform::RemoteConfig().GetString(dataName);
}

Task<> RemoteConfigController::LoadLocalConfig() {
    co_await NextFrame();
    TakeConfig(false);
}

Task<> RemoteConfigController::LoadRemoteConfig() {
    if (co_await InitializeCloudServices()) {
        Platform::RemoteConfig().FetchConfigs();
    } else {
        TakeConfig(false);
    }
}

Task<bool> RemoteConfigController::InitializeCloudServices() {
    IAuthentication& authentication = Platform::Authentication();
    try {
        co_await authentication.InitializeServices(
            HubScriptableObject::Get<EnvironmentSelection>()->GetCurrentEnvironment());
        // A player already signed in skips both the sign-in and the update of ServicesPlayerId.
        if (!authentication.IsSignedIn()) {
            co_await authentication.SignInAnonymously();
            PlayerDataManager::Instance()->ServicesPlayerId = authentication.PlayerId();
        }
        co_return true;
    } catch (const ServiceError& error) {
        Log::Warning("The cloud game services are not available: {}", error.what());
        co_return false;
    }
}

// Retries in the background, 5 real seconds apart, until the count set by Init is used up. A retry
// only signs in and requests no fetch, so it leaves the configuration alone.
Task<> RemoteConfigController::OnSignInFailed(ServiceError error) {
    Log::Warning("Sign in failed: {}", error.what());
    Platform::Authentication().ClearSessionToken();
    if (m_signInRetriesLeft > 0) {
        --m_signInRetriesLeft;
        co_await RealSeconds(SignInRetrySeconds);
        co_await InitializeCloudServices();
    }
}

void RemoteConfigController::ApplyRemoteSettings(const ConfigResponse& response) {
    // Only the status decides: a success whose origin is Cached or Default still counts as remote.
    const bool succeeded = response.status == ConfigRequestStatus::Success;
    if (succeeded) {
        Log::Write(LogLevel::Info, OriginMessage(response.origin));
    } else {
        Log::Warning("Error loading settings, status: Failed");
    }
    TakeConfig(succeeded);
}

void RemoteConfigController::TakeConfig(bool isRemote) {
    m_configData = isRemote ? HubScriptableObject::Get<ConfigData>(Platform::RemoteConfig())
                            : HubScriptableObject::Get<ConfigData>();
    // Lowered last, so that Init finds the configuration in place when its wait ends.
    m_loadingRemoteConfig = false;
}

} // namespace Vektal
