#pragma once

#include "engine/Core/Task.h"
#include "platform/Http/HttpMessage.h"

namespace Vektal {

/// Speaks http and https, with certificates verified. Failures come back in the response; nothing is thrown.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Completes on the main thread, in a later frame.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
    /// Holds up the game until the answer is there.
    virtual HttpResponse SendBlocking(const HttpRequest& request) = 0;
};

} // namespace Vektal
