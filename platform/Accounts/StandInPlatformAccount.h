#pragma once

#include "platform/Accounts/IPlatformAccount.h"
#include "platform/StandIns/StandInAnswers.h"

namespace Vektal {

/// One account for the profile, "stand-in.player". How the next login answers is chosen with `SetAnswer`: `ok`,
/// `fail`, `cancel` or `silent` (never answers). `Revoke` takes the game's access away, as the device's settings would.
/// A quick login finds the account once a login has succeeded. As the device's account service does, it keeps whether
/// the game is authorized, or was revoked, on the device outside the game's data, so that a restart finds it so.
class StandInPlatformAccount : public IPlatformAccount {
public:
    static constexpr const char* User = "stand-in.player";
    /// Where the device keeps the game's authorization (`StandInData::Recall`): "authorized" or "revoked".
    static constexpr const char* AuthorizationKey = "platform-account.authorization";

    /// Takes up what the device kept.
    StandInPlatformAccount();

    [[nodiscard]] bool IsSupported() const override { return true; }
    void Login(int options, LoginDone done) override;
    void QuickLogin(LoginDone done) override;
    void GetCredentialState(const std::string& user, StateDone done) override;
    void SetRevokedCallback(std::function<void(std::string)> revoked) override { m_revoked = std::move(revoked); }
    void DeliverPending() override { m_answers.DeliverPending(); }

    /// False for an unknown answer.
    bool SetAnswer(const std::string& answer) { return m_answers.SetAnswer(answer); }
    void Revoke();

private:
    PlatformCredential MakeCredential() const;

    StandInAnswers m_answers;
    bool m_authorized = false;
    bool m_everRevoked = false;
    std::function<void(std::string)> m_revoked;
};

} // namespace Vektal
