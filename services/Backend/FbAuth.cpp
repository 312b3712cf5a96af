#include "services/Backend/FbAuth.h"

#include "platform/Platform.h"

namespace Vektal {

Task<FbLoginResult> FbAuth::LoginWithDeviceId() {
    try {
        co_return FbLoginResult{.IsSuccess = true, .UserId = co_await Platform::CloudBackend().SignInAnonymously()};
    } catch (const TaskCancelled&) {
        co_return FbLoginResult{.ErrorMessage = "SignInAnonymouslyAsync was canceled."};
    } catch (const ServiceError& error) {
        co_return FbLoginResult{.ErrorMessage = error.what()};
    }
}

Task<> FbAuth::FirebaseLogin() {
    m_dependencyStatus = co_await Platform::CloudBackend().CheckAndFixDependencies();
}

} // namespace Vektal
