// blimks-services: the local services over HTTP, so that several copies of the game can share them.
#include "engine/Core/Engine.h"
#include "engine/Core/Registry.h"
#include "engine/Storage/ProfileLock.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Strings.h"
#include "platform/Http/HttpServer.h"
#include "platform/Peers/LocalServer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <condition_variable>
#include <csignal>
#include <mutex>

namespace Vektal {
namespace {

constexpr int DefaultPort = 8642;
constexpr int LastPort = 65535;

struct Options {
    std::string host{HttpServer::Loopback};
    int port = DefaultPort;
    std::filesystem::path data;
    std::vector<std::string> modes;
};

/// The peers, made safe for the server's threads, and as badly behaved as the modes ask.
class SharedPeers {
public:
    explicit SharedPeers(const std::filesystem::path& dataFolder) : m_peers(dataFolder) {}

    HttpResponse Handle(const HttpRequest& request) {
        switch (m_modes.Of(LocalServer::ServiceOf(request))) {
        case ServiceMode::Down:
            return HttpResponse::Answer(HttpStatus::Unavailable, "");
        case ServiceMode::Garbage:
            return LocalServer::Garbage();
        case ServiceMode::Slow:
            if (Stopped()) {
                return HttpResponse::Answer(HttpStatus::Unavailable, "");
            }
            break;
        case ServiceMode::Ok:
            break;
        }
        const std::scoped_lock lock(m_turn);
        return m_peers.Handle(request);
    }

    /// Ends the waits of slow services, so that the server can stop.
    void Stop() {
        {
            const std::scoped_lock lock(m_stopping);
            m_stopped = true;
        }
        m_stop.notify_all();
    }

private:
    /// Whether the server stopped while this request took its time.
    bool Stopped() {
        std::unique_lock lock(m_stopping);
        return m_stop.wait_for(lock, m_slowness, [this] { return m_stopped; });
    }

    const ServiceModes m_modes = ServiceModes::FromSettings(ServiceModes::OnJunk::Throw);
    const std::chrono::duration<float> m_slowness{Settings::GetSeconds("standIns.slowSeconds")};
    std::mutex m_stopping;
    std::condition_variable m_stop;
    bool m_stopped = false;
    std::mutex m_turn;
    LocalServer m_peers;
};

EngineOptions ToEngineOptions(const Options& options) {
    EngineOptions engine;
    engine.UseProfile({});
    if (options.data.empty()) {
        engine.dataFolder /= "SharedServices";
    } else {
        engine.dataFolder = engine.configFolder = options.data;
    }
    engine.logFolder = engine.dataFolder / "logs";
    engine.settings["standIns.modes"] = Strings::Join(options.modes, ",");
    return engine;
}

void Serve(const Options& options) {
    // Blocked before any thread starts, so that they all leave these signals to the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const EngineOptions engineOptions = ToEngineOptions(options);
    const ProfileLock lock(engineOptions.dataFolder);
    // Never stepped: it gives the peers their settings, clock and log.
    const Registry noFeatures;
    const Engine engine(noFeatures, engineOptions);
    SharedPeers peers(engineOptions.dataFolder);
    const HttpServer server(options.host, options.port, LocalServer::LargestBody,
                            [&peers](const HttpRequest& request) { return peers.Handle(request); });

    fmt::print("Listening on {}\n", server.Url());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    peers.Stop();
}

} // namespace
} // namespace Vektal

int main(int argc, char** argv) {
    Vektal::Options options;
    CLI::App app(
        "The local services of Blimks over HTTP. Start the game with --services and the address printed here.");
    app.add_option("--port", options.port, "0 takes any free one")
        ->check(CLI::Range(0, Vektal::LastPort))
        ->capture_default_str();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--data", options.data, "The folder for its data, its log and its settings.yaml");
    app.add_option("--mode", options.modes, "NAME=ok|down|slow|garbage, for one service or \"network\"");
    CLI11_PARSE(app, argc, argv);
    try {
        Vektal::Serve(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
