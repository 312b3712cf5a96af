#pragma once

#include "engine/Core/Singleton.h"
#include "platform/LiveOps/ILiveOps.h"

namespace Vektal::Halvex {

enum class IAMState { IDLE, CHECKING, DISPLAYED };

/// Lets a flow ask for an in-app message, and learn when the screen is free again. The live-ops service decides whether
/// there is one, and draws it. The component sits on the persistent "Halvex" node.
class IAM : public Component, public Singleton<IAM> {
public:
    /// With whether a message was shown.
    using DismissedCallback = std::function<void(bool)>;

    void Init();

    /// The callback comes in a later frame, with or without a message, unless another request takes its place first.
    /// Wrap one that captures its caller in `WhileAlive`.
    static void Request(const std::string& trigger, const LiveOpsPayload& payload = {},
                        DismissedCallback onDismissed = {}, std::string requestor = {});
    /// Ends the request in the next frame.
    static void Dismiss();
    /// For the message listener: a message now covers the game.
    static void MarkDisplayed();

    [[nodiscard]] static IAMState InAppMessageStatus();
    /// Of the latest request; may be empty.
    [[nodiscard]] static const std::string& LastRequestor();
    /// The placement for store events that a message leads to.
    [[nodiscard]] static std::string Placement() { return LastRequestor().empty() ? "Deeplink" : LastRequestor(); }
};

} // namespace Vektal::Halvex
