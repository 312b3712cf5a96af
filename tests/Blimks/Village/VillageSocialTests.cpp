#include "Blimks/BasePopups/PurchaseSuccessPopup.h"
#include "Blimks/HeartPopups/HeartPopups.h"
#include "Blimks/Mail/Inbox.h"
#include "Blimks/Mail/MailHearts.h"
#include "Blimks/Mail/MailItem.h"
#include "Blimks/Mail/MailboxPopup.h"
#include "Blimks/VillageFlow/Social/CollectionHudFriends.h"
#include "Blimks/VillageFlow/Social/CollectionHudHearts.h"
#include "Blimks/VillageFlow/Social/SocialPopups.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Storage/Preferences.h"
#include "engine/System/Application.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Toggle.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Strings.h"
#include "platform/Platform.h"
#include "platform/Social/StandInSocialNetwork.h"
#include "publisher/Privacy/AgeCompliance.h"
#include "services/Hearts/HeartService.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"
#include "services/Saves/LocalSaver.h"
#include "tests/Support/StandIns.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

/// The village's HUD as far as hearts, mail and settings go, over the booted game.
class VillageSocialTest : public UiTest {
protected:
    VillageSocialTest() {
        Boot("WorldMap");
        RunFrames(2);
        // The id comes before the HUD is built, because the inbox's first fetch follows from
        // building it and the cloud keeps messages by player id.
        Record().playerId = "player-1";
        // Both HUD parts point at the same HeartService, so a heart won through the mail shows in
        // the counter's service too. The service sits on a node of its own, which lets a test
        // destroy it separately from the HUD.
        Node* ui = BuildUi(R"(
Hearts: { HeartService: {} }
Hud:
  CollectionHudHearts: { m_heartService: ../Hearts, m_iconDatabase: Catalogues/IconDatabase }
  CollectionHudFriends: { m_heartService: ../Hearts, m_mailboxBadgeObject: Badge, m_mailboxBadgeText: Badge/Label }
  children: { Badge: { base: UI/Badge } }
)");
        m_hearts = ui->GetComponentInChildren<HeartService>();
        m_hud = ui->GetComponentInChildren<CollectionHudHearts>();
        m_social = ui->GetComponentInChildren<CollectionHudFriends>();
        RunSeconds(1); // the inbox's first fetch
    }

    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
    static IPopupService& Popups() { return *NewPopupService::Instance(); }
    // Gives "none" both when no popup is active and when the active one is switched off. Popups
    // made from a prefab carry "(Clone)" after their name.
    static std::string TopPopup() {
        IPopup* top = Popups().ActivePopup();
        return top != nullptr && top->IsOn() ? top->GameObject()->Name() : "none";
    }

    // The manager takes a change, not a total, so going from 5 hearts to 3 passes -2. Reading the
    // result back through the service checks that both see the same count. A failed assertion here
    // leaves only this helper, and the test goes on.
    void SetHearts(int hearts) {
        PlayerDataManager::Instance()->ModifyHeartCount(hearts - m_hearts->HeartsRemaining());
        ASSERT_EQ(m_hearts->HeartsRemaining(), hearts);
    }
    // The inventory too is changed by differences: with 300 coins, asking for 1100 adds 800. An
    // equal balance takes the second branch and removes 0.
    static void SetCoins(int coins) {
        const int balance = BlimkInventory::GetCoinCount();
        if (coins > balance) {
            BlimkInventory::AddCoins(coins - balance, CoinEffector::OTHER);
        } else {
            BlimkInventory::RemoveCoins(balance - coins, CoinEffector::OTHER);
        }
    }
    /// The record as the slot holds it.
    static int SavedCoins() { return LocalSaver::Load(BlimksSaveService::Instance()->GetUserId()).value().GetCoins(); }
    // The second after the tap lets the popup's reaction finish. State that holds only until an
    // answer arrives has to be checked after a bare Tap instead.
    void Press(std::string_view path) {
        Node* node = Scenes::Find(path);
        ASSERT_TRUE(node) << path;
        Tap(node);
        RunSeconds(1);
    }

    static void SignIn() {
        auto& network = dynamic_cast<StandInSocialNetwork&>(Platform::SocialNetwork());
        network.SetAnswer("ok");
        network.Login({}, [](const SocialLoginResult&) {});
        network.DeliverPending();
        ASSERT_TRUE(network.IsLoggedIn());
    }
    [[nodiscard]] Node* Badge() const { return m_social->GetNode()->Find("Badge"); }
    MailboxPopup& Mailbox() { return *Popups().GetPopup<MailboxPopup>("MailboxPopup"); }
    // Turns the rows, in the order in which they are shown, into short texts such as "Fern gave".
    // A row of another type than heart reads as "asks".
    std::vector<std::string> MailRows() {
        std::vector<std::string> rows;
        for (MailItem* row : Mailbox().MailItems()) {
            rows.push_back(row->friendName() + (row->mailMessageType == Inbox::MessageType::heart ? " gave" : " asks"));
        }
        return rows;
    }

    // These belong to the nodes built above. A test that destroys those nodes has to read hearts
    // from the player data manager afterwards.
    Ref<HeartService> m_hearts;
    Ref<CollectionHudHearts> m_hud;
    Ref<CollectionHudFriends> m_social;
};

TEST_F(VillageSocialTest, TheRefillFromTheCounterPaysTheRecordsCoinsForTheMissingHeartsAndSaysHowMany) {
    SetHearts(3);
    SetCoins(1100);
    // Installed before the purchase, so that a request made at any point of it would be recorded.
    const StandIns::HttpSpy& spy = StandIns::HttpSpy::Install();
    m_hud->OnHeartCounterPlusClicked();
    RunSeconds(1);
    ASSERT_EQ(TopPopup(), "BuyHeartRefillPopup(Clone)");
    Press("Panel/Buy");

    EXPECT_EQ(BlimkInventory::GetCoinCount(), 0);
    EXPECT_EQ(m_hearts->HeartsRemaining(), 5);
    // The quantity is what was missing, 5 - 3 = 2, not the full count of hearts.
    EXPECT_EQ(Popups().GetPopup<PurchaseSuccessPopup>("PurchaseSuccessPopup")->quantity(), 2);
    EXPECT_EQ(TopPopup(), "PurchaseSuccessPopup(Clone)");
    EXPECT_EQ(Scenes::Find("Panel/Quantity")->GetComponent<Text>()->GetText(), "x2");
    EXPECT_EQ(SavedCoins(), 0);
    // The paid balance has reached the local slot, and no request for the player's data went out
    // on the way.
    EXPECT_TRUE(spy.Requests("PlayerData").empty());
}

TEST_F(VillageSocialTest, TheRefillChargesNothingWhenItCannotOrNeedNot) {
    // Too few coins open the coin store over the refill, which cannot open offline: the notice says so.
    struct Case {
        int hearts;
        int coins;
        std::string top;
    };
    // The first case has coins enough but no heart to fill; the second lacks hearts but is one
    // coin short of the price of 1100.
    for (const Case& c : {Case{5, 5000, "none"}, Case{2, 1099, "FbNoInternetPopup(Clone)"}}) {
        SetHearts(c.hearts);
        SetCoins(c.coins);
        m_hud->OpenBuyHeartRefillPopup();
        RunSeconds(1);
        Press("Panel/Buy");
        EXPECT_EQ(BlimkInventory::GetCoinCount(), c.coins);
        EXPECT_EQ(m_hearts->HeartsRemaining(), c.hearts);
        RunSeconds(1);
        EXPECT_EQ(TopPopup(), c.top) << c.hearts;
        // The popups are closed before the next case, whose result is read from the topmost one.
        Popups().CloseAllPopups();
        RunSeconds(1);
    }
}

TEST_F(VillageSocialTest, TheNoHeartsRefillFillsTheHeartsWithoutASuccessPopup) {
    SetHearts(0);
    SetCoins(1100);
    m_hud->OpenNoHeartsPopup();
    RunSeconds(1);
    EXPECT_TRUE(Scenes::Find("Timer/Value")->GetComponent<Text>()->GetText().ends_with("s"));
    Press("Panel/Buy");
    EXPECT_EQ(BlimkInventory::GetCoinCount(), 0);
    EXPECT_EQ(m_hearts->HeartsRemaining(), 5);
    // Unlike the refill from the counter, this one closes without a popup to confirm it.
    EXPECT_EQ(TopPopup(), "none");
    EXPECT_EQ(SavedCoins(), 0);
    EXPECT_FALSE(BlimksSaveService::Instance()->IsSyncingPlayerData());

    // Too few coins: nothing is charged, and the store's flow is to come.
    SetHearts(0);
    // The first refill spent all 1100 coins, so the balance is already too small and needs no
    // setting.
    m_hud->OpenNoHeartsPopup();
    RunSeconds(1);
    Press("Panel/Buy");
    EXPECT_EQ(m_hearts->HeartsRemaining(), 0);
}

TEST_F(VillageSocialTest, AWatchedVideoGivesOneFreeHeartOnceAndTheNextConfirmationPaysAgain) {
    SetHearts(0);
    SetCoins(1100);
    m_hud->OpenNoHeartsPopup();
    RunSeconds(1);
    // A video that was not watched to its reward gives nothing and leaves the popup's offer as it
    // was.
    m_hud->HandleRewardedVideoWatched(false);
    EXPECT_EQ(m_hearts->HeartsRemaining(), 0);
    m_hud->HandleRewardedVideoWatched(true);
    RunSeconds(1);
    EXPECT_EQ(m_hearts->HeartsRemaining(), 1);
    EXPECT_EQ(BlimkInventory::GetCoinCount(), 1100);
    EXPECT_EQ(Popups().GetPopup<PurchaseSuccessPopup>("PurchaseSuccessPopup")->quantity(), 1);
    // The mark for a free heart must be gone once the heart is given. If it stayed, the next
    // confirmation could pass for a free one as well.
    EXPECT_FALSE(m_hud->IsRewardingFreeHeart());

    Popups().CloseAllPopups();
    RunSeconds(1);
    SetHearts(0);
    m_hud->OpenNoHeartsPopup();
    RunSeconds(1);
    Press("Panel/Buy");
    // The same popup now sells a whole refill: five hearts for 1100 coins, where the video gave
    // one for none.
    EXPECT_EQ(m_hearts->HeartsRemaining(), 5);
    EXPECT_EQ(BlimkInventory::GetCoinCount(), 0);
}

TEST_F(VillageSocialTest, TheFriendsGiftsComeFromTheCloudAndAnAcceptedOneGivesAHeartAndLeavesForGood) {
    EXPECT_TRUE(Badge()->IsActiveSelf());
    // The badge counts messages of both kinds, two gifts and one request, while HeartsInMailbox
    // below counts only the gifts.
    EXPECT_EQ(Badge()->Find("Label")->GetComponent<Text>()->GetText(), "3");
    SetHearts(2);
    m_social->OnMailButtonClicked();
    RunSeconds(1);
    ASSERT_EQ(MailRows(), (std::vector<std::string>{"Pipkin gave", "Marigold gave", "Thistle asks"}));
    EXPECT_EQ(*MailboxPopup::HeartsInMailbox, 2);

    Tap(Mailbox().MailItems()[0]->GetNode()->Find("Action"));
    RunSeconds(1);
    EXPECT_EQ(m_hearts->HeartsRemaining(), 3);
    EXPECT_EQ(*MailboxPopup::HeartsInMailbox, 1);
    // The record remembers the sender of an accepted gift by the friend's id, not by the id of the
    // message.
    EXPECT_TRUE(Record().recentHeartsRecieved.contains("friend-pipkin"));
    EXPECT_EQ(MailRows(), (std::vector<std::string>{"Marigold gave", "Thistle asks"}));

    // The cloud no longer holds it, and a fetch does not bring it back.
    const auto left = Await(BlimksDynamoDB::Instance()->GetInboxForPlayer("player-1")).value();
    EXPECT_EQ(left.size(), 2);
    // Fetching again shows that the accepted gift does not return from the cloud's side.
    CollectionHudFriends::SharedInbox().FetchMessages({});
    RunSeconds(1);
    EXPECT_EQ(CollectionHudFriends::SharedInbox().messageCount(), 2);

    Press("Panel/Close");
    EXPECT_EQ(TopPopup(), "none");
    // Two messages are still waiting, but the badge is for unread ones. Opening the mailbox has
    // marked them as read, each under a preference that ends in its message id.
    EXPECT_FALSE(Badge()->IsActiveSelf());
    EXPECT_EQ(Preferences::GetInt("Inbox_isRead_marigold-life"), 1);
}

TEST_F(VillageSocialTest, SendingALifeBackKeepsTheMailboxUsable) {
    SetHearts(4);
    m_social->OpenMailboxPopup();
    RunSeconds(1);
    ASSERT_EQ(MailRows().size(), 3);
    MailItem* ask = Mailbox().MailItems()[2];
    Tap(ask->GetNode()->Find("Action"));
    // Checked straight after the tap, while the answer is still on its way. Running time first
    // would let the box unlock itself before this line.
    EXPECT_FALSE(Mailbox().IsInteractable());
    RunSeconds(1);
    EXPECT_TRUE(Mailbox().IsInteractable());
    EXPECT_EQ(MailRows(), (std::vector<std::string>{"Pipkin gave", "Marigold gave"}));
    // Sending a life costs the sender none.
    EXPECT_EQ(m_hearts->HeartsRemaining(), 4);

    // The box still takes a tap: a gift is accepted, and a second finds the hearts full.
    Tap(Mailbox().MailItems()[0]->GetNode()->Find("Action"));
    RunSeconds(1);
    EXPECT_EQ(m_hearts->HeartsRemaining(), 5);
    // The accepted gift has left the list, so the first row is now the second gift. With the
    // hearts at 5 its tap changes nothing, and the row stays for later.
    Tap(Mailbox().MailItems()[0]->GetNode()->Find("Action"));
    RunSeconds(1);
    EXPECT_EQ(MailRows(), (std::vector<std::string>{"Marigold gave"}));
}

TEST_F(VillageSocialTest, ALifeThatCannotBeSentStaysAskedForAndTheBoxComesBack) {
    m_social->OpenMailboxPopup();
    RunSeconds(1);
    ASSERT_EQ(MailRows().size(), 3);
    // Switched off only after the rows have been fetched, so that it is the sending that fails and
    // not the opening of the mailbox.
    ServiceSwitch::Set(Service::PlayerStore, ServiceMode::Down);
    Tap(Mailbox().MailItems()[2]->GetNode()->Find("Action"));
    RunSeconds(2);
    EXPECT_EQ(TopPopup(), "FbNoInternetPopup(Clone)");
    // The notice lies over the mailbox and must be closed before the mailbox is on top again.
    Popups().GetPopup<ClosePopup>("FbNoInternetPopup")->DispatchCloseEvent();
    RunSeconds(1);
    EXPECT_EQ(TopPopup(), "MailboxPopup(Clone)");
    EXPECT_TRUE(Mailbox().IsInteractable());
    EXPECT_EQ(MailRows().size(), 3);
}

TEST_F(VillageSocialTest, AnAcceptedGiftsHeartComesWhenTheVillageGoesBeforeTheAnswer) {
    SetHearts(2);
    m_social->OpenMailboxPopup();
    RunSeconds(1);
    // The slow answer leaves time to destroy the village while the request is still under way.
    ServiceSwitch::Set(Service::PlayerStore, ServiceMode::Slow);
    Tap(Mailbox().MailItems()[0]->GetNode()->Find("Action"));
    RunSeconds(1);
    // Noted, and saved, before the cloud is asked.
    PlayerDataManager& store = *PlayerDataManager::Instance();
    // The debt is kept under the message's id. It is what allows the heart to be paid later
    // without the popup or the HUD that accepted it.
    EXPECT_TRUE(store.MailHeartsDue.Find("pipkin-life"));
    // With the HUD and the heart service gone, only what lives outside the scene can take in the
    // answer.
    DestroyImmediate(m_social->GetNode());
    DestroyImmediate(m_hearts->GetNode());
    // Long enough for the slow answer to arrive and the debt to be settled.
    RunSeconds(10);
    ServiceSwitch::Set(Service::PlayerStore, ServiceMode::Ok);
    EXPECT_EQ(store.HeartsRemaining(), 3);
    EXPECT_TRUE(store.MailHeartsDue.empty());
    EXPECT_TRUE(Record().recentHeartsRecieved.contains("friend-pipkin"));
    EXPECT_FALSE(CollectionHudFriends::SharedInbox().GetMessage("pipkin-life"));
    EXPECT_EQ(Await(BlimksDynamoDB::Instance()->GetInboxForPlayer("player-1"))->size(), 2);
    // Neither the next start nor a tap on a row that a mailbox still shows gives it twice.
    Await(MailHearts::SettleDue());
    // The cloud no longer has the message, and an answer of Gone pays nothing when no debt is
    // noted for it.
    EXPECT_EQ(Await(MailHearts::Answer("pipkin-life", "friend-pipkin", false)), InboxAnswer::Gone);
    EXPECT_EQ(store.HeartsRemaining(), 3);
}

TEST_F(VillageSocialTest, AGiftAcceptedInARunThatEndedBeforeItsAnswerIsSettledOnceAtTheNextStart) {
    SetHearts(2);
    PlayerDataManager& store = *PlayerDataManager::Instance();
    BlimksDynamoDB& cloud = *BlimksDynamoDB::Instance();
    // The cloud took one of them before the run ended, and never heard of the other.
    store.MailHeartsDue.TryAdd("pipkin-life", "friend-pipkin");
    store.MailHeartsDue.TryAdd("marigold-life", "friend-marigold");
    // The message is answered at the cloud directly, past MailHearts, so the cloud has taken it
    // while its heart is still unpaid.
    ASSERT_EQ(Await(cloud.AnswerInboxMessage("player-1", "pipkin-life", false)), InboxAnswer::Answered);

    ServiceSwitch::Set(Service::PlayerStore, ServiceMode::Down);
    // Without the cloud neither debt can be decided, so nothing is paid and both are kept for
    // another try.
    Await(MailHearts::SettleDue());
    EXPECT_EQ(store.HeartsRemaining(), 2) << "the cloud cannot say which was taken";
    EXPECT_EQ(store.MailHeartsDue.size(), 2);

    ServiceSwitch::Set(Service::PlayerStore, ServiceMode::Ok);
    // The first round pays for the gift that the cloud has taken, 2 + 1 = 3, and drops the debt
    // for the one it still holds, unpaid. The second round finds no debts and must change nothing.
    for (int start = 0; start < 2; ++start) {
        Await(MailHearts::SettleDue());
        EXPECT_EQ(store.HeartsRemaining(), 3);
        EXPECT_TRUE(store.MailHeartsDue.empty());
    }
    // The gift that the cloud still holds is offered again, and its heart comes once it is accepted.
    CollectionHudFriends::SharedInbox().FetchMessages({});
    RunSeconds(1);
    ASSERT_TRUE(CollectionHudFriends::SharedInbox().GetMessage("marigold-life"));
    EXPECT_FALSE(CollectionHudFriends::SharedInbox().GetMessage("pipkin-life"));
    EXPECT_EQ(Await(MailHearts::Answer("marigold-life", "friend-marigold", false)), InboxAnswer::Answered);
    EXPECT_EQ(store.HeartsRemaining(), 4);
    // Accepting through MailHearts has already taken the message from the cloud, so a second
    // answer finds nothing to take.
    EXPECT_EQ(Await(cloud.AnswerInboxMessage("player-1", "marigold-life", false)), InboxAnswer::Gone);
}

TEST_F(VillageSocialTest, AGiftsHeartThatFindsTheHeartsFullIsKeptAboveThem) {
    SetHearts(4);
    PlayerDataManager& store = *PlayerDataManager::Instance();
    store.MailHeartsDue.TryAdd("pipkin-life", "friend-pipkin");
    // Fills the last place after the gift was noted: 4 + 1 = 5. The gift's heart then makes 6, of
    // which one counts as extra.
    store.ModifyHeartCount(1);
    EXPECT_TRUE(store.PayMailHeart("pipkin-life"));
    EXPECT_EQ(store.HeartsRemaining(), 6);
    EXPECT_EQ(store.ExtraHearts(), 1);
    // Paying removes the debt, so paying the same message again is refused and the hearts stay at
    // 6.
    EXPECT_FALSE(store.PayMailHeart("pipkin-life"));
    EXPECT_EQ(store.HeartsRemaining(), 6);
}

// Messages without a type are gifts. The order in which they are added matters to which rows
// appear, so the inbox is filled by hand and given to the mailbox directly.
TEST_F(VillageSocialTest, OneRowForAFriendsGiftsButEachAskHasItsOwn) {
    Inbox inbox;
    inbox.AddMessage({.id = "a", .senderId = "f", .senderName = "Fern"});
    inbox.AddMessage({.id = "b", .senderId = "f", .senderName = "Fern"});
    inbox.AddMessage(
        {.id = "c", .messageType = Inbox::MessageType::heartRequest, .senderId = "f", .senderName = "Fern"});
    inbox.AddMessage(
        {.id = "d", .messageType = Inbox::MessageType::heartRequest, .senderId = "g", .senderName = "Gus"});
    inbox.AddMessage({.id = "e", .senderId = "g", .senderName = "Gus"});
    Mailbox().Init(inbox, false);
    // Both of Fern's gifts share a row, and her request has its own. The last message is a gift
    // from Gus, who already has a row for his request: it gets no row, and the count of hearts
    // stays at 1.
    EXPECT_EQ(MailRows(), (std::vector<std::string>{"Fern gave", "Fern asks", "Gus asks"}));
    EXPECT_EQ(*MailboxPopup::HeartsInMailbox, 1);

    Inbox empty;
    Mailbox().Init(empty, false);
    EXPECT_TRUE(MailRows().empty());
    EXPECT_TRUE(Mailbox().GetNode()->Find("Panel/NoMessages")->IsActiveSelf());

    // Starts as the other type, so that the failed parse can be seen to write heart into it and
    // not merely leave it alone.
    Inbox::MessageType type = Inbox::MessageType::heartRequest;
    EXPECT_FALSE(Inbox::TryParseMessageType("Gift", type));
    EXPECT_EQ(type, Inbox::MessageType::heart);
    EXPECT_TRUE(Inbox::TryParseMessageType("RequestLife", type));
    EXPECT_EQ(type, Inbox::MessageType::heartRequest);
}

TEST_F(VillageSocialTest, TheMailboxAsksOnlyAPlayerWhoIsNotSignedInToConnect) {
    // Signed out comes first, because signing in lasts for the rest of the test.
    for (const bool signedIn : {false, true}) {
        if (signedIn) {
            SignIn();
        }
        m_social->OpenMailboxPopup();
        RunSeconds(1);
        EXPECT_EQ(Mailbox().GetNode()->Find("Panel/NotConnected")->IsActiveInHierarchy(), !signedIn) << signedIn;
        EXPECT_EQ(Mailbox().GetNode()->Find("Panel/NotConnected/Connect")->IsActiveInHierarchy(), !signedIn);
        EXPECT_EQ(Mailbox().GetNode()->Find("Panel/Connected")->IsActiveSelf(), signedIn);
        Tap(Mailbox().GetNode()->Find("Panel/Close"));
        RunSeconds(1);
    }
}

TEST_F(VillageSocialTest,
       TheRefillPopupOffersTheMailboxWhileGiftsWaitAndOtherwiseAsksFriendsWhenSignedInAndCentresALoneSend) {
    // Made straight from its prefab and switched on and off by hand, so that one popup goes
    // through all four combinations of sign-in and waiting gifts.
    auto* popup = Instantiate<BuyHeartRefillPopup>(Prefab::Load("Popups/BuyHeartRefillPopup"), Popups().AttachPoint());
    ASSERT_TRUE(popup);
    for (const bool signedIn : {false, true}) {
        if (signedIn) {
            SignIn();
        }
        for (const int waiting : {2, 0}) {
            *MailboxPopup::HeartsInMailbox = waiting;
            // The count of waiting hearts is set before the popup is switched on, since the
            // buttons are expected to match it from then on.
            popup->SetIsOn(true);
            RunSeconds(1);
            // Waiting gifts take precedence: with two of them the mailbox is offered whether or
            // not the player is signed in. With none, a signed-in player gets the ask, and one who
            // is signed out only Send.
            EXPECT_EQ(popup->GetNode()->Find("Panel/Mailbox")->IsActiveSelf(), waiting > 0);
            EXPECT_EQ(popup->GetNode()->Find("Panel/Ask")->IsActiveSelf(), waiting == 0 && signedIn);
            EXPECT_TRUE(popup->GetNode()->Find("Panel/Send")->IsActiveSelf());
            // Alone, Send stands in the middle; beside the mailbox or the ask, on the left.
            const bool alone = waiting == 0 && !signedIn;
            // Each position is compared in both directions, so Send has to return to x = 0 when
            // alone as well as move left of -100 when it has company.
            EXPECT_EQ(popup->GetNode()->Find("Panel/Send")->LocalPosition().x < -100, !alone) << signedIn << waiting;
            EXPECT_EQ(popup->GetNode()->Find("Panel/Send")->LocalPosition().x == 0, alone) << signedIn << waiting;
            popup->SetIsOn(false);
            RunSeconds(1);
        }
    }
}

TEST_F(VillageSocialTest, WhoCountsAsConnectedDiffersBetweenTheTwoHeartPopups) {
    Preferences::SetInt("EUIsMinorKey", 1); // a minor under the European rule only
    CoppaCompliance::SetAge(30);
    // Opens the popup in place of the others and tells whether the named part of it is active.
    const auto shows = [&](std::string_view key, std::string_view object) {
        auto* popup = Popups().GetPopup<IPopup>(key);
        Popups().OpenAndCloseOthers(popup);
        RunSeconds(1);
        return popup->GameObject()->Find(object)->IsActiveSelf();
    };
    // One and the same player is shown the regular panel by the refill popup and the
    // never-connected panel by the other, so the two must not be made to share one condition.
    EXPECT_TRUE(shows("BuyHeartRefillPopup", "Panel/Regular"));
    EXPECT_TRUE(shows("NoHeartsPopup", "Panel/NeverConnected"));
}

TEST_F(VillageSocialTest, TheSettingsSwitchesAreTheSameAsTheMapHubsAndAreKept) {
    m_social->OpenSettingsPopup();
    RunSeconds(1);
    ASSERT_EQ(TopPopup(), "SettingsPopup(Clone)");
    Press("Music/Toggle");
    Press("Sound/Toggle");
    EXPECT_EQ(AudioManager::Instance()->BgmVolume(), 0);
    EXPECT_EQ(AudioManager::Instance()->SfxVolume(), 0);
    EXPECT_FALSE(PlayerDataManager::Instance()->IsMusicOn());
    // Reads the settings back from storage, so the next line checks what was saved and not what
    // was left in memory.
    PlayerDataManager::Instance()->LoadPlayerData();
    EXPECT_FALSE(PlayerDataManager::Instance()->IsSfxOn());

    // A volume between the two reads as off.
    Press("Panel/Close");
    AudioManager::Instance()->SetBackgroundMusicVolume(0.5f);
    m_social->OpenSettingsPopup();
    RunSeconds(1);
    EXPECT_FALSE(Scenes::Find("Music/Toggle")->GetComponent<Toggle>()->IsOn());
    Press("Music/Toggle");
    // Switching on from half volume goes to full and does not bring the 0.5 back.
    EXPECT_EQ(AudioManager::Instance()->BgmVolume(), 1);
}

TEST_F(VillageSocialTest, TheSupportMailSaysWhoThePlayerIsWithSpacesEscaped) {
    for (const auto& [facebookId, expected] :
         {std::pair{"", "Facebook ID: (Not Logged In)"}, {"12345", "Facebook ID: 12345 (Not Logged In)"}}) {
        Record().facebookId = facebookId;
        CollectionHudFriends::HandleSupportClickEvent();
        const std::string address = Application::OpenedUrls().back();
        EXPECT_TRUE(address.starts_with("mailto:support@blimks.invalid?subject=Blimks&body=")) << address;
        // In a mailto address a plus sign stands for itself, so spaces have to be written as %20
        // or the mail would show pluses.
        EXPECT_EQ(address.find('+'), std::string::npos);
        EXPECT_NE(address.find("Add%20any%20additional"), std::string::npos);
        // The address is unescaped before the search, which also checks that the line with the
        // player's id follows directly on the one before it.
        EXPECT_NE(Strings::UnescapeUrl(address).find(std::string(expected) + "\nPlayer ID: player-1\n"),
                  std::string::npos);
    }
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    // The list of opened addresses keeps those from the loop, so being offline shows as a count
    // that does not grow.
    const size_t opened = Application::OpenedUrls().size();
    CollectionHudFriends::HandleSupportClickEvent();
    EXPECT_EQ(Application::OpenedUrls().size(), opened);
}

TEST_F(VillageSocialTest, TheLeaderboardOpensEmptyAndSortsItsRowsByRank) {
    // An age is set first because a minor does not get the leaderboard at all.
    CoppaCompliance::SetAge(30);
    m_social->HandleLeaderboardButtonClicked();
    RunSeconds(1);
    auto& board = *Popups().GetPopup<BlimksLeaderboardPopup>("LeaderboardPopup");
    ASSERT_EQ(TopPopup(), "LeaderboardPopup(Clone)");
    EXPECT_TRUE(Scenes::Find("Panel/NoFriends")->IsActiveSelf());
    // Added in the order 3, 1, 2, so the rows come out as 1, 2, 3 only if they are really
    // reordered.
    for (const auto& [id, rank] : {std::pair{"c", 3}, {"a", 1}, {"b", 2}}) {
        board.CreateOrUpdateLeaderboardItem(id, 10, rank, nullptr, false);
    }
    board.CreateOrUpdateLeaderboardItem("", 10, 9, nullptr, false);
    board.ReorderLeaderboardItems();
    std::vector<int> ranks;
    for (Node* row : Scenes::Find("Friends/Content")->Children()) {
        ranks.push_back(row->GetComponent<LeaderboardItem>()->PlayerRank());
    }
    EXPECT_EQ(ranks, (std::vector{1, 2, 3}));

    LoadPlayerResult friendRecord{.isSuccessful = true, .playerData = BlimksPlayerData()};
    // The id matches a row added above, as a loaded friend's would.
    friendRecord.playerData->facebookId = "a";
    board.HandlePlayerLoadedById(friendRecord);
    // A result left at its defaults is not counted, so the number of loaded players stays at 1.
    board.HandlePlayerLoadedById({});
    EXPECT_EQ(board.PlayersLoaded(), 1);

    Press("Panel/Close");
    // Opening again starts from an empty list, so none of the three rows is left from the first
    // time.
    m_social->HandleLeaderboardButtonClicked();
    RunSeconds(1);
    EXPECT_TRUE(board.Items().empty());
    EXPECT_EQ(Scenes::Find("NoFriends/Message")->GetComponent<Text>()->GetText(),
              Localization::GetText("Connect to Facebook!"));
}

TEST_F(VillageSocialTest, AMinorNeverSeesTheLeaderboardAndOthersAreToldWhenOffline) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    CoppaCompliance::SetAge(10);
    m_social->HandleLeaderboardButtonClicked();
    RunSeconds(1);
    // The player is offline here too, yet no notice appears: for a minor the age decides before
    // the connection is looked at.
    EXPECT_EQ(TopPopup(), "none");
    CoppaCompliance::SetAge(30);
    m_social->HandleLeaderboardButtonClicked();
    RunSeconds(1);
    // An adult gets some popup about the connection, but not the leaderboard itself.
    EXPECT_NE(TopPopup(), "none");
    EXPECT_NE(TopPopup(), "LeaderboardPopup(Clone)");
}

TEST_F(VillageSocialTest, LeavingALevelWarnsOfTheStreakFirstThenOfTheHeart) {
    struct Case {
        bool unlimited;
        bool streak;
        std::string_view body;
        bool unlimitedShown;
    };
    auto* popup = Popups().GetPopup<LoseHeartWarningPopup>("LoseHeartWarningPopup");
    // A streak at risk is named even when hearts are unlimited, and only without one does the
    // unlimited panel appear. The one popup is reused, so each case also has to undo what the last
    // one showed: the third must hide the panel that the second brought up.
    for (const Case c : {Case{true, true, "StreakEventLoseText", false}, Case{true, false, "", true},
                         Case{false, false, "You will lose a life if you exit", false}}) {
        popup->UpdateData(c.unlimited, c.streak);
        Popups().OpenAndCloseOthers(popup);
        RunSeconds(1);
        const std::string expected = c.body.empty() ? "" : Localization::GetText(c.body);
        EXPECT_EQ(popup->GetNode()->Find("Panel/Body")->GetComponent<Text>()->GetText(), expected);
        EXPECT_EQ(popup->GetNode()->Find("Panel/Unlimited")->IsActiveSelf(), c.unlimitedShown);
        EXPECT_NE(popup->GetNode()->Find("Panel/Normal")->IsActiveSelf(), c.unlimitedShown);
        Popups().ClosePopup(popup);
        RunSeconds(1);
    }
}

TEST_F(VillageSocialTest, AnUnlimitedHeartsPopupConfirmsItselfOnceThePeriodIsOver) {
    m_hearts->AddUnlimitedHearts(TimeSpan::FromMinutes(62));
    m_hud->OnHeartCounterPlusClicked();
    RunSeconds(1);
    ASSERT_EQ(TopPopup(), "UnlimitedHeartsEventPopup(Clone)");
    // One second of the 62 minutes has passed while the popup opened, which leaves 1:01:59.
    EXPECT_EQ(Scenes::Find("Timer/Value")->GetComponent<Text>()->GetText(), "1:01:59");
    // Ends the period under the open popup, which then has to close without a tap.
    PlayerDataManager::Instance()->UnlimitedHeartsEndTime = Clock::UtcNow();
    RunSeconds(1);
    EXPECT_EQ(TopPopup(), "none");
}

} // namespace
} // namespace Vektal
