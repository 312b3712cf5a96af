#pragma once

#include "platform/Http/HttpMessage.h"

#include <chrono>
#include <functional>
#include <memory>

namespace httplib {
class Stream;
}

namespace Vektal {

/// Called on a server's own threads, several at a time.
using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

/// Reads one request from a connection and writes the handler's answer, with none of the connection's waiting. The
/// request's address is made from the address that the connection came to, whatever its `Host` header says.
class HttpRouter {
public:
    HttpRouter(size_t largestBody, HttpHandler handler);
    HttpRouter(const HttpRouter&) = delete;
    HttpRouter& operator=(const HttpRouter&) = delete;
    ~HttpRouter();

    void Serve(httplib::Stream& connection);
    /// The bytes that answer `request`, which is written out whole as a client would send it, as though it had come to
    /// 127.0.0.1:80. One that `HttpServer::Refusal` turns away is answered as the server answers it.
    std::string Answer(std::string_view request);

private:
    class Routes;
    std::unique_ptr<Routes> m_routes;
    size_t m_largestBody;
};

/// Puts a handler on a port for as long as this object lives.
///
/// A request reaches the handler only once it has arrived whole, so a client that sends slowly keeps no thread from
/// others; one that has not sent its whole request within `RequestTime` is answered 408 and closed. Likewise an answer
/// that the client does not take at once is sent on by the thread that waits on connections, not by a worker: it is
/// closed when the client takes nothing for `StallTime`, or has not taken it whole within `AnswerTime`. Past
/// `MostConnections` open at once, the one that has waited longest for its request is closed to make room; past
/// `LargestBacklog` bytes of answers waiting to be taken, the oldest answer is dropped.
class HttpServer {
public:
    static constexpr std::string_view Loopback = "127.0.0.1";
    static constexpr std::chrono::seconds RequestTime{10};
    /// For an answer to be taken, from when the handler has it.
    static constexpr std::chrono::seconds AnswerTime{30};
    /// For each piece of an answer to be taken.
    static constexpr std::chrono::seconds StallTime{3};
    static constexpr size_t LargestBacklog = 256 << 20;
    static constexpr size_t MostConnections = 1000;

    /// Port 0 takes any free one. Throws std::runtime_error when it cannot listen there.
    HttpServer(const std::string& host, int port, size_t largestBody, HttpHandler handler);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();

    /// "http://127.0.0.1:8642"
    const std::string& Url() const;

    /// How many bytes of `received`, the beginning of what a client has sent, make its whole request. None until they
    /// have all come, or while a body in chunks has not reached its last. Once the head is there, and its body cannot
    /// be waited for (it is too large, or its length cannot be told), the length of that head.
    static std::optional<size_t> RequestLength(std::string_view received, size_t largestBody);
    /// Once the head of `received` has come, the status line that turns it away at once where it cannot be read as
    /// one request: its body's length is told twice, or both by a length and in chunks, or is no length, or is more
    /// than `largestBody`. None for a head that can be read, and until the head has come.
    static std::optional<std::string_view> Refusal(std::string_view received, size_t largestBody);

private:
    class Connections;
    std::unique_ptr<Connections> m_connections;
};

} // namespace Vektal
