/*
 * Runs in-app messages from the trigger to the answer: a request looks for a campaign, the message
 * is shown or taken in unseen, and the callback reports back. IAM keeps one shared status, so a
 * shown message has to be pressed or dismissed before the next case. Other tests check messages
 * that only carry data and what the listeners do with single actions.
 */
#include "publisher/Messages/IAM.h"
#include "publisher/Messages/LiveOpsListeners.h"
#include "services/Constants/GameConstants.h"
#include "tests/publisher/PublisherTest.h"

namespace Vektal::Halvex {
namespace {

class MessagesTest : public PublisherTest {
protected:
    // Answers come with time and not within the request, hence the half second. While a message is
    // on screen its answer is still open and m_answers does not grow.
    void Request(const std::string& trigger, const LiveOpsPayload& payload = {}) {
        IAM::Request(trigger, payload, [this](bool shown) { m_answers.push_back(shown); });
        RunSeconds(0.5);
    }
    /// Whether a message with that action on its button comes to be seen.
    bool IsSeen(const std::string& action) {
        const Json button{{"label", "OK"}, {"type", "Custom"}, {"action", action}};
        // The number of answers so far goes into the campaign's name, test0 and then test1, so
        // each call brings a new campaign.
        StandIns::SetCampaigns(fmt::format(R"({{"test{}": {{"trigger": "test", "pages": [{{"buttons": [{}]}}]}}}})",
                                           m_answers.size(), ToJsonText(button)));
        RunSeconds(0.5);
        Request("test");
        const bool isSeen = StandIns::IsShowing("InAppMessage");
        if (isSeen) {
            // The press closes the message, which lets its request answer and frees IAM for the
            // next one.
            StandIns::Press("InAppMessage", 0);
            RunSeconds(0.5);
        }
        return isSeen;
    }

    std::vector<bool> m_answers;
};

TEST_F(MessagesTest, ACampaignShowsOnItsTriggerAndTheCallbackAlwaysComes) {
    Launch();
    // The same request is repeated after the age gate and then shows its message, so here it is
    // the open gate that keeps it back.
    Request("iam.game.levelWin", {{"levelNumber", "25"}});
    AnswerAgeGate();
    Request("iam.game.levelWin", {{"levelNumber", "24"}});
    EXPECT_EQ(m_answers, (std::vector{false, false}));

    Request("iam.game.levelWin", {{"levelNumber", "25"}});
    EXPECT_EQ(IAM::InAppMessageStatus(), IAMState::DISPLAYED);
    EXPECT_EQ(m_answers.size(), 2U);
    StandIns::Press("InAppMessage", 0);
    RunSeconds(0.5);
    EXPECT_EQ(m_answers, (std::vector{false, false, true}));
    EXPECT_EQ(IAM::InAppMessageStatus(), IAMState::IDLE);
}

TEST_F(MessagesTest, ACallbackMayMakeTheNextRequest) {
    StartSdk();
    IAM::Request("first", {}, [this](bool /*shown*/) {
        // Only the inner request records an answer, so the single entry shows that it was accepted
        // from within the outer callback.
        IAM::Request("second", {}, [this](bool shown) { m_answers.push_back(shown); });
    });
    RunSeconds(0.5);
    EXPECT_EQ(m_answers.size(), 1U);
}

TEST_F(MessagesTest, MessagesThatOnlyCarryDataAreTakenInUnseen) {
    StartSdk();
    // A copy, since the message changes the live table. The keys it leaves out must keep their
    // values.
    const ShortStoreLayout before = GameConstants::Tables().StoreItemLayout;
    EXPECT_FALSE(IsSeen(R"(storeItemConfig-{"LONG_COIN_PRIORITY": "a,b"})"));
    EXPECT_EQ(GameConstants::Tables().StoreItemLayout.longCoinIds, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(GameConstants::Tables().StoreItemLayout.shortCoinIds, before.shortCoinIds);

    EXPECT_FALSE(IsSeen(R"(sale-{"offerId": "x", "sku": "s", "isTimeOffer": true, "durationInMinutes": 60})"));
    EXPECT_TRUE(Preferences::HasKey("deepRewards_com.halvexmedia.blimksfernhollow.s"));
    EXPECT_EQ(Record().GetAllSpecialSales().size(), 1U);
    EXPECT_TRUE(IsSeen(R"(sale-{"mustShow": "true"})"));

    const std::string blimk = BlimkDatabase::Instance()->GetAllBlimks().back().id;
    const std::string flashSale = R"(iap-{"sku": "s", "npcUnlock": "nobody, )" + blimk + "\"}";
    EXPECT_TRUE(IsSeen(flashSale));
    Record().unlockedNPCs.push_back(blimk);
    // With the one real character owned, nothing in the sale is new. The unknown id beside it does
    // not count as something left to gain.
    EXPECT_FALSE(IsSeen(flashSale));
}

TEST_F(MessagesTest, OnlyAnAdsRewardWithoutAPurchaseClearsTheSheet) {
    StartSdk();
    const auto sheetFor = [](std::vector<std::string> actions) {
        auto format = std::make_shared<MessageFormat>();
        for (std::string& action : actions) {
            format->pages.push_back({.buttons = {{.action = std::move(action)}}});
        }
        // The listener is called directly, without a campaign, and Dismiss then resets IAM for the
        // next sheet. A colour without a value means that the listener left the sheet alone.
        SwrveMessageListener().OnShow(format);
        IAM::Dismiss();
        return format->backgroundColor;
    };
    EXPECT_EQ(sheetFor({"adBoosterReward-aimline"}), Color(0, 0, 0, 0));
    EXPECT_EQ(sheetFor({"iap-pack-100 adBoosterReward-aimline"}), std::nullopt);
    EXPECT_EQ(sheetFor({"close"}), std::nullopt);
}

TEST_F(MessagesTest, AnOddActionDoesNotStopTheMessage) {
    AllowError("Unable to decode");
    StartSdk();
    std::string pressed;
    SwrveButtonListener::ActionEvent.Add([&](const std::string& action) { pressed = action; });
    // The name contains the letters iap without being a purchase, and the button's listener gets
    // it unchanged.
    EXPECT_TRUE(IsSeen("event-iapology"));
    EXPECT_EQ(pressed, "event-iapology");
    EXPECT_TRUE(IsSeen("sale-{broken"));
    // The broken sale was on screen as well, yet it answers false, so a false answer does not
    // prove that nothing was seen.
    EXPECT_EQ(m_answers, (std::vector{true, false}));
    EXPECT_EQ(IAM::InAppMessageStatus(), IAMState::IDLE);
}

} // namespace
} // namespace Vektal::Halvex
