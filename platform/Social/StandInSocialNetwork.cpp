#include "platform/Social/StandInSocialNetwork.h"

#include "engine/Util/Json.h"
#include "engine/Util/JsonRecord.h"
#include "platform/StandIns/StandInData.h"

namespace Vektal {

void StandInSocialNetwork::Login(const std::vector<std::string>& /*permissions*/, LoginDone done) {
    if (m_answer == "silent") {
        return;
    }
    const std::string answer = m_answer;
    m_pending.push_back([this, answer, done = std::move(done)] {
        SocialLoginResult result;
        if (answer == "ok") {
            m_loggedIn = true;
            result.success = true;
            result.facebookId = PlayerId;
            result.accessToken = "stand-in-social-token";
        } else {
            result.cancelled = answer == "cancel";
            result.error = result.cancelled ? "Cancelled" : "The stand-in was told to fail";
        }
        done(result);
    });
}

void StandInSocialNetwork::LoadFriends(FriendsDone done) {
    m_pending.push_back([this, done = std::move(done)] {
        if (!m_loggedIn) {
            done(false, {});
        } else {
            done(true, SeededFriends());
        }
    });
}

std::vector<SocialFriend> StandInSocialNetwork::SeededFriends() {
    std::vector<SocialFriend> friends;
    const Json content = StandInData::Content().Joined("friends");
    for (const auto& [facebookId, player] : Member(content, "players").items()) {
        friends.push_back({facebookId, MemberOr(player, "name", "")});
    }
    return friends;
}

bool StandInSocialNetwork::SetAnswer(const std::string& answer) {
    if (answer != "ok" && answer != "fail" && answer != "cancel" && answer != "silent") {
        return false;
    }
    m_answer = answer;
    return true;
}

void StandInSocialNetwork::DeliverPending() {
    // An answer may ask for another; that one waits for the next frame.
    for (auto due = std::exchange(m_pending, {}); !due.empty(); due.pop_front()) {
        due.front()();
    }
}

} // namespace Vektal
