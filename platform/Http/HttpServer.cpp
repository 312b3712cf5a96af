#include "platform/Http/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

namespace Vektal {
namespace {

void Write(const HttpResponse& answer, httplib::Response& response) {
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) {
        response.set_header(name, value);
    }
    response.body = answer.body;
}

HttpRequest ReadHead(const httplib::Request& request) {
    return {request.method, "http://" + request.get_header_value("Host") + request.target,
            HttpFields(request.headers.begin(), request.headers.end())};
}

} // namespace

HttpServer::HttpServer(const std::string& host, int port, size_t largestBody, Handler handler)
    : m_server(std::make_unique<httplib::Server>()) {
    const auto withoutBody = [handler](const httplib::Request& request, httplib::Response& response) {
        if (request.method != "GET") {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        Write(handler(ReadHead(request)), response);
        return httplib::Server::HandlerResponse::Handled;
    };
    // The body is counted as it comes, because a chunked or compressed one announces no true length.
    const auto withBody = [handler, largestBody](const httplib::Request& request, httplib::Response& response,
                                                 const httplib::ContentReader& read) {
        HttpRequest whole = ReadHead(request);
        const auto keep = [&](const char* data, size_t size) {
            return whole.body.append(data, size).size() <= largestBody;
        };
        if (!request.is_multipart_form_data() && read(keep)) {
            Write(handler(whole), response);
        } else {
            const bool tooLarge = whole.body.size() > largestBody || response.status == HttpStatus::TooLarge;
            response.status = tooLarge ? HttpStatus::TooLarge : HttpStatus::BadRequest;
        }
    };
    m_server->set_pre_routing_handler(withoutBody).Post(".*", withBody).Put(".*", withBody);
    m_server->set_payload_max_length(largestBody).set_keep_alive_max_count(1);
    // The library's own choice would let a second server share the port without a word.
    m_server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    const int bound = port == 0 ? m_server->bind_to_any_port(host) : m_server->bind_to_port(host, port) ? port : -1;
    if (bound < 0) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", host, port));
    }
    m_url = fmt::format("http://{}:{}", host, bound);
    m_listener = std::thread([this] { m_server->listen_after_bind(); });
    // A stop that came before this would be missed.
    while (!m_server->is_running()) {
        std::this_thread::yield();
    }
}

HttpServer::~HttpServer() {
    m_server->stop();
    m_listener.join();
}

} // namespace Vektal
