#include "platform/Accounts/StandInPlatformAccount.h"

namespace Vektal {

PlatformCredential StandInPlatformAccount::MakeCredential() const {
    return {.user = User,
            .identityToken = "stand-in-token",
            .authorizationCode = "stand-in-code",
            .authorizedScopes = {"name", "email"},
            .email = "player@blimks.invalid",
            .fullName = PlatformFullName{.givenName = "Blimks", .familyName = "Player"}};
}

void StandInPlatformAccount::Login(int /*options*/, LoginDone done) {
    if (m_answer == "silent") {
        return;
    }
    const std::string answer = m_answer;
    m_pending.push_back([this, answer, done = std::move(done)] {
        if (answer == "ok") {
            m_authorized = true;
            done(MakeCredential(), std::nullopt);
        } else {
            done(std::nullopt, PlatformAccountError{.description = answer == "cancel" ? "Cancelled" : "Failed",
                                                    .failureReason = "The stand-in was told to",
                                                    .cancelled = answer == "cancel"});
        }
    });
}

void StandInPlatformAccount::QuickLogin(LoginDone done) {
    m_pending.push_back([this, done = std::move(done)] {
        if (m_authorized) {
            done(MakeCredential(), std::nullopt);
        } else {
            done(std::nullopt, PlatformAccountError{.description = "No account", .failureReason = "None is signed in"});
        }
    });
}

void StandInPlatformAccount::GetCredentialState(const std::string& user, StateDone done) {
    m_pending.push_back([this, user, done = std::move(done)] {
        if (user != User) {
            done(CredentialState::NotFound, std::nullopt);
        } else {
            done(m_authorized    ? CredentialState::Authorized
                 : m_everRevoked ? CredentialState::Revoked
                                 : CredentialState::NotFound,
                 std::nullopt);
        }
    });
}

bool StandInPlatformAccount::SetAnswer(const std::string& answer) {
    if (answer != "ok" && answer != "fail" && answer != "cancel" && answer != "silent") {
        return false;
    }
    m_answer = answer;
    return true;
}

void StandInPlatformAccount::Revoke() {
    m_authorized = false;
    m_everRevoked = true;
    m_pending.push_back([this] {
        if (m_revoked) {
            m_revoked("Revoked in the device's settings");
        }
    });
}

void StandInPlatformAccount::DeliverPending() {
    // An answer may ask for another; that one waits for the next frame.
    for (auto due = std::exchange(m_pending, {}); !due.empty(); due.pop_front()) {
        due.front()();
    }
}

} // namespace Vektal
