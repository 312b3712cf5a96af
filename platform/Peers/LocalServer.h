#pragma once

#include "engine/Storage/Database.h"
#include "platform/Peers/Peer.h"
#include "platform/StandIns/Service.h"

namespace Vektal {

/// All the web peers behind one address: requests in, answers out, with no network of its own. The game keeps one for
/// a run, and `blimks-services` for as long as it serves. One request at a time.
class LocalServer {
public:
    static constexpr size_t LargestBody = size_t{2} << 20;

    explicit LocalServer(const std::filesystem::path& dataFolder);

    /// Never throws. A request that is refused changes nothing.
    HttpResponse Handle(const HttpRequest& request);
    /// Whose switch applies to the request.
    static Service ServiceOf(const HttpRequest& request);

    /// What a service in `Garbage` mode answers: success, and nonsense.
    static HttpResponse Garbage();

private:
    HttpResponse Dispatch(const HttpRequest& request);

    Database m_database;
    /// One for each route.
    std::vector<std::unique_ptr<IPeer>> m_peers;
};

} // namespace Vektal
