#pragma once

#include "platform/Cloud/ICloudBackend.h"
#include "services/Backend/FbModule.h"

namespace Vektal {

struct FbLoginResult {
    bool IsSuccess = false;
    std::string ErrorMessage;
    std::string UserId;
};

class IAuth {
public:
    virtual ~IAuth() = default;

    /// Always answers; a failure is in the result.
    virtual Task<FbLoginResult> LoginWithDeviceId() = 0;
};

/// The anonymous sign-in to the cloud backend.
class FbAuth : public FbModule, public IAuth {
public:
    Task<FbLoginResult> LoginWithDeviceId() override;

    /// Has the backend check and repair what it needs on this device.
    Task<> FirebaseLogin();
    [[nodiscard]] DependencyStatus GetDependencyStatus() const { return m_dependencyStatus; }

private:
    DependencyStatus m_dependencyStatus = DependencyStatus::UnavailableOther;
};

} // namespace Vektal
