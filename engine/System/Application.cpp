/*
 * Keeps what the program knows of its surroundings in one state per run, with defaults that work
 * without a window. Version, identifier and launch link are read from the settings instead. Calls
 * that need the desktop go to the current host, which SetHost replaces; OpenUrl checks and records
 * an address before the host sees it.
 */
#include "engine/System/Application.h"

#include "engine/Core/Log.h"
#include "engine/Core/PerRun.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Strings.h"

#include <algorithm>
#include <array>

namespace Vektal {
namespace {

class WindowlessHost : public IHost {
public:
    std::string ClipboardText() override { return m_clipboard; }
    void SetClipboardText(const std::string& text) override { m_clipboard = text; }
    bool OpenUrl(const std::string&) override { return true; }
    std::string PreferredLocale() override { return {}; }

private:
    std::string m_clipboard;
};

struct State {
    std::unique_ptr<IHost> host = std::make_unique<WindowlessHost>();
    RuntimePlatform platform = RuntimePlatform::Android;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedUrls;
    int targetFrameRate = 60;
};
PerRun<State> s_state;

bool IsSafeToOpen(std::string_view url) {
    constexpr std::array<std::string_view, 3> Schemes{"http://", "https://", "mailto:"};
    const auto isScheme = [url](std::string_view scheme) {
        // For an address shorter than the scheme, substr gives what there is and the comparison
        // fails.
        return Strings::EqualsIgnoreCase(url.substr(0, scheme.size()), scheme);
    };
    // Control characters such as line breaks are refused anywhere in the address. The parameter is
    // unsigned because bytes of UTF-8 text from 0x80 up would be negative as a signed char and
    // count as below a space.
    return std::ranges::any_of(Schemes, isScheme) && std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

} // namespace

std::string Application::Version() {
    return Settings::GetString("application.version");
}

int Application::TargetFrameRate() {
    return s_state->targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1, so the rate can be divided by.
    s_state->targetFrameRate = std::max(1, framesPerSecond);
}

std::string Application::AbsoluteUrl() {
    return Settings::GetString("application.launchUrl");
}

std::string Application::Identifier() {
    return Settings::GetString("application.identifier");
}

RuntimePlatform Application::Platform() {
    return s_state->platform;
}

void Application::SetPlatform(RuntimePlatform platform) {
    s_state->platform = platform;
}

NetworkReachability Application::InternetReachability() {
    return s_state->reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    s_state->reachability = reachability;
}

bool Application::OpenUrl(std::string_view url) {
    if (!IsSafeToOpen(url)) {
        Log::Warning("Refused to open \"{}\"", Strings::EscapeUrl(url));
        return false;
    }
    // The address is recorded first and the host gets the recorded text, so OpenedUrls lists it
    // even if the host returns false. "mailto:a?subject=b c" is passed on with "b%20c".
    return Host().OpenUrl(s_state->openedUrls.emplace_back(Strings::Replace(url, " ", "%20")));
}

const std::vector<std::string>& Application::OpenedUrls() {
    return s_state->openedUrls;
}

IHost& Application::Host() {
    return *s_state->host;
}

void Application::SetHost(std::unique_ptr<IHost> host) {
    // The previous host is destroyed here, so a reference from Host() must not be kept across this
    // call. The new one must not be null, since Host() dereferences it.
    s_state->host = std::move(host);
}

} // namespace Vektal
