#pragma once

#include <string>

namespace Vektal {

/// What only the window can do for `Application` and `Device`. Without a window there is a host that just remembers.
class IHost {
public:
    virtual ~IHost() = default;

    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    /// Hands an address that was already checked to the user's browser or mail program.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// Such as "en_US" or "fr"; empty when not known.
    virtual std::string PreferredLocale() = 0;
};

} // namespace Vektal
