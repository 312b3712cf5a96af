/*
 * Maps each service interface to the class that stands behind it. The accessors share TheOne,
 * which keeps one object for each type named, so changing an implementation means changing the
 * type in its accessor. Only the HTTP client can also be swapped while running.
 */
#include "platform/Platform.h"

#include "engine/Core/PerRun.h"
#include "engine/System/Application.h"
#include "platform/Accounts/StandInPlatformAccount.h"
#include "platform/Ads/StandInAds.h"
#include "platform/Analytics/StandInAnalytics.h"
#include "platform/Cloud/StandInBackend.h"
#include "platform/Cloud/StandInEconomy.h"
#include "platform/Cloud/StandInGameServices.h"
#include "platform/Cloud/StandInLeaderboards.h"
#include "platform/Http/HttpClient.h"
#include "platform/LiveOps/StandInLiveOps.h"
#include "platform/Notifications/StandInNotifications.h"
#include "platform/Social/StandInSocialNetwork.h"
#include "platform/StandIns/PageServer.h"
#include "platform/Store/StandInStore.h"

namespace Vektal::Platform {
namespace {

// Every type gets its own static, so naming the same type in two functions reaches the same
// object.
template <class Service>
Service& TheOne() {
    static PerRun<Service> service;
    return *service;
}

} // namespace

IHttpClient& Http() {
    // The pointer type has a slot of its own, null until ReplaceHttp fills it; while it is null,
    // HttpClient answers.
    const auto& replacement = TheOne<std::unique_ptr<IHttpClient>>();
    return replacement ? *replacement : TheOne<HttpClient>();
}

// Takes ownership. A further call destroys the client set before, so references to that one must
// not be kept; null brings HttpClient back.
void ReplaceHttp(std::unique_ptr<IHttpClient> client) {
    TheOne<std::unique_ptr<IHttpClient>>() = std::move(client);
}

ILiveOps& LiveOps() {
    return TheOne<StandInLiveOps>();
}

IStore& Store() {
    return TheOne<StandInStore>();
}

IAds& Ads() {
    return TheOne<StandInAds>();
}

ICloudBackend& CloudBackend() {
    return TheOne<StandInBackend>();
}

ICloudStorage& CloudStorage() {
    return TheOne<StandInStorage>();
}

ICloudAnalytics& CloudAnalytics() {
    return TheOne<StandInCloudAnalytics>();
}

IAuthentication& Authentication() {
    return TheOne<StandInAuthentication>();
}

IRemoteConfig& RemoteConfig() {
    return TheOne<StandInRemoteConfig>();
}

IEconomy& Economy() {
    return TheOne<StandInEconomy>();
}

ILeaderboards& Leaderboards() {
    return TheOne<StandInLeaderboards>();
}

IEngineAnalytics& EngineAnalytics() {
    return TheOne<StandInEngineAnalytics>();
}

INotifications& Notifications() {
    return TheOne<StandInNotifications>();
}

IPlatformAccount& PlatformAccount() {
    return TheOne<StandInPlatformAccount>();
}

ISocialNetwork& SocialNetwork() {
    return TheOne<StandInSocialNetwork>();
}

bool OpenUrl(std::string_view url) {
    // Only an address with a local path involves the page server, whose own URL is put before that
    // path.
    const auto path = HttpClient::LocalPath(url);
    return path ? Application::OpenUrl(TheOne<PageServer>().Url() + *path) : Application::OpenUrl(url);
}

} // namespace Vektal::Platform
