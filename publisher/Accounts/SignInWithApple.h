#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "platform/Accounts/IPlatformAccount.h"

#include <filesystem>

namespace Vektal {

/// The last credential of the device's account sign-in, as it is kept on disk. The token and the code that prove it
/// live only in memory.
struct SignInWithAppleData {
    SignInWithAppleData() = default;
    explicit SignInWithAppleData(std::string userId) : user(std::move(userId)) {}
    explicit SignInWithAppleData(const PlatformCredential& credential);

    std::optional<std::string> user;
    std::optional<std::string> identityToken;
    std::optional<std::string> authorizationCode;
    std::optional<std::string> state;
    std::optional<std::vector<std::string>> authorizedScopes;
    std::optional<std::string> email;
    std::optional<std::string> namePrefix, givenName, middleName, familyName, nameSuffix, nickname;
};

/// The device's account sign-in, and the file that remembers its last credential. A component too: once initialised,
/// it lets the account service deliver its answers each frame.
class SignInWithApple : public Component {
public:
    static std::filesystem::path PersistedSignWithAppleDataFolder();
    static std::filesystem::path PersistedSignWithAppleDataPath();
    [[nodiscard]] static bool HasPersistedSignWithAppleData();
    /// None without a file, or with one that does not parse (which is logged, and left on disk).
    static std::optional<SignInWithAppleData> LoadPersistentLocalDataFromJSON();
    static std::optional<SignInWithAppleData> SignInData();
    [[nodiscard]] static bool IsPlatformSupported();

    /// Once only; later calls do nothing, not even call `onInitComplete`.
    static void Init(const std::function<void()>& onInitComplete = {});
    [[nodiscard]] static bool Initilized();
    static void RevokeCredentials(const std::string& message);
    static void GetCredentialState(std::function<void(CredentialState)> onSuccess,
                                   std::function<void(PlatformAccountError)> onError,
                                   std::function<void()> onNeverLoggedIn);
    static void LoginWithAppleID(int options, std::function<void(PlatformCredential)> onSuccess,
                                 std::function<void(PlatformAccountError)> onError);
    static void QuickLoginWithAppleID(std::function<void(PlatformCredential)> onSuccess,
                                      std::function<void(PlatformAccountError)> onError);
    static void WriteJson(const SignInWithAppleData& record);

    static Event<std::string>& OnCredentialsRevoked();

    void Update() override;
};

} // namespace Vektal
