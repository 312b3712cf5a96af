#pragma once

#include "platform/Http/HttpMessage.h"

#include <chrono>

namespace Vektal {

/// One request on the real network, which goes on only while it is polled. Destroying it abandons the request.
class CurlTransfer {
public:
    explicit CurlTransfer(HttpRequest request);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    /// Does what can be done now, waiting at most `patience` for the network. Gives the response once it is over.
    std::optional<HttpResponse> Poll(std::chrono::milliseconds patience = {});
    /// Polls until it is over.
    HttpResponse Finish();

    /// After a failure: whether nobody took the connection.
    bool CouldNotConnect() const;

private:
    class State;
    std::unique_ptr<State> m_state;
};

} // namespace Vektal
