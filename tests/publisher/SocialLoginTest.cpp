#include "Blimks/Accounts/FacebookLoginFlowController.h"
#include "Blimks/Accounts/SocialConnect.h"
#include "BubbleShooterFramework/Network/NetworkServiceErrorHandler.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Node.h"
#include "engine/Storage/Files.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Strings.h"
#include "platform/Platform.h"
#include "platform/Social/StandInSocialNetwork.h"
#include "platform/StandIns/ServiceSwitch.h"
#include "platform/StandIns/StandInData.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/publisher/PublisherTest.h"

namespace Vektal {
namespace {

// The cast to a reference throws if the platform uses another network, so a wrong setup shows at
// once instead of through a null pointer.
StandInSocialNetwork& Network() {
    return dynamic_cast<StandInSocialNetwork&>(Platform::SocialNetwork());
}

// Starts the game and creates a flow whose results are collected in m_finished, one entry for each
// time it reports an end.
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
        // Emptied for each case, so that comparing with a one-element list proves the flow ended
        // exactly once, not just with the right result.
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

TEST_F(SocialLoginTest, ASignInOutlastsARestartUntilTheNetworkSignsOut) {
    Record().earnedFacebookIncent = true;
    Network().SetAnswer("ok");
    m_flow->StartFlow();
    RunSeconds(3);
    ASSERT_EQ(m_finished, std::vector<bool>{true});

    // The restart drops what is held in memory, so being signed in afterwards must come from what
    // the device kept.
    Restart();
    StartSdk();
    EXPECT_TRUE(Network().IsLoggedIn());
    EXPECT_EQ(Network().FacebookId(), StandInSocialNetwork::PlayerId);
    // The device keeps an opaque session, not what proves the sign-in.
    const auto kept = Files::Read(StandInData::Folder() / "Device.db");
    ASSERT_TRUE(kept.has_value());
    EXPECT_FALSE(Strings::Contains(*kept, "stand-in-social-token"));

    // Signing out has to remove the kept session too, or the restart would bring the player back
    // signed in.
    Network().LogOut();
    Restart();
    StartSdk();
    EXPECT_FALSE(Network().IsLoggedIn());
    EXPECT_EQ(Network().FacebookId(), "");

    // A disk that cannot keep the session still signs the player in, for this run only.
    bool answered = false;
    Network().Login({"public_profile"}, [&answered](const SocialLoginResult& result) { answered = result.success; });
    // The order matters: the login is requested first, then the next file operation is made to
    // fail, and only then is the answer delivered. That way the failure hits the writing of the
    // session.
    Files::FailOperation(1);
    Network().DeliverPending();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(Network().IsLoggedIn());
    EXPECT_EQ(Logged("cannot keep social.session"), 1);
    // Nothing was written, so the sign-in ends with this run.
    Restart();
    StartSdk();
    EXPECT_FALSE(Network().IsLoggedIn());
}

TEST_F(SocialLoginTest, APopupsSignInShowsTheSpinnerAndGivesThePopupBackInTimeWhenAServiceFails) {
    AllowError("Social login failed");
    AllowError("syncing player data failed");
    Record().earnedFacebookIncent = true;
    // A slow player store that never answers: the sync after the sign-in would hold the popup for good.
    Settings::Override("standIns.slowSeconds", "1000");
    struct Case {
        const char* answer;
        ServiceMode store;
        bool notice;
    };
    NewPopupService& popups = *NewPopupService::Instance();
    const Ref<ClosePopup> popup = popups.GetPopup<ClosePopup>("LeaderboardPopup");
    ASSERT_TRUE(popup);
    int notices = 0;
    NetworkServiceErrorHandler::ConnectionLostEvent.Add(m_owner, [&] { ++notices; });
    // The first two cases sign in but cannot sync, and the third fails at the network; each must
    // show one connection notice. Cancelling is the player's own choice and shows none.
    for (const Case& test : {Case{"ok", ServiceMode::Slow, true}, Case{"ok", ServiceMode::Down, true},
                             Case{"fail", ServiceMode::Ok, true}, Case{"cancel", ServiceMode::Ok, false}}) {
        const std::string name = std::string(test.answer) + "/" + std::to_string(static_cast<int>(test.store));
        ServiceSwitch::Set(Service::PlayerStore, test.store);
        // Opens the popup anew for each case and waits until it has settled, because its
        // interactable state is compared below.
        popups.CloseAllPopups();
        popups.OpenAndGoToFrontOfQueue(popup);
        ASSERT_TRUE(RunUntil([&] { return !popups.IsTransitioning(); }, 10)) << name;
        // Reset after the popup has opened, so that a notice raised on the way is not counted for
        // the sign-in.
        notices = 0;
        std::shared_ptr<FacebookLoginFlowController> flow;
        Network().SetAnswer(test.answer);
        // A sync is already under way when the sign-in begins, and the task is held for the rest
        // of the round. The flow has to end in time even so.
        const Task<SyncResult> ahead = BlimksSaveService::Instance()->SyncPlayerData();
        SignInFromPopup(*popup, flow, popup);
        RunSeconds(0.5);
        // A quick answer may have ended the flow within half a second. The spinner and the locked
        // popup are required only while it still runs.
        if (flow->IsActive()) {
            EXPECT_FALSE(popup->IsInteractable()) << name;
            EXPECT_TRUE(popups.LoadingIndicatorVisible()) << name;
        }
        // Waits two seconds past the sync limit, by which time even a store that does not answer
        // must have released the popup.
        RunSeconds(FacebookLoginFlowController::SyncTimeoutSeconds + 2);
        EXPECT_FALSE(flow->IsActive()) << name;
        EXPECT_TRUE(popup->IsInteractable()) << name;
        EXPECT_FALSE(popups.LoadingIndicatorVisible()) << name;
        EXPECT_EQ(notices, test.notice ? 1 : 0) << name;
    }
}

} // namespace
} // namespace Vektal
