/*
 * Finds the address under which a browser can load the content's pages: a configured server's if
 * there is one, else the fixed local origin in a simulated run, else that of a loopback server
 * opened here once and reused.
 */
#include "platform/StandIns/PageServer.h"

#include "engine/Core/Engine.h"
#include "platform/Http/HttpClient.h"
#include "platform/Peers/ContentPeers.h"
#include "platform/StandIns/StandInData.h"

namespace Vektal {
namespace {

/// Every page, read now, so that the server's threads need nothing of the engine.
std::map<std::string, HttpResponse> ReadPages() {
    std::map<std::string, HttpResponse> pages;
    for (const auto& [name, file] : StandInData::Content().List("pages")) {
        const std::string path = std::string(PagesPeer::Prefix) + name;
        // Stores the page under two paths, with and without its extension, so "help.html" is also
        // found as "help".
        pages[path] = pages[path.substr(0, path.rfind('.'))] = PagesPeer::Page(file);
    }
    return pages;
}

} // namespace

std::string PageServer::Url() {
    if (!HttpClient::ServerUrl().empty()) {
        return HttpClient::ServerUrl();
    }
    if (Engine::Options().simulated) {
        return std::string(HttpClient::LocalOrigin);
    }
    if (!m_server) {
        // The handler captures its own copy of the pages, so content that changes later is not
        // served.
        m_server.emplace(std::string(HttpServer::Loopback), 0, 0, [pages = ReadPages()](const HttpRequest& request) {
            const auto found = pages.find(PeerRequest(request).path);
            return found == pages.end() ? HttpResponse::Answer(HttpStatus::NotFound, "No such page") : found->second;
        });
    }
    return m_server->Url();
}

} // namespace Vektal
