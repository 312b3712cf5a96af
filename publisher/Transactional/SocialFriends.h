#pragma once

#include "engine/Core/Task.h"
#include "platform/Social/ISocialNetwork.h"

#include <vector>

namespace Vektal {

/// The signed-in player's friends on the social network; empty when signed out or when the network fails. It pumps
/// the network's answers each frame until the list has come.
Task<std::vector<SocialFriend>> LoadSocialFriends();

} // namespace Vektal
