/*
 * Plays the part of the device's account sign-in with one fixed user and a remembered state of
 * authorization. `Login` and `Revoke` change that state and store it, so it carries over to the
 * next run, while `QuickLogin` and `GetCredentialState` read it. Results go through `m_answers` to
 * the callbacks instead of being returned.
 */
#include "platform/Accounts/StandInPlatformAccount.h"

#include "platform/StandIns/StandInData.h"

namespace Vektal {

// A stored value other than these two words leaves both flags false, which reads as an account
// that was never signed in.
StandInPlatformAccount::StandInPlatformAccount() {
    const auto kept = StandInData::Recall(AuthorizationKey);
    m_authorized = kept == "authorized";
    m_everRevoked = kept == "revoked";
}

// The named initialisers must follow the order in which the struct declares its members. `state`
// is left out and stays empty.
PlatformCredential StandInPlatformAccount::MakeCredential() const {
    return {.user = User,
            .identityToken = "stand-in-token",
            .authorizationCode = "stand-in-code",
            .authorizedScopes = {"name", "email"},
            .email = "player@blimks.invalid",
            .fullName = PlatformFullName{.givenName = "Blimks", .familyName = "Player"}};
}

// The options are ignored, so the name and email are given whether or not they were asked for.
void StandInPlatformAccount::Login(int /*options*/, LoginDone done) {
    m_answers.Reply([this, done = std::move(done)](const std::string& answer) {
        if (answer == "ok") {
            m_authorized = true;
            StandInData::Keep(AuthorizationKey, "authorized");
            done(MakeCredential(), std::nullopt);
        } else {
            // An answer of "cancel" sets `cancelled`; one that is neither "ok" nor "cancel" is
            // reported as a failure.
            done(std::nullopt, PlatformAccountError{.description = answer == "cancel" ? "Cancelled" : "Failed",
                                                    .failureReason = "The stand-in was told to",
                                                    .cancelled = answer == "cancel"});
        }
    });
}

void StandInPlatformAccount::QuickLogin(LoginDone done) {
    // `m_authorized` is read when the answer is delivered, so a change made after the request
    // still counts.
    m_answers.Later([this, done = std::move(done)] {
        if (m_authorized) {
            done(MakeCredential(), std::nullopt);
        } else {
            done(std::nullopt, PlatformAccountError{.description = "No account", .failureReason = "None is signed in"});
        }
    });
}

void StandInPlatformAccount::GetCredentialState(const std::string& user, StateDone done) {
    m_answers.Later([this, user, done = std::move(done)] {
        if (user != User) {
            done(CredentialState::NotFound, std::nullopt);
        } else {
            // Authorization is tested first because a login after a revocation leaves
            // `m_everRevoked` set; in the other order, that user would still be reported as
            // revoked.
            done(m_authorized    ? CredentialState::Authorized
                 : m_everRevoked ? CredentialState::Revoked
                                 : CredentialState::NotFound,
                 std::nullopt);
        }
    });
}

void StandInPlatformAccount::Revoke() {
    m_authorized = false;
    m_everRevoked = true;
    StandInData::Keep(AuthorizationKey, "revoked");
    // The flags have already changed when the callback runs, so a state asked for from inside it
    // is the new one. The callback is looked up at delivery and may be unset.
    m_answers.Later([this] {
        if (m_revoked) {
            m_revoked("Revoked in the device's settings");
        }
    });
}

} // namespace Vektal
