/*
 * Runs the services program on a loopback port and checks what it serves, keeps, refuses and cuts
 * off. Most tests write the server's files under m_data, call Start, which launches the program
 * and points `services.url` at it, then talk to it through the engine's own client. Where the
 * timing or exact bytes of a request matter, they use a raw Connection instead. Calling Start
 * again replaces the program over the same folder, so what survives has come from disk. Two tests
 * leave Start out: one runs its own echo server, the other restarts the engine unsimulated.
 */
#include "tests/Support/ServicesProgram.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Files.h"
#include "engine/System/Application.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/Strings.h"
#include "platform/Cloud/ICloudStorage.h"
#include "platform/Http/HttpServer.h"

#include "tests/Support/EngineTest.h"
#include "tests/Support/StandIns.h"
#include "tests/platform/PlayerStoreRequests.h"
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <thread>

namespace Vektal {
namespace {

// Counts a download without keeping its bytes. One handler may serve several requests: `received`
// adds up across them, while `announced` holds the last length told.
struct CountingHandler : IDownloadHandler {
    void ReceiveContentLength(int64_t length) override { announced = length; }
    bool ReceiveData(std::string_view piece) override {
        received += std::ssize(piece);
        return true;
    }
    void CompleteContent() override { complete = true; }

    int64_t announced = 0;
    int64_t received = 0;
    bool complete = false;
};

/// A connection to a server on this machine that sends what it is given, as slowly as its caller likes.
class Connection {
public:
    explicit Connection(const std::string& url) : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(std::stoi(Strings::Split(url, ':').back())));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    // Leaves -1 behind so that the emptied object closes nothing when destroyed. The tests keep
    // connections in a growing vector, which moves them to new storage; without this the moved
    // sockets would be closed on the way.
    Connection(Connection&& other) noexcept : m_socket(std::exchange(other.m_socket, -1)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection& operator=(Connection&&) = delete;
    ~Connection() {
        if (m_socket >= 0) {
            ::close(m_socket);
        }
    }

    void Send(std::string_view bytes) const {
        // MSG_NOSIGNAL turns a write to a connection the server has closed into a failed
        // expectation instead of a SIGPIPE that would end the whole test run.
        EXPECT_EQ(::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    /// Whether the server sends something within `seconds`, which is left to be read.
    bool HasSent(int seconds) const {
        // Polling takes nothing out of the socket, so a client checked this way still counts as
        // one that is not reading. A closed connection also makes poll return above zero.
        pollfd polled{m_socket, POLLIN, 0};
        return ::poll(&polled, 1, seconds * 1000) > 0;
    }

    /// What the server has sent by the time it closes, or by `seconds` from now.
    std::string Answer(int seconds) const {
        std::string answer;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        std::array<char, 4096> chunk{};
        for (pollfd polled{m_socket, POLLIN, 0};
             ::poll(&polled, 1,
                    static_cast<int>(
                        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                            .count())) > 0;) {
            const ssize_t count = ::recv(m_socket, chunk.data(), chunk.size(), 0);
            // Zero means the server closed and a negative count means an error such as a reset.
            // Both end the reading but keep what came before, so an answer cut off midway is
            // returned as far as it got.
            if (count <= 0) {
                break;
            }
            answer.append(chunk.data(), static_cast<size_t>(count));
        }
        return answer;
    }

private:
    int m_socket;
};

class ServicesProgramTest : public EngineTest {
protected:
    void Start(const std::string& arguments = "--port 0") {
        // emplace destroys a running program before it makes the next, so two never share the
        // folder. Port 0 lets the system choose a free port, which is why the address is read back
        // from the program.
        m_program.emplace(m_data, arguments);
        // A failed ASSERT leaves Start but not the test that called it, which goes on with
        // `services.url` unchanged.
        ASSERT_TRUE(m_program->Url().starts_with("http://127.0.0.1:")) << m_program->Url();
        Settings::Override("services.url", m_program->Url());
        ServicesProgram::SetTheClockRight();
    }
    HttpResponse Send(HttpRequest request) { return Await(Platform::Http().Send(std::move(request))); }

    const std::filesystem::path m_data = Profile() / "server";
    std::optional<ServicesProgram> m_program;
};

TEST_F(ServicesProgramTest, ServesDownloadsWithProgress) {
    // The byte 0x80 is not valid UTF-8 by itself and is negative as a signed char, so handling the
    // content as text would show. The space in the file's name makes the links need escaping.
    const std::string bytes(300'000, '\x80');
    Files::Write(m_data / "content/files/big one", bytes);
    Start();
    Await(Platform::CloudStorage().DownloadToFile("/Production/big one", Profile() / "copy"));
    EXPECT_EQ(Files::Read(Profile() / "copy"), bytes);

    const auto handler = std::make_shared<CountingHandler>();
    const std::string folder = Settings::GetString("services.contentUrl") + "prod/";
    EXPECT_EQ(Send({.url = folder + "missing", .downloadHandler = handler}).status, HttpStatus::NotFound);
    EXPECT_FALSE(handler->complete);
    EXPECT_TRUE(Send({.url = folder + "big%20one", .downloadHandler = handler}).Ok());
    // The handler was also given to the 404 request before. As `received` adds up, exactly 300,000
    // shows that nothing of that answer's body was passed to it.
    EXPECT_EQ(std::tuple(handler->announced, handler->received, handler->complete), std::tuple(300'000, 300'000, true));

    // The links lead to the server that was asked, whatever the request says its name is.
    const std::string table =
        Platform::Http()
            .SendBlocking({.url = m_program->Url() + "/prod/TOC.json", .headers = {{"Host", "elsewhere.example"}}})
            .body;
    EXPECT_TRUE(Strings::Contains(table, m_program->Url() + "/games/blimks/en-us/content/prod/big%20one")) << table;
    EXPECT_FALSE(Strings::Contains(table, "elsewhere")) << table;
}

TEST_F(ServicesProgramTest, ClientsThatSendSlowlyKeepNoOneElseWaiting) {
    Start();
    constexpr int slowClients = 200;
    const std::string request = "GET /time/slow HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::vector<Connection> slow;
    for (int count = 0; count < slowClients; ++count) {
        slow.emplace_back(m_program->Url());
    }
    // The bytes go round by round, one to each client, so all 200 stand at "GET" with their
    // requests unfinished when the quick ones are sent.
    for (const char byte : request.substr(0, 3)) {
        for (const Connection& client : slow) {
            client.Send({&byte, 1});
        }
    }
    // Names under .invalid never resolve, so this succeeds only if the client leads the game's
    // host to the running server.
    EXPECT_TRUE(Send({.url = "http://blimks.invalid/time/quick", .timeoutSeconds = 1}).Ok());
    const Connection quick(m_program->Url());
    quick.Send(request);
    EXPECT_TRUE(quick.Answer(1).starts_with("HTTP/1.1 200")) << "while 200 clients are sending slowly";
    // Each slow one is cut off once its time is up.
    const std::string late = slow.back().Answer(HttpServer::RequestTime.count() + 5);
    // The client never finished its request, so this answer comes from the server's own time
    // limit; the reading allows five seconds beyond it.
    EXPECT_TRUE(late.starts_with("HTTP/1.1 408")) << late;
}

TEST_F(ServicesProgramTest, ClientsThatDoNotReadKeepNoOneElseWaiting) {
    // The file is 8 MiB so that the sockets' buffers cannot take it whole. If it fitted, the
    // server would finish sending and no client would stall.
    Files::Write(m_data / "content/files/large", std::string(8 << 20, 'x'));
    Start();
    constexpr int stalledClients = 60;
    const std::string request = "GET /games/blimks/en-us/content/prod/large HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::vector<Connection> stalled;
    for (int count = 0; count < stalledClients; ++count) {
        stalled.emplace_back(m_program->Url()).Send(request);
    }
    // Every one of them has its answer begun, as many more than there are workers.
    for (const Connection& client : stalled) {
        ASSERT_TRUE(client.HasSent(HttpServer::AnswerTime.count()));
    }
    const Connection quick(m_program->Url());
    quick.Send("GET /time/quick HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const std::string answer = quick.Answer(1);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << "while 60 clients are not reading: " << answer;
    // Once a client has taken nothing for a while, its answer is cut off.
    std::this_thread::sleep_for(HttpServer::StallTime + std::chrono::seconds(1));
    const auto before = std::chrono::steady_clock::now();
    const std::string cut = stalled.back().Answer(5);
    EXPECT_TRUE(cut.starts_with("HTTP/1.1 200"));
    EXPECT_LT(cut.size(), size_t{8 << 20});
    // The status went out before the stall, so a cut shows only as a body that is too short.
    // Answer would wait five seconds on an open connection; ending within two shows that the
    // server had closed it.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
}

TEST_F(ServicesProgramTest, ARequestWhoseLengthIsToldTwiceOrCannotBeIsTurnedAwayAtOnce) {
    Start();
    const std::string head = "POST /time/first HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // Each case holds the rest of the headers, the blank line and any body, with the status
    // expected. Repeated lengths are refused even when equal, and header names match in either
    // case. The two 413 cases send no body, so the length alone decides, including one too big for
    // 64 bits.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "400"},
        {"Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n0\r\n\r\n", "400"},
        {"Content-Length: 5\r\nContent-Length: 5\r\n\r\nabcde", "400"},
        {"Content-Length: 2\r\ncontent-length: 5\r\n\r\nabcde", "400"},
        {"Content-Length: 5, 5\r\n\r\nabcde", "400"},
        {"Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "400"},
        {"Transfer-Encoding: gzip\r\n\r\n", "400"},
        {"Content-Length: -5\r\n\r\n", "400"},
        {"Content-Length: +5\r\n\r\nabcde", "400"},
        {"Content-Length: 3000000\r\n\r\n", "413"},
        {"Content-Length: 99999999999999999999999999\r\n\r\n", "413"},
        // Sound ones are answered as ever.
        {"Content-Length: 5\r\n\r\nabcde", "200"},
        {"Transfer-Encoding: chunked\r\n\r\n5\r\nabcde\r\n0\r\n\r\n", "200"},
    };
    for (const auto& [rest, status] : cases) {
        const Connection client(m_program->Url());
        const auto sent = std::chrono::steady_clock::now();
        client.Send(head + rest);
        const std::string answer = client.Answer(HttpServer::RequestTime.count() + 5);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 " + status)) << rest << answer;
        // Answer returns when the server closes or its own longer limit passes, so this holds the
        // server to closing promptly after its answer, for the accepted requests too.
        EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(2)) << rest;
    }
}

TEST_F(ServicesProgramTest, KeepsASaveAndRefusesForgedAndOversizedOnes) {
    Start();
    // The player saved is always "p"; `signedId` only changes what the signature covers. Signing
    // for "q" therefore gives a signature that does not match the save.
    const auto save = [&](const std::string& signedId, const Json& coins) {
        return Send(SignedRequest("SetPlayerData", signedId, {{"playerid", "p"}, {"playerdata", {{"coins", coins}}}}));
    };
    EXPECT_EQ(save("p", 5).body, "{}");
    EXPECT_EQ(save("q", 6).status, HttpStatus::Forbidden);
    EXPECT_EQ(save("p", std::string(3 << 20, '7')).status, HttpStatus::TooLarge);
    // The restart shows that the save was written to m_data. Finding 5 also shows that neither
    // refused save replaced it.
    Start();
    EXPECT_TRUE(Strings::Contains(Send(SignedRequest("GetPlayerData", "p", {{"playerid", "p"}})).body, R"("coins":5)"));
}

TEST_F(ServicesProgramTest, ASlowServerTimesOut) {
    // Held to a day, which the server's stop cuts short.
    Files::Write(m_data / "settings.yaml", "standIns: { slowSeconds: 1e30 }");
    // The settings must be written before this, as the program is given the folder when it starts.
    Start("--port 0 --mode time=slow");
    EXPECT_EQ(Send({.url = "http://blimks.invalid/time/first", .timeoutSeconds = 0.2f}).error, "Timeout was reached");
    // A timeout leaves the game online, unlike the refused connection in the next test.
    EXPECT_TRUE(Application::IsOnline());
}

TEST_F(ServicesProgramTest, TheGameIsOfflineUntilTheServerIsBack) {
    Start();
    // Read before the reset, since the address goes away with the program.
    const std::string port = Strings::Split(m_program->Url(), ':').back();
    m_program.reset();
    EXPECT_TRUE(Send(HttpRequest::Get("http://blimks.invalid/time/first")).IsNetworkError());
    EXPECT_FALSE(Application::IsOnline());
    Start("--port " + port);
    // The test sends no request after the restart, so the game has to find the server again by
    // itself while frames run.
    EXPECT_TRUE(RunUntil(Application::IsOnline));
}

TEST_F(ServicesProgramTest, TheClientSendsFormsAndHeadersButOnlyOverHttp) {
    // Sends back the method and body, with the content type in a header, so the checks see what
    // went over the wire.
    const HttpServer echo("127.0.0.1", 0, 1000, [](const HttpRequest& request) {
        return HttpResponse::Answer(HttpStatus::Ok, request.method + " " + request.body,
                                    {{"Echo", FindField(request.headers, "Content-Type").value_or("")}});
    });
    const HttpResponse form = Send(HttpRequest::PostForm(echo.Url() + "/", {{"message", "a&b c"}}));
    EXPECT_EQ(form.body, "POST message=a%26b%20c");
    EXPECT_EQ(form.Header("echo"), "application/x-www-form-urlencoded");
    EXPECT_EQ(Send(HttpRequest::PutJson(echo.Url() + "/", "{}")).body, "PUT {}");
    // Sent as it stands, the line break would end the value and start a second header, "APIKey:
    // b", so the request has to fail.
    EXPECT_TRUE(Send({.url = echo.Url(), .headers = {{"identifier", "a\r\nAPIKey: b"}}}).IsNetworkError());
    EXPECT_EQ(Send(HttpRequest::Get("file:///etc/passwd")).error, "Unsupported protocol");

    const HttpRequest upload = HttpRequest::PostMultipart("", {{"file", "bytes", "a\".txt", "text/plain"}});
    // Swaps the boundary, read from the content type, for "B" so that the body can be compared
    // whatever boundary was picked. A quote in the file name becomes %22, as a bare one would end
    // the name early.
    const std::string boundary = Strings::Split(upload.headers.at(0).second, '=').back();
    EXPECT_EQ(Strings::Replace(upload.body, boundary, "B"),
              "--B\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a%22.txt\"\r\n"
              "Content-Type: text/plain\r\n\r\nbytes\r\n--B--\r\n");
}

TEST_F(ServicesProgramTest, TakesAnUploadedFormUnderTheDesignersCredential) {
    Files::Write(m_data / "content/files/Table.json", "the shipped table");
    Start();
    const auto upload = [&](const std::string& credential, const std::string& fileName, const std::string& bytes,
                            std::optional<std::string> gameType) {
        HttpRequest request = HttpRequest::PostMultipart(Settings::GetString("eventsEditor.uploadUrl"),
                                                         {{"uploadedfiles", bytes, fileName}});
        request.headers.emplace_back("Authorization", "Basic " + Crypto::ToBase64(credential));
        // The header picks the environment: "blimks-sandbox" is served as "test" and
        // "blimks-staging" as "staging". Leaving it out means "prod", and an unknown name is a bad
        // request.
        if (gameType) {
            request.headers.emplace_back("GameType", *gameType);
        }
        return Send(std::move(request));
    };
    const auto served = [&](const std::string& environment) {
        return Send(HttpRequest::Get(Settings::GetString("eventsEditor.contentUrl") + environment + "/Table.json"))
            .body;
    };
    const std::string designer =
        Settings::GetString("eventsEditor.uploadUser") + ":" + Settings::GetString("eventsEditor.uploadPassword");
    EXPECT_EQ(upload("blimks-designer:guess", "Table.json", "x", "blimks-sandbox").status, HttpStatus::Unauthorized);
    EXPECT_EQ(upload(designer, "Table.json", "x", "blimks-live").status, HttpStatus::BadRequest);
    // The same peer as in the game: only the base name is kept, and only the environment uploaded to serves it.
    const HttpResponse kept = upload(designer, "../../elsewhere/Table.json", "the sandbox table", "blimks-sandbox");
    EXPECT_TRUE(kept.Ok()) << kept.error << " " << kept.body;
    EXPECT_EQ(served("test"), "the sandbox table");
    // An environment without an upload of its own falls back to the shipped file.
    EXPECT_EQ(served("staging"), "the shipped table");
    EXPECT_EQ(served("prod"), "the shipped table");
    ASSERT_TRUE(upload(designer, "Table.json", "the staging table", "blimks-staging").Ok());
    ASSERT_TRUE(upload(designer, "Table.json", "the production table", std::nullopt).Ok());
    EXPECT_EQ(served("test"), "the sandbox table");
    EXPECT_EQ(served("staging"), "the staging table");
    EXPECT_EQ(served("prod"), "the production table");
    // The game downloads through the storage, whose folders are the same environments.
    for (const auto& [folder, expected] : {std::pair{"Production", "the production table"},
                                           {"Staging", "the staging table"},
                                           {"Sandbox", "the sandbox table"}}) {
        EXPECT_EQ(
            Send(HttpRequest::Get(Settings::GetString("services.storageUrl") + "objects/" + folder + "/Table.json"))
                .body,
            expected)
            << folder;
    }
    // Uploads are kept apart from the shipped file, which stays as the fallback.
    EXPECT_EQ(Files::Read(m_data / "content/files/Table.json"), "the shipped table");
}

TEST_F(ServicesProgramTest, ALocalPageIsOpenedAtAnAddressThatAnswers) {
    // The option is set before Restart so that the restarted engine runs with it.
    m_options.simulated = false;
    Restart();
    StandIns::WriteContent("pages/terms.html", "Be kind.");
    ASSERT_TRUE(Platform::OpenUrl(Settings::GetString("services.pagesUrl") + "terms"));
    const std::string url = Application::OpenedUrls().at(0);
    EXPECT_TRUE(url.starts_with("http://127.0.0.1:"));
    EXPECT_EQ(Platform::Http().SendBlocking(HttpRequest::Get(url)).body, "Be kind.");
}

} // namespace
} // namespace Vektal
