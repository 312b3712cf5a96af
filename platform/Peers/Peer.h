#pragma once

#include "engine/Util/JsonFwd.h"
#include "platform/Http/HttpMessage.h"

#include <stdexcept>

namespace Vektal {

/// Thrown by a peer to turn a request down. The message is sent back, so it never repeats anything from the request.
class Refusal : public std::runtime_error {
public:
    Refusal(int httpStatus, const std::string& message) : runtime_error(message), status(httpStatus) {}

    static Refusal NoSuchAddress() { return {HttpStatus::NotFound, "No such address"}; }

    int status;
};

/// A request as a peer sees it. Lives no longer than the request that it looks at.
struct PeerRequest {
    explicit PeerRequest(const HttpRequest& request);

    const HttpRequest& http;
    /// "http://host:port"
    std::string origin;
    /// Unescaped, and without the prefix that chose the peer.
    std::string path;
    HttpFields query;

    bool Is(std::string_view method, std::string_view wantedPath) const;
    /// Refuses a body that is not a JSON object.
    Json JsonBody() const;
};

/// A local stand-in for one web service.
class IPeer {
public:
    virtual ~IPeer() = default;

    /// May throw a Refusal, which undoes whatever it has stored.
    virtual HttpResponse Handle(const PeerRequest& request) = 0;
};

HttpResponse JsonAnswer(const Json& body, int status = HttpStatus::Ok);

/// A text or a whole number among the members of a request, as text. Empty when it is anything else.
std::string OptionalText(const Json& object, std::string_view name);
/// As `OptionalText`, but refuses the request rather than give nothing.
std::string RequiredText(const Json& object, std::string_view name);

} // namespace Vektal
