#include "publisher/Transactional/SocialFriends.h"

#include "engine/Core/Waits.h"
#include "platform/Platform.h"

#include <memory>
#include <optional>

namespace Vektal {

Task<std::vector<SocialFriend>> LoadSocialFriends() {
    ISocialNetwork& social = Platform::SocialNetwork();
    // Shared, since the answer may come after the asker has gone.
    const auto friends = std::make_shared<std::optional<std::vector<SocialFriend>>>();
    social.LoadFriends([friends](bool ok, std::vector<SocialFriend> list) {
        *friends = ok ? std::move(list) : std::vector<SocialFriend>{};
    });
    while (!*friends) {
        social.DeliverPending();
        co_await NextFrame();
    }
    co_return std::move(**friends);
}

} // namespace Vektal
