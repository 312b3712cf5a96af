#pragma once

#include "engine/Core/Singleton.h"

namespace Vektal {

/// Follows a link whose query names one of two scenes; any other is only noted. There is one, kept across scenes.
class DeepLinks : public Component, public Singleton<DeepLinks> {
public:
    void Awake() override;

    /// The last link, or "[none]".
    [[nodiscard]] const std::string& DeeplinkUrl() const { return m_deeplinkUrl; }

private:
    void OnDeepLinkActivated(const std::string& url);

    std::string m_deeplinkUrl = "[none]";
};

} // namespace Vektal
