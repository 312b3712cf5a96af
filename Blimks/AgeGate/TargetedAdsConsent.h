#pragma once

#include "engine/Core/Component.h"

namespace Vektal {

/// Keeps the player's answer to the question about targeted ads. The buttons of a consent popup call it.
class TargetedAdsConsent : public Component {
public:
    static void Describe(Fields<TargetedAdsConsent>& fields);

    /// Whether the question has been answered, either way.
    [[nodiscard]] static bool IsAnswered();
    /// Only an adult's yes opts in, and only then does the advertising id leave the device.
    static void Answer(bool accepted);

    void Accept() { Answer(true); }
    void Decline() { Answer(false); }
};

} // namespace Vektal
