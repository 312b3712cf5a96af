#pragma once

#include "platform/Social/ISocialNetwork.h"
#include "platform/StandIns/StandInAnswers.h"

namespace Vektal {

/// One player, `fb-stand-in-player`, whose friends are those of the content's "friends" / "players" (the cloud player
/// store holds their records), or none once `SetFriendless` says so. How the next sign-in answers is chosen with
/// `SetAnswer`: `ok`, `fail`, `cancel` or `silent` (never answers). As the network's own app does, it keeps a sign-in
/// on the device, outside the game's data, until `LogOut`: a restart finds the player signed in. What it keeps is an
/// opaque session id, never the token.
class StandInSocialNetwork : public ISocialNetwork {
public:
    static constexpr const char* PlayerId = "fb-stand-in-player";
    /// Where the device keeps the session (`StandInData::Recall`).
    static constexpr const char* SessionKey = "social.session";

    /// Takes up the session that the device kept, if any.
    StandInSocialNetwork();

    [[nodiscard]] bool IsLoggedIn() const override { return m_loggedIn; }
    [[nodiscard]] std::string FacebookId() const override { return m_loggedIn ? PlayerId : ""; }
    [[nodiscard]] std::string PlayerName() const override { return m_loggedIn ? "Blimks Player" : ""; }
    void Login(const std::vector<std::string>& permissions, LoginDone done) override;
    void LogOut() override;
    void LoadFriends(FriendsDone done) override;
    void DeliverPending() override { m_answers.DeliverPending(); }

    /// False for an unknown answer.
    bool SetAnswer(const std::string& answer) { return m_answers.SetAnswer(answer); }
    /// The player has no friends on the network from now on, for the run.
    void SetFriendless() { m_friendless = true; }
    /// The seeded friends, as the content lists them; what `LoadFriends` gives once signed in.
    static std::vector<SocialFriend> SeededFriends();

private:
    StandInAnswers m_answers;
    bool m_loggedIn = false;
    bool m_friendless = false;
};

} // namespace Vektal
