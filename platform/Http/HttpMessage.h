#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vektal {

/// Names and values in order: headers, or the fields of a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// The first value of that name, whatever its case.
std::optional<std::string> FindField(const HttpFields& fields, std::string_view name);
/// "a=1&b=2", as in a query or a posted form.
std::string EncodeFields(const HttpFields& fields);
HttpFields DecodeFields(std::string_view text);

/// Takes the body of a successful answer piece by piece, in place of `HttpResponse::body`.
class IDownloadHandler {
public:
    virtual ~IDownloadHandler() = default;

    /// Before the first piece, if the server tells the length.
    virtual void ReceiveContentLength(int64_t length) = 0;
    /// False stops the transfer, which then fails.
    virtual bool ReceiveData(std::string_view piece) = 0;
    /// Only after a whole body.
    virtual void CompleteContent() = 0;
};

/// One part of a multipart form. With a file name it is an upload.
struct FormPart {
    std::string name;
    std::string content;
    std::string fileName = {};
    std::string contentType = {};
};

struct HttpRequest {
    static constexpr float DefaultTimeoutSeconds = 30;

    std::string method = "GET";
    std::string url;
    HttpFields headers = {};
    std::string body = {};
    /// For the whole exchange, in real seconds.
    float timeoutSeconds = DefaultTimeoutSeconds;
    std::shared_ptr<IDownloadHandler> downloadHandler = {};

    static HttpRequest Get(std::string url);
    static HttpRequest PostJson(std::string url, std::string json);
    static HttpRequest PutJson(std::string url, std::string json);
    static HttpRequest PostForm(std::string url, const HttpFields& fields);
    static HttpRequest PostMultipart(std::string url, const std::vector<FormPart>& parts);
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    HttpFields headers = {};
    /// Also of an answer with an error status.
    std::string body = {};
    /// Why there is no answer, or the error status in words. Empty on success.
    std::string error = {};

    /// An answer of a server; a status from 400 on sets `error`.
    static HttpResponse Answer(int status, std::string body, HttpFields headers = {});
    static HttpResponse Failure(std::string error) { return {.error = std::move(error)}; }

    bool Ok() const { return error.empty(); }
    bool IsNetworkError() const { return status == 0; }
    std::optional<std::string> Header(std::string_view name) const { return FindField(headers, name); }
};

namespace HttpStatus {
inline constexpr int Ok = 200;
inline constexpr int NoContent = 204;
inline constexpr int BadRequest = 400;
inline constexpr int Unauthorized = 401;
inline constexpr int Forbidden = 403;
inline constexpr int NotFound = 404;
inline constexpr int TooLarge = 413;
inline constexpr int ServerError = 500;
inline constexpr int Unavailable = 503;
} // namespace HttpStatus

} // namespace Vektal
