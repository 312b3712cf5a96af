#pragma once

#include "platform/Http/HttpMessage.h"

#include <functional>
#include <thread>

namespace httplib {
class Server;
}

namespace Vektal {

/// Puts a handler on a port for as long as this object lives.
class HttpServer {
public:
    static constexpr std::string_view Loopback = "127.0.0.1";

    /// Called on the server's own threads, several at a time.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Port 0 takes any free one. Throws std::runtime_error when it cannot listen there.
    HttpServer(const std::string& host, int port, size_t largestBody, Handler handler);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();

    /// "http://127.0.0.1:8642"
    const std::string& Url() const { return m_url; }

private:
    std::unique_ptr<httplib::Server> m_server;
    std::string m_url;
    std::thread m_listener;
};

} // namespace Vektal
