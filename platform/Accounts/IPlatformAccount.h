#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vektal {

/// What the device's account service says of a user it once signed in.
enum class CredentialState { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };

struct PlatformFullName {
    std::optional<std::string> namePrefix, givenName, middleName, familyName, nameSuffix, nickname;
};

/// A signed-in account. `identityToken` proves it to the account service, and is never stored or logged.
struct PlatformCredential {
    std::string user;
    std::string identityToken;
    std::string authorizationCode;
    std::optional<std::string> state;
    std::vector<std::string> authorizedScopes;
    std::optional<std::string> email;
    std::optional<PlatformFullName> fullName;
    /// A quick login may give a saved password's user alone.
    bool isPasswordCredential = false;
};

struct PlatformAccountError {
    std::string description;
    std::string failureReason;
    bool cancelled = false;
};

/// The device's own account sign-in. Every answer comes from `DeliverPending`, which its user calls each frame.
class IPlatformAccount {
public:
    using LoginDone = std::function<void(std::optional<PlatformCredential>, std::optional<PlatformAccountError>)>;
    using StateDone = std::function<void(std::optional<CredentialState>, std::optional<PlatformAccountError>)>;

    static constexpr int FullNameOption = 1;
    static constexpr int EmailOption = 2;

    virtual ~IPlatformAccount() = default;

    [[nodiscard]] virtual bool IsSupported() const = 0;
    virtual void Login(int options, LoginDone done) = 0;
    /// Without asking the player: the account that the device already knows, if any.
    virtual void QuickLogin(LoginDone done) = 0;
    virtual void GetCredentialState(const std::string& user, StateDone done) = 0;
    /// Called when the player takes the game's access away in the device's settings, with a message.
    virtual void SetRevokedCallback(std::function<void(std::string)> revoked) = 0;
    virtual void DeliverPending() = 0;
};

} // namespace Vektal
