/*
 * Drives the Apple sign-in button against a test account whose answer is chosen beforehand, and
 * checks the button's state, the player's record and the file kept on disk. A click asks the
 * account, and its answer links the record, writes the file and ends in the finish event. A stored
 * file alone does not sign the player in: the account has to confirm it at the next start.
 */
#include "Blimks/Accounts/BlimksAppleSignInButton.h"
#include "engine/Core/Node.h"
#include "engine/Storage/Files.h"
#include "engine/Util/Json.h"
#include "engine/Util/Strings.h"
#include "platform/Accounts/StandInPlatformAccount.h"
#include "platform/Platform.h"
#include "publisher/Accounts/AppleSignInService.h"
#include "tests/publisher/PublisherTest.h"

namespace Vektal {
namespace {

StandInPlatformAccount& Account() {
    // The cast to a reference throws if the platform runs with another kind of account, so a wrong
    // setup stops the test here.
    return dynamic_cast<StandInPlatformAccount&>(Platform::PlatformAccount());
}

class AccountsTest : public PublisherTest {
protected:
    void SetUp() override {
        PublisherTest::SetUp();
        StartSdk();
        // The SDK has to be running first, because the button turns to the account service as it
        // starts.
        m_button = Node::Create("Account")->AddComponent<BlimksAppleSignInButton>();
        m_button->FinishEvent.Add(m_button,
                                  [this](bool success, const std::string&) { m_finished.push_back(success); });
        RunFrames(2);
    }
    void SignIn() {
        // The answer is set before the click, since the account gives it in reply to that request.
        Account().SetAnswer("ok");
        m_button->Clicked();
        RunSeconds(2);
    }

    BlimksAppleSignInButton* m_button = nullptr;
    std::vector<bool> m_finished;
};

TEST_F(AccountsTest, ALoginLinksTheRecordEndsOnceAndKeepsNoTokenOnDisk) {
    SignIn();
    EXPECT_EQ(m_finished, std::vector<bool>{true});
    EXPECT_EQ(m_button->State(), AppleSignInButtonState::Connected);
    EXPECT_EQ(Record().appleId, StandInPlatformAccount::User);
    const auto text = Files::Read(SignInWithApple::PersistedSignWithAppleDataPath());
    ASSERT_TRUE(text.has_value());
    // Neither the token's value nor its field may be in the file. The email is kept, which also
    // shows that the file was really written with content.
    EXPECT_FALSE(Strings::Contains(*text, "stand-in-token"));
    EXPECT_FALSE(Strings::Contains(*text, "identityToken"));
    EXPECT_EQ(Member(*ParseJson(*text), "email"), "player@blimks.invalid");
    // The account id alone fetches the cloud record: it never reaches the log.
    EXPECT_EQ(Logged(StandInPlatformAccount::User), 0);

    // Signed in, a click starts nothing.
    m_button->Clicked();
    RunSeconds(1);
    // Still one entry, so the second click has not ended another login.
    EXPECT_EQ(m_finished.size(), 1u);
}

TEST_F(AccountsTest, AFailedCancelledOrSilentLoginLeavesTheGameSignedOut) {
    AllowError("Credentials error");
    for (const char* answer : {"fail", "cancel"}) {
        Account().SetAnswer(answer);
        m_button->Clicked();
        RunSeconds(1);
        // back() on an empty vector is undefined, so the test has to stop here if the button never
        // reported an end.
        ASSERT_FALSE(m_finished.empty()) << answer;
        EXPECT_FALSE(m_finished.back()) << answer;
        EXPECT_EQ(m_button->State(), AppleSignInButtonState::NotConnected) << answer;
        EXPECT_FALSE(AppleSignInService::IsLoggedInToApple()) << answer;
    }
    Account().SetAnswer("silent");
    m_button->Clicked();
    // An account that does not answer leaves the button waiting: after five seconds it is still
    // connecting, and the record is not linked.
    RunSeconds(5);
    EXPECT_EQ(m_button->State(), AppleSignInButtonState::Connecting);
    EXPECT_TRUE(Record().appleId.empty());
}

TEST_F(AccountsTest, RevokingSignsOutAndKeepsTheProgress) {
    SignIn();
    // Earned after the sign-in, so that a revocation which put back an earlier record would show
    // in the coins.
    Record().AddCoins(300);
    const int coins = Record().GetCoins();
    Account().Revoke();
    RunFrames(3);
    EXPECT_FALSE(AppleSignInService::IsLoggedInToApple());
    EXPECT_EQ(m_button->State(), AppleSignInButtonState::NotConnected);
    EXPECT_EQ(Record().GetCoins(), coins);
}

TEST_F(AccountsTest, ASignInAndARevocationOutlastARestart) {
    SignIn();
    // The new button gets no listener for its finish event, so the tests after a restart go by the
    // service's state and not by m_finished.
    const auto restartWithTheButton = [this] {
        Restart();
        StartSdk();
        // The button confirms a stored credential with the account service as it starts.
        m_button = Node::Create("Account")->AddComponent<BlimksAppleSignInButton>();
        RunFrames(5);
    };
    restartWithTheButton();
    EXPECT_TRUE(AppleSignInService::IsLoggedInToApple());
    EXPECT_EQ(Record().appleId, StandInPlatformAccount::User);

    Account().Revoke();
    RunFrames(3);
    ASSERT_FALSE(AppleSignInService::IsLoggedInToApple());
    // The revocation has to be kept on disk as well, or the second start would sign the player in
    // again.
    restartWithTheButton();
    // Revoked, a quick login finds no account either.
    AllowError("Credentials error: No account");
    AppleSignInService::Get().Init(true);
    RunFrames(5);
    EXPECT_FALSE(AppleSignInService::IsLoggedInToApple());
}

TEST_F(AccountsTest, AStoredFileSyncsNothingUntilTheServiceConfirmsIt) {
    // A file left from another device or written by hand: the account service does not know it.
    SignInWithApple::WriteJson(SignInWithAppleData(std::string("someone.else")));
    // The login finds the file but the account does not confirm its user, so the id must not reach
    // the record, where it could link foreign progress.
    AppleSignInService::Get().Init(true);
    RunFrames(3);
    EXPECT_TRUE(Record().appleId.empty());
    EXPECT_FALSE(AppleSignInService::IsLoggedInToApple());

    // A file that does not parse counts as signed out, and stays.
    Files::CreateFolder(SignInWithApple::PersistedSignWithAppleDataFolder());
    Files::Write(SignInWithApple::PersistedSignWithAppleDataPath(), "{ not json");
    AllowError("Can't load parse json");
    EXPECT_FALSE(AppleSignInService::IsLoggedInToApple());
    EXPECT_TRUE(SignInWithApple::HasPersistedSignWithAppleData());
}

} // namespace
} // namespace Vektal
