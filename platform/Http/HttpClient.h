#pragma once

#include "platform/Http/IHttpClient.h"
#include "platform/StandIns/Service.h"

namespace Vektal {

class LocalServer;

/// The game's HTTP client, for one run. An address under `LocalOrigin` goes to the local services, past the service
/// switch: to the `blimks-services` that the setting "services.url" names, or else to the same peers inside this
/// process. Any other address goes to the network.
class HttpClient : public IHttpClient, public Object {
public:
    /// A name that never resolves, so that nothing meant for a stand-in can leave the machine.
    static constexpr std::string_view LocalOrigin = "http://blimks.invalid";

    /// What follows the origin, for an address of the local services.
    static std::optional<std::string> LocalPath(std::string_view url);
    /// The address of the separate `blimks-services`; empty when there is none.
    static std::string ServerUrl();

    HttpClient();
    ~HttpClient() override;

    Task<HttpResponse> Send(HttpRequest request) override;
    HttpResponse SendBlocking(const HttpRequest& request) override;

private:
    /// The answer, unless it takes the network; then the request is readdressed for it.
    std::optional<HttpResponse> AnswerLocally(HttpRequest& request, ServiceMode mode, float latency);
    Task<HttpResponse> Transfer(HttpRequest request);
    Task<> WaitForServer();

    std::unique_ptr<LocalServer> m_peers;
    bool m_waitingForServer = false;
};

} // namespace Vektal
