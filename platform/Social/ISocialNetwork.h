#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Vektal {

/// A friend of the signed-in player on the social network. `facebookId` finds their saved record in the cloud player
/// store.
struct SocialFriend {
    std::string facebookId;
    std::string name;
};

struct SocialLoginResult {
    bool success = false;
    bool cancelled = false;
    std::string error;
    /// The player's id on the network; set on success only.
    std::string facebookId;
    /// Proves the sign-in to the network. Never stored or logged.
    std::string accessToken;
};

/// The social network's sign-in and friend list. Every answer comes from `DeliverPending`, which its user calls each
/// frame; a sign-in may also never answer. A sign-in holds until `LogOut`, over restarts too, as the network's own SDK
/// keeps its session on the device.
class ISocialNetwork {
public:
    using LoginDone = std::function<void(const SocialLoginResult&)>;
    using FriendsDone = std::function<void(bool ok, std::vector<SocialFriend>)>;

    virtual ~ISocialNetwork() = default;

    [[nodiscard]] virtual bool IsLoggedIn() const = 0;
    /// Empty while signed out.
    [[nodiscard]] virtual std::string FacebookId() const = 0;
    [[nodiscard]] virtual std::string PlayerName() const = 0;
    virtual void Login(const std::vector<std::string>& permissions, LoginDone done) = 0;
    virtual void LogOut() = 0;
    /// The signed-in player's friends who play the game; fails while signed out.
    virtual void LoadFriends(FriendsDone done) = 0;
    virtual void DeliverPending() = 0;
};

} // namespace Vektal
