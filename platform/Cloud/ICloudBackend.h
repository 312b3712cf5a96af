#pragma once

#include "engine/Core/Task.h"
#include "platform/ServiceError.h"

namespace Vektal {

enum class DependencyStatus { Available, UnavailableOther };

/// The cloud backend that storage and cloud analytics belong to.
class ICloudBackend {
public:
    virtual ~ICloudBackend() = default;

    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    /// Gives the user's id, or fails with a ServiceError.
    virtual Task<std::string> SignInAnonymously() = 0;
};

} // namespace Vektal
