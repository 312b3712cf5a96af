/*
 * Splits a request's address into the parts that peers work with, and gives them shared helpers
 * for reading JSON bodies and writing JSON answers.
 */
#include "platform/Peers/Peer.h"

#include "engine/Util/Json.h"
#include "engine/Util/Strings.h"

namespace Vektal {

PeerRequest::PeerRequest(const HttpRequest& request) : http(request) {
    const std::string_view url = request.url;
    const size_t queryStart = std::min(url.find('?'), url.size());
    const size_t pathStart = std::min(url.find('/', url.find("//") + 2), queryStart);
    origin = url.substr(0, pathStart);
    // A plus means a space in a query only.
    path = Strings::UnescapeUrl(Strings::Replace(url.substr(pathStart, queryStart - pathStart), "+", "%2B"));
    // Without a query, the start is held at the end of the address, as substr throws beyond it.
    query = DecodeFields(url.substr(std::min(queryStart + 1, url.size())));
}

bool PeerRequest::Is(std::string_view method, std::string_view wantedPath) const {
    return http.method == method && path == wantedPath;
}

Json PeerRequest::JsonBody() const {
    auto json = ParseJson(http.body);
    if (!json || !json->is_object()) {
        throw Refusal(HttpStatus::BadRequest, "The body is not a JSON object");
    }
    return std::move(*json);
}

HttpResponse JsonAnswer(const Json& body, int status) {
    return HttpResponse::Answer(status, ToJsonText(body, JsonStyle::Ascii), {{"Content-Type", "application/json"}});
}

std::string OptionalText(const Json& object, std::string_view name) {
    const Json& member = Member(object, name);
    if (member.is_string()) {
        return member.get<std::string>();
    }
    // 42 gives "42"; 4.5 and true give nothing.
    return member.is_number_integer() ? ToJsonText(member) : "";
}

std::string RequiredText(const Json& object, std::string_view name) {
    std::string text = OptionalText(object, name);
    // An empty text counts as missing.
    if (text.empty()) {
        throw Refusal(HttpStatus::BadRequest, "Missing member: " + std::string(name));
    }
    return text;
}

} // namespace Vektal
