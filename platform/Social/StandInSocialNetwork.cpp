/*
 * Simulates the social network's sign-in and friend list from local data. Login and LoadFriends
 * hand their callbacks to m_answers, and the session is kept through StandInData.
 */
#include "platform/Social/StandInSocialNetwork.h"

#include "engine/Util/Guid.h"
#include "engine/Util/Json.h"
#include "engine/Util/JsonRecord.h"
#include "platform/StandIns/StandInData.h"

namespace Vektal {

// Only the presence of a kept session counts, not its content, so LogOut has to clear the entry as
// well as the flag.
StandInSocialNetwork::StandInSocialNetwork() : m_loggedIn(StandInData::Recall(SessionKey).has_value()) {}

void StandInSocialNetwork::LogOut() {
    m_loggedIn = false;
    StandInData::Keep(SessionKey, std::nullopt);
}

void StandInSocialNetwork::Login(const std::vector<std::string>& /*permissions*/, LoginDone done) {
    m_answers.Reply([this, done = std::move(done)](const std::string& answer) {
        SocialLoginResult result;
        if (answer == "ok") {
            m_loggedIn = true;
            // A disk that cannot keep it leaves the sign-in to this run.
            StandInData::Keep(SessionKey, Guid::New());
            result.success = true;
            result.facebookId = PlayerId;
            result.accessToken = "stand-in-social-token";
        } else {
            // Any answer other than "ok" and "cancel" is reported as a failure, with cancelled
            // left false.
            result.cancelled = answer == "cancel";
            result.error = result.cancelled ? "Cancelled" : "The stand-in was told to fail";
        }
        done(result);
    });
}

void StandInSocialNetwork::LoadFriends(FriendsDone done) {
    m_answers.Later([this, done = std::move(done)] {
        // Checked when the answer is delivered, not when it is asked for, so a LogOut in between
        // makes it fail.
        if (!m_loggedIn) {
            done(false, {});
        } else {
            done(true, m_friendless ? std::vector<SocialFriend>{} : SeededFriends());
        }
    });
}

std::vector<SocialFriend> StandInSocialNetwork::SeededFriends() {
    std::vector<SocialFriend> friends;
    const Json content = StandInData::Content().Joined("friends");
    // The keys of "players" are the ids; a player without a name is listed with an empty one.
    for (const auto& [facebookId, player] : Member(content, "players").items()) {
        friends.push_back({facebookId, MemberOr(player, "name", "")});
    }
    return friends;
}

} // namespace Vektal
