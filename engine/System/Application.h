#pragma once

#include "engine/Core/Enum.h"
#include "engine/Core/Event.h"
#include "engine/System/IHost.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Vektal {

enum class RuntimePlatform { Android, IPhonePlayer, Editor, OSXPlayer, WindowsPlayer, WebGLPlayer };
DESCRIBE_ENUM(RuntimePlatform, Android, IPhonePlayer, Editor, OSXPlayer, WindowsPlayer, WebGLPlayer);

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// The running program and its ways out to the desktop. Whatever is set here holds for one run.
class Application {
public:
    /// The setting "application.version".
    static std::string Version();
    /// The setting "application.identifier".
    static std::string Identifier();

    /// Android unless set otherwise, whatever the game really runs on: content is published under that name.
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);

    /// Whether the game's services can be reached, which need not involve the machine's network.
    static NetworkReachability InternetReachability();
    static bool IsOnline() { return InternetReachability() != NetworkReachability::NotReachable; }
    static void SetInternetReachability(NetworkReachability reachability);

    /// Opens an http, https or mailto address. Anything else is refused with a warning.
    static bool OpenUrl(std::string_view url);
    /// The addresses opened in this run.
    static const std::vector<std::string>& OpenedUrls();

    /// The link that the game was opened with, from the setting "application.launchUrl"; usually empty.
    static std::string AbsoluteUrl();
    /// For a host to raise when a link reaches the running game.
    static inline Event<std::string> DeepLinkActivatedEvent;

    static std::string ClipboardText() { return Host().ClipboardText(); }
    static void SetClipboardText(const std::string& text) { Host().SetClipboardText(text); }

    /// The window comes as near to it as its display's refresh rate allows. 60 unless set.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static IHost& Host();
    static void SetHost(std::unique_ptr<IHost> host);
};

} // namespace Vektal
