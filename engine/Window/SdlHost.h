#pragma once

#include "engine/System/IHost.h"

namespace Vektal {

/// The desktop's clipboard, browser and locale. It needs the window to be open.
class SdlHost final : public IHost {
public:
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    bool OpenUrl(const std::string& url) override;
    std::string PreferredLocale() override;
};

} // namespace Vektal
