#pragma once

#include "platform/Http/HttpServer.h"

namespace Vektal {

/// Where a browser finds the local services' web pages. Inside the game those have no port, so the first use opens one
/// on loopback, for the pages alone and for the rest of the run.
class PageServer {
public:
    std::string Url();

private:
    std::optional<HttpServer> m_server;
};

} // namespace Vektal
