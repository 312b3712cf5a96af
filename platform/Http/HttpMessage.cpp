/*
 * Builds HTTP requests and answers, and reads and writes their fields. The POST and PUT builders
 * all go through `WithBody`, which sets the content type; the text of a form comes from
 * `EncodeFields` or from the multipart layout. `DecodeFields` undoes `EncodeFields`.
 */
#include "platform/Http/HttpMessage.h"

#include "engine/Util/Crypto.h"
#include "engine/Util/Strings.h"

#include <fmt/format.h>

namespace Vektal {
namespace {

constexpr size_t BoundaryBytes = 16;

HttpRequest WithBody(std::string method, std::string url, std::string contentType, std::string body) {
    return {std::move(method), std::move(url), {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

/// A name must not be able to end its quotes or its header line.
std::string Quoted(std::string_view name) {
    using Strings::Replace;
    return '"' + Replace(Replace(Replace(name, "\"", "%22"), "\r", "%0D"), "\n", "%0A") + '"';
}

} // namespace

std::optional<std::string> FindField(const HttpFields& fields, std::string_view name) {
    for (const auto& [fieldName, value] : fields) {
        if (Strings::EqualsIgnoreCase(fieldName, name)) {
            return value;
        }
    }
    return std::nullopt;
}

std::string EncodeFields(const HttpFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) {
        // Escaping keeps an `&` or `=` inside a value apart from the separators: `a` with `1&2`
        // gives `a=1%262`.
        pairs.push_back(Strings::EscapeUrl(name) + "=" + Strings::EscapeUrl(value));
    }
    return Strings::Join(pairs, "&");
}

HttpFields DecodeFields(std::string_view text) {
    HttpFields fields;
    for (const std::string& pair : Strings::Split(text, '&', Strings::EmptyParts::Remove)) {
        // Split at the first `=`, and unescaped only after that. The text `a=1&&b&c=x=y` gives `a`
        // as `1`, `b` as empty and `c` as `x=y`.
        const size_t equals = pair.find('=');
        fields.emplace_back(Strings::UnescapeUrl(pair.substr(0, equals)),
                            equals == std::string::npos ? "" : Strings::UnescapeUrl(pair.substr(equals + 1)));
    }
    return fields;
}

HttpRequest HttpRequest::Get(std::string url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    return WithBody("POST", std::move(url), "application/json", std::move(json));
}

HttpRequest HttpRequest::PutJson(std::string url, std::string json) {
    return WithBody("PUT", std::move(url), "application/json", std::move(json));
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
    return WithBody("POST", std::move(url), "application/x-www-form-urlencoded", EncodeFields(fields));
}

HttpRequest HttpRequest::PostMultipart(std::string url, const std::vector<FormPart>& parts) {
    // Random, 32 hex digits from 16 bytes, so that no content is likely to hold it and end its
    // part early.
    const std::string boundary = Crypto::ToHex(Crypto::RandomBytes(BoundaryBytes));
    std::string body;
    for (const FormPart& part : parts) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name={}", boundary, Quoted(part.name));
        if (!part.fileName.empty()) {
            body += "; filename=" + Quoted(part.fileName);
        }
        if (!part.contentType.empty()) {
            body += "\r\nContent-Type: " + part.contentType;
        }
        // The blank line ends the part's headers; the last line break belongs to the next
        // boundary, not to the content.
        body += "\r\n\r\n" + part.content + "\r\n";
    }
    // The two dashes at the end close the form. Without parts, this line is the whole body.
    body += "--" + boundary + "--\r\n";
    return WithBody("POST", std::move(url), "multipart/form-data; boundary=" + boundary, std::move(body));
}

HttpResponse HttpResponse::Answer(int status, std::string body, HttpFields headers) {
    // `Ok` looks only at `error`, so this text is what makes a 404 a failure, while 399 still
    // leaves it empty.
    return {status, std::move(headers), std::move(body),
            status < HttpStatus::BadRequest ? "" : fmt::format("HTTP/1.1 {}", status)};
}

} // namespace Vektal
