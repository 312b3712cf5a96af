#pragma once

#include "engine/Core/Singleton.h"
#include "platform/Cloud/IRemoteConfig.h"
#include "platform/ServiceError.h"
#include "services/CloudServices/ConfigData.h"

namespace Vektal {

/// Signs in to the cloud game services and decides which `ConfigData` is in force: the remote one, or the built-in one
/// when anything goes wrong. The first decision holds for the run. It is one of the `CoreServices`.
class RemoteConfigController : public Component, public Singleton<RemoteConfigController> {
public:
    /// How often a failed sign-in is tried again in the background, for each `Init`.
    static constexpr int SignInRetries = 3;

    static void Describe(Fields<RemoteConfigController>& fields);
    /// Whether there is a controller, and it is initialised.
    [[nodiscard]] static bool IsReady() { return Instance() != nullptr && Instance()->IsInitialized(); }

    void Awake() override;

    /// Ends with a configuration in force. Never fails.
    Task<> Init();
    [[nodiscard]] bool IsInitialized() const { return m_configData != nullptr; }
    /// Null until initialised; `ConfigData::Current` never is.
    [[nodiscard]] ConfigData* GetConfigData() const { return m_configData; }

    /// Other entries of the service; none when it holds no such entry.
    [[nodiscard]] static std::optional<std::string> GetConfigDataFromJson(std::string_view dataName);
    [[nodiscard]] static std::optional<std::string> GetConfigDataFromString(std::string_view dataName);

private:
    Task<> LoadLocalConfig();
    Task<> LoadRemoteConfig();
    /// False when no player is signed in afterwards.
    Task<bool> InitializeCloudServices();
    Task<> OnSignInFailed(ServiceError error);
    void ApplyRemoteSettings(const ConfigResponse& response);
    void TakeConfig(bool isRemote);

    bool m_forceLocal = false;
    Ref<ConfigData> m_configData;
    bool m_loadingRemoteConfig = false;
    int m_signInRetriesLeft = 0;
};

} // namespace Vektal
