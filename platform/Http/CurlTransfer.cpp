/*
 * Runs one HTTP request through libcurl without a thread of its own. The constructor of `State`
 * sets up the handles, `Poll` moves the transfer on, and libcurl calls `OnData` from within it for
 * each piece of the body, which goes to the download handler or into `m_body`. Once `m_result` is
 * set, the outcome becomes an `HttpResponse`, to be taken once, since that moves the body out.
 */
#include "platform/Http/CurlTransfer.h"

#include <curl/curl.h>

namespace Vektal {
namespace {

constexpr long MostRedirects = 5;
constexpr size_t LargestBodyInMemory = size_t{64} << 20;
constexpr std::chrono::milliseconds BlockingPatience{100};

// Makes a C release function the deleter type, so the pointers below need not store one.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

class CurlTransfer::State {
public:
    explicit State(HttpRequest request) : m_request(std::move(request)) {
        SetOption(CURLOPT_URL, m_request.url.c_str());
        SetOption(CURLOPT_PROTOCOLS_STR, "http,https");
        SetOption(CURLOPT_SSL_VERIFYPEER, 1L);
        SetOption(CURLOPT_SSL_VERIFYHOST, 2L);
        SetOption(CURLOPT_NOSIGNAL, 1L);
        SetOption(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        SetOption(CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.timeoutSeconds * 1000));
        SetOption(CURLOPT_WRITEFUNCTION, &State::OnData);
        SetOption(CURLOPT_WRITEDATA, this);
        if (m_request.method != "GET") {
            // `CURLOPT_POSTFIELDS` makes the request a POST with a body, and the custom method
            // replaces the word, as for PUT. libcurl does not copy the body, so `m_request` has to
            // outlive the transfer; the size is given because a body may hold zero bytes.
            SetOption(CURLOPT_CUSTOMREQUEST, m_request.method.c_str());
            SetOption(CURLOPT_POSTFIELDS, m_request.body.data());
            SetOption(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        } else if (m_request.headers.empty()) {
            // Only plain requests follow a redirect: headers may hold keys that are meant for one host.
            SetOption(CURLOPT_FOLLOWLOCATION, 1L);
            SetOption(CURLOPT_MAXREDIRS, MostRedirects);
            // A request that began with https must not be led on to plain http.
            SetOption(CURLOPT_REDIR_PROTOCOLS_STR, m_request.url.starts_with("https") ? "https" : "http,https");
        }
        for (const auto& [name, value] : m_request.headers) {
            // A line break would let a value add header lines of its own. With `m_result` set
            // here, `Poll` reports the failure without touching the network.
            if (HasLineBreak(name) || HasLineBreak(value)) {
                m_result = CURLE_BAD_FUNCTION_ARGUMENT;
                return;
            }
            // Released first: appending to a list gives back the same head, which `reset` would
            // otherwise free.
            m_headerLines.reset(curl_slist_append(m_headerLines.release(), (name + ": " + value).c_str()));
        }
        SetOption(CURLOPT_HTTPHEADER, m_headerLines.get());
        curl_multi_add_handle(m_multi.get(), m_easy.get());
    }

    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { curl_multi_remove_handle(m_multi.get(), m_easy.get()); }

    std::optional<HttpResponse> Poll(std::chrono::milliseconds patience) {
        if (!m_result) {
            int count = 0;
            curl_multi_poll(m_multi.get(), nullptr, 0, static_cast<int>(patience.count()), nullptr);
            curl_multi_perform(m_multi.get(), &count);
            // There is a message only when the transfer is over, well or badly.
            const CURLMsg* message = curl_multi_info_read(m_multi.get(), &count);
            if (message == nullptr) {
                return std::nullopt;
            }
            m_result = message->data.result;
        }
        return m_result == CURLE_OK ? TakeAnswer() : HttpResponse::Failure(curl_easy_strerror(*m_result));
    }

    bool CouldNotConnect() const { return m_result == CURLE_COULDNT_CONNECT || m_result == CURLE_COULDNT_RESOLVE_HOST; }

private:
    template <class Value>
    void SetOption(CURLoption option, Value value) {
        curl_easy_setopt(m_easy.get(), option, value);
    }

    int Status() const {
        long status = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    /// An error page is not the download.
    IDownloadHandler* Handler() const {
        return Status() < HttpStatus::BadRequest ? m_request.downloadHandler.get() : nullptr;
    }

    // libcurl is C code, so no exception may pass through it. Taking fewer bytes than were offered
    // makes it fail the transfer.
    static size_t OnData(const char* data, size_t size, size_t count, State* self) noexcept {
        try {
            return self->Receive({data, size * count}) ? size * count : 0;
        } catch (const std::exception&) {
            return 0;
        }
    }

    bool Receive(std::string_view piece) {
        IDownloadHandler* handler = Handler();
        if (handler == nullptr) {
            // At most 64 MiB, that is 67108864 bytes. An error page comes here even when the
            // request has a handler.
            return m_body.append(piece).size() <= LargestBodyInMemory;
        }
        curl_off_t length = -1;
        curl_easy_getinfo(m_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // The flag is set with the first piece whether or not the length is known (-1 when not),
        // so the length is told once or not at all.
        if (!std::exchange(m_bodyBegun, true) && length >= 0) {
            handler->ReceiveContentLength(length);
        }
        return handler->ReceiveData(piece);
    }

    HttpResponse TakeAnswer() {
        // After redirects, this picks the headers of the final answer.
        constexpr int LastRequest = -1;
        HttpFields headers;
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(m_easy.get(), CURLH_HEADER, LastRequest, header));) {
            headers.emplace_back(header->name, header->value);
        }
        if (IDownloadHandler* handler = Handler()) {
            handler->CompleteContent();
        }
        return HttpResponse::Answer(Status(), std::move(m_body), std::move(headers));
    }

    // The order matters: members are destroyed in reverse, so the handles are gone before the
    // header lines and the body that they point to.
    HttpRequest m_request;
    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> m_headerLines;
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> m_easy{curl_easy_init()};
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> m_multi{curl_multi_init()};
    std::optional<CURLcode> m_result;
    std::string m_body;
    bool m_bodyBegun = false;
};

CurlTransfer::CurlTransfer(HttpRequest request) : m_state(std::make_unique<State>(std::move(request))) {}

CurlTransfer::~CurlTransfer() = default;

std::optional<HttpResponse> CurlTransfer::Poll(std::chrono::milliseconds patience) {
    return m_state->Poll(patience);
}

HttpResponse CurlTransfer::Finish() {
    for (;;) {
        if (auto response = Poll(BlockingPatience)) {
            return std::move(*response);
        }
    }
}

bool CurlTransfer::CouldNotConnect() const {
    return m_state->CouldNotConnect();
}

} // namespace Vektal
