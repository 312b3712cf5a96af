/*
 * Answers web requests in-process by passing each to the peer whose route matches its path. The
 * constructor makes one peer for each entry of the route table, and a route's place in the table
 * is the place of its peer. Handle wraps the dispatch in a database transaction and turns
 * exceptions into JSON answers.
 */
#include "platform/Peers/LocalServer.h"

#include "engine/Core/Log.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Json.h"
#include "platform/Peers/ContentPeers.h"
#include "platform/Peers/PlayerStorePeer.h"
#include "platform/Peers/PublisherPeers.h"

namespace Vektal {
namespace {

/// Has nothing to say but the date that every answer carries.
class TimePeer : public IPeer {
public:
    HttpResponse Handle(const PeerRequest&) override { return HttpResponse::Answer(HttpStatus::Ok, ""); }
};

// Picks the constructor by what the peer can take, trying the fullest first. One that takes both
// the database and the content gets both; one that takes neither is made without arguments.
template <class Peer>
std::unique_ptr<IPeer> Make(Database& database, const ContentFolder& content) {
    if constexpr (std::constructible_from<Peer, Database&, ContentFolder>) {
        return std::make_unique<Peer>(database, content);
    } else if constexpr (std::constructible_from<Peer, Database&>) {
        return std::make_unique<Peer>(database);
    } else if constexpr (std::constructible_from<Peer, ContentFolder>) {
        return std::make_unique<Peer>(content);
    } else {
        return std::make_unique<Peer>();
    }
}

struct Route {
    std::string_view prefix;
    Service service;
    std::unique_ptr<IPeer> (*make)(Database&, const ContentFolder&);
    /// How much of the path the peer does not see.
    size_t hiddenLength = prefix.size();
};

// The first matching prefix wins, so a longer prefix must stand before a shorter one that it
// begins with: "/prod/TOC.json" before "/prod/". Its hidden length of 1 drops just the slash, so
// that the peer still sees the environment and the file as two steps.
constexpr std::array Routes{
    Route{ContentNetworkPeer::Prefix, Service::Content, Make<ContentNetworkPeer>},
    // A short way to the table of contents, for looking at it by hand.
    Route{"/prod/TOC.json", Service::Content, Make<ContentNetworkPeer>, 1},
    Route{UploadPeer::Prefix, Service::Content, Make<UploadPeer>},
    Route{PagesPeer::Prefix, Service::Content, Make<PagesPeer>},
    Route{"/storage/", Service::Storage, Make<StoragePeer>},
    Route{"/time/", Service::Time, Make<TimePeer>},
    Route{"/players/", Service::PlayerStore, Make<PlayerStorePeer>},
    Route{"/prod/", Service::Gateway, Make<GatewayPeer>},
    Route{"/api/consentmanager/v1/", Service::Consent, Make<ConsentPeer>},
    Route{"/push", Service::LiveOps, Make<PushPeer>},
};

const Route* FindRoute(std::string_view path) {
    const auto found =
        std::ranges::find_if(Routes, [path](const Route& route) { return path.starts_with(route.prefix); });
    return found == Routes.end() ? nullptr : &*found;
}

} // namespace

LocalServer::LocalServer(const std::filesystem::path& dataFolder) : m_database(dataFolder / "Peers.db") {
    const auto content = ContentFolder::Standard(dataFolder);
    // The peers must be added in table order, because Dispatch finds them by index.
    for (const Route& route : Routes) {
        m_peers.push_back(route.make(m_database, content));
    }
}

HttpResponse LocalServer::Handle(const HttpRequest& request) {
    HttpResponse response;
    try {
        m_database.Transaction([&] { response = Dispatch(request); });
    } catch (const Refusal& refusal) {
        response = JsonAnswer({{"errorMessage", refusal.what()}}, refusal.status);
    } catch (const std::exception& error) {
        Log::Warning("A local service failed: {}", error.what());
        response = JsonAnswer({{"errorMessage", "The service failed"}}, HttpStatus::ServerError);
    }
    // Added after the catch blocks, so that refusals and failures carry the date too. It is all
    // that TimePeer's answer has to tell.
    response.headers.emplace_back("Date", Clock::UtcNow().ToHttpDate());
    return response;
}

Service LocalServer::ServiceOf(const HttpRequest& request) {
    const Route* route = FindRoute(PeerRequest(request).path);
    // An address that no route knows falls under the content service's switch.
    return route ? route->service : Service::Content;
}

HttpResponse LocalServer::Garbage() {
    return HttpResponse::Answer(HttpStatus::Ok, std::string(GarbageText), {{"Date", "the day after yesterday"}});
}

HttpResponse LocalServer::Dispatch(const HttpRequest& request) {
    // Checked before the address is parsed or a peer is called. A body of exactly 2 MiB still
    // passes.
    if (request.body.size() > LargestBody) {
        throw Refusal(HttpStatus::TooLarge, "The request is too large");
    }
    PeerRequest seen(request);
    const Route* route = FindRoute(seen.path);
    if (!route) {
        throw Refusal::NoSuchAddress();
    }
    seen.path.erase(0, route->hiddenLength);
    // FindRoute points into Routes itself, so the difference is the route's index, and that of its
    // peer.
    return m_peers[static_cast<size_t>(route - Routes.data())]->Handle(seen);
}

} // namespace Vektal
