#include "Blimks/Accounts/FacebookLoginFlowController.h"
#include "engine/Core/Node.h"
#include "platform/Platform.h"
#include "platform/Social/StandInSocialNetwork.h"
#include "tests/publisher/PublisherTest.h"

namespace Vektal {
namespace {

StandInSocialNetwork& Network() {
    return dynamic_cast<StandInSocialNetwork&>(Platform::SocialNetwork());
}

class SocialLoginTest : public PublisherTest {
protected:
    void SetUp() override {
        PublisherTest::SetUp();
        StartSdk();
        m_owner = Node::Create("Owner");
        m_flow = FacebookLoginFlowController::Create();
        // What a caller reads in its handler is what it gets: record it there.
        m_flow->FinishEvent.Add(m_owner, [this](FacebookLoginFlowController* flow) {
            m_finished.push_back(flow->IsFacebookLoginSuccessful());
        });
        RunFrames(2);
    }

    Node* m_owner = nullptr;
    std::shared_ptr<FacebookLoginFlowController> m_flow;
    std::vector<bool> m_finished;
};

TEST_F(SocialLoginTest, EverySignInEndsOnceWhateverTheNetworkAnswers) {
    AllowError("Social login failed");
    struct Case {
        const char* answer;
        double seconds;
        bool success;
    };
    // A sign-in that never answers ends as failed once its time is up, so that no caller waits for ever.
    for (const Case& test : {Case{"fail", 1, false}, Case{"cancel", 1, false},
                             Case{"silent", FacebookLoginFlowController::LoginTimeoutSeconds + 2, false}}) {
        m_finished.clear();
        Network().SetAnswer(test.answer);
        m_flow->StartFlow();
        RunSeconds(test.seconds);
        EXPECT_EQ(m_finished, std::vector<bool>{test.success}) << test.answer;
        EXPECT_FALSE(m_flow->IsActive()) << test.answer;
        EXPECT_TRUE(Record().facebookId.empty()) << test.answer;
    }
}

TEST_F(SocialLoginTest, ASignInLinksTheRecordAndReportsSuccessToItsCaller) {
    Record().earnedFacebookIncent = true; // No reward popup to wait for: the flow ends right after the sync.
    Network().SetAnswer("ok");
    m_flow->StartFlow();
    m_flow->StartFlow(); // A second start while one runs changes nothing.
    RunSeconds(3);
    EXPECT_EQ(m_finished, std::vector<bool>{true});
    EXPECT_EQ(Record().facebookId, StandInSocialNetwork::PlayerId);
    EXPECT_FALSE(m_flow->IsActive());
}

} // namespace
} // namespace Vektal
