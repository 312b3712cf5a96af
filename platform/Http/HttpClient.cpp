/*
 * Sends each request either to the local services or to the network. `LocalPath` decides which;
 * for local ones `AnswerLocally` first applies the service switch, then either answers in this
 * process or rewrites the URL to the separate server and leaves the sending to `Transfer` or, when
 * blocking, to `CurlTransfer`. When `Transfer` cannot connect to that server, `WaitForServer`
 * probes it until it answers.
 */
#include "platform/Http/HttpClient.h"

#include "engine/Core/Engine.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Strings.h"
#include "platform/Http/CurlTransfer.h"
#include "platform/Peers/LocalServer.h"
#include "platform/StandIns/ServiceSwitch.h"
#include "platform/StandIns/StandInData.h"

namespace Vektal {
namespace {

constexpr double ServerProbeSeconds = 5;
/// Simulated frames take no time, so they wait for the network, lest game time run away from it.
constexpr std::chrono::milliseconds SimulatedPatience{16};

// Gives a local answer to the handler in the way a real transfer would: only a success reaches it,
// and the body then leaves the response. An empty body is announced with length 0 and completed
// without a piece.
HttpResponse Deliver(HttpResponse response, IDownloadHandler* handler) {
    if (handler == nullptr || !response.Ok()) {
        return response;
    }
    const std::string body = std::exchange(response.body, {});
    handler->ReceiveContentLength(std::ssize(body));
    if (!body.empty() && !handler->ReceiveData(body)) {
        return HttpResponse::Failure("Failed writing received data");
    }
    handler->CompleteContent();
    return response;
}

} // namespace

std::optional<std::string> HttpClient::LocalPath(std::string_view url) {
    // The slash matters: a longer host name that merely starts with the origin is not local.
    if (!url.starts_with(LocalOrigin) || !url.substr(LocalOrigin.size()).starts_with('/')) {
        return std::nullopt;
    }
    return std::string(url.substr(LocalOrigin.size()));
}

std::string HttpClient::ServerUrl() {
    return Strings::TrimEnd(Settings::GetString("services.url"), "/");
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    if (LocalPath(request.url)) {
        const auto call = ServiceSwitch::BeginCall(LocalServer::ServiceOf(request));
        // A latency of 40 s with a timeout of 30 s waits 30 s, and `AnswerLocally` then reports
        // the timeout.
        co_await RealSeconds(std::min(call.seconds, request.timeoutSeconds));
        if (auto response = AnswerLocally(request, call.mode, call.seconds)) {
            co_return std::move(*response);
        }
    }
    co_return co_await Transfer(std::move(request));
}

HttpResponse HttpClient::SendBlocking(const HttpRequest& request) {
    HttpRequest outgoing = request;
    if (LocalPath(request.url)) {
        const auto call = ServiceSwitch::BeginCall(LocalServer::ServiceOf(request));
        // Latency is not waited out here, but one that reaches the timeout still fails the call.
        if (auto response = AnswerLocally(outgoing, call.mode, call.seconds)) {
            return std::move(*response);
        }
    }
    return CurlTransfer(std::move(outgoing)).Finish();
}

std::optional<HttpResponse> HttpClient::AnswerLocally(HttpRequest& request, ServiceMode mode, float latency) {
    if (mode == ServiceMode::Down) {
        return HttpResponse::Failure("Couldn't connect to server");
    }
    if (latency >= request.timeoutSeconds) {
        return HttpResponse::Failure("Timeout was reached");
    }
    if (mode == ServiceMode::Garbage) {
        return Deliver(LocalServer::Garbage(), request.downloadHandler.get());
    }
    if (const std::string server = ServerUrl(); !server.empty()) {
        request.url = server + LocalPath(request.url).value();
        return std::nullopt;
    }
    if (!m_peers) {
        m_peers = std::make_unique<LocalServer>(StandInData::Folder());
    }
    return Deliver(m_peers->Handle(request), request.downloadHandler.get());
}

Task<HttpResponse> HttpClient::Transfer(HttpRequest request) {
    // Worked out now, as `request` is moved away below.
    const bool toServer = !ServerUrl().empty() && request.url.starts_with(ServerUrl() + "/");
    CurlTransfer transfer(std::move(request));
    std::optional<HttpResponse> response;
    while (!response) {
        co_await NextFrame();
        response = transfer.Poll(Engine::Options().simulated ? SimulatedPatience : std::chrono::milliseconds());
    }
    // The flag also keeps the probe, which comes through here itself, from starting another wait.
    // The call is not awaited, so the failed response does not have to wait for the server's
    // return.
    if (toServer && transfer.CouldNotConnect() && !m_waitingForServer) {
        WaitForServer();
    }
    co_return std::move(*response);
}

/// The game stops asking while it believes itself offline, so someone has to find out when that is over.
Task<> HttpClient::WaitForServer() {
    m_waitingForServer = true;
    ServiceSwitch::SetServerAnswering(false);
    // Any answer ends the loop, even one with an error status; only a status of 0 goes on probing.
    do {
        co_await RealSeconds(ServerProbeSeconds);
    } while ((co_await Transfer(HttpRequest::Get(ServerUrl() + "/time/probe"))).IsNetworkError());
    ServiceSwitch::SetServerAnswering(true);
    m_waitingForServer = false;
}

} // namespace Vektal
