#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Task.h"
#include "platform/ServiceError.h"

namespace Vektal {

/// The way into the cloud game services: remote configuration, economy and leaderboards. Their tasks, like these, fail
/// with a ServiceError.
class IAuthentication {
public:
    virtual ~IAuthentication() = default;

    /// Comes before everything else. May be repeated.
    virtual Task<void> InitializeServices(std::string environment) = 0;

    /// The same player as last time, if the stored token is still there. A failure also raises `SignInFailedEvent`.
    virtual Task<void> SignInAnonymously() = 0;
    virtual bool IsSignedIn() const = 0;
    /// Empty until signed in.
    virtual std::string PlayerId() const = 0;
    virtual void ClearSessionToken() = 0;

    Event<ServiceError> SignInFailedEvent;
};

} // namespace Vektal
