/*
 * Drives social pushes from request to delivery and reads the outcome from the push service's own
 * record. SendNotifications takes up or refuses a request for one kind of push, and
 * SendNotificationToPlayer then weighs a single friend's record against that request and returns
 * how many pushes it made. The first tests call both steps by hand; the last signs in and lets the
 * manager load the friends itself. All of them lean on the fixture's player, whose highest
 * completed level index is 20.
 */
#include "engine/Storage/Preferences.h"
#include "platform/LiveOps/ILiveOps.h"
#include "platform/Peers/PublisherPeers.h"
#include "platform/Platform.h"
#include "platform/Social/StandInSocialNetwork.h"
#include "platform/StandIns/ServiceSwitch.h"
#include "publisher/Transactional/TransactionalManager.h"
#include "services/Constants/GameConstants.h"
#include "services/Record/BlimksPlayerData.h"
#include "tests/publisher/PublisherTest.h"

namespace Vektal {
namespace {

using Kind = TransactionalManager::NotificationType;

class SocialPushTest : public PublisherTest {
protected:
    void SetUp() override {
        PublisherTest::SetUp();
        StartSdk();
        ASSERT_NE(TransactionalManager::instance, nullptr);
        Record().highestLevelCompletedIndex = 20;
        // One case below gives a friend the player's own id and another gives an empty id, so the
        // player's id must not be empty or the two would test the same thing.
        if (Record().playerId.empty()) {
            Record().playerId = "local-player";
        }
    }

    static TransactionalManager& Pushes() { return *TransactionalManager::instance; }

    // The default index of 19 is one below the player's 20, which makes this friend one that a
    // PassedFriend push is for.
    static BlimksPlayerData Friend(std::vector<std::string> liveOpsIds, int highest = 19) {
        BlimksPlayerData record;
        record.playerId = "friend-a";
        record.facebookId = "fb-a";
        record.swrveIds = std::move(liveOpsIds);
        record.highestLevelCompletedIndex = highest;
        return record;
    }

    // The answer to a login comes only when pending answers are delivered, so the loop delivers
    // until the callback has run. The limit of 100 turns a silent network into a failure instead
    // of an endless loop.
    static void SignIn() {
        auto& network = dynamic_cast<StandInSocialNetwork&>(Platform::SocialNetwork());
        network.SetAnswer("ok");
        bool answered = false;
        network.Login({"public_profile"}, [&answered](const SocialLoginResult&) { answered = true; });
        for (int tries = 0; !answered; ++tries) {
            ASSERT_LT(tries, 100) << "the social network never answered the sign-in";
            network.DeliverPending();
        }
    }

    /// The users that the push service took pushes for since the test began.
    std::vector<std::string> Users() const {
        std::vector<std::string> users;
        // Skips what the list held when the fixture was built: with 3 pushes then and 5 now, the
        // last 2 are returned.
        for (const auto& push : std::span(PushPeer::Received()).subspan(m_before)) {
            users.push_back(push.user);
        }
        return users;
    }

    // Set while the fixture is constructed, before SetUp, so a push sent while the SDK starts
    // would count too.
    std::size_t m_before = PushPeer::Received().size();
};

TEST_F(SocialPushTest, ARequestIsRefusedWhenItsSwitchIsOffOrItLacksWhatItNeeds) {
    EXPECT_TRUE(Pushes().SendNotifications(Kind::HeartSent, std::vector<std::string>{"fb-a"}));
    // Heart pushes need a list of friends: a list left out and an empty one are both refused.
    // BlimkUnlocked needs the text in the third argument instead.
    EXPECT_FALSE(Pushes().SendNotifications(Kind::HeartSent));
    EXPECT_FALSE(Pushes().SendNotifications(Kind::HeartRequested, std::vector<std::string>{}));
    EXPECT_FALSE(Pushes().SendNotifications(Kind::BlimkUnlocked));
    EXPECT_TRUE(Pushes().SendNotifications(Kind::BlimkUnlocked, std::nullopt, "Velvina"));
    GameConstants::Tables().NotificationRules.allowPassedFriend = false;
    EXPECT_FALSE(Pushes().SendNotifications(Kind::PassedFriend));
    EXPECT_FALSE(Pushes().SendNotifications(static_cast<Kind>(9)));
    // The new friend is announced once an installation.
    EXPECT_TRUE(Pushes().SendNotifications(Kind::NewFriendPlaying));
    const BlimksPlayerData record = Friend({"android:a-phone"});
    // Asking alone does not use up the announcement. The request is refused only after a push has
    // gone to a friend and the preference holds 1.
    EXPECT_EQ(Pushes().SendNotificationToPlayer(&record), 1);
    EXPECT_EQ(Preferences::GetInt(TransactionalManager::HasSentNewFriendPushKey), 1);
    EXPECT_FALSE(Pushes().SendNotifications(Kind::NewFriendPlaying));
}

TEST_F(SocialPushTest, EachOfAFriendsDevicesGetsOnePushButNeverThePlayersOwn) {
    AllowError("No API key to use for transactional push");
    AllowError("missing swrveId");
    const std::string own = "android:" + Platform::LiveOps().UserId();
    // With an empty user id the player's own entry would look like an id without a user, and its 0
    // would prove nothing about skipping the player's device.
    ASSERT_NE(own, "android:");
    struct Case {
        std::vector<std::string> ids;
        int pushes;
    };
    // A device of no known platform has no key, and an id without a user after its colon has no one to address.
    for (const Case& test : {Case{{"android:a-phone", "android:a-phone", "ios:a-tablet"}, 2}, Case{{own}, 0},
                             Case{{"", "ios:"}, 0}, Case{{"web:a"}, 0}, Case{{}, 0}}) {
        // PassedFriend is requested anew for each case, and Friend's default index suits it, so
        // the count depends on the device ids alone. The first case has three ids, two of them
        // equal, and gives 2.
        Pushes().SendNotifications(Kind::PassedFriend);
        const BlimksPlayerData record = Friend(test.ids);
        EXPECT_EQ(Pushes().SendNotificationToPlayer(&record), test.pushes) << testing::PrintToString(test.ids);
    }
    // The return value counts pushes as they are sent; the service's record is read a second
    // later. Only the first case adds users, listed without their platform prefix.
    RunSeconds(1);
    EXPECT_EQ(Users(), (std::vector<std::string>{"a-phone", "a-tablet"}));
}

TEST_F(SocialPushTest, EachKindGoesOnlyToTheFriendsItIsFor) {
    struct Case {
        Kind type;
        std::optional<std::vector<std::string>> ids;
        int friendsHighest;
        std::string friendPlayerId;
        int pushes;
    };
    // PassedFriend takes no list and wants a friend exactly one level index behind: 19 against 20
    // passes, 18 and 20 do not. The heart kinds ignore the level, so 3 will do, and look for the
    // friend's Facebook id anywhere in the list. A friend with the player's own id, or with none,
    // gets nothing.
    for (const Case& test : {
             Case{Kind::PassedFriend, std::nullopt, 19, "friend-a", 1},
             Case{Kind::PassedFriend, std::nullopt, 18, "friend-a", 0}, // two below
             Case{Kind::PassedFriend, std::nullopt, 20, "friend-a", 0}, // level with the player
             Case{Kind::HeartSent, std::vector<std::string>{"fb-a"}, 3, "friend-a", 1},
             Case{Kind::HeartSent, std::vector<std::string>{"fb-b"}, 3, "friend-a", 0},
             Case{Kind::HeartRequested, std::vector<std::string>{"fb-b", "fb-a"}, 3, "friend-a", 1},
             Case{Kind::HeartRequested, std::vector<std::string>{"fb-a"}, 3, Record().playerId, 0}, // the player
             Case{Kind::HeartSent, std::vector<std::string>{"fb-a"}, 3, "", 0},
         }) {
        // The request must be taken up each time, or a count of 0 could come from a refused
        // request instead of the friend's record.
        ASSERT_TRUE(Pushes().SendNotifications(test.type, test.ids));
        BlimksPlayerData record = Friend({"android:a-phone"}, test.friendsHighest);
        record.playerId = test.friendPlayerId;
        EXPECT_EQ(Pushes().SendNotificationToPlayer(&record), test.pushes)
            << EnumName(test.type) << " " << test.friendsHighest << " " << test.friendPlayerId;
    }
    EXPECT_EQ(Pushes().SendNotificationToPlayer(nullptr), 0);
}

TEST_F(SocialPushTest, SignedInTheChosenFriendHearsInTheirOwnLanguageAndAFailedSendIsOnlyLogged) {
    // Signed out, nothing is loaded and nothing is sent.
    Pushes().SendNotifications(Kind::HeartSent, std::vector<std::string>{"fb-pipkin"});
    RunSeconds(2);
    EXPECT_TRUE(Users().empty());

    SignIn();
    Pushes().localPlayerFirstName = "Wren";
    Pushes().SendNotifications(Kind::HeartSent, std::vector<std::string>{"fb-pipkin"});
    RunSeconds(2);
    // This must hold before the next lines call back() on the record, which needs at least one
    // push in it.
    ASSERT_EQ(Users(), std::vector<std::string>{"pipkin-phone"});
    EXPECT_EQ(PushPeer::Received().back().message, "Wren hat dir ein Herz geschickt!");
    EXPECT_EQ(PushPeer::Received().back().key, Settings::GetString("keys.push.sentHeartAndroid"));

    // With live-ops down both sends fail, and the count stays at the one push from before.
    ServiceSwitch::Set(Service::LiveOps, ServiceMode::Down);
    Pushes().SendNotifications(Kind::HeartRequested, std::vector<std::string>{"fb-marigold", "fb-thistle"});
    RunSeconds(2);
    EXPECT_EQ(Users().size(), 1U);
    ServiceSwitch::Set(Service::LiveOps, ServiceMode::Ok);
    Pushes().SendNotifications(Kind::HeartRequested, std::vector<std::string>{"fb-marigold", "fb-thistle"});
    RunSeconds(2);
    // Three users in all, not five: the two failed sends were not kept for later, and the friends
    // were reached only because the request was made again. The last push is the thistle one, so
    // its text is the French one.
    EXPECT_EQ(Users(), (std::vector<std::string>{"pipkin-phone", "marigold-phone", "thistle-tablet"}));
    EXPECT_EQ(PushPeer::Received().back().message, "Wren n'a plus de cœurs. Envoie-lui-en un !");
}

} // namespace
} // namespace Vektal
