#pragma once

#include <memory>
#include <string_view>

namespace Vektal {

class IAds;
class IAuthentication;
class ICloudAnalytics;
class ICloudBackend;
class ICloudStorage;
class IEconomy;
class IEngineAnalytics;
class IHttpClient;
class ILeaderboards;
class ILiveOps;
class INotifications;
class IPlatformAccount;
class ISocialNetwork;
class IRemoteConfig;
class IStore;

/// The outside services. Each is made on first use and lasts for the run. This is the one place that says which
/// implementation stands behind an interface; today they are all local stand-ins (docs/services.md).
namespace Platform {

IHttpClient& Http();
ILiveOps& LiveOps();
IStore& Store();
IAds& Ads();

ICloudBackend& CloudBackend();
ICloudStorage& CloudStorage();
ICloudAnalytics& CloudAnalytics();

IAuthentication& Authentication();
IRemoteConfig& RemoteConfig();
IEconomy& Economy();
ILeaderboards& Leaderboards();
IEngineAnalytics& EngineAnalytics();
/// The device's tray of local notifications.
INotifications& Notifications();
/// The device's own account sign-in.
IPlatformAccount& PlatformAccount();
ISocialNetwork& SocialNetwork();

/// `Application::OpenUrl`, for addresses from the settings: a page of the local services is given an address that a
/// browser can reach.
bool OpenUrl(std::string_view url);

/// For tests. Call it before the first request.
void ReplaceHttp(std::unique_ptr<IHttpClient> client);

} // namespace Platform
} // namespace Vektal
