#pragma once

#include "platform/Cloud/IAuthentication.h"
#include "platform/Cloud/IRemoteConfig.h"
#include "platform/StandIns/Service.h"

namespace Vektal {

/// The player is the profile: clearing the token signs out, but the next sign-in finds the same player. Lives for a
/// run.
class StandInAuthentication : public IAuthentication {
public:
    Task<> InitializeServices(std::string environment) override;
    Task<> SignInAnonymously() override;
    bool IsSignedIn() const override { return !m_playerId.empty(); }
    std::string PlayerId() const override { return m_playerId; }
    void ClearSessionToken() override { m_playerId.clear(); }

    /// Waits out a call to one of the services for signed-in players, and gives the player's id.
    static Task<std::string> CallAsPlayer(Service service);

private:
    std::string m_playerId;
};

/// Serves content/remote-config, and what it last fetched when the service is down. Lives for a run.
class StandInRemoteConfig : public IRemoteConfig {
public:
    bool CheckForInternetConnection() override;
    void FetchConfigs() override { Fetch(); }
    std::optional<std::string> GetJson(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;

private:
    Task<> Fetch();

    /// As JSON text.
    std::map<std::string, std::string, std::less<>> m_values;
};

} // namespace Vektal
