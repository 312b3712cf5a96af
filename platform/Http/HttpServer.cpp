/*
 * Serves HTTP from sockets and from plain text through one router built on httplib, which does the
 * parsing. For sockets, a doorman thread accepts connections and gathers bytes until
 * `RequestLength` finds enough of a request or `Refusal` turns it away; workers then run the
 * router over a `SocketStream` and send what the client takes at once. What is left goes back to
 * the doorman through `m_leaving`, with an event to wake it. A connection counts in `m_open` from
 * its acceptance to its `Close`.
 */
#include "platform/Http/HttpServer.h"

#include "engine/Util/Strings.h"

#include <fmt/format.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Vektal {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Deadline = SteadyClock::time_point;

/// Past this, a head is handed on as it is, for the parser to refuse.
constexpr size_t LongestHead = 64 * 1024;
constexpr int Backlog = 1024;
constexpr size_t LeastWorkers = 8;
constexpr std::string_view HeadEnd = "\r\n\r\n";
// A chunk of size 0 with no trailers, which ends a chunked body.
constexpr std::string_view LastChunk = "0\r\n\r\n";
/// For a request that has not come whole in time.
constexpr std::string_view Late = "408 Request Timeout";

/// A connection's socket, closed with this object.
class Socket {
public:
    // -1 stands for no socket: a moved-from object holds it, and the destructor skips it.
    explicit Socket(int number = -1) : m_number(number) {}
    Socket(Socket&& other) noexcept : m_number(std::exchange(other.m_number, -1)) {}
    // Swapping hands the old number to `other`, whose destructor closes it. `Connections::Close`
    // works by this: in `socket = Socket()` the temporary takes the old number and closes it at
    // the end of the statement.
    Socket& operator=(Socket&& other) noexcept {
        std::swap(m_number, other.m_number);
        return *this;
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (m_number >= 0) {
            ::close(m_number);
        }
    }

    int Number() const { return m_number; }

private:
    int m_number;
};

/// Whether the socket is ready for `events` before the deadline.
bool WaitFor(int socket, short events, Deadline deadline) {
    while (true) {
        // Worked out anew on each round, so interruptions cannot stretch the deadline. Rounded up:
        // 0.4 ms left gives a wait of 1 ms, where rounding down would give 0 and end the wait too
        // early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd polled{.fd = socket, .events = events, .revents = 0};
        const int ready = ::poll(&polled, 1, static_cast<int>(std::min<int64_t>(left, INT_MAX)));
        // An error or a hang-up also counts as ready; the read that follows then reports it.
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

// An address of another family leaves `ip` and `port` as they were. IPv6 gets brackets, because
// `ReadHead` puts a colon and the port right after the text.
void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET6) {
        const auto& inet6 = reinterpret_cast<const sockaddr_in6&>(address);
        ip = fmt::format("[{}]", ::inet_ntop(AF_INET6, &inet6.sin6_addr, text.data(), text.size()));
        port = ntohs(inet6.sin6_port);
    } else if (address.ss_family == AF_INET) {
        const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
        ip = ::inet_ntop(AF_INET, &inet.sin_addr, text.data(), text.size());
        port = ntohs(inet.sin_port);
    }
}

// `Ask` is `getpeername` or `getsockname`, which share a signature. When it fails, both outputs
// keep the caller's values.
template <auto Ask>
void AskAddress(int socket, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (Ask(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        AddressOf(address, ip, port);
    }
}

/// A connection whose request has come whole, or nearly so: what has come is read first, and then the socket, until the
/// request's deadline. The answer is kept, for the doorman to send at the client's pace.
class SocketStream : public httplib::Stream {
public:
    SocketStream(int socket, std::string_view received, Deadline readBy)
        : m_socket(socket), m_received(received), m_readBy(readBy) {}

    bool is_readable() const override { return !m_received.empty() || WaitFor(m_socket, POLLIN, m_readBy); }
    // Writing only appends to `answer`, so it does not have to wait for the client.
    bool is_writable() const override { return true; }

    // Gives 0 when the client has closed its side, and -1 on a lasting error or once the deadline
    // has passed.
    ssize_t read(char* bytes, size_t size) override {
        if (!m_received.empty()) {
            const size_t count = std::min(size, m_received.size());
            std::copy_n(m_received.data(), count, bytes);
            m_received.remove_prefix(count);
            return static_cast<ssize_t>(count);
        }
        while (WaitFor(m_socket, POLLIN, m_readBy)) {
            // Readiness can be gone by the time of the call, so `recv` must not block. `Retry`
            // tells such a miss from a real error, and the loop then waits again.
            if (const ssize_t count = ::recv(m_socket, bytes, size, MSG_DONTWAIT); count >= 0 || !Retry()) {
                return count;
            }
        }
        return -1;
    }

    ssize_t write(const char* bytes, size_t size) override {
        answer.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        AskAddress<::getpeername>(m_socket, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        AskAddress<::getsockname>(m_socket, ip, port);
    }
    socket_t socket() const override { return m_socket; }

    std::string answer;

private:
    static bool Retry() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

    int m_socket;
    std::string_view m_received;
    Deadline m_readBy;
};

/// A request written out in full, and the answer that is written to it.
class TextStream : public httplib::Stream {
public:
    explicit TextStream(std::string_view request) : m_request(request) {}

    bool is_readable() const override { return !m_request.empty(); }
    bool is_writable() const override { return true; }
    // Gives 0 when the text is used up, as a socket does at the end of its connection.
    ssize_t read(char* bytes, size_t size) override {
        const size_t count = std::min(size, m_request.size());
        std::copy_n(m_request.data(), count, bytes);
        m_request.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* bytes, size_t size) override {
        answer.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { GetAddress(ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { GetAddress(ip, port); }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string answer;

private:
    // There is no socket to ask, so the URL that `ReadHead` builds names the loopback address and
    // port 80.
    static void GetAddress(std::string& ip, int& port) {
        constexpr int HttpPort = 80;
        ip = HttpServer::Loopback;
        port = HttpPort;
    }

    std::string_view m_request;
};

void Write(const HttpResponse& answer, httplib::Response& response) {
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) {
        response.set_header(name, value);
    }
    response.body = answer.body;
}

/// The address is the one the connection came to: a `Host` header could send the links in an answer anywhere.
HttpRequest ReadHead(const httplib::Request& request) {
    // The local address and port come from the stream's `get_local_ip_and_port`, so the kind of
    // stream decides what they are. `target` has the query as well as the path. The body stays
    // empty for the caller to fill.
    return {request.method, fmt::format("http://{}:{}{}", request.local_addr, request.local_port, request.target),
            HttpFields(request.headers.begin(), request.headers.end())};
}

/// The first header of that name in a head, which is read no further than this needs.
std::optional<std::string_view> HeaderValue(std::string_view head, std::string_view name) {
    while (!head.empty()) {
        const size_t lineEnd = std::min(head.find("\r\n"), head.size());
        const std::string_view line = head.substr(0, lineEnd);
        // The last line has no break, as the head is cut off before its blank line, so the step is
        // held to what is left.
        head.remove_prefix(std::min(lineEnd + 2, head.size()));
        // The request line passes through here too. A colon in its target is not mistaken for a
        // header's: `GET /a:b HTTP/1.1` gives the name `GET /a`, which matches nothing that is
        // asked for.
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos &&
            Strings::EqualsIgnoreCase(Strings::TrimView(line.substr(0, colon)), name)) {
            return Strings::TrimView(line.substr(colon + 1));
        }
    }
    return std::nullopt;
}

/// What turns a request away, with nothing more to come on its connection.
std::string Closing(std::string_view statusLine) {
    // The length of 0 tells the client not to wait for a body.
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", statusLine);
}

/// Every value of the headers of that name in a head, in their order.
std::vector<std::string_view> HeaderValues(std::string_view head, std::string_view name) {
    // These are views into the text of `head`, and the place of each tells where the search goes
    // on. They hold only as long as that text does.
    std::vector<std::string_view> values;
    while (const auto value = HeaderValue(head, name)) {
        values.push_back(*value);
        // On from the line that held it.
        const size_t lineEnd = head.find("\r\n", static_cast<size_t>(value->data() - head.data()));
        head.remove_prefix(std::min(lineEnd == std::string_view::npos ? head.size() : lineEnd + 2, head.size()));
    }
    return values;
}

/// A multipart form, parsed as it comes and handed on as one body with a boundary of its own, so that the peers read
/// the same form from the server as from the game. False when it is malformed or larger than allowed.
bool ReadForm(const httplib::ContentReader& read, size_t largestBody, HttpRequest& whole, size_t& size) {
    std::vector<FormPart> parts;
    // httplib announces a part before its content, so `parts.back()` in `piece` is the part being
    // filled.
    const auto head = [&](const httplib::MultipartFormData& part) {
        parts.push_back({part.name, "", part.filename, part.content_type});
        return true;
    };
    // `size` belongs to the caller, which can then tell a form that is too large from a malformed
    // one. It adds up the contents of all parts, without their names and headers.
    const auto piece = [&](const char* data, size_t length) {
        size += length;
        parts.back().content.append(data, length);
        return size <= largestBody;
    };
    if (!read(head, piece) || parts.empty()) {
        return false;
    }
    // Only the body and the content type of `form` are used; method and URL stay those of `whole`.
    HttpRequest form = HttpRequest::PostMultipart("", parts);
    // The client's content type names its own boundary, which does not fit the rewritten body.
    std::erase_if(whole.headers,
                  [](const auto& field) { return Strings::EqualsIgnoreCase(field.first, "Content-Type"); });
    whole.headers.emplace_back("Content-Type", FindField(form.headers, "Content-Type").value_or(""));
    whole.body = std::move(form.body);
    return true;
}

} // namespace

class HttpRouter::Routes : public httplib::Server {
public:
    // `process_request` is protected in httplib's server, hence the subclass. The `true` asks for
    // the connection to end after this one request; the socket's owner closes it, so `closed` is
    // not looked at.
    void Serve(httplib::Stream& connection) {
        bool closed = false;
        process_request(connection, true, closed, nullptr);
    }
};

// Workers serve through one router at the same time, so `handler` has to bear calls from several
// threads at once.
HttpRouter::HttpRouter(size_t largestBody, HttpHandler handler)
    : m_routes(std::make_unique<Routes>()), m_largestBody(largestBody) {
    const auto withoutBody = [handler](const httplib::Request& request, httplib::Response& response) {
        // httplib runs this before it looks for a route. A GET is answered here whatever its path,
        // and `Unhandled` sends the other methods on to the routes below.
        if (request.method != "GET") {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        Write(handler(ReadHead(request)), response);
        return httplib::Server::HandlerResponse::Handled;
    };
    // The body is counted as it comes, because a chunked or compressed one announces no true length.
    const auto withBody = [handler, largestBody](const httplib::Request& request, httplib::Response& response,
                                                 const httplib::ContentReader& read) {
        HttpRequest whole = ReadHead(request);
        // Returning false stops the read. The piece that crosses the limit is still added, so the
        // size of the body shows afterwards that it was too large.
        const auto keep = [&](const char* data, size_t size) {
            return whole.body.append(data, size).size() <= largestBody;
        };
        size_t formSize = 0;
        if (request.is_multipart_form_data() ? ReadForm(read, largestBody, whole, formSize) : read(keep)) {
            Write(handler(whole), response);
        } else {
            // The status covers the case where httplib itself stopped at the payload limit. Any
            // other failure, such as a form without parts, is a bad request.
            const bool tooLarge =
                whole.body.size() > largestBody || formSize > largestBody || response.status == HttpStatus::TooLarge;
            response.status = tooLarge ? HttpStatus::TooLarge : HttpStatus::BadRequest;
        }
    };
    m_routes->set_pre_routing_handler(withoutBody).Post(".*", withBody).Put(".*", withBody);
    m_routes->set_payload_max_length(largestBody);
}

// Defaulted here because the `unique_ptr` needs the complete `Routes` to destroy it.
HttpRouter::~HttpRouter() = default;

void HttpRouter::Serve(httplib::Stream& connection) {
    m_routes->Serve(connection);
}

std::string HttpRouter::Answer(std::string_view request) {
    // The doorman makes the same check in `Read`, so a request in text is refused just as one from
    // a socket.
    if (const auto refusal = HttpServer::Refusal(request, m_largestBody)) {
        return Closing(*refusal);
    }
    TextStream connection(request);
    m_routes->Serve(connection);
    return std::move(connection.answer);
}

/// One thread, the doorman, waits on every connection until its request has come, and hands it to the workers; an
/// answer that the client does not take at once comes back to the doorman, which sends the rest as the client takes
/// it. So no worker waits on a client, however slowly it sends or reads.
class HttpServer::Connections {
public:
    // The threads start in the body, when the members that they use have all been initialised.
    Connections(Socket listener, size_t largestBody, HttpHandler handler)
        : m_router(largestBody, std::move(handler)),
          m_largestBody(largestBody),
          m_listener(std::move(listener)),
          m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        if (m_wake.Number() < 0) {
            throw std::runtime_error("Cannot make an event for the server's threads.");
        }
        m_doorman = std::thread([this] { Welcome(); });
        // `hardware_concurrency` may give 0 when it does not know. A machine with 4 hardware
        // threads gets 8 workers, one with 16 gets 16.
        for (size_t count = std::max<size_t>(LeastWorkers, std::thread::hardware_concurrency()); count > 0; --count) {
            m_workers.emplace_back([this] { Work(); });
        }
    }
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    // Waits for the requests that workers are serving. Their answers go out as far as one `Send`
    // takes them, and the remaining connections are closed.
    ~Connections() {
        {
            // Set under the lock, or a worker could check the flag, miss the notification and then
            // sleep for good.
            const std::scoped_lock lock(m_mutex);
            m_stopping = true;
        }
        // An eventfd takes 8 bytes at a time. The write wakes the doorman from a `poll` that may
        // have no time limit.
        const uint64_t one = 1;
        std::ignore = ::write(m_wake.Number(), &one, sizeof one);
        m_arrived.notify_all();
        m_doorman.join();
        for (std::thread& worker : m_workers) {
            worker.join();
        }
    }

    std::string url;

private:
    struct Arrival {
        Socket socket;
        // For the whole request, head and body. It is set once, on acceptance, and goes along to
        // the worker's `SocketStream`.
        Deadline deadline;
        std::string received;
        /// Once the head has come, and its body is awaited.
        bool toldToContinue = false;
        /// The status line that answers a head that cannot be read as one request.
        std::optional<std::string_view> refusal;
    };
    /// An answer on its way out.
    struct Departure {
        Socket socket;
        std::string answer;
        size_t sent = 0;
        /// For the client to take the next piece, and the whole.
        Deadline stalledBy;
        Deadline doneBy;

        size_t Left() const { return answer.size() - sent; }
        // Progress moves `stalledBy` on but not `doneBy`, so a client that takes a byte now and
        // then still runs out of time.
        Deadline Until() const { return std::min(stalledBy, doneBy); }
    };
    // `Over` means that the client closed the connection or the socket failed. `Refused` comes
    // with its status line in `Arrival::refusal`.
    enum class Reading { More, Whole, Over, Refused };
    enum class Sending { More, Done, Over };

    void Welcome() {
        std::vector<Arrival> waiting;   // oldest first, so also by deadline
        std::vector<Departure> leaving; // oldest first
        std::vector<pollfd> polled;
        while (!Stopping()) {
            // When every connection is with the workers, the doorman looks now and then for room for another.
            const bool full = m_open >= MostConnections && waiting.empty();
            // Entry 0 is the event and entry 1 the listener, then come `waiting` and `leaving` in
            // their order; the indices below rely on it. When there is no room, the listener is
            // asked for nothing, or a pending connection would end each `poll` at once. `revents`
            // starts at 0, so after an interrupted `poll` only the deadlines count.
            polled.assign({{m_wake.Number(), POLLIN, 0}, {m_listener.Number(), full ? short{0} : short{POLLIN}, 0}});
            for (const Arrival& arrival : waiting) {
                polled.push_back({arrival.socket.Number(), POLLIN, 0});
            }
            for (const Departure& departure : leaving) {
                polled.push_back({departure.socket.Number(), POLLOUT, 0});
            }
            if (::poll(polled.data(), polled.size(), Patience(waiting, leaving, full)) < 0 && errno != EINTR) {
                break;
            }

            // The polled entries match the lists as they were before this round. So `TakeBack` and
            // `Accept` may add to a list only after its entries have been used.
            const size_t firstLeaving = 2 + waiting.size();
            std::vector<Departure> going;
            for (size_t index = 0; index < leaving.size(); ++index) {
                Departure& departure = leaving[index];
                // Any event, an error too, leads to `Send`, which then finds out what happened.
                const Sending sending = polled[firstLeaving + index].revents != 0 ? Send(departure) : Sending::More;
                if (sending == Sending::More && departure.Until() > SteadyClock::now()) {
                    going.push_back(std::move(departure));
                } else {
                    Close(departure.socket);
                }
            }
            leaving = std::move(going);
            if ((polled[0].revents & POLLIN) != 0) {
                TakeBack(leaving);
            }

            std::vector<Arrival> still;
            for (size_t index = 0; index < waiting.size(); ++index) {
                Arrival& arrival = waiting[index];
                const Reading reading = polled[index + 2].revents != 0 ? Read(arrival) : Reading::More;
                if (reading == Reading::Whole) {
                    HandOn(std::move(arrival));
                } else if (reading == Reading::Refused) {
                    Refuse(arrival, arrival.refusal);
                } else if (reading == Reading::More && arrival.deadline > SteadyClock::now()) {
                    still.push_back(std::move(arrival));
                } else {
                    // `More` at this point means that the deadline has passed, which gets a 408.
                    // `Over` is closed without an answer.
                    Refuse(arrival, reading == Reading::More ? std::optional(Late) : std::nullopt);
                }
            }
            waiting = std::move(still);
            if ((polled[1].revents & POLLIN) != 0) {
                Accept(waiting);
            }
        }
        // Reached on stopping or after a failed `poll`.
        for (Arrival& arrival : waiting) {
            Refuse(arrival, std::nullopt);
        }
        for (Departure& departure : leaving) {
            Close(departure.socket);
        }
    }

    // The milliseconds until the next deadline, or -1 to wait without limit when there is none.
    static int Patience(const std::vector<Arrival>& waiting, const std::vector<Departure>& leaving, bool full) {
        // A worker that closes a connection does not wake the doorman, so with all places taken it
        // looks again after 50 ms at the latest.
        constexpr int roomWanted = 50;
        std::optional<Deadline> first;
        if (!waiting.empty()) {
            // Arrivals all get the same time and keep their order, so the front one is due first.
            // The deadlines of departures shift as they progress, so each of those is looked at.
            first = waiting.front().deadline;
        }
        for (const Departure& departure : leaving) {
            first = std::min(first.value_or(departure.Until()), departure.Until());
        }
        if (!first) {
            return full ? roomWanted : -1;
        }
        // Rounded up, or the last fraction of a millisecond would go by in calls that wait 0 ms. A
        // deadline already past gives 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*first - SteadyClock::now());
        return static_cast<int>(std::clamp<int64_t>(left.count(), 0, full ? roomWanted : INT_MAX));
    }

    /// Sends what the client will take now.
    static Sending Send(Departure& departure) {
        while (departure.Left() > 0) {
            // `MSG_NOSIGNAL` makes a write to a closed connection fail with an error, where a
            // SIGPIPE would by default end the process.
            const ssize_t count = ::send(departure.socket.Number(), departure.answer.data() + departure.sent,
                                         departure.Left(), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (count > 0) {
                departure.sent += static_cast<size_t>(count);
                departure.stalledBy = SteadyClock::now() + StallTime;
            } else if (count == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
                return Sending::Over;
            } else if (errno != EINTR) {
                return Sending::More;
            }
        }
        return Sending::Done;
    }

    /// The answers that the workers could not send whole. Past `LargestBacklog` of them waiting to be taken, the oldest
    /// are dropped.
    void TakeBack(std::vector<Departure>& leaving) {
        // The event is cleared before the list is taken, and a worker adds its answer before it
        // signals. So an answer that comes too late for this round wakes the doorman again; in the
        // reverse order its signal could be cleared while the answer still lay in the list.
        uint64_t count = 0;
        std::ignore = ::read(m_wake.Number(), &count, sizeof count);
        {
            const std::scoped_lock lock(m_mutex);
            for (Departure& departure : m_leaving) {
                leaving.push_back(std::move(departure));
            }
            m_leaving.clear();
        }
        size_t backlog = 0;
        for (const Departure& departure : leaving) {
            backlog += departure.Left();
        }
        size_t dropped = 0;
        // The newest is kept even if it alone is over the limit. With a limit of 10 and answers
        // with 6, 5 and 4 bytes left, the total of 15 drops the first, and 9 remain.
        for (; backlog > LargestBacklog && leaving.size() - dropped > 1; ++dropped) {
            backlog -= leaving[dropped].Left();
            Close(leaving[dropped].socket);
        }
        leaving.erase(leaving.begin(), leaving.begin() + static_cast<ptrdiff_t>(dropped));
    }

    void Accept(std::vector<Arrival>& waiting) {
        while (true) {
            // The listener does not block, so the loop takes what is pending and ends when
            // `accept4` fails. The new socket does not block either, which the plain `recv` in
            // `Read` depends on.
            Socket socket(::accept4(m_listener.Number(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
            if (socket.Number() < 0) {
                return;
            }
            // Only the doorman adds to `m_open`, so the limit holds. The connection that has
            // waited longest makes room for the new one. When none is waiting, the new one is
            // closed by its own destructor, not having been counted.
            if (m_open >= MostConnections) {
                if (waiting.empty()) {
                    return;
                }
                Refuse(waiting.front(), Late);
                waiting.erase(waiting.begin());
            }
            ++m_open;
            waiting.push_back({std::move(socket), SteadyClock::now() + RequestTime, {}});
        }
    }

    Reading Read(Arrival& arrival) const {
        std::array<char, 16 * 1024> chunk{};
        while (true) {
            const ssize_t count = ::recv(arrival.socket.Number(), chunk.data(), chunk.size(), 0);
            if (count == 0) {
                return Reading::Over;
            }
            if (count < 0) {
                return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Reading::More : Reading::Over;
            }
            arrival.received.append(chunk.data(), static_cast<size_t>(count));
            // The order matters: a request to be refused gets its error before it could be told to
            // continue, and one whose body is already here needs no interim answer.
            if ((arrival.refusal = Refusal(arrival.received, m_largestBody))) {
                return Reading::Refused;
            }
            if (RequestLength(arrival.received, m_largestBody)) {
                return Reading::Whole;
            }
            TellToContinue(arrival);
        }
    }

    /// A client that asks leaves its body until it is told that it is welcome.
    static void TellToContinue(Arrival& arrival) {
        constexpr std::string_view answer = "HTTP/1.1 100 Continue\r\n\r\n";
        const size_t headEnd = arrival.received.find(HeadEnd);
        if (arrival.toldToContinue || headEnd == std::string::npos) {
            return;
        }
        // Set even when the client did not ask, so that `Expect` is looked up once for a request.
        arrival.toldToContinue = true;
        if (HeaderValue(std::string_view(arrival.received).substr(0, headEnd), "Expect") == "100-continue") {
            std::ignore = ::send(arrival.socket.Number(), answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        }
    }

    /// Answers a request with that status and closes its connection, or closes one that gave up.
    void Refuse(Arrival& arrival, std::optional<std::string_view> statusLine) {
        if (statusLine) {
            const std::string answer = Closing(*statusLine);
            // A single try, as the doorman must not wait for one client.
            std::ignore = ::send(arrival.socket.Number(), answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        }
        Close(arrival.socket);
    }

    // To be called once for a connection counted in `Accept`, by whichever thread holds its socket
    // then; the count is atomic for that.
    void Close(Socket& socket) {
        socket = Socket();
        --m_open;
    }

    void HandOn(Arrival arrival) {
        {
            const std::scoped_lock lock(m_mutex);
            m_whole.push_back(std::move(arrival));
        }
        m_arrived.notify_one();
    }

    void Work() {
        while (true) {
            std::unique_lock lock(m_mutex);
            m_arrived.wait(lock, [this] { return m_stopping || !m_whole.empty(); });
            // Looked at before the queue, so requests still queued at the stop are closed below,
            // not served.
            if (m_stopping) {
                break;
            }
            Arrival arrival = std::move(m_whole.front());
            m_whole.pop_front();
            // Serving may take long, and the doorman and the other workers need the lock
            // meanwhile.
            lock.unlock();
            // The stream views `arrival.received` and borrows the socket's number, so `arrival`
            // must stay as it is until `Serve` returns.
            SocketStream connection(arrival.socket.Number(), arrival.received, arrival.deadline);
            m_router.Serve(connection);
            // Both limits count from here, so the time that the handler took is not charged to the
            // client.
            const Deadline now = SteadyClock::now();
            Departure departure{.socket = std::move(arrival.socket),
                                .answer = std::move(connection.answer),
                                .stalledBy = now + StallTime,
                                .doneBy = now + AnswerTime};
            if (Send(departure) == Sending::More) {
                SendLater(std::move(departure));
            } else {
                Close(departure.socket);
            }
        }
        const std::scoped_lock lock(m_mutex);
        for (Arrival& arrival : m_whole) {
            Close(arrival.socket);
        }
        m_whole.clear();
    }

    void SendLater(Departure departure) {
        {
            const std::scoped_lock lock(m_mutex);
            // The doorman may have left its loop already, and then nobody would send the rest.
            if (m_stopping) {
                Close(departure.socket);
                return;
            }
            m_leaving.push_back(std::move(departure));
        }
        const uint64_t one = 1;
        std::ignore = ::write(m_wake.Number(), &one, sizeof one);
    }

    bool Stopping() {
        const std::scoped_lock lock(m_mutex);
        return m_stopping;
    }

    HttpRouter m_router;
    size_t m_largestBody;
    Socket m_listener;
    Socket m_wake;

    // Guards `m_whole`, `m_leaving` and `m_stopping`. The lists inside `Welcome` belong to the
    // doorman alone and need no lock.
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    // Filled by `HandOn` and emptied by the workers, oldest first.
    std::deque<Arrival> m_whole;
    // Filled by `SendLater` and emptied by `TakeBack`.
    std::vector<Departure> m_leaving;
    bool m_stopping = false;
    /// Waiting for their requests, waiting for a worker, or being answered.
    std::atomic<size_t> m_open = 0;

    std::thread m_doorman;
    std::vector<std::thread> m_workers;
};

namespace {

/// Listens on the first of the host's addresses that will have it; gives the port too.
std::pair<Socket, int> Listen(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", host, port));
    }
    // Frees the list on each way out, the throw below included.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, ::freeaddrinfo);
    for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
        // A candidate that fails at any step is closed by its destructor before the next is tried.
        Socket socket(::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        // Lets a restarted server bind while connections of its last run linger in TIME_WAIT.
        const int yes = 1;
        if (socket.Number() >= 0 && ::setsockopt(socket.Number(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
            ::bind(socket.Number(), address->ai_addr, address->ai_addrlen) == 0 &&
            ::listen(socket.Number(), Backlog) == 0) {
            std::string ip;
            int bound = -1;
            // Asked of the socket, because with port 0 the system picks the port.
            AskAddress<::getsockname>(socket.Number(), ip, bound);
            return {std::move(socket), bound};
        }
    }
    throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", host, port));
}

} // namespace

HttpServer::HttpServer(const std::string& host, int port, size_t largestBody, HttpHandler handler) {
    auto [listener, bound] = Listen(host, port);
    m_connections = std::make_unique<Connections>(std::move(listener), largestBody, std::move(handler));
    // The host stays as the caller gave it, while the port is the one really bound.
    m_connections->url = fmt::format("http://{}:{}", host, bound);
}

// Defaulted here, where `Connections` is complete. Destroying it stops and joins the threads.
HttpServer::~HttpServer() = default;

const std::string& HttpServer::Url() const {
    return m_connections->url;
}

// Gives nothing both for a head in order and for one that has not come whole, so it can be asked
// again as bytes arrive. The status lines are string literals, which is why `Arrival` can keep a
// view of one.
std::optional<std::string_view> HttpServer::Refusal(std::string_view received, size_t largestBody) {
    constexpr std::string_view Malformed = "400 Bad Request";
    const size_t headEnd = received.find(HeadEnd);
    if (headEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view head = received.substr(0, headEnd);
    const auto lengths = HeaderValues(head, "Content-Length");
    const auto encodings = HeaderValues(head, "Transfer-Encoding");
    // Told twice, or in two ways, a length could be read one way here and another way by whatever stands between.
    if (lengths.size() + encodings.size() > 1) {
        return Malformed;
    }
    if (!encodings.empty()) {
        return Strings::EqualsIgnoreCase(encodings.front(), "chunked") ? std::nullopt
                                                                       : std::optional<std::string_view>(Malformed);
    }
    if (lengths.empty()) {
        return std::nullopt;
    }
    const std::string_view length = lengths.front();
    uint64_t bytes = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
    // A length of `12x` stops at the `x` and is malformed. An empty value needs its own test,
    // since its start is also its end.
    if (length.empty() || end != length.data() + length.size()) {
        return Malformed;
    }
    // Digits that overflow are still consumed to the last, so a 1 with thirty zeros passes the
    // test above and is too large, not malformed.
    if (error == std::errc::result_out_of_range || bytes > largestBody) {
        return "413 Content Too Large";
    }
    return std::nullopt;
}

// Nothing means that more has to come. For `POST / HTTP/1.1` with `Content-Length: 5` as its one
// header, the head ends at 34, the body starts at 38 and the whole is 43: with 41 bytes received
// it gives nothing, with 43 it gives 43.
std::optional<size_t> HttpServer::RequestLength(std::string_view received, size_t largestBody) {
    const size_t headEnd = received.find(HeadEnd);
    if (headEnd == std::string_view::npos) {
        return received.size() > LongestHead ? std::optional(received.size()) : std::nullopt;
    }
    const std::string_view head = received.substr(0, headEnd);
    const size_t headLength = headEnd + HeadEnd.size();
    const std::string_view body = received.substr(headLength);
    if (HeaderValue(head, "Transfer-Encoding")) {
        // Trailers after the last chunk are not waited for.
        const bool last = body == LastChunk || body.ends_with(fmt::format("\r\n{}", LastChunk));
        // Chunk sizes and line breaks take room too, so the raw text may grow to twice the limit
        // before the wait ends. The router counts the decoded bytes against the limit itself.
        return last                            ? std::optional(received.size())
               : body.size() > largestBody * 2 ? std::optional(headLength)
                                               : std::nullopt;
    }
    const auto length = Strings::ParseLong(HeaderValue(head, "Content-Length").value_or("0"));
    // No body is awaited for a length that cannot be used; the head alone goes on.
    if (!length || *length < 0 || static_cast<uint64_t>(*length) > largestBody) {
        return headLength;
    }
    const size_t whole = headLength + static_cast<size_t>(*length);
    return received.size() >= whole ? std::optional(whole) : std::nullopt;
}

} // namespace Vektal
